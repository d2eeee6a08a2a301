/*
 * Handles the end of a lost level, from the heart it costs to the ways out: the map, a replay or
 * the upgrade screen. OnEnable runs on every activation, so it refreshes the texts each time but
 * charges a heart only while Setting::isGameLose is still false. ShowGamelose fills in the result
 * and opens the popup. Replay checks that a heart is left, after crediting one whose waiting time
 * is over.
 */
#include "level/game_lost.h"

#include "core/audio_manage.h"
#include "core/game_test_constan.h"
#include "core/game_test_setting.h"
#include "core/keys.h"
#include "core/user_data_utils.h"
#include "effects/popup.h"
#include "engine/application.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "kitchen/manage_sprite.h"
#include "level/level_type.h"
#include "level/pause_game_controll.h"
#include "level/top_bar.h"
#include "level/ui_game_play_handle.h"
#include "shop/up_ltv_controller.h"

namespace dunelark {
namespace {

namespace Prefs = engine::Prefs;
using Setting = GameTestSetting;

constexpr const char* kAdPlace = "GameLost";

}  // namespace

void GameLost::OnEnable() {
    intance = this;
    txtLevel->SetTerm("result.level", {std::to_string(Setting::Num_Levels)});
    // A total of -20 becomes 0 here; ShowGamelose prints the same field.
    Setting::Current_Coins = std::max(Setting::Current_Coins, 0);
    Setting::isShowChane = false;
    EndPreLevelBoosters();
    ShowCondition();
    TakeHeart();

    NoteFinishedRestaurants();
    // Only the burger restaurant waits for the upgrade tutorial before it offers the button; the
    // others pass this test at once.
    const bool knowsUpgrades = Setting::IDRestaurant != kBurgerRestaurant || Prefs::HasKey(keys::kTutorialUpgrade);
    BtnUpgrade->SetActive(knowsUpgrades && !IsRestaurantFinished());
}

void GameLost::Start() {
    AudioManage::PlayLoseSound();
}

void GameLost::ShowCondition() {
    const LevelRules rules = LevelRules::Current();
    if (!rules.HasCondition()) return;
    conditionRow->SetActive(true);
    Condation2->sprite = GoalIcon(rules.condition);
    imgCheck->sprite = rules.IsConditionBroken() ? "level/mark-broken" : "level/mark-kept";
    infoCondition->SetText(GoalDescription(rules.condition));
}

void GameLost::TakeHeart() {
    // The exchange raises the flag and returns its old value, so the first activation goes on to
    // the charge and later ones only start the refill.
    if (std::exchange(Setting::isGameLose, true)) return StartHeartRefill();
    // A level can be lost while the game is put away, with a heart held against that very thing.
    TopBar::ReturnHeldHeart();
    // Comes after the held heart is given back, so that the level costs one heart and not two.
    ChargeHeart();
}

void GameLost::ShowGamelose() {
    // Nothing is remembered for later: a call made during a pause has to be repeated after it.
    if (Setting::isPauseGame) return;
    Setting::StopAllAudio();
    SilenceStations();

    const LevelRules rules = LevelRules::Current();
    txtReward->SetNumber(Setting::Current_Coins);
    Condation1->sprite = GoalIcon(rules.measure);
    txtStar->SetNumber(rules.Reached());
    txtCondation->SetText("/" + std::to_string(Setting::STAR1));
    Setting::OnLogEvent("过关失败_" + std::to_string(Setting::Num_Levels));
    Get<Popup>()->Open();
}

void GameLost::HideGamelose() {
    Get<Popup>()->Close();
}

void GameLost::BackMap() {
    Setting::UnPauseGame();
    AudioManage::PlayButtonClick();
    if (!Prefs::HasKey(keys::kNoAds)) {
        engine::Log::Debug("an interstitial after a lost level");
        UpLtvController::Instance()->showInterstitial({}, kAdPlace);
        Setting::OnLogEvent("Ads_GameLost");
    }
    Setting::Num_LevelsTmp = Setting::Num_Levels;
    // Another screen may have hidden the popup already, and then there is nothing to close.
    if (IsActive()) HideGamelose();
    UIGamePlayHandle::Instance->LoadMap();
}

void GameLost::PreReplay() {
    if (engine::Application::System().IsPhone() && !Prefs::HasKey(keys::kNoAds)) {
        UpLtvController::Instance()->showInterstitial({}, kAdPlace);
    }
    Replay();
}

// Needs a heart but takes none: the loss has.
void GameLost::Replay() {
    // Comes before the heart test, so that a heart that has just fallen due allows the replay.
    CheckHeart();
    AudioManage::PlayButtonClick();
    if (GameTestConstan::GetHeart() < 1 && !Setting::CheckImmortalHeart()) {
        // A screen that stood in this popup's place may have asked; the question needs the popup behind it.
        if (!IsActive()) UIGamePlayHandle::Instance->ShowLosePopup();
        return _warning->ShowWarning();
    }
    SetActive(false);
    ManageSprite::LoadSprite(Setting::IDRestaurant);
    UIGamePlayHandle::Instance->ReloadLevel();
}

// Credits the one heart that a replay needs, if its time has come. The map credits any others.
void GameLost::CheckHeart() {
    const auto since = Prefs::GetDate(keys::kTimeHeartBar);
    // With a heart in hand no credit is needed, and without a saved date no wait is running.
    if (GameTestConstan::GetHeart() > 0 || !since) return;
    if (engine::DateTime::Now() - *since < GameTestConstan::timeCoutHeart) return;
    GameTestConstan::AddHeart(1);
    // Moves the date on by one wait instead of to the present, which keeps the surplus. If the
    // wait were 30 minutes and began at 10:00, a replay at 10:45 would credit a heart and leave
    // 10:30, with 15 minutes already served.
    UserDataUtils::SetDate(keys::kTimeHeartBar, *since + GameTestConstan::timeCoutHeart);
}

void GameLost::OnShowNextPopup() {
    AudioManage::PlayButtonClick();
    GameTestConstan::_gameLostShow = true;
    UIGamePlayHandle::Instance->OnShowUpgrade();
    // The popup can be activated again later; isGameLose is set by then, so that costs no second
    // heart.
    SetActive(false);
}

// Unlike OnShowNextPopup it plays no click, leaves _gameLostShow alone and keeps this popup
// active.
void GameLost::OnInitUpgrade() {
    if (IsPastFirstLevels()) UIGamePlayHandle::Instance->OnShowUpgrade();
}

void GameLost::clickIsFinish() {
    ShowInfoBubble(*infoIsFinish);
}

void GameLost::clickCondition() {
    ShowInfoBubble(*infoCondition);
}

}  // namespace dunelark
