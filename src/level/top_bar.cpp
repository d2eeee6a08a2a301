// The budget, the goal, the buttons and the heart hold. See also top_bar_combo.cpp and top_bar_condition.cpp.
#include "level/top_bar.h"

#include <fmt/core.h>

#include <cmath>

#include "core/audio_manage.h"
#include "core/game_test_constan.h"
#include "core/game_test_setting.h"
#include "engine/audio/audio.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "kitchen/clock_manage.h"
#include "kitchen/product_object.h"
#include "level/game_play.h"
#include "level/pause_game_controll.h"
#include "level/result_popup.h"
#include "level/ui_game_play_handle.h"
#include "shop/shop_controller.h"

namespace dunelark {
namespace {

using engine::Ease;
using Setting = GameTestSetting;

constexpr int kShortestClock = 30;  // a smaller budget starts out as a plain number
constexpr int kTickingFrom = 6;
constexpr float kSlideSeconds = 0.5f;
constexpr Vec2 kPauseOnLongScreen{-60, -39};

engine::Tween SlideIn(Object& panel) {
    return engine::tween::MoveLocalY(panel, TopBar::kPanelShownY, kSlideSeconds).Eased(Ease::OutBack).Unscaled();
}

// Most of the bar leads up to the first star; the other two share its end. The thresholds may lie as far apart as
// any two ints, so their differences are taken as reals.
float GoalFill(int reached, int stars) {
    // Must come first: with three stars, goals[stars + 1] would lie past the end of the array.
    if (stars == 3) return 1;
    const double goals[] = {0, double(Setting::STAR1), double(Setting::STAR2), double(Setting::STAR3)};
    // The share is the progress from one threshold to the next. With STAR1 at 100 and STAR2 at
    // 200, reaching 50 gives half of 0.79, or 0.395, and reaching 150 gives 0.84, midway between
    // 0.79 and 0.89. From the first star on, the divisor is positive, as the star count puts the
    // score below the next threshold.
    const auto share = float((reached - goals[stars]) / (goals[stars + 1] - goals[stars]));
    return engine::Lerp(stars == 0 ? 0 : TopBar::kStarFills[stars - 1], TopBar::kStarFills[stars], share);
}

void Shake(Object& star) {
    constexpr float kDegrees = 25, kSwings = 7;
    // Redraws can follow each other closely; an earlier shake left running would fight over the
    // same rotation.
    engine::tween::KillAll(star);
    engine::tween::Value(star, 1, 0, 0.75f, [&star](float left) {
        // As left falls from 1 to 0 the sine passes through seven half-waves while its height
        // shrinks. It starts and ends upright; halfway, at 0.5, the star leans by -12.5 degrees.
        star.rotation = kDegrees * left * std::sin(left * kSwings * 180 * engine::kRadiansPerDegree);
    }).Linear();
}

void MuteCoffeeMachine(bool muted) {
    // Must precede the lookup, since the coffee machine's index has a meaning in the burger
    // restaurant alone.
    if (Setting::IDRestaurant != kBurgerRestaurant) return;
    const Ref<ClockManage> clock = GamePlay::Existing()->ListProductObj.at(burger_station::kCoffeeMachine)->_clock;
    // The clock may have no audio source, in which case there is nothing to mute.
    if (const auto hum = clock->Get<engine::AudioSource>()) hum->SetMuted(muted);
}

void OpenShop(TAB_IAP tab) {
    AudioManage::PlayButtonClick();
    UIGamePlayHandle& hub = *UIGamePlayHandle::Instance;
    // An open shop is left as it is, and the network is then not checked either.
    if (!hub.shopController->IsActive() && hub.CheckNetwork()) hub.OnShowShop(tab);
}

}  // namespace

void TopBar::OnEnable() {
    instance = this;
    const bool timed = LevelRules::Current().IsTimed();
    IconTypeLevel->sprite = timed ? "Topbar/green-clock" : "Topbar/green-cus";
    timeBGProgress->SetActive(timed);
    timeProgress->fillAmount = 1;
    txtCUS_NUM->object().SetLocalPosition({26, timed ? -3 : -7});
}

void TopBar::Start() {
    if (Setting::isIphoneX && RtfPause) RtfPause->position = kPauseOnLongScreen;
    totalTime = Setting::CUS_NUM;
    // The form depends on the size of the budget: 90 reads "1:30", while 20 stays "20".
    isTypeLevelTimes = Setting::CUS_NUM >= kShortestClock;
    if (isTypeLevelTimes) {
        ConvertIntToTime(Setting::CUS_NUM);
    } else {
        txtCUS_NUM->SetNumber(Setting::CUS_NUM);
    }

    const LevelRules rules = LevelRules::Current();
    levelType = rules.measure;
    txtCoins->SetText(fmt::format("0/{}", Setting::STAR1));
    iconCoins->sprite = GoalIcon(rules.measure);
    bgLike->SetActive(rules.measure == LEVEL_TYPE::LIKE);
    iconFinish->sprite = GoalIcon(rules.condition);
    bg_iconFinish->SetActive(rules.HasCondition());
}

// Budget

void TopBar::showTimeCusLevel() {
    // The first call keeps the total that Start read. Later ones read it again, so that the drain
    // is measured against the budget as it stands when the panel returns.
    if (std::exchange(firstShow, true)) totalTime = Setting::CUS_NUM;
    // A drain still running would go on pulling the fill down from the full value set next.
    timeDrain_.Kill();
    timeProgress->fillAmount = 1;
    // A budget of one customer is closed before its panel has come in.
    if (!slide_.IsActive()) slide_ = SlideIn(*imgType);
    AudioManage::PlayLevelStartSound();
}

void TopBar::ConvertIntToTime(int time) {
    // Reaching zero swaps the budget panel for the notice, so callers need not call ShowTimeUp
    // themselves.
    if (time == 0) ShowTimeUp(true);
    txtCUS_NUM->SetText(ClockText(time));
    // Going above six seconds arms the sound again, so a clock that was extended ticks a second
    // time. Repeated calls at exactly six play it once.
    if (time > kTickingFrom) under5s = false;
    if (time == kTickingFrom && !std::exchange(under5s, true)) AudioManage::PlayTimeClockSound();
}

void TopBar::TimeProgress() {
    // The step before is ended first, because the next target is counted from the fill as it
    // stands now.
    timeDrain_.Kill(true);
    // Besides stopping at an empty bar, this keeps a total of zero out of the division below. With
    // a total of 60, each call takes off 1/60 over one second.
    if (timeProgress->fillAmount <= 0 || totalTime <= 0) return;
    timeDrain_ = engine::tween::Fill(timeProgress, timeProgress->fillAmount - 1 / float(totalTime), 1).Linear();
}

void TopBar::ShowCloseCus(bool isActive) {
    SlideNotice("hud.close", isActive);
}

void TopBar::ShowTimeUp(bool isActive) {
    // Works both ways: taking the notice away gives the machine its sound back.
    MuteCoffeeMachine(isActive);
    SlideNotice("hud.time-up", isActive);
}

// The notice and the budget take each other's place.
void TopBar::SlideNotice(const char* term, bool in) {
    Close_txt->SetTerm(term);
    // One handle serves both panels, so a slide under way is stopped before its completion can
    // bring in the wrong panel.
    slide_.Kill();
    slide_ = engine::tween::MoveLocalY(in ? imgType : ObjClose, kPanelHiddenY, kSlideSeconds).Unscaled();
    slide_.OnComplete(this, [this, in] {
        // Cleared before going on, because showTimeCusLevel slides the budget in only if no slide
        // is active, and the one just completed must not count.
        slide_ = {};
        if (!in) return showTimeCusLevel();
        slide_ = SlideIn(*ObjClose);
        AudioManage::PlayTimeUpSound();
    });
}

// Goal

void TopBar::Redraw(LEVEL_TYPE measure) {
    const LevelRules rules = LevelRules::Current();
    if (rules.measure != measure) return;
    // The floor is written back to the counter itself, so later gains start from 0 and not from a
    // hidden debt.
    if (measure == LEVEL_TYPE::COIN) Setting::Current_Coins = std::max(Setting::Current_Coins, 0);
    if (measure == LEVEL_TYPE::DISH) Setting::Current_Dishes = std::max(Setting::Current_Dishes, 0);

    // Stars gives at least 1, so the goal is checked first to get 0 for a level not yet won.
    const int reached = rules.Reached(), stars = rules.IsGoalMet() ? rules.Stars() : 0;
    imgCoin->fillAmount = GoalFill(reached, stars);
    for (int i = 0; i < std::ssize(imgStars); ++i) imgStars[i]->sprite = i < stars ? "icons/star" : "icons/star-empty";
    // Shakes the last star lit, on each coin redraw and not just on the one that earned it.
    if (measure == LEVEL_TYPE::COIN && stars > 0) Shake(imgStars[stars - 1]->object());
    // The target shown stays that of the first star, so a score beyond it reads like "120/100".
    txtCoins->SetText(fmt::format("{}/{}", reached, Setting::STAR1));
}

// Buttons

void TopBar::PauseGame() {
    if (LevelController::IsDeciding()) return;
    AudioManage::PlayButtonClick();
    // Tested after the click sound, so the button still answers when the game is already paused or
    // lost.
    if (Setting::isPauseGame || Setting::isGameLose) return;
    PauseGameControll& pause = *UIGamePlayHandle::Instance->gamePause;
    pause.SetActive(true);
    pause.ShowPause();
    // Stays set until PauseGameControll::ContinusGame clears it, which keeps a second tap from
    // opening the popup again.
    Setting::isPauseGame = true;
}

void TopBar::BuyCoins() {
    OpenShop(TAB_IAP::COIN);
}

void TopBar::BuyGems() {
    OpenShop(TAB_IAP::GEM);
}

void TopBar::ClickCoins() {
    // The check sits here and not in BuyCoins, so that code acting for an offer can still open the
    // shop while the level is being decided.
    if (!LevelController::IsDeciding()) BuyCoins();
}

void TopBar::ClickGems() {
    if (!LevelController::IsDeciding()) BuyGems();
}

void TopBar::ShowPopupFree() {
    UIGamePlayHandle::Instance->warningAds->SetActive(true);
}

void TopBar::Loading(int timeAnimation, int nextScene) {
    UIGamePlayHandle::Instance->Loading(timeAnimation, nextScene);
}

// The heart hold

void TopBar::OnApplicationPause(bool paused) {
    const Ref<LevelController> level = LevelController::Current();
    // There may be no level at all, so the pointer is tested before use.
    const bool atStake = level && level->IsRunning() && !Setting::isGamewin && !Setting::isGameLose;
    // Coming back returns the heart, and so does going away with nothing at stake; ReturnHeldHeart
    // does nothing if none is held.
    if (!paused || !atStake) return ReturnHeldHeart();
    // With no hearts left none can be held, and the flag stays unset, so coming back won't hand
    // out one that was never taken.
    if (GameTestConstan::GetHeart() < 1) return;
    Setting::isTruHeart = true;
    GameTestConstan::AddHeart(-1);
    StartHeartRefill();
}

void TopBar::ReturnHeldHeart() {
    // Clears the flag as it reads it, so one held heart is given back once, however often this is
    // called.
    if (std::exchange(Setting::isTruHeart, false)) GameTestConstan::AddHeart(1);
}

}  // namespace dunelark
