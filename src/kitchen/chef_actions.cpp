/*
 * Carries out a tap at a station. Perform clears the tap marks, plays the sound and branches on
 * the action's verb, and the handlers move items between the chef's hands and a pan, machine,
 * tray, counter or bar. Where food is taken, her hand is filled first, and the source gives up its
 * portion only if that worked. Cooking state lives in the clocks, which are set going by being
 * switched on.
 */
#include <algorithm>

#include "core/audio_manage.h"
#include "engine/ui/image.h"
#include "kitchen/character_object.h"
#include "kitchen/clock_manage.h"
#include "kitchen/control_pan.h"
#include "kitchen/station.h"

namespace dunelark {
namespace {

void StartMachine(ClockManage& machine) {
    // OnEnable sets time and isComplete back, so a finished machine is left alone here: waking it
    // would start its work over.
    if (!machine.isComplete) machine.SetActive(true);
}

void RestartMachine(ClockManage& machine) {
    machine.isComplete = false;
    machine.SetActive(true);
}

}  // namespace

void CharacterObject::Perform(const StationAction& action) {
    Station& station = StationOf(action);
    station.PlayClickSpineAnimation();
    station.CheckClick->SetActive(false);
    if (action.secondButton != kNoStation) StationAt(action.secondButton).CheckClick->SetActive(false);
    if (action.sound) action.sound();
    // This comes before the verb, so the warning judges her hands as they were when she arrived.
    if (action.warnsFirst) CheckFullHand(*action.warnsFirst);

    switch (action.verb) {
        case Verb::PutOnPan: PutOnPan(action); break;
        case Verb::TakeFromPan: TakeFromPan(action); break;
        case Verb::AddTopping: AddTopping(action); break;
        case Verb::StartMachine: StartMachine(*station._clock); break;
        case Verb::TakeCup: TakeCup(action); break;
        case Verb::TakeFries: TakeFries(action); break;
        case Verb::TakeFromStand: TakeInFreeHand(action, action.gives); break;
        case Verb::UseCounter: UseCounter(action); break;
        case Verb::ThrowAway: ThrowAway(); break;
        case Verb::Serve: VisitBar(action); break;
    }
}

void CharacterObject::PutOnPan(const StationAction& action) {
    ControlPan& pan = *StationAt(action.cooksAt)._controPan;
    const PanKind& kind = *pan.LstClock[0]->AsPan();
    const std::size_t slots = kind.level() > 1 ? 2 : 1;
    for (std::size_t slot = 0; slot < slots; ++slot) {
        ClockManage& clock = *pan.LstClock[slot];
        // isNull is true while the slot is in use: OnEnable sets it and GetFood clears it. Burning
        // leaves it true, so a slot with burnt food is passed over too.
        if (clock.isNull) continue;
        clock.isNull = true;
        clock.SetActive(true);
        if (slot == 0 && kind.placeFirstSlot) (pan.*kind.placeFirstSlot)();
        break;
    }
    ReportToLesson(action.steps);
}

// Of two that are done she takes the one nearer to burning.
void CharacterObject::TakeFromPan(const StationAction& action) {
    const ControlPan& pan = *StationAt(action.cooksAt)._controPan;
    ClockManage &first = *pan.LstClock[0], &second = *pan.LstClock[1];
    // With both done at times 14 and 11 the first goes, and at equal times the second. With
    // neither done this picks the second, which the isComplete test below refuses.
    const bool takesFirst = first.isComplete && (!second.isComplete || first.time > second.time);
    ClockManage& slot = takesFirst ? first : second;

    Arrival arrival = Arrival::Made;
    if (takesFirst && !second.isComplete) arrival = Arrival::FromFirstSlotAlone;
    if (!takesFirst && first.isComplete) arrival = Arrival::FromSecondSlotOfTwo;

    // The food tops a held item that accepts it before it takes up a free hand. The slot is
    // emptied only if one of the two worked, so a refusal leaves the food on the pan.
    if (slot.isComplete && (TopHeldItem(action, arrival) || TakeInFreeHand(action, action.gives, arrival))) {
        slot.GetFood();
    }
    ReportToLesson(action.steps);
}

void CharacterObject::AddTopping(const StationAction& action) {
    const bool isThird = action.toppings.front().mark == mark::kThird;
    if (!TopHeldItem(action, isThird ? Arrival::WithThirdTopping : Arrival::Made) && action.warnsWhenRefused) {
        CheckFullHand();
    }
    ReportToLesson(action.steps);
}

void CharacterObject::TakeCup(const StationAction& action) {
    ClockManage& machine = *StationAt(action.cooksAt)._clock;
    if (action.wakesMachine) StartMachine(machine);
    if (!machine.HasFullCup()) return;
    // The lesson hears of a full cup even when her hands then refuse it.
    ReportToLesson(action.steps);
    if (!TakeInFreeHand(action, action.gives)) return;
    machine.TakeCup();
    if (action.restartsMachine) RestartMachine(machine);
}

// Each portion sets the fryer going again.
void CharacterObject::TakeFries(const StationAction& action) {
    Station& tray = StationOf(action);
    ClockManage& fryer = *StationAt(action.cooksAt)._clock;
    if (!fryer.isComplete && tray.numFried <= 0) return;
    if (!TakeInFreeHand(action, action.gives)) return;
    tray.object().Find("icon")->SetActive(false);
    tray.PlayEffectPotato(tray.numFried - 1);
    RestartMachine(fryer);
}

// A lesson moves on whether or not a dish does.
void CharacterObject::UseCounter(const StationAction& action) {
    Station& counter = StationOf(action);
    // Kept from before the action, because Park sets isFull and the lesson would then get the
    // steps for taking back.
    const bool wasFull = counter.isFull;
    wasFull ? TakeBack(action, counter) : Park(counter);
    ReportToLesson(wasFull ? action.steps : action.stepsOnParking);
}

void CharacterObject::TakeBack(const StationAction& action, Station& counter) {
    const DishLook* look = CurrentKitchen().Look(counter.idFood, counter.BarWaitType);
    if (TakeInFreeHand(action, look ? look->item : Held{counter.idFood}, Arrival::FromCounter)) counter.RemoveFoodBar();
}

// Only a whole dish can be parked, from her right hand first.
void CharacterObject::Park(Station& counter) {
    // Emptying the right hand moves nothing, while emptying the left one shifts the right item
    // across.
    for (const Hand hand : {Hand::Right, Hand::Left}) {
        if (!CurrentKitchen().IsDish(Holding(hand))) continue;
        counter.isFull = true;
        counter.BarWaitType = Holding(hand).kind;
        counter.InitFoodBar(Holding(hand).dish);
        return EmptyHand(hand, /*redrawMovedItem=*/true);
    }
}

void CharacterObject::ThrowAway() {
    // An empty left hand means an empty right one too. With both full, EmptyHand shifts the right
    // item over, so a second tap throws that one away.
    if (!isHandLeft()) return;
    ChargeForWaste();
    EmptyHand(Hand::Left);
    AudioManage::PlaySoundTrash();
}

void CharacterObject::VisitBar(const StationAction& action) {
    const KitchenRules& kitchen = CurrentKitchen();
    const auto slot = std::ranges::find(kitchen.bars, action.station) - kitchen.bars.begin();
    // HandOver raises this flag and the serving code refuses a customer while it is down, so it
    // has to be lowered before each visit.
    isServe = false;
    kitchen.visitBar(*this, StationOf(action), int(slot));
}

}  // namespace dunelark
