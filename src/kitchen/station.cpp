/*
 * Carries the state and effects that kitchen stations share: the dish parked on a counter, the
 * customer at a bar slot, and the price of wasted food. A burnt slot is emptied first and then
 * charged through ChargeForWaste, which shows the penalty at the current kitchen's bin.
 */
#include "kitchen/station.h"

#include "core/counts.h"
#include "core/game_test_setting.h"
#include "customers/customer_object.h"
#include "effects/bonus_controller.h"
#include "effects/scale_chain.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "kitchen/clock_manage.h"
#include "kitchen/control_pan.h"
#include "kitchen/item_spine.h"
#include "kitchen/kitchen_rules.h"
#include "level/top_bar.h"

namespace dunelark {
namespace {

// Used for both the charge and its label, so the two can't disagree.
constexpr int kWasteCost = 3;

}  // namespace

void ChargeForWaste() {
    StationAt(CurrentKitchen().bin).EffectMinusCoin();
    GameTestSetting::Current_Coins = AddToMeasure(GameTestSetting::Current_Coins, -kWasteCost);
    GameTestSetting::isItemRecebin = true;
    TopBar::instance->updateProgressCoin();
}

bool Station::HasWaitingCustomer() const {
    // A customer whose product list is empty doesn't count as waiting.
    return ObjCustomerCurrent && !ObjCustomerCurrent->ProductID.empty();
}

void Station::InitFoodBar(int id) {
    idFood = id;
    // The old dish goes first, or the new one would be drawn over it. BarWaitType must be set
    // before this call, as the look is found by id and type together; without a look the counter
    // stays blank.
    ClearDish();
    if (const DishLook* look = CurrentKitchen().Look(id, BarWaitType))
        DrawDish(*look, look->counter, *Img1, LstFoodBar);
}

void Station::RemoveFoodBar() {
    ClearDish();
    // idFood keeps its old value, so emptiness is told by isFull and BarWaitType.
    isFull = false;
    BarWaitType = TypeFood::NONE;
}

void Station::ClearDish() {
    Img1->SetActive(false);
    if (!LstFoodBar) return;
    for (const Ref<Object>& dish : LstFoodBar->Children()) dish->Destroy();
}

void Station::OnPlayEffect() {
    SquashAndStretch(object());
}

void Station::PlayClickSpineAnimation() {
    for (const Ref<ItemSpine>& hook : itemSpines) hook->PlayItemClickEffect();
}

void Station::PlayEffectPotato(int num) {
    numFried = num;
    if (!itemSpines.empty()) itemSpines.front()->PlayPotatoEffect(num);
}

void Station::EffectMinusCoin() {
    AddPenaltyLabel(object());
}

Object& Station::AddPenaltyLabel(Object& parent) {
    Object& label = engine::Instantiate(CoinsMinus, parent, "penalty");
    label.Get<BonusController>()->textCoin->SetNumber(-kWasteCost);
    return label;
}

void Station::DiscardBurntFood() {
    if (!_controPan) return;
    for (const Ref<ClockManage>& slot : _controPan->LstClock) {
        if (!slot->isDone) continue;
        slot->GetFood();
        // Returning here limits a call to one slot and one charge, even if several have burnt.
        return ChargeForWaste();
    }
}

void Station::CheckAnimAllCus() {
    for (const Ref<CustomerObject>& customer : GameTestSetting::LstCustomerCreate) {
        if (customer && customer->isSelect) customer->CheckStateAnim();
    }
}

}  // namespace dunelark
