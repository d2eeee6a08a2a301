/*
 * Saves a won level and pays out its rewards. Enabling the popup stores progress and stars, notes
 * the coins and gems owed, and starts a chain of counts: gems, coins, combo, then the milestone
 * and the buttons. Gems and coins are paid as their counts finish, and a debt is zeroed when paid,
 * so leaving, pausing or disabling can settle the rest without paying twice. A rewarded video adds
 * the coins to the debt again, and RanDomRewardVideo flies them over before the popup counts and
 * pays them.
 */
#include "level/game_win.h"

#include <algorithm>

#include "core/audio_manage.h"
#include "core/game_support_test_ui.h"
#include "core/game_test_constan.h"
#include "core/game_test_setting.h"
#include "core/keys.h"
#include "core/user_data_utils.h"
#include "effects/control_star.h"
#include "effects/popup.h"
#include "engine/audio/audio.h"
#include "engine/prefs/prefs.h"
#include "engine/ui/text.h"
#include "level/level_type.h"
#include "level/ui_game_play_handle.h"
#include "services/review_controller.h"
#include "shop/up_ltv_controller.h"

namespace dunelark {
namespace {

namespace Prefs = engine::Prefs;
namespace tween = engine::tween;
using Setting = GameTestSetting;

constexpr int kAllStars = 3;
constexpr int kReviewLevel = 5;
constexpr float kSecondsPerStar = 0.25f, kCountSeconds = 0.5f, kCongratulationDelay = 1.1f;
constexpr const char* kAdPlace = "GameWin";

// Every fifth level of these stretches pays a gem, and its last two pay two and three.
constexpr struct { int first, last; } kMilestones[] = {{15, 30}, {40, 70}, {75, 110}, {120, 150}};
constexpr int kMilestoneStep = 5;

// With Ads_Num at 3, wins 1, 2, 5 and 8 are due. At 0 or below only the first is, and the test
// also keeps the remainder from dividing by zero.
bool IsInterstitialDue() {
    return Setting::showAdNum == 1 || (Setting::Ads_Num > 0 && (Setting::showAdNum + 1) % Setting::Ads_Num == 0);
}

}  // namespace

int GameWin::MilestoneGems(int level) {
    if (level % kMilestoneStep != 0) return 0;
    for (const auto [first, last] : kMilestones) {
        // In the stretch 15 to 30, level 30 gives 3 - 0 = 3, level 25 gives 2 and level 20 gives
        // 1; level 15 would give 0 and is raised to 1. Level 35 lies between stretches and pays
        // nothing.
        if (level >= first && level <= last) return std::max(1, 3 - (last - level) / kMilestoneStep);
    }
    return 0;
}

// The result

void GameWin::OnEnable() {
    Instance = this;
    Setting::isShowChane = false;
    txtLevel->SetTerm("win.level", {std::to_string(Setting::Num_Levels)});
    SilenceStations();
    CountWin();

    starEffect->numberStar = star = LevelRules::Current().Stars();
    // Must be worked out before SaveResult overwrites the stored stars. A level without an entry
    // reads as 1, so its first three-star win earns the bonus; on other wins the bonus is zeroed
    // and its count shows 0.
    const bool firstFullMarks = star == kAllStars && Prefs::GetInt(keys::Stars(Setting::Num_Levels), 1) < kAllStars;
    if (!firstFullMarks) Setting::Bonus3Star = 0;
    SaveResult();
    PlayFanfare();

    Setting::Current_Coins = std::max(Setting::Current_Coins, 0);
    coinsOwed_ = Setting::Current_Coins;
    gemsOwed_ = Setting::Bonus3Star;
    counting_ = tween::DelayedCall(this, kSecondsPerStar * float(star), [this] { CountGems(); });
}

void GameWin::CountWin() {
    ++Setting::_showRate;
    ++Setting::_showSP;
    ++Setting::showAdNum;
    // isReward is static and outlives the popup, so an earlier doubled win would otherwise hide
    // the video button here.
    isReward = false;
    Prefs::SetInt(keys::kNumberWinAds, Prefs::GetInt(keys::kNumberWinAds) + 1);
    Setting::isShowCustomerAds = true;
}

void GameWin::SaveResult() {
    const int level = Setting::Num_Levels;
    // The level as stored, which a later build may have taken past this build's last: a win never lowers it.
    if (Prefs::GetInt(keys::kLevels, 1) <= level) {
        // Replaying an older level leaves the progress alone. Winning the last one keeps it at
        // level_Rest4, where level + 1 is capped.
        UserDataUtils::SetInt(keys::kLevels, std::min(level + 1, GameTestConstan::level_Rest4));
        PlayerPrefsX::SetBool(keys::kOpenNewLevel, true);
    }
    // Equality counts too: a level without an entry reads as 1, so a first win with one star would
    // otherwise not be stored.
    if (star >= Prefs::GetInt(keys::Stars(level), 1)) {
        UserDataUtils::SetInt(keys::Stars(level), star);
        if (std::ssize(Setting::LstStar) < level) Setting::LstStar.resize(level);
        Setting::LstStar.at(level - 1) = star;
    }
    // Once the win shows, a power cut must not take it back.
    Prefs::Save();
}

void GameWin::PlayFanfare() {
    engine::AudioSource& source = object().Add<engine::AudioSource>(AudioManage::kSoundGroup);
    source.clip = "Music/gamewin_" + std::to_string(star);
    source.Play();
}

void GameWin::ShowGamewin() {
    const std::string event = "过关成功_" + std::to_string(Setting::Num_Levels);
    engine::Log::Debug("{}", event);
    Setting::OnLogEvent(event);
    Get<Popup>()->Open([] {
        if (Setting::Num_Levels == kReviewLevel && ReviewController::instance) ReviewController::instance->Review();
    });
}

void GameWin::HideGamewin() {
    Get<Popup>()->Close();
}

// The rewards

void GameWin::CountUp(const Ref<engine::Text>& label, int from, int to, std::function<void()> then) {
    // One handle serves the whole chain, so OnDisable can stop whichever count is running.
    counting_ = GameSupportTestUI::OnPlayCountEffect(from, to, kCountSeconds, label, "+", std::move(then));
}

void GameWin::CountGems() {
    // Three counts of half a second take about 1.5 s, so this falls due before CountCombo cancels
    // what is pending.
    Invoke("PlayCongrat", kCongratulationDelay, AudioManage::PlayCongrat);
    CountUp(txtGems, 0, Setting::Bonus3Star, [this] {
        PayGems();
        CountCoins();
    });
}

void GameWin::CountCoins() {
    CountUp(txtTotal, 0, Setting::Current_Coins, [this] {
        PayCoins();
        CountCombo();
    });
}

// These coins are part of the total already.
void GameWin::CountCombo() {
    CountUp(txtCombo, 0, Setting::Coins_Combo, [this] {
        CancelInvoke();
        PayMilestone();
        ShowLuckyBox();
    });
}

void GameWin::PayGems() {
    if (gemsOwed_ > 0) GameTestConstan::AddGem(std::exchange(gemsOwed_, 0));
}

void GameWin::PayCoins() {
    if (coinsOwed_ > 0) GameTestConstan::AddCoin(std::exchange(coinsOwed_, 0));
}

void GameWin::PayMilestone() {
    const int gems = MilestoneGems(Setting::Num_Levels);
    const std::string paid = keys::GemsPaid(Setting::Num_Levels);
    // The key marks the gems as paid, so replays and repeated PayEverything calls skip them.
    if (gems == 0 || Prefs::HasKey(paid)) return;
    GameTestConstan::AddGem(gems);
    UserDataUtils::SetString(paid, "Ok");
}

void GameWin::PayEverything() {
    PayGems();
    PayCoins();
    PayMilestone();
}

void GameWin::OnDisable() {
    // Killed first, so that no count finishes and starts the next one after the popup has gone.
    counting_.Kill();
    CancelInvoke();
    PayEverything();
}

// A game that is put away may never come back.
void GameWin::OnApplicationPause(bool paused) {
    // If the player does return, the counts may run on; they then find nothing owed.
    if (paused && IsRunning()) PayEverything();
}

// Doubling the coins

void GameWin::ShowLuckyBox() {
    btnWatch->SetActive(Setting::CheckTypeLevel() && !isReward);
    txtDoubleCoin->SetNumber(2 * Setting::Current_Coins);
    btnContinue->SetActive(true);
}

void GameWin::WatchVideo() {
    AudioManage::PlayButtonClick();
    const auto onResult = [this](bool rewarded) {
        // A video without a reward changes nothing, and once isReward is set a repeated callback
        // adds nothing.
        if (!rewarded || std::exchange(isReward, true)) return;
        // With 250 coins already paid, 250 more are owed. The count from 250 to 500 pays them, or
        // OnDisable does if the popup closes first. A popup that has already closed has neither
        // ahead of it, so it pays at once.
        coinsOwed_ += Setting::Current_Coins;
        btnWatch->SetActive(false);
        popupRewardVideo->SetActive(true);
        if (!IsRunning()) PayCoins();
    };
    UpLtvController::Instance()->showRewardVideo(this, onResult, kAdPlace);
}

void GameWin::PlayTextDoubleCoins() {
    CountUp(txtTotal, Setting::Current_Coins, 2 * Setting::Current_Coins, [this] {
        PayCoins();
        ShowLuckyBox();
    });
}

void RanDomRewardVideo::OnEnable() {
    numberCoin->SetNumber(Setting::Current_Coins);
    StartRoutine(Fly());
}

engine::Routine RanDomRewardVideo::Fly() {
    constexpr float kFlightSeconds = 0.5f;
    co_await engine::Seconds(0.5f);
    // The flight and the wait both ignore the time scale, so they end together.
    tween::MoveWorld(this, _target->WorldPosition(), kFlightSeconds).Unscaled();
    co_await engine::RealSeconds(kFlightSeconds);
    GameWin::Instance->PlayTextDoubleCoins();
    SetActive(false);
}

// Leaving

void GameWin::btnGameWin() {
    AudioManage::PlayButtonClick();
    Prefs::SetInt(keys::kMaxAdsEndgameTemp, ++Setting::MaxAdsEndgameTemp);
    EndPreLevelBoosters();
    HideGamewin();
    Setting::Num_LevelsTmp = Setting::Num_Levels;
    Setting::UsingTestButton(Setting::Num_Levels);
    NoteFinishedRestaurants();
    checkShowPopUp();
}

void GameWin::checkShowPopUp() {
    // Settles the debts before the map loads, without relying on OnDisable.
    PayEverything();
    UIGamePlayHandle::Instance->LoadMap();
    // Only for a player who passed the video by.
    if (!btnWatch->IsActiveSelf()) return;
    engine::Log::Debug("win {} of this run, an interstitial every {}", Setting::showAdNum, Setting::Ads_Num);
    if (Prefs::HasKey(keys::kNoAds) || !IsInterstitialDue()) return;
    UpLtvController::Instance()->showInterstitial({}, kAdPlace);
    Setting::OnLogEvent("Ads_GameWin");
}

void GameWin::OnShowUpgradePopup() {
    AudioManage::PlayButtonClick();
    PayEverything();
    if (Prefs::HasKey(keys::kTutorialUpgrade) && IsPastFirstLevels()) {
        UIGamePlayHandle::Instance->OnShowUpgrade();
    } else {
        UIGamePlayHandle::Instance->LoadMap();
    }
}

void GameWin::ContentInternet() {
    UIGamePlayHandle::Instance->OnInitNoInternet();
}

void GameWin::clickGem() {
    ShowInfoBubble(*infoGem);
}

void GameWin::clickCoin() {
    ShowInfoBubble(*infoCoin);
}

void GameWin::clickCombo() {
    ShowInfoBubble(*infoCombo);
}

void EffectGameWin::Start() {
    AudioManage::stopSound();
    if (starFly) Invoke("starFly", 0.25f, [this] { starFly->SetActive(true); });
    // The drop takes 0.15 s and then 0.4 s, so starFly, due at 0.25 s, appears during the second
    // move.
    tween::Sequence(this)
        .Then(tween::MoveLocal(this, {x, yStart}, 0.15f))
        .Then(tween::MoveLocal(this, {x, yEnd}, 0.4f));
}

}  // namespace dunelark
