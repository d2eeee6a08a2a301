#pragma once

#include "engine/fwd.h"

namespace dunelark {

class DailyBonus;
class LevelScreen;

// The map scene's controller: its side buttons, the foods' unlock levels, and the day's bonus.
class MapController : public engine::Component {
public:
    static inline Ref<MapController> instance;

    Ref<LevelScreen> levelScreen;  // reopen it with levelScreen->Open()
    Ref<DailyBonus> _dailyBonus;
    Ref<Object> LstBtnLeft, LstBtnRight;

    static void LoadUnlockFood();
    void OnRefreshNetworkState() {}
    void ShowDailyBonus();
    void onCheckShowDailyBonus() { ShowDailyBonus(); }

protected:
    void OnEnable() override;
    void Start() override;
};

}  // namespace dunelark
