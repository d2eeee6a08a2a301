// The tick that spends a level's budget and watches its condition, and the ways in which a level ends.
#include "core/audio_manage.h"
#include "core/game_test_setting.h"
#include "customers/customer_object.h"
#include "kitchen/character_object.h"
#include "level/game_win.h"
#include "level/level_controller.h"
#include "level/rescue_offer.h"
#include "level/top_bar.h"
#include "level/ui_game_play_handle.h"
#include "tutorial/tutorial_hc.h"

namespace dunelark {
namespace {

using engine::RealSeconds;
using engine::Seconds;
using Setting = GameTestSetting;

// StopCountTimes cancels the repeating call by this same name, so both sides must go on using the
// one constant.
constexpr const char* kTickCall = "CountDownTimer";
// Serves both as the interval of the repeating call and as the amount TickTimeLevel adds per tick,
// so the two cannot drift apart.
constexpr float kTickSeconds = 0.1f;
// Waited out in RealSeconds, because BreakCondition has already paused the game when the wait
// begins.
constexpr float kAlarmSeconds = 3.5f;
constexpr float kLastServesSeconds = 3, kWalkOutSeconds = 3;

}  // namespace

void LevelController::CountTime() {
    InvokeRepeating(kTickCall, 0, kTickSeconds, [this] { CountDownTimer(); });
}

void LevelController::StopCountTimes() {
    CancelInvoke(kTickCall);
}

// The rules are read afresh on each tick. While the game is on pause, a TutorialHC instance exists
// or the rules are unknown, the tick returns before it touches the budget or the condition.
void LevelController::CountDownTimer() {
    const LevelRules rules = LevelRules::Current();
    if (Setting::isOnPause || TutorialHC::Instance || !rules.IsKnown()) return;
    if (rules.IsTimed()) {
        TickTimeLevel(rules);
    } else {
        TickCustomerLevel(rules);
    }
}

// CUS_NUM holds seconds in a timed level. Once it reaches 0 the first line turns later ticks away,
// so TimeUp is not started again from here.
void LevelController::TickTimeLevel(const LevelRules& rules) {
    if (Setting::CUS_NUM <= 0) return;
    countSeconds += kTickSeconds;
    // Ten ticks of 0.1 bring the sum to 1, which takes one second off CUS_NUM. The sum restarts
    // from 0, so no remainder is carried over.
    if (countSeconds >= 1) {
        countSeconds = 0;
        --Setting::CUS_NUM;
        TopBar::instance->TimeProgress();
    }
    TopBar::instance->ConvertIntToTime(Setting::CUS_NUM);

    // The condition is tested before the clock. If both run out on the same tick, the broken
    // condition is handled and TimeUp is left to ResumeAfterSecondChance.
    if (rules.IsConditionBroken()) {
        BreakCondition(rules.condition);
    } else if (Setting::CUS_NUM == 0) {
        TimeUp();
    }
}

// A customer level ends when nobody is left to come, the list of present customers is empty and
// CountCoinsTip is down to 0. EndGame sets _endGame, which keeps the next tick from ending the
// level twice.
void LevelController::TickCustomerLevel(const LevelRules& rules) {
    if (rules.IsConditionBroken()) {
        BreakCondition(rules.condition);
    } else if (!_endGame && CusNum_Level <= 0 && Setting::LstCustomerCreate.empty() && CountCoinsTip <= 0) {
        EndGame();
    }
}

// A broken condition

void LevelController::BreakCondition(LEVEL_TYPE condition) {
    // True from the moment the chance popup has been shown until the chance boost is used.
    const bool awaitsAnswer = Setting::isShowChane && !Setting::isUsedChanceBoost;
    // The ticks call this again for as long as the condition stays broken, so without these guards
    // each call would start another alarm and another popup.
    if (_endGame || deciding_ || awaitsAnswer) return;
    deciding_ = true;
    Setting::OnPauseGame();
    TopBar::instance->RotateIfinish(condition);
    // The first break offers a second chance. A break after the chance boost was used goes
    // straight to the loss.
    StartRoutine(Setting::isUsedChanceBoost ? OnShowGameLost() : OnShowChancePopup(condition));
}

engine::Routine LevelController::OnShowChancePopup(LEVEL_TYPE condition) {
    co_await RealSeconds(kAlarmSeconds);
    TopBar::instance->tween.Kill(true);
    UIGamePlayHandle::Instance->OnShowChancePopup(condition);
    Setting::isShowChane = true;
}

engine::Routine LevelController::OnShowGameLost() {
    co_await RealSeconds(kAlarmSeconds);
    InitGameLose();
}

// Time-up

void LevelController::TimeUp() {
    deciding_ = true;
    CloseGame();
    // WinSequence and ResumeWithSeconds both switch this off again.
    LockClick->SetActive(true);
    Setting::isNeedTimer = true;
    StartRoutine(EndgameLevelTime());
}

// Runs for six seconds in all: three before the customers are sent off, three more before the
// result is settled.
engine::Routine LevelController::EndgameLevelTime() {
    co_await Seconds(kLastServesSeconds);
    SendCustomersOff();
    co_await Seconds(kWalkOutSeconds);
    EndGame();
}

void LevelController::SendCustomersOff() {
    // Walks over a copy, because the loop erases from the live list and that would invalidate the
    // iterators.
    for (const Ref<CustomerObject>& customer : std::vector(Setting::LstCustomerCreate)) {
        if (!customer) continue;
        if (customer->MoveTarget == Target::START) {
            customer->Dismiss();
            std::erase(Setting::LstCustomerCreate, customer);
        } else if (customer->MoveTarget == Target::GOTOBAR || customer->MoveTarget == Target::TAKEACHAIR) {
            // A customer with an empty ProductID and no payment under way gets PaymentEndTime. One
            // with an entry left in ProductID, or with isPayment set, gets ExitTimeLest(false).
            // Other move targets are left alone.
            if (customer->ProductID.empty() && !customer->isPayment) {
                customer->PaymentEndTime();
            } else {
                customer->ExitTimeLest(false);
            }
        }
    }
}

// The result

void LevelController::EndGame() {
    // Set before anything else, so that a tick arriving from now on can neither end the level
    // again nor raise the alarm.
    deciding_ = _endGame = true;
    Setting::DestroyAllCus();
    Setting::OnPauseGame();

    const LevelRules rules = LevelRules::Current();
    if (!rules.IsKnown()) return;
    // The goal decides first. If it is missed, the popup matches the kind of budget that ran out:
    // time or customers.
    if (rules.IsGoalMet()) {
        OnShowGameWin();
    } else if (rules.IsTimed()) {
        UIGamePlayHandle::Instance->needBuyTimes->ShowNeedTime(NEED_BOOST_TYPE::NORMAL);
    } else {
        UIGamePlayHandle::Instance->needBuyCus->ShowNeedCus(NEED_BOOST_TYPE::NORMAL);
    }
}

void LevelController::OnShowGameWin() {
    Setting::DestroyAllCus();
    Celebrate();
}

void LevelController::Celebrate() {
    // Set here as well as in EndGame, because TestButton comes straight to this method.
    deciding_ = _endGame = true;
    ObjCharacter->CharHappy();
    LockClick->SetActive(true);
    StartRoutine(WinSequence());
}

// Two waits in a row: the stars and the win flag come at 2.5 seconds, the win popup at 4.
engine::Routine LevelController::WinSequence() {
    co_await Seconds(2.5f);
    AudioManage::SilenceMusic();
    Setting::isGamewin = true;
    PlayParticle();
    LockClick->SetActive(false);

    co_await Seconds(1.5f);
    Setting::isNeedTimer = false;
    starWin->SetActive(false);
    StopCountTimes();
    // On the way from TestButton this is the first time the customers are cleared.
    Setting::DestroyAllCus();
    GameWin& popup = *UIGamePlayHandle::Instance->gameWin;
    popup.SetActive(true);
    popup.ShowGamewin();
}

void LevelController::PlayParticle() {
    starWin->SetActive(true);
}

void LevelController::PlayAnim() {
    Setting::isGamewin = true;
    for (const Ref<Object>& word : {you, win}) word->SetActive(true);
}

void LevelController::EndAnim() {
    for (const Ref<Object>& word : {you, win}) word->SetActive(false);
}

void LevelController::InitGameLose() {
    if (Setting::isPauseGame) return;
    deciding_ = _endGame = true;
    AudioManage::StopMusic();
    ObjCharacter->SetActive(false);
    StopCountTimes();
    Setting::DestroyAllCus();
    UIGamePlayHandle::Instance->ShowLosePopup();
}

void LevelController::TestButton(int ID) {
    if (ID == kTestLoss) return InitGameLose();
    if (ID != kTestWin || !UIGamePlayHandle::Instance) return;
    if (Setting::IDRestaurant == kBurgerRestaurant) Setting::OnPauseGame();
    // All three counters are raised to the third star's mark, so the win holds whichever of them
    // the level measures.
    Setting::Current_Coins = Setting::Current_Dishes = Setting::Current_Likes = Setting::STAR3;
    Celebrate();
}

void LevelController::Abandon() {
    deciding_ = true;
    StopCountTimes();
    // Drops any alarm, time-up or win sequence still waiting, which could otherwise open its popup
    // after the level was left.
    StopAllRoutines();
    SetEnabled(false);
    Setting::DestroyAllCus();
}

// Playing on

void LevelController::ResetEnding() {
    CountCusTus = 0;
    deciding_ = _endGame = false;
}

// Does not refill the budget. Callers that add customers or seconds set them first, or the next
// tick could find the level finished again.
void LevelController::Resume() {
    deciding_ = _endGame = false;
    Setting::UnPauseGame();
}

void LevelController::ReopenBar() {
    Setting::CountPointNull = 0;
    for (BarPosObject& slot : barPosObjects) slot.islock = false;
    CountCusTus = 0;
    Resume();
    CreateCustomer();
}

void LevelController::ResumeWithCustomers(int customers) {
    // Both counts must be set before ReopenBar, which lets the game run on and ends by creating a
    // customer.
    Setting::CUS_NUM = CusNum_Level = customers;
    ReopenBar();
    TopBar::instance->ShowCloseCus(false);
}

void LevelController::ResumeWithSeconds(int seconds) {
    Setting::CUS_NUM = seconds;
    Setting::isOpenEfeectTimeEnd = false;
    // This and OpenGame undo what TimeUp did with LockClick and CloseGame.
    LockClick->SetActive(false);
    OpenGame();
    ReopenBar();
    TopBar::instance->isTypeLevelTimes = true;
    TopBar::instance->ShowTimeUp(false);
}

void LevelController::ResumeAfterSecondChance() {
    if (CountCusTus >= Setting::Max_Cus) CountCusTus = 0;
    // Has to come before TimeUp, since it clears the deciding_ flag that TimeUp sets.
    Resume();
    // The condition broke on the very last tick, which therefore never called time.
    if (LevelRules::Current().IsTimed() && Setting::CUS_NUM <= 0) TimeUp();
}

}  // namespace dunelark
