#include "map/map_controller.h"

#include "core/connect_db.h"
#include "core/game_test_setting.h"
#include "engine/ui/canvas.h"

namespace dunelark {

void MapController::OnEnable() {
    instance = this;
    GameTestSetting::isPauseGame = GameTestSetting::isShowChane = false;

    // A long screen has room for larger buttons, further from its rounded corners.
    if (const Vec2 screen = engine::Screen::Size(); screen.x > 2 * screen.y) {
        LstBtnLeft->At(kLongScreenLeft).Scaled(kLongScreenScale);
        LstBtnRight->At(kLongScreenRight).Scaled(kLongScreenScale);
    }
}

void MapController::Start() {
    if (GameTestSetting::UnlockBBQMeat1 == 0) LoadUnlockFood();
}

void MapController::LoadUnlockFood() {
    for (int restaurant = kBurgerRestaurant; restaurant <= kSteakHouseRestaurant; ++restaurant) {
        ConnectDB::LoadUnlockFood(restaurant);
    }
}

}  // namespace dunelark
