/*
 * Keeps the rows of side buttons and shortcuts at the places the scene gave them, moved inwards on
 * long screens, and loads the foods' unlock levels for each restaurant when the map starts without
 * them.
 */
#include "map/map_controller.h"

#include "core/connect_db.h"
#include "core/game_test_setting.h"
#include "engine/ui/canvas.h"

namespace dunelark {

void MapController::Awake() {
    sceneLeft_ = LstBtnLeft->position;
    sceneRight_ = LstBtnRight->position;
    sceneShortcuts_ = shortcuts->position;
    object().Add<engine::ScreenLayout>([this] { PlaceSideButtons(); });
}

void MapController::OnEnable() {
    instance = this;
    GameTestSetting::isPauseGame = GameTestSetting::isShowChane = false;
}

// Every button keeps its size on every shape, as the travel and truck shortcuts always have.
void MapController::PlaceSideButtons() {
    const Vec2 screen = engine::Screen::Size();
    // A screen of 2400 by 1080 moves the rows 38 inwards, while one of exactly 2 to 1 moves
    // nothing. Each call starts from the scene's places, so repeated resizes don't add up.
    const Vec2 inwards{screen.x > 2 * screen.y ? kLongScreenRoom : 0, 0};
    LstBtnLeft->position = sceneLeft_ + inwards;
    LstBtnRight->position = sceneRight_ - inwards;
    shortcuts->position = sceneShortcuts_ + inwards;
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
