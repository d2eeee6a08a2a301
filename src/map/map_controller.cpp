#include "map/map_controller.h"

#include "core/connect_db.h"
#include "core/game_test_setting.h"
#include "engine/ui/canvas.h"

namespace dunelark {

void MapController::Awake() {
    sceneLeft_ = {LstBtnLeft->position, LstBtnLeft->scale};
    sceneRight_ = {LstBtnRight->position, LstBtnRight->scale};
    object().Add<engine::ScreenLayout>([this] { PlaceSideButtons(); });
}

void MapController::OnEnable() {
    instance = this;
    GameTestSetting::isPauseGame = GameTestSetting::isShowChane = false;
}

// A long screen has room for larger buttons, further from its rounded corners.
void MapController::PlaceSideButtons() {
    const Vec2 screen = engine::Screen::Size();
    const bool isLong = screen.x > 2 * screen.y;
    const auto place = [](Object& row, const Place& at) {
        row.position = at.at;
        row.scale = at.scale;
    };
    place(*LstBtnLeft, isLong ? Place{kLongScreenLeft, Vec2{kLongScreenScale}} : sceneLeft_);
    place(*LstBtnRight, isLong ? Place{kLongScreenRight, Vec2{kLongScreenScale}} : sceneRight_);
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
