// Setting a level up, letting customers in and passing taps on. The count-down is in level_countdown.cpp.
#include "level/level_controller.h"

#include <algorithm>
#include <iterator>

#include "core/game_test_setting.h"
#include "customers/customer_object.h"
#include "engine/random.h"
#include "engine/time/time.h"
#include "engine/ui/text.h"
#include "kitchen/character_object.h"
#include "kitchen/kitchen_rules.h"
#include "kitchen/station.h"
#include "kitchen/ui_effect_item.h"
#include "level/top_bar.h"
#include "tutorial/tutorial_hc.h"

namespace dunelark {
namespace {

using Setting = GameTestSetting;

constexpr float kBackdropDrop = 120;  // a tablet has the height to show all of it
constexpr int kLastOrdersSeconds = 5;
// Order 1 belongs to the first customer, whom tutorials treat specially.
constexpr int kFirstRepeatedOrder = 2;

}  // namespace

void LevelController::Awake() {
    current_ = this;
    ObjCharacter->SetActive(true);
    for (const float x : kBarSlotsX) barPosObjects.push_back({.pos = {x, BarHeight()}});
    if (bg) bg->SetLocalPosition({0, Setting::isIpad ? 0 : -kBackdropDrop});
}

void LevelController::OnEnable() {
    TimeCreateCustomer = 0;
    // A budget below 0 holds no customer, as one of 0 does. The count then falls only by the few whom a lesson or the
    // rush calls in beyond the budget, and never wraps round to endless customers.
    if (CheckTimesInitCus()) CusNum_Level = std::max(Setting::CUS_NUM, 0);
    Setting::LstCustomerCreate.clear();
    Setting::LstCustomerComplete.clear();
    Setting::isPlayGame = Setting::isPauseGame = false;
    LoadItem();
}

void LevelController::Start() {
    Cus_Index = FirstTemplate();
    ResetMeasures();
    Setting::LstCusID.clear();
    Setting::ResetCountUsingBoost();
    // A scene may come with its tutorial showing; the kitchen shows it again if this level has a lesson.
    if (TutorialHC::Instance) TutorialHC::Instance->SetActive(false);
    TutorialHC::Instance = nullptr;
}

void LevelController::Update() {
    const bool barIsFull = Setting::CountPointNull >= std::ssize(barPosObjects);
    if (TutorialHC::Instance || !Setting::isStartGame || Setting::isOnPause || barIsFull) return;
    ReleaseCustomers(engine::Time::Delta());
}

void LevelController::LockBarStations(bool locked) {
    const KitchenRules& kitchen = CurrentKitchen();
    if (!kitchen.locksBarsWhenClosed) return;
    for (const int bar : kitchen.bars) StationAt(bar).IsLock = locked;
    for (const int seat : kitchen.seats) StationAt(seat).IsLock = locked;
}

int LevelController::FirstTemplate() const {
    return engine::Random::Range(0, int(customerTemplates.size()));
}

void LevelController::ResetMeasures() {
    Setting::isHungry = Setting::isItemFire = Setting::isItemRecebin = false;
    Setting::Current_Coins = Setting::Current_Dishes = Setting::Current_Likes = 0;
    Setting::Coins_Tip = Setting::Coins_Combo = 0;
}

void LevelController::ShowUpgradeFeedback(std::span<const UpgradeFeedback> items) {
    for (const UpgradeFeedback& item : items) {
        if (!std::exchange(*item.flag, false)) continue;
        if (item.bounce != UpgradeFeedback::kNoBounce) LstEffectItem.at(item.bounce)->OnPlayEffectUpgrade();
        LstUpgradeEffect.at(item.effect)->SetActive(true);
    }
}

bool LevelController::CheckTimesInitCus() const {
    return !LevelRules::Current().IsTimed();
}

int LevelController::CheckTypeLevel() const {
    return CheckTimesInitCus() ? CusNum_Level : Setting::CUS_NUM;
}

void LevelController::ReleaseCustomers(float seconds) {
    time += seconds;
    if (CheckTypeLevel() < 1 || time < TimeCreateCustomer) return;
    CreateCustomer();
    TimeCreateCustomer = float(engine::Random::Range(Setting::TimeInitCusMin, Setting::TimeInitCusMax));
}

void LevelController::CreateCustomer() {
    if (!CheckTimesInitCus() && Setting::CUS_NUM <= kLastOrdersSeconds) return;
    CustomerObject& customer = SpawnCustomer();
    customer.InitDataCustomerObject(IndexCustomerWait, CountCusTus);
    if (TutorialHC::Instance) ObjCustomerCurrentSelect = customer;
    Admit(customer);
}

CustomerObject& LevelController::SpawnCustomer() {
    time = 0;
    if (++CountCusTus > Setting::Max_Cus) CountCusTus = kFirstRepeatedOrder;
    return *engine::Instantiate(customerTemplates.at(Cus_Index), *LstCustomer, "customer").Get<CustomerObject>();
}

void LevelController::Admit(CustomerObject& customer) {
    Setting::LstCustomerCreate.emplace_back(customer);
    ++Setting::CountPointNull;
    ++IndexCustomerWait;
    Cus_Index = (Cus_Index + 1) % int(customerTemplates.size());
    --CusNum_Level;
    SetCusnumTopbar();
}

void LevelController::SetCusnumTopbar() {
    if (CusNum_Level == 0) TopBar::instance->ShowCloseCus(true);
    // A tutorial may call in more customers than the budget has.
    if (CheckTimesInitCus()) TopBar::instance->txtCUS_NUM->SetNumber(std::max(CusNum_Level, 0));
}

void LevelController::MoveCharacter(int index, Target MoveTarget) {
    ObjCharacter->CurrentIndexTouch = index;
    ObjCharacter->MoveTarget = MoveTarget;
    ObjCharacter->MoveCharacter();
}

void LevelController::SelectCustomer(CustomerObject& customer) {
    IsSelectedCustomer = true;
    ObjCustomerCurrentSelect = customer;
}

void LevelController::MoveCustomer(int index, Target MoveTarget) {
    if (!std::exchange(IsSelectedCustomer, false)) return;
    IsHaveCustomer = true;
    CustomerObject& customer = *ObjCustomerCurrentSelect;
    customer.CurrentIndexTouch = index;
    customer.MoveTarget = MoveTarget;
    customer.StatusPopup->SetActive(false);
    customer.MoveCustomer();
}

}  // namespace dunelark
