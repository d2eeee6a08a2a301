/*
 * Runs a level's hint panels: it moves them from step to step, stages scenes with customers
 * already at the bar, and records which lessons are over. SetStep stores the step in the shared
 * CurrentStep and shows its panel; the other panel calls change what is shown and leave
 * CurrentStep alone. The endings store their key before they deactivate or destroy the object.
 * Deactivating it leads to OnDisable, which clears Instance and the lesson flag, so InLesson turns
 * false for the rest of the game.
 */
#include "tutorial/tutorial_hc.h"

#include "core/audio_manage.h"
#include "core/dishes.h"
#include "core/game_test_data.h"
#include "core/game_test_setting.h"
#include "core/keys.h"
#include "core/user_data_utils.h"
#include "customers/customer_object.h"
#include "customers/heart_time_lest.h"
#include "customers/status_object.h"
#include "engine/log.h"
#include "engine/prefs/prefs.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "kitchen/clock_manage.h"
#include "kitchen/kitchen_rules.h"
#include "kitchen/kitchen_setup.h"
#include "kitchen/menu_bar_add.h"
#include "level/boost_gameplay.h"
#include "level/game_play.h"
#include "level/game_win.h"
#include "tutorial/pages.h"
#include "tutorial/steps.h"

namespace dunelark {
namespace {

namespace Prefs = engine::Prefs;
using Setting = GameTestSetting;

constexpr float kTallScreenScale = 1.3f;
constexpr struct {
    int level;
    Ref<Object> TutorialHC::*button;
    Vec2 at;
} kTallScreenPlaces[] = {
    {4, &TutorialHC::rectBoost1, {-59, 60}},
    {5, &TutorialHC::rectBoost2, {-64, 48}},
    {6, &TutorialHC::rectBoost3, {-62, 29}},
};

// Counts the showings up to 3 and then stops: a stored 1 becomes 2, a 2 becomes 3, and 3 is left
// alone. HasKey lets the first showing in, when there is nothing to read yet.
void CountWaitForCustomer() {
    const int shown = Prefs::GetInt(keys::kTutorialHC22);
    if (!Prefs::HasKey(keys::kTutorialHC22) || shown == 1 || shown == 2) {
        UserDataUtils::SetInt(keys::kTutorialHC22, shown + 1);
    }
}

// Does nothing without the boost or an active kitchen, so Start and OnDisable need not check for
// either.
void CoverPansIfBoosted() {
    const Ref<KitchenSetup> kitchen = KitchenSetup::Current;
    if (Setting::isNofire && kitchen && kitchen->IsActive()) kitchen->UsingNofireBoost();
}

// The new customer must be standing at the station when CreateCustomerTus2 returns, because the
// last line dereferences it. The slot has to be a valid index into kBars.
CustomerObject& SeatPupil(int slot) {
    GamePlay::Instance()->CreateCustomerTus2(slot, slot);
    Station& bar = StationAt(burger_station::kBars[slot]);
    bar.IsLock = true;
    return *bar.ObjCustomerCurrent;
}

void SeatImpatientPupil(int slot) {
    CustomerObject& customer = SeatPupil(slot);
    customer.StatusObj->TimeLest->SetTimeCupcake();
    customer.PlayMood(CustomerObject::Mood::Angry);
}

}  // namespace

void TutorialHC::OnEnable() {
    Instance = this;
    // Static, so it would otherwise keep the last step of an earlier level.
    CurrentStep = 0;
    isTutorial = true;
    FitTallScreen();
}

// The BBQ's grills get their covers only when the lesson is over.
void TutorialHC::Start() {
    if (Setting::IDRestaurant != kBbqRestaurant) CoverPansIfBoosted();
}

// The lesson flag does not outlive a closed panel: after the object is enabled again, BeginLesson
// has to be called anew.
void TutorialHC::OnDisable() {
    Instance = {};
    isLesson_ = false;
    CoverPansIfBoosted();
}

void TutorialHC::FitTallScreen() {
    const Vec2 screen = engine::Screen::Size();
    // Only screens more than twice as wide as high go on: 2400 by 1080 does, 2160 by 1080 does
    // not.
    if (screen.x <= 2 * screen.y) return;
    for (const auto& [level, button, at] : kTallScreenPlaces) {
        if (level == Setting::Num_Levels) (this->*button)->At(at).Scaled(kTallScreenScale);
    }
}

// Panels

void TutorialHC::SetStep(int step) {
    if (step == burger_step::kCollectCoins) engine::Log::Debug("333333");
    // A step reached through ClickNextStep is not counted.
    if (step == burger_step::kAwaitCustomer) CountWaitForCustomer();
    CurrentStep = step;
    ActiveTutorial(step);
}

void TutorialHC::ActiveTutorial(int step) {
    engine::Log::Debug("num={}", step);
    ShowOnly(Tutorial, step);
}

void TutorialHC::ClickNextStep(int index) {
    AudioManage::PlayButtonClick();
    ActiveTutorial(index);
}

void TutorialHC::InitStepGetCoins() {
    ShowOnly(Tutorial, burger_step::kCollectCoins);
}

void TutorialHC::HidePanel(int step) {
    // The cast turns a negative step into a huge number, so one comparison rejects both ends of
    // the range.
    if (std::size_t(step) < Tutorial.size() && Tutorial[step]) Tutorial[step]->SetActive(false);
}

void TutorialHC::ShowCicle() {
    Invoke("Cicle", 0.3f, [this] { CicleObj->SetActive(true); });
}

// No key is stored here; the lesson ends with CloseTutReward.
void TutorialHC::ClickReward() {
    GameWin::Instance->ShowLuckyBox();
    HidePanel(burger_step::kReward);
    _panel->SetActive(true);
}

// The hot dog stations come in two goes: the buns now, the pan and the ketchup in DoneTutorial4
// six seconds later, which also stores the key.
void TutorialHC::HideBubble() {
    StationAt(burger_station::kHotdogBuns).SetActive(true);
    Invoke("DoneTutorial4", 6, [this] { DoneTutorial4(); });
}

// Scripted scenes

void TutorialHC::InitFoodTus2() {
    engine::Log::Debug("111111111");
    SetStep(burger_step::kAwaitCustomer);
    for (const Ref<MenuBarAdd>& counter : GamePlay::Instance()->ListMenuBar) {
        counter->isFull = true;
        counter->InitFoodBar(BurgerDish::kBurger);
    }
    StationAt(burger_station::kCoffeeMachine)._clock->InitColaTus2();
    SeatPupil(0);
    // The second customer comes after 1 second and the panel about the counters half a second
    // after that, 1.5 seconds from here.
    StartRoutine(SeatSecondPupil());
}

engine::Routine TutorialHC::SeatSecondPupil() {
    co_await engine::RealSeconds(1);
    SeatPupil(1);
    StartRoutine(PointAtCounters());
}

engine::Routine TutorialHC::PointAtCounters() {
    engine::Log::Debug("2222222");
    co_await engine::RealSeconds(0.5f);
    SetStep(burger_step::kCountersAreReady);
}

void TutorialHC::InitFoodTusCupcake() {
    SeatImpatientPupil(0);
    SetStep(burger_step::kCheerUpWithCupcake);
}

void TutorialHC::InitFoodTusPatience() {
    for (const int slot : {0, 1}) {
        SeatImpatientPupil(slot);
        GamePlay::Instance()->barPosObjects.at(slot).islock = true;
    }
    SetStep(burger_step::kPatienceBooster);
}

// Endings

void TutorialHC::Complete(std::string_view key) {
    UserDataUtils::SetString(key, "Ok");
    CloseStep();
}

// On a level other than 1, or once the key exists, the tap makes its sound and the panel stays
// open.
void TutorialHC::CloseTusLevel1() {
    AudioManage::PlayButtonClick();
    if (Setting::Num_Levels != 1 || Prefs::HasKey(keys::kTutorialHC)) return;
    UserDataUtils::SetString(keys::kTutorialHC, "OK");
    CloseStep();
}

void TutorialHC::CloseConditionHint(int condition) {
    AudioManage::PlayButtonClick();
    Complete(keys::IsFinish(condition));
}

void TutorialHC::CloseTutReward() {
    AudioManage::PlayButtonClick();
    Complete(keys::kTusReward);
}

void TutorialHC::OnCompleteTusSpeed() {
    CompleteWithBooster(PlayBooster::Speed);
}

void TutorialHC::OnCompleteTusPatience() {
    CompleteWithBooster(PlayBooster::Patience);
}

void TutorialHC::OnCompleteTusFastcook() {
    CompleteWithBooster(PlayBooster::FastCook);
}

// The key comes first: without it the bar takes the booster for locked. The lesson's booster is on the house, so a
// stock that has run dry gets one: else the tap that the lesson asks for would open an offer to buy it.
void TutorialHC::CompleteWithBooster(PlayBooster booster) {
    const PlayBoosterInfo& info = PlayBoosterInfo::Of(booster);
    UserDataUtils::SetInt(info.tutorialKey, 1);
    if (info.stock->Get() < 1) BoostGameplay::Instance->AddToStock(booster, 1);
    BoostGameplay::Instance->Use(booster);
    CloseStep();
}

void TutorialHC::onCompleteTutorialCupcake() {
    UserDataUtils::SetInt(keys::kUnlockCupcakeGameplay, 1);
    // Puts the clock back to normal speed, since closing the panel does not.
    engine::Time::SetScale(1);
    CloseStep();
}

// Despite its name it only deactivates the object, so the level can still show hints.
void TutorialHC::DestroyTutorial3() {
    UserDataUtils::SetString(keys::Tutorial(2), "ok");
    engine::Time::SetScale(1);
    CloseStep();
}

// Saves have these two keys the wrong way round.
void TutorialHC::OnCompleteTutorialBurn() {
    CompleteForGood(keys::kTutorialTrash);
}

void TutorialHC::OnCompleteTutorialTrash() {
    CompleteForGood(keys::kTutorialBurnt);
}

void TutorialHC::CompleteForGood(std::string_view key) {
    UserDataUtils::SetInt(key, 1);
    engine::Time::SetScale(1);
    isTutorial = false;
    object().Destroy();
}

void TutorialHC::DoneTutorial4() {
    UserDataUtils::SetInt(keys::Tutorial(2), 1);
    for (const int station : {burger_station::kHotdogPan, burger_station::kKetchup}) StationAt(station).SetActive(true);
    object().Destroy();
}

}  // namespace dunelark
