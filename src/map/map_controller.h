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
    // Gives the rows of side buttons their places for the screen's present shape, again whenever the window is resized.
    void PlaceSideButtons();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    // Where the side buttons stand on a screen more than twice as wide as it is high, from the lower corners.
    static constexpr Vec2 kLongScreenLeft{100, 390}, kLongScreenRight{-100, 268};
    static constexpr float kLongScreenScale = 1.2f;

    struct Place {
        Vec2 at, scale;
    };
    Place sceneLeft_{}, sceneRight_{};  // as the scene built them, for the other shapes
};

}  // namespace dunelark
