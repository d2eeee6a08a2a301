/*
 * Rebuilds the map's state when the map starts or the star data is reset, and decides what the
 * player sees next. ReUpdateUI reads the highest level into newLevelUnlock, on which the steps
 * after it depend, then starts a zoom whose end leads to AfterZoom. That picks at most one thing
 * to open: an offer, a tutorial, the daily bonus or the next level. The avatar steps on last,
 * either from there or through playUnlockRes.
 */
#include "map/manage_level.h"

#include <algorithm>

#include "core/audio_manage.h"
#include "core/game_test_constan.h"
#include "core/game_test_data.h"
#include "core/game_test_setting.h"
#include "core/notification_center.h"
#include "core/user_data_utils.h"
#include "engine/animation/rig.h"
#include "engine/ui/scroll_view.h"
#include "map/daily_bonus.h"
#include "map/drag_select_level.h"
#include "map/map_controller.h"
#include "map/spin_wheel.h"
#include "map/ui_congratulation_handle.h"
#include "map/ui_cupcake_btn_handle.h"
#include "map/ui_map_handle.h"
#include "shop/iap_manager_starter_pack.h"
#include "tutorial/steps.h"

namespace dunelark {

namespace Prefs = engine::Prefs;
namespace tween = engine::tween;
using Game = GameTestSetting;

namespace {

constexpr int kFirstBbqLevel = GameTestConstan::level_Rest1 + 1;
constexpr int kFirstSteakHouseLevel = GameTestConstan::level_Rest3 + 1;
constexpr Vec2 kAvatarAboveButton{0, 80};
constexpr float kZoomFrom = 1.2f, kZoomSeconds = 2;
constexpr float kUnlockSeconds = 1.667f;

bool IsCustomerOfferDue() {
    const int wins = Prefs::GetInt(keys::kNumberWinAds);
    // With Customerads_State at 3 the offer comes at 3 wins, and AfterZoom then counts from 0
    // again. The test for at least 1 also keeps the remainder from dividing by zero.
    return Game::isShowCustomerAds && Game::Customerads_State >= 1 && wins >= 1 && wins % Game::Customerads_State == 0;
}

}  // namespace

void ManageLevel::OnEnable() {
    Instance = this;
    Game::isOnPause = false;
    AudioManage::PlayMusic(sounds::kMapMusic);
    ResetGameplay();
    Game::PlayAllAudio();
    if (const auto hub = NotificationCenter::Existing()) {
        hub->AddObserver(this, notifications::kResetedLevelStarPassed,
                         [this](const auto&) { ResetedLevelStarPassed(); });
    }
}

void ManageLevel::Start() {
    ReUpdateUI();
    // newLevelUnlock is filled by ReUpdateUI, so this test has to follow it.
    if (DragSelectLevel::RestaurantOf(newLevelUnlock) == kBbqRestaurant) LstNewRes.front()->SetActive(false);
}

void ManageLevel::OnDisable() {
    if (const auto hub = NotificationCenter::Existing())
        hub->RemoveObserver(this, notifications::kResetedLevelStarPassed);
}

void ManageLevel::ResetGameplay() {
    Game::isGamewin = Game::isGameLose = Game::isNeedTimer = Game::isNeedCus = false;
}

void ManageLevel::ResetedLevelStarPassed() {
    engine::Log::Debug("ResetedLevelStarPassed received");
    ReUpdateUI();
}

DragSelectLevel& ManageLevel::ButtonOf(int level) const {
    // Levels out of range land on the nearest button: 0 gives the first, a number past the end the
    // last. ReUpdateUI relies on this when it asks for the level before level 1. Drag_Level must
    // not be empty.
    return *Drag_Level.at(static_cast<std::size_t>(std::clamp(level, 1, static_cast<int>(Drag_Level.size())) - 1));
}

// The rebuild

void ManageLevel::ReUpdateUI() {
    CheckPlusGems();
    newLevelUnlock = GameTestConstan::getMaxLevelPassed(0);
    // The avatar waits on the level last won, and steps on after the zoom.
    avatar->SetLocalPosition(ButtonOf(newLevelUnlock - 1).object().LocalPosition() + kAvatarAboveButton);
    Celebrate();
    ShowBbqEntrance();
    ShowStars();
    OnScrollToTarget();

    imgOvelay->SetActive(true);
    objMap->Scaled(kZoomFrom);
    // A rebuild during the zoom starts it afresh, and the old tween must not pull at the same
    // scale.
    zoom_.Kill();
    zoom_ = tween::Scale(objMap, 1, kZoomSeconds).Unscaled().OnComplete(this, [this] { AfterZoom(); });
}

// An unpaid gift's marker stands where the avatar would.
void ManageLevel::CheckPlusGems() {
    for (std::size_t marker = 0; marker < kGemLevels.size(); ++marker) {
        if (Prefs::HasKey(keys::GemsPaid(kGemLevels[marker]))) {
            LstPlusGems[marker]->SetActive(false);
        } else if (GameTestConstan::getMaxLevelPassed(0) == kGemLevels[marker]) {
            avatar->SetActive(false);
        }
    }
}

void ManageLevel::Celebrate() {
    // The first match wins. The congratulation keys are only read here, while the coming-soon key
    // is written at once so that its panel opens by itself one time. Reaching the Seafood
    // restaurant has no branch.
    if (newLevelUnlock == kFirstBbqLevel && !Prefs::HasKey(keys::kCongratulation1)) {
        OnInitCongratulation(kBurgerRestaurant, newLevelUnlock);
    } else if (newLevelUnlock == kFirstSteakHouseLevel && !Prefs::HasKey(keys::CongratulationRes(kSeafoodRestaurant))) {
        OnInitCongratulation(kSeafoodRestaurant, newLevelUnlock);
    } else if (newLevelUnlock == GameTestConstan::level_Rest4 &&
               !Prefs::HasKey(keys::CongratulationRes(kSteakHouseRestaurant)) &&
               !Prefs::HasKey(keys::kAutoShowComingSoon)) {
        UIMapHandle::Instance->OnInitUIComingSoon();
        Prefs::SetString(keys::kAutoShowComingSoon, "OK");
    } else {
        return;
    }
    // This holds back both the next level's screen and the avatar in AfterZoom.
    isShowCongratulation = true;
}

// The map can be rebuilt while the popup is still open, and a second popup would pay again.
void ManageLevel::OnInitCongratulation(int idRes, int level) {
    if (congratulation_) return;
    congratulation_ = congratulationPopup();
    congratulation_->IDRes = idRes;
    congratulation_->idLevel = level;
    congratulation_->SetActive(true);
}

void ManageLevel::ShowBbqEntrance() {
    // UpdateLayoutUI draws the entrance shut while it is the current level. Once a congratulation
    // is on record it is shown open even then.
    const bool isOpen = newLevelUnlock > kFirstBbqLevel || Prefs::HasKey(keys::kCongratulation1) ||
                        Prefs::HasKey(keys::CongratulationRes(kBbqRestaurant)) ||
                        Prefs::HasKey(keys::CongratulationRes(kSeafoodRestaurant));
    DragSelectLevel& entrance = ButtonOf(kFirstBbqLevel);
    isOpen ? entrance.ShowEntranceOpen() : entrance.ShowEntranceShut();
}

void ManageLevel::ShowStars() {
    for (int level = 1; level <= GameTestData::OnTestGetLevel(); ++level) {
        // Unlocking comes before the length check, so with five stars listed and level 6 reached,
        // level 6 is still unlocked.
        ButtonOf(level).unlock = true;
        if (level > std::ssize(Game::LstStar)) return;
        ButtonOf(level).ShowStars(Game::LstStar[static_cast<std::size_t>(level - 1)]);
    }
}

// To the level after the one just played, or else to the highest reached.
void ManageLevel::OnScrollToTarget() {
    const int reached = GameTestData::OnTestGetLevel(), played = Game::Num_LevelsTmp;
    // With level 8 reached, having played 3 goes to 4, while having played 8 or nothing goes to 8.
    const Object& button = ButtonOf(played > 0 && played < reached ? played + 1 : reached).object();
    if (restOn) return restOn(button, ButtonOf(GameTestConstan::getMaxLevelPassed()).object());
    scrollMap->CentreOn(scrollMap->content->ToCanvas().Inverse() * button.CanvasPosition());
}

// After the zoom

void ManageLevel::AfterZoom() {
    imgOvelay->SetActive(false);
    if (IsCustomerOfferDue()) {
        Prefs::SetInt(keys::kNumberWinAds, 0);
        UIMapHandle::Instance->onShowCustomerAds(newLevelUnlock);
    } else if (GameTestData::OnTestGetLevel() == UICupcakeBtnHandle::kUnlockLevel &&
               !Prefs::HasKey(keys::kUnlockCupcakeMap)) {
        UIMapHandle::Instance->OnShowTutorial(map_step::kTruck);
        UserDataUtils::SetInt(keys::kUnlockCupcakeMap, 1);
    } else if (Game::isPlayGame) {
        MapController::instance->ShowDailyBonus();
        // ShowDailyBonus returns early when no card is due, so the flag has to be cleared here
        // too.
        Game::isPlayGame = false;
    } else if (IsNextLevelDue()) {
        OpenLevelScreen(newLevelUnlock);
    }
    if (!isShowCongratulation && !isShowCusAds) MoveAvatarAfter(0.3f);
}

// A beginner is always led on; anyone else only after winning the highest level.
bool ManageLevel::IsNextLevelDue() const {
    if (IAPManagerStarterPack::instance || DailyBonus::Instance || SpinWheel::Instance) return false;
    // After winning level 7 newLevelUnlock is 8, and 8 - 1 matches the level played; replaying
    // level 3 does not match.
    return !isShowCongratulation && (!Prefs::HasKey(keys::kTutorialMap) || newLevelUnlock - 1 == Game::Num_LevelsTmp);
}

void ManageLevel::OpenLevelScreen(int idLevel) {
    // ButtonOf would clamp a level past the end and open the last one instead, so such numbers are
    // turned away first.
    if (idLevel >= 1 && idLevel <= std::ssize(Drag_Level)) ButtonOf(idLevel).ClickButton();
}

// The avatar

void ManageLevel::playUnlockRes(bool isshowcusads) {
    const int level = GameTestData::OnTestGetLevel();
    if (DragSelectLevel::IsEntrance(level)) ButtonOf(level).PlayEntranceUnlock();
    isShowCusAds = isshowcusads;
    MoveAvatarAfter(kUnlockSeconds);
}

void ManageLevel::MoveAvatarAfter(float seconds) {
    Invoke("moveAvatar", seconds, [this] { moveAvatar(); });
}

void ManageLevel::moveAvatar() {
    const int level = GameTestData::OnTestGetLevel();
    ObjSkeletonAvata->Play("animation", engine::Rig::Repeat::Once);
    tween::MoveLocal(avatar, ButtonOf(level).object().LocalPosition() + kAvatarAboveButton, 1)
        .OnComplete(this, [this, level] {
            // The level is captured when the move starts, so the entrance opened is the one the
            // avatar went to. The looping idle clip takes over from the unlock clip here.
            if (DragSelectLevel::IsEntrance(level)) ButtonOf(level).ShowEntranceOpen();
        });
}

}  // namespace dunelark
