/*
 * Draws a level's button from the player's progress and, when tapped, prepares that level and
 * opens its screen. The level number is the key to it all: RestaurantOf turns it into a restaurant
 * id, which picks the database tables, the content package and the entrance's animation.
 * UpdateLayoutUI sets the look when the button awakes, and ManageLevel later calls the entrance
 * methods and ShowStars over it.
 */
#include "map/drag_select_level.h"

#include "core/audio_manage.h"
#include "core/connect_db.h"
#include "core/game_test_constan.h"
#include "core/game_test_setting.h"
#include "core/keys.h"
#include "engine/animation/rig.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "level/level_screen.h"
#include "map/download_bundle_res.h"
#include "map/map_controller.h"
#include "map/top_bar_map.h"

namespace dunelark {

namespace Prefs = engine::Prefs;
using Game = GameTestSetting;
using Repeat = engine::Rig::Repeat;

namespace {

constexpr int kDoneFace = 0, kCurrentFace = 1;  // the rig rests on its locked face
constexpr int kHidden = -1;
constexpr Vec2 kNumberUnderLock{-3, -6}, kNumberOnFace{-3, 46};

std::string EntranceClip(std::string_view action, int level) {
    // Each name stands at its restaurant's id, so a new restaurant needs its name here. Unlocking
    // the BBQ's entrance gives bt-xanh-unlock-bbq.
    constexpr const char* kNames[] = {"", "burger", "bbq", "seafood", "steakhouse"};
    return fmt::format("bt-xanh-{}-{}", action, kNames[DragSelectLevel::RestaurantOf(level)]);
}

int StarsOf(int level) {
    // Levels count from 1, so level 1 reads index 0. A level past the end of the list falls back
    // on its saved value.
    return level <= std::ssize(Game::LstStar) ? Game::LstStar[static_cast<std::size_t>(level - 1)]
                                              : Prefs::GetInt(keys::Stars(level));
}

}  // namespace

int DragSelectLevel::RestaurantOf(int level) {
    if (level > GameTestConstan::level_Rest3) return kSteakHouseRestaurant;
    if (level > GameTestConstan::level_Rest2) return kSeafoodRestaurant;
    return level > GameTestConstan::level_Rest1 ? kBbqRestaurant : kBurgerRestaurant;
}

bool DragSelectLevel::IsEntrance(int level) {
    // level_Rest1 is the last burger level, so level_Rest1 + 1 differs from the one before it and
    // is an entrance. Level 1 is not, as 0 also maps to the burger restaurant.
    return RestaurantOf(level) != RestaurantOf(level - 1);
}

void DragSelectLevel::SetIDRestaurant(int level) {
    Game::IDRestaurant = RestaurantOf(level);
}

void DragSelectLevel::UpdateLayoutUI() {
    const int reached = GameTestConstan::getMaxLevelPassed();
    const bool isDone = idLevel < reached;
    unlock = isDone || (idLevel == reached && !isTutorialMap);
    star->SetActive(isDone);
    btnClick->SetEnabled(unlock);
    // This method can run again, and a handler left from before would make one tap count twice.
    btnClick->onClick.Clear();
    btnClick->onClick.Connect(*this, &DragSelectLevel::ClickButton);
    if (isDone) ShowStars(StarsOf(idLevel));

    // An entrance that is the current level can be tapped but keeps its lock here; ManageLevel
    // opens it.
    if (IsEntrance(idLevel)) return isDone ? ShowEntranceOpen() : ShowEntranceShut();
    if (!unlock) return;
    imageButton->SetDisplayIndex("lock", kHidden);
    imageButton->SetDisplayIndex("face", isDone ? kDoneFace : kCurrentFace);
    isDone ? imageButton->Play("bt-vang-idle", Repeat::Loop) : Focus();
}

void DragSelectLevel::ShowStars(int stars) {
    numberStar = stars;
    if (stars >= 0 && stars <= 3) star->sprite = fmt::format("MapScreen/{}star", stars);
}

// An entrance keeps its own animation.
void DragSelectLevel::Focus() {
    if (!IsEntrance(idLevel)) imageButton->Play("bt-focus", Repeat::Loop);
}

void DragSelectLevel::ClickButton() {
    if (!IsEntrance(idLevel)) imageButton->Play("bt-vang-tap-fx", Repeat::Once);
    if (!unlock) return;
    if (GameTestConstan::GetHeart() == 0 && !Game::CheckImmortalHeart()) return TopBarMap::Instance->BuyHeart();

    // This goes first, as the tables below are chosen by Game::IDRestaurant.
    SetIDRestaurant(idLevel);
    ConnectDB::LoadCusNum(ConnectDB::OrderTable(Game::IDRestaurant), idLevel);
    AudioManage::PlayButtonClick();
    Game::Num_Levels = idLevel;
    ConnectDB::LoadInfoGameplay(ConnectDB::LevelTable(Game::IDRestaurant), idLevel);
    numberStar = Prefs::GetInt(keys::Stars(idLevel));
    if (HasContentOf(Game::IDRestaurant)) LoadContentOf(Game::IDRestaurant);
    MapController::instance->levelScreen->Open();
}

// Only the number moves, because the rig shows its lock at rest; a lock hidden by ShowEntranceOpen
// is not brought back.
void DragSelectLevel::ShowEntranceShut() {
    txtLevel->object().SetLocalPosition(kNumberUnderLock);
}

void DragSelectLevel::PlayEntranceUnlock() {
    imageButton->Play(EntranceClip("unlock", idLevel), Repeat::Once);
}

void DragSelectLevel::ShowEntranceOpen() {
    txtLevel->object().SetLocalPosition(kNumberOnFace);
    imageButton->SetDisplayIndex("lock", kHidden);
    imageButton->SetDisplayIndex("plate", kHidden);
    imageButton->Play(EntranceClip("idle", idLevel), Repeat::Loop);
}

}  // namespace dunelark
