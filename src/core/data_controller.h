#pragma once

#include <string>

#include "engine/fwd.h"
#include "engine/resources/sprite.h"

namespace dunelark {

class ProcessLoading;

// The title screen: does the day's bookkeeping, and on Play sends a new player to level 1 and any other to the map.
class DataController : public engine::Component {
public:
    static inline Ref<DataController> Instance;
    // For testers, from the database.
    static inline int levelUlockTestbutton = 0, StateTestButton = 0;

    Ref<ProcessLoading> _loading;
    Ref<Object> loadingUI, moreGameBg;
    Ref<engine::Button> playBtn, moreBtn;
    Ref<engine::Text> txtVersion;
    Ref<engine::Text> txtUnlock;  // may be empty
    Ref<engine::Image> title;     // shows the Chinese logo until it is given title_en
    engine::Sprite title_en;

    void StartGame();

    // Counts a day played, at most once in 24 hours.
    static void OnCheckTimePlay();
    // A new day brings a new free spin.
    static void CheckFreeSpin();

    void CloseWeb();
    void UnlockAllLevels();
    // Asks the publisher's server how often to show ads, if the settings name one.
    void GetAdParams();

protected:
    void OnEnable() override;
    void Start() override;

private:
    void ShowVersion();
    void ShowLogo();
    void OnPlay();
    void OpenWeb();
    void ApplyAdParams(const std::string& reply);
};

}  // namespace dunelark
