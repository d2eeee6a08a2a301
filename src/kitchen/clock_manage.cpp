/*
 * Times one portion on a pan slot or in a machine, from switching on through cooking to done and,
 * on a pan, burnt. TypeFoodClock decides which of the two a clock is, by a lookup in the current
 * kitchen's lists. OnEnable starts a portion afresh, Update raises one running time through both
 * stages, and switching the object off stops it. Machines also keep cups, whose fill state in
 * LstCoffee outlasts a restart and is drawn onto FriedFood.
 */
#include "kitchen/clock_manage.h"

#include <algorithm>

#include "core/audio_manage.h"
#include "core/game_test_setting.h"
#include "core/keys.h"
#include "effects/clock_effect.h"
#include "engine/prefs/prefs.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "kitchen/kitchen_rules.h"
#include "kitchen/ui_effect_item.h"
#include "level/level_controller.h"
#include "tutorial/tutorial_hc.h"

namespace dunelark {
namespace {

enum DialLook { kCookingDial = 1, kDoneDial, kTimerBoosterDial };

constexpr float kWarningShare = 0.75f;  // of the burn time

// Null means that this kitchen has no such kind, which is how callers tell a pan from a machine.
// The pointer leads into the kitchen's own list, so it lasts only as long as that list stays
// unchanged.
template <class Kind>
const Kind* FindKind(const std::vector<Kind>& kinds, ClockType type) {
    const auto found = std::ranges::find(kinds, type, &Kind::type);
    return found == kinds.end() ? nullptr : &*found;
}

}  // namespace

const PanKind* ClockManage::AsPan() const {
    return FindKind(CurrentKitchen().pans, TypeFoodClock);
}

const MachineKind* ClockManage::AsMachine() const {
    return FindKind(CurrentKitchen().machines, TypeFoodClock);
}

// Starting

void ClockManage::OnEnable() {
    isOpenClock = isNull = true;
    isComplete = false;
    time = 0;
    if (Fire) Fire->SetActive(false);
    if (const PanKind* pan = AsPan()) StartPan(*pan);
    if (const MachineKind* machine = AsMachine()) StartMachine(*machine);

    DressDial(GameTestSetting::isNoTimer ? kTimerBoosterDial : kCookingDial);
    ImgClockFull->fillAmount = 0;
    // The boosters come after the kind has set a fresh TimeCook, so the halving never builds up: 8
    // seconds become 4 on every start. The fast-cook time comes last and replaces the result.
    if (GameTestSetting::isNoTimer) TimeCook /= 2;
    if (GameTestSetting::isUsingFaskcook) TimeCook = GameTestSetting::TimeBoostCook;
}

void ClockManage::StartPan(const PanKind& pan) {
    TimeCook = *pan.cookSeconds;
    TimeBurnt = *pan.burnSeconds;
    if (pan.popsIn) _clockEffect->OnPlayEffect1();
    ShowProduct(pan.raw);
    cookSmoke->SetActive(true);
    StateBurnsmoke(false);
}

void ClockManage::StartMachine(const MachineKind& machine) {
    TimeCook = *machine.cookSeconds;
    ShowProduct(machine.workingFace);
    LayOutCups();
    if (machine.onWorking) machine.onWorking(true);
}

void ClockManage::OnDisable() {
    if (!_clockEffect) return;
    OpenEffectBurn = false;
    _clockEffect->StopEffect();
}

// Cooking and burning

void ClockManage::Update() {
    if (!GameTestSetting::isStartGame || GameTestSetting::isOnPause || GameTestSetting::isNeedTimer) return;
    // One time covers both stages. With TimeCook 5 and TimeBurnt 10, the food is done at 5, the
    // warning starts at 12.5 and the food burns at 15.
    if (time < TimeCook) {
        time += engine::Time::Delta();
        ImgClockFull->fillAmount += engine::Time::Delta() / TimeCook;
        return;
    }
    if (time >= TimeCook + TimeBurnt) return BurnFood();

    // isComplete lets Finish run once for a portion, though Update comes by on every frame of the
    // burning stage.
    if (!isComplete) Finish();
    if (!TutorialHC::Instance) return CountDownToBurning();
    // Nothing burns while the player reads a hint.
    SetActive(false);
    if (const PanKind* pan = AsPan()) ReportToLesson(pan->steps);
    if (const MachineKind* machine = AsMachine()) ReportToLesson(machine->steps);
}

void ClockManage::Finish() {
    isComplete = true;
    if (const PanKind* pan = AsPan()) FinishPan(*pan);
    if (const MachineKind* machine = AsMachine()) FinishMachine(*machine);
    OnRevertClockImg();
    // The same ring now counts the burning stage, so it has to start again from empty.
    ImgClockFull->fillAmount = 0;
    // With the clock off, time stands still and the finished food cannot burn, yet isComplete
    // stays set so that it can be taken.
    if (GameTestSetting::isNofire) SetActive(false);
}

void ClockManage::FinishPan(const PanKind& pan) {
    ShowProduct(pan.cooked);
    if (ObjProduct) ObjProduct->SetActive(true);
    if (!pan.rings) return;
    AudioManage::PlayMeatDone();
    _clockEffect->OnPlayEffect2();
}

void ClockManage::FinishMachine(const MachineKind& machine) {
    if (machine.doneSound) machine.doneSound();
    FillCups(machine);
    // A machine stops here, so its drinks wait in their cups without a burning stage.
    SetActive(false);
}

void ClockManage::CountDownToBurning() {
    time += engine::Time::Delta();
    ImgClockFull->fillAmount += engine::Time::Delta() / TimeBurnt;
    // The flag lets the warning start once. With a burn time of 10 seconds that is 7.5 seconds
    // after the food is done.
    if (OpenEffectBurn || time - TimeCook < TimeBurnt * kWarningShare) return;
    OpenEffectBurn = true;
    if (!_clockEffect) return;
    ImgClockFull->sprite = "Clock/clock4_full";
    _clockEffect->OnPlayEffect3();
}

void ClockManage::BurnFood() {
    AudioManage::PlayMeatBurn();
    if (const PanKind* pan = AsPan()) {
        ShowProduct(pan->burnt);
        if (ObjProduct) ObjProduct->SetActive(false);
        cookSmoke->SetActive(false);
        StateBurnsmoke(pan->smokesWhenBurnt);
        Burn = true;
        // The hint shows only while its key is unset, and it takes back the Burn flag that was
        // just raised.
        if (pan->firstBurnHint && !engine::Prefs::HasKey(keys::kTutorialItemBurn))
            ShowFirstBurnHint(*pan->firstBurnHint);
    }
    OnCooked();
}

void ClockManage::ShowFirstBurnHint(int step) {
    Burn = false;
    // The tutorial is switched on before its Instance is used, since Update allows for Instance
    // being null.
    LevelController::Current()->Tutorial->SetActive(true);
    TutorialHC::Instance->SetStep(step);
    GameTestSetting::OnPauseGame();
}

void ClockManage::OnCooked() {
    // isNull is left as it is, so the slot stays taken, while the cleared isComplete keeps the
    // chef from picking up burnt food.
    isComplete = false;
    isDone = true;
    GameTestSetting::isItemFire = true;
    SetActive(false);
}

void ClockManage::GetFood() {
    if (ImgProduct) ImgProduct->SetActive(false);
    if (ObjProduct) ObjProduct->SetActive(false);
    // Clearing isNull frees the slot for PutOnPan.
    isComplete = isDone = isNull = isOpenClock = false;
    SetActive(false);
}

// Boosters and rescues

void ClockManage::OnUsingBoostCookfast() {
    if (isComplete) return;
    TimeCook = GameTestSetting::TimeBoostCook;
    // Time past the new TimeCook would count towards burning. At 6 of 8 seconds with a boost time
    // of 2, time drops to 2 and the next running Update finishes the food; at 1 it stays 1.
    time = std::min(time, TimeCook);
}

void ClockManage::ResetUsingBoost() {
    if (!AsPan()) return;
    // This is the start of the burning stage, so done food gets its whole burn time back, and food
    // that was still cooking is done at the next running Update.
    time = TimeCook;
    ImgClockFull->fillAmount = 0;
}

// Cups

int ClockManage::FirstFullCup() const {
    // Works for machines only, as AsMachine is null for a pan. LstCoffee needs an entry for each
    // cup in use, or at() throws.
    for (int cup = 0, cups = AsMachine()->cups(); cup < cups; ++cup) {
        if (LstCoffee.at(cup) != 0) return cup;
    }
    return -1;
}

bool ClockManage::HasFullCup() const {
    return FirstFullCup() >= 0;
}

void ClockManage::TakeCup() {
    // Call HasFullCup first: with no full cup the index is -1 and at() throws.
    const int cup = FirstFullCup();
    LstCoffee.at(cup) = 0;
    // StartMachine leaves a complete machine alone, so this lets it run again to refill the cup,
    // even while others are still full.
    isComplete = false;
    DrawCup(cup);
}

void ClockManage::SetDefaultBeer() {
    ShowProduct(AsMachine()->workingFace);
    LayOutCups();
}

void ClockManage::InitColaTus2() {
    // The cups fill without the timer running, and the flag keeps StartMachine from waking a
    // machine that has nothing to refill.
    isComplete = true;
    FillCups(*AsMachine());
}

void ClockManage::FillCups(const MachineKind& machine) {
    for (int cup = 0, cups = machine.cups ? machine.cups() : 0; cup < cups; ++cup) {
        // Cups left over from an earlier round are skipped, so only the newly filled ones bounce.
        if (LstCoffee.at(cup) != 0) continue;
        LstCoffee[cup] = 1;
        DrawCup(cup);
        if (const Ref<UIEffectItem> bounce = FriedFood[cup]->Get<UIEffectItem>()) bounce->OnPlayEffectCola();
    }
    ShowProduct(machine.doneFace);
    if (machine.onWorking) machine.onWorking(false);
}

// Drawing

void ClockManage::LayOutCups() {
    // This goes through every cup view, not just those in use, so that DrawCup can hide the spare
    // ones.
    for (std::size_t cup = 0; cup < FriedFood.size(); ++cup) DrawCup(cup);
}

void ClockManage::DrawCup(std::size_t cup) {
    const MachineKind& machine = *AsMachine();
    const bool isFull = LstCoffee.at(cup) != 0;
    const SpriteSource& look = isFull ? machine.fullCup : machine.emptyCup;
    Object& view = *FriedFood.at(cup);
    // With two cups in use, views 0 and 1 can show and view 2 is hidden. A machine with no picture
    // for this state hides the cup as well.
    view.SetActive(look && int(cup) < machine.cups());
    if (look) view.Get<engine::Image>()->sprite = look();
    for (const Ref<Object>& drink : view.Children()) drink->SetActive(isFull);
}

void ClockManage::ShowProduct(const SpriteSource& source) {
    if (!ImgProduct || !source) return;
    ImgProduct->sprite = source();
    ImgProduct->SetActive(true);
}

void ClockManage::StateBurnsmoke(bool isActive) {
    if (burnSmoke) burnSmoke->SetActive(isActive);
}

void ClockManage::OnRevertClockImg() {
    DressDial(kDoneDial);
}

// The look's number is part of the sprite names: 2 gives Clock2, bgClock2 and clock2_full. The
// DialLook values must therefore match the pictures.
void ClockManage::DressDial(int look) {
    ImgClock->sprite = fmt::format("Clock/Clock{}", look);
    ImgClockEmpty->sprite = fmt::format("Clock/bgClock{}", look);
    ImgClockFull->sprite = fmt::format("Clock/clock{}_full", look);
}

}  // namespace dunelark
