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
    Ref<Object> shortcuts;  // the row of Travel and the truck's shortcut, along the bottom of the screen

    static void LoadUnlockFood();
    void OnRefreshNetworkState() {}
    void ShowDailyBonus();
    void onCheckShowDailyBonus() { ShowDailyBonus(); }
    // Gives the rows of side buttons and of shortcuts their places for the screen's present shape, again whenever the
    // window is resized.
    void PlaceSideButtons();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    // How much further in from the corners every row stands on a screen more than twice as wide as it is high, whose
    // corners are rounded.
    static constexpr float kLongScreenRoom = 38;

    Vec2 sceneLeft_{0}, sceneRight_{0}, sceneShortcuts_{0};  // as the scene built them
};

}  // namespace dunelark
