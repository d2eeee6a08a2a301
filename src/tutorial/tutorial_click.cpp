/*
 * Turns taps on tutorial targets into game actions. Each restaurant's click method looks up
 * _typeClick in its own errand table; a match queues a trip for the chef through Run, and in the
 * restaurants with more kinds the rest take orders, seat customers or change the step. Where
 * FirstTap guards an action, the target acts once until it is enabled again, since OnEnable clears
 * isClick. Errands that end a lesson need TutorialHC::Instance, and the order steps need a current
 * level with a current customer.
 */
#include "tutorial/tutorial_click.h"

#include <algorithm>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "core/audio_manage.h"
#include "core/game_test_setting.h"
#include "core/keys.h"
#include "customers/customer_object.h"
#include "customers/status_object.h"
#include "customers/table_click.h"
#include "engine/time/time.h"
#include "engine/ui/text.h"
#include "kitchen/clock_manage.h"
#include "kitchen/kitchen_rules.h"
#include "kitchen/menu_bar_add.h"
#include "kitchen/product_object.h"
#include "kitchen/tap_queue.h"
#include "level/game_play.h"
#include "tutorial/steps.h"
#include "tutorial/tutorial_hc.h"

namespace dunelark {

// A target that sends the chef to a station.
struct TutorialClick::Errand {
    TypeClick kind{};
    TapKind tap;
    // A table row that gives one index uses it on both phone and tablet: {Step7, Other::POINT6, 0}
    // goes to 0 on either.
    int phoneIndex, tabletIndex = phoneIndex;
    void (*bounce)() = nullptr;
    std::optional<int> completesLevel{};  // the lesson that ends with it
};

namespace {

using enum TypeClick;
using enum TypeTextTus;
using Errand = TutorialClick::Errand;
using Burger = TypePosChar;
using Other = TypeMovePos;

// The station is a template argument so that each instance is a plain function, which Errand's
// bounce pointer can hold in a constexpr table.
template <int kStation>
void BounceStation() {
    StationAt(kStation).OnPlayEffect();
}

void BounceFirstCounter() {
    GamePlay::Instance()->ListMenuBar.front()->OnPlayEffect();
}

// Step3 goes to index 1 on a phone and 3 on a tablet. This table is searched before OnClick's
// switch, so a kind listed here never reaches it.
constexpr Errand kBurgerErrands[] = {
    {Step3, Burger::DISKMEAT, 1, 3},
    {Step4, Burger::PANBURGER, 1, 3},
    {Step5, Burger::BUNBURGER, 1, 3},
    {Step6, Burger::BAR1, 1, 2},
    {Step9, Burger::SODA, 0, 0, BounceStation<burger_station::kCoffeeCups>},
    {Step12, Burger::PANBURGER, 1, 3, BounceStation<burger_station::kBurgerPan>},
    {Step13, Burger::RECYCLEBIN, 1, 1, BounceStation<burger_station::kBin>},
    {Step15, Burger::BARWAIT1, 1, 1, BounceFirstCounter},
    {Step27, Burger::DISKHOTDOG, 0, 4},
    {Step28, Burger::PANHOTDOG, 0, 4},
    {Step29, Burger::BUNHOTDOG, 0, 4},
    {Step30, Burger::TUONG, 0, 4},
    {Step31, Burger::LECTUCE, 1, 3},
    {Step32, Burger::TOMATO, 1, 3},
};

constexpr Errand kBbqErrands[] = {
    {Step1, Other::POINT1, 2, 1},
    {Step2, Other::POINT2, 2, 1},
    {Step3, Other::POINT3, 2, 1},
    {Step4, Other::POINT4, 2, 1},
    {Step5, Other::POINT5, 2, 1},
    {Step6, Other::BAR1, 2, 1},
    {Step7, Other::POINT6, 0},
    {Step8, Other::POINT7, 0},
    {Step9, Other::POINT8, 0},
    {Step10, Other::POINT9, 0},
    {Step11, Other::BANHKEM1, 2, 1, nullptr, 37},
    {Step12, Other::SOUP, 2, 1, nullptr, 39},
};

// Step1 and Step2 are absent because ActAtTables handles them after the lookup.
constexpr Errand kSeafoodErrands[] = {
    {Step3, Other::POINT1, 1},
    {Step4, Other::POINT2, 1},
    {Step5, Other::POINT3, 1},
    {Step6, Other::POINT4, 1},
    {Step7, Other::BAR1, 1},
    {Step8, Other::POINT5, 3},
    {Step9, Other::POINT6, 3},
    {Step10, Other::POINT7, 3},
    {Step11, Other::POINT8, 3},
    {Step12, Other::BANHKEM1, 3, 3, nullptr, 75},
    {Step13, Other::SOUP, 1, 1, nullptr, 76},
};

constexpr Errand kSteakHouseErrands[] = {
    {Step3, Other::POINT1, 1},
    {Step4, Other::PAN1, 1},
    {Step5, Other::POINT2, 1},
    {Step6, Other::POINT3, 1},
    {Step7, Other::POINT4, 1},
    {Step8, Other::BAR1, 1},
    {Step9, Other::POINT5, 4},
    {Step10, Other::PAN3, 4},
    {Step11, Other::POINT6, 4},
    {Step12, Other::POINT7, 4},
    {Step13, Other::POINT8, 4},
    {Step14, Other::SOUP, 4, 4, nullptr, 115},
    {Step15, Other::BANHKEM1, 3, 3, nullptr, 116},
};

void TakeOrder(int nextStep) {
    LevelController& level = *LevelController::Current();
    // Marks the customer as selected, which SendCustomerToBar later requires before it moves
    // anyone.
    level.IsSelectedCustomer = true;
    level.ObjCustomerCurrentSelect->StatusObj->SelectStatus();
    TutorialHC::Instance->SetStep(nextStep);
}

Station& SendCustomerToBar(int slot, int station) {
    LevelController& level = *LevelController::Current();
    // A customer already walking is not sent again, but the bar is locked and returned either way.
    if (level.IsSelectedCustomer && !level.ObjCustomerCurrentSelect->IsMoving) {
        level.MoveCustomer(slot, Target::GOTOBAR);
    }
    Station& bar = StationAt(station);
    bar.IsLock = true;
    return bar;
}

Station& SendCustomerToBurgerBar(int slot) {
    // The slot also indexes kBars, so slot 1 locks the second bar's station.
    return SendCustomerToBar(slot, burger_station::kBars[slot]);
}

void ClearPan(int station) {
    GamePlay::Instance()->ListProductObj.at(station)->CheckItemBurn();
}

}  // namespace

void TutorialClick::OnEnable() {
    isClick = false;
    // Three texts keep what they have. The others use the enum value plus one, so a value of 4
    // gives the term Tus5.
    if (!txtTutorial || _textTus == Tus1 || _textTus == Tus18 || _textTus == Tus19) return;
    txtTutorial->SetTerm(fmt::format("Tus{}", int(_textTus) + 1));
}

bool TutorialClick::FirstTap() {
    // exchange returns the old flag, so the first call gives true and later ones false.
    return !std::exchange(isClick, true);
}

void TutorialClick::Run(const Errand& errand) {
    if (errand.bounce) errand.bounce();
    indexMove = GameTestSetting::isSceneIPAD ? errand.tabletIndex : errand.phoneIndex;
    TapQueue::Add(indexMove, errand.tap);
    // The lesson counts as done once the trip is queued, without waiting for the chef.
    if (errand.completesLevel) TutorialHC::Instance->Complete(keys::Tutorial(*errand.completesLevel));
}

// Tells whether this target's kind is one of the errands.
bool TutorialClick::RunOnce(std::span<const Errand> errands) {
    const auto errand = std::ranges::find(errands, _typeClick, &Errand::kind);
    if (errand == errands.end()) return false;
    // A repeated tap does nothing but still returns true, so the caller does not go on to its own
    // cases.
    if (FirstTap()) Run(*errand);
    return true;
}

// The burger restaurant

void TutorialClick::OnClick() {
    AudioManage::PlayButtonClick();
    if (RunOnce(kBurgerErrands)) return;
    switch (_typeClick) {
        // The pan steps skip FirstTap, so each tap checks the pan again.
        case Step1: return ClearPan(burger_station::kHotdogPan);
        case Step11: return ClearPan(burger_station::kBurgerPan);
        case Step22: engine::Time::SetScale(1); return TutorialHC::Instance->SetStep(burger_step::kAfterFreeze);
        case Step8:
        case Step10:
        case Step16: return;
        case Step20:
        case Step21:
            // isSelectBar is shared through TutorialHC, so choosing one of the two bars shuts out
            // the other.
            if (TutorialHC::Instance->isSelectBar) return;
            [[fallthrough]];
        default:
            if (FirstTap()) ActInBurgerRestaurant();
    }
}

void TutorialClick::ActInBurgerRestaurant() {
    TutorialHC& tutorial = *TutorialHC::Instance;
    switch (_typeClick) {
        case Step2: return SendCustomerToBurgerBar(0).OnPlayEffect();
        case Step7: return NextStep1();
        case Step14: return tutorial.SetStep(burger_step::kAfterIntroduction);
        case Step17: return TakeOrder(burger_step::kFirstOrderTaken);
        case Step18: return _tableClick->OnPlayEffect();
        case Step19: return TakeOrder(burger_step::kSecondOrderTaken);
        case Step20: tutorial.isSelectBar = true; return SendCustomerToBurgerBar(0).OnPlayEffect();
        case Step21:
            tutorial.isSelectBar = true;
            SendCustomerToBurgerBar(1);
            return;
        case Step33:
            _tableClick->OnPlayEffect();
            _tableClick->TypePos = Burger::TABLE1;
            indexMove = GameTestSetting::isSceneIPAD ? 5 : 2;
            return _tableClick->StartMoveCharacterBurger(indexMove);
        default: return;
    }
}

void TutorialClick::NextStep1() {
    if (const Ref<ClockManage> clock = StationAt(burger_station::kBars[1])._clock) clock->SetActive(true);
    TutorialHC::Instance->SetStep(burger_step::kWatchSecondSlot);
    Invoke("NextStep2", 2, [] {
        // The tutorial may be gone when the two seconds are over.
        if (TutorialHC::Instance) TutorialHC::Instance->SetStep(burger_step::kServedSecondSlot);
    });
}

void TutorialClick::TabMoveBar2() {
    // kind stays at its default because Run does not read it.
    if (FirstTap()) Run({.tap = Burger::BARWAIT2, .phoneIndex = 1, .bounce = BounceFirstCounter});
}

void TutorialClick::TabMoveServe2() {
    if (FirstTap()) Run({.tap = Burger::BAR2, .phoneIndex = 1, .tabletIndex = 2});
}

void TutorialClick::UnlockBanhkem() {
    Unlock({.tap = Burger::CUPCAKE, .phoneIndex = 1, .completesLevel = 7});
}

void TutorialClick::UnlockSnack() {
    Unlock({.tap = Burger::SNACK, .phoneIndex = 1, .completesLevel = 9});
}

void TutorialClick::UnlockKhoaitay() {
    Unlock({.tap = Burger::FRIES, .phoneIndex = 1, .tabletIndex = 2, .completesLevel = 21});
}

void TutorialClick::Unlock(const Errand& errand) {
    AudioManage::PlayButtonClick();
    Run(errand);
}

// The other restaurants

void TutorialClick::OnClickBBQ() {
    AudioManage::PlayButtonClick();
    // Kinds outside the table only make the click sound, so the result is not needed.
    RunOnce(kBbqErrands);
}

void TutorialClick::OnClickSeafood() {
    ActAtTables(kSeafoodErrands, seafood_station::kBars[0], seafood_step::kSeat);
}

void TutorialClick::OnClickSteakhouse() {
    ActAtTables(kSteakHouseErrands, steak_station::kBars[0], steak_step::kSeat);
}

void TutorialClick::ActAtTables(std::span<const Errand> errands, int firstBar, int seatStep) {
    AudioManage::PlayButtonClick();
    if (RunOnce(errands)) return;
    // The kind is compared first, so FirstTap is used up only by a match. Step1 selects the
    // customer and moves on to the seat step; Step2 then sends that customer to the first bar.
    if (_typeClick == Step1 && FirstTap()) TakeOrder(seatStep);
    if (_typeClick == Step2 && FirstTap()) SendCustomerToBar(0, firstBar).OnPlayEffect();
}

}  // namespace dunelark
