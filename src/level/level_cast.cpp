// What the game's state does to the cast of a level: the chef, the customers and the station clocks.
#include "level/level_cast.h"

#include "core/common.h"
#include "core/game_test_data.h"
#include "core/game_test_setting.h"
#include "core/kitchen_values.h"
#include "customers/customer_object.h"
#include "customers/heart_time_lest.h"
#include "customers/status_object.h"
#include "engine/scene/scenes.h"
#include "kitchen/character_object.h"
#include "kitchen/clock_manage.h"

namespace dunelark {
namespace {

// Takes a copy, because a customer may change lists meanwhile.
void ForEach(std::vector<Ref<CustomerObject>> customers, void (*action)(CustomerObject&)) {
    // An entry may be empty, so each is tested before the call.
    for (const Ref<CustomerObject>& customer : customers) {
        if (customer) action(*customer);
    }
}

}  // namespace

std::vector<Ref<ClockManage>> RunningClocks() {
    std::vector<Ref<ClockManage>> clocks = engine::Scenes::Root().GetAll<ClockManage>();
    // GetAll may hand back inactive clocks as well, and only active ones count as running.
    std::erase_if(clocks, [](const Ref<ClockManage>& clock) { return !clock->IsActive(); });
    return clocks;
}

bool RefillPatience(bool (*isWaiting)(const CustomerObject&)) {
    bool refilled = false;
    // This walks the live list and not a copy, so neither isWaiting nor AddTimesBoost may add or
    // remove customers.
    for (const Ref<CustomerObject>& customer : GameTestSetting::LstCustomerCreate) {
        if (!customer || !isWaiting(*customer)) continue;
        customer->StatusObj->TimeLest->AddTimesBoost(GameTestSetting::TIME_CUS + GameTestData::OnGetDeltaSpeed());
        refilled = true;
    }
    return refilled;
}

void GameTestSetting::OnPauseGame() {
    // Pauses do not nest: a second one returns at once, and a single UnPauseGame ends them.
    if (std::exchange(isOnPause, true)) return;
    if (CharacterObject::Instance) CharacterObject::Instance->OnPauseAnimation();
    ForEach(LstCustomerCreate, [](CustomerObject& customer) { customer.OnPauseAnimation(); });
}

void GameTestSetting::UnPauseGame() {
    if (!std::exchange(isOnPause, false)) return;
    if (CharacterObject::Instance) CharacterObject::Instance->UnPauseAnimation();
    const auto resume = [](CustomerObject& customer) { customer.UnPauseAnimation(); };
    engine::Log::Debug("LstCustomerCreate.Count={}", LstCustomerCreate.size());
    ForEach(LstCustomerCreate, resume);
    engine::Log::Debug("LstCustomerComplete.Count={}", LstCustomerComplete.size());
    // A customer paused in the first list may have passed to this one since, and would otherwise
    // stay frozen.
    ForEach(LstCustomerComplete, resume);
}

void GameTestSetting::DestroyAllCus() {
    const auto hide = [](CustomerObject& customer) { customer.SetActive(false); };
    // Each list is emptied before its customers are hidden, so code that runs on hiding no longer
    // finds them there. The objects are only deactivated.
    ForEach(std::exchange(LstCustomerCreate, {}), hide);
    ForEach(std::exchange(LstCustomerComplete, {}), hide);
}

void GameTestSetting::UsingBoostSpeed() {
    // _boostSpeed is a percentage of the walking time: 50 halves it. Starting from TimeWalkChar
    // keeps repeated use from compounding. The chef must exist by now.
    Common::TimeRunChar = Common::TimeWalkChar * _boostSpeed / 100;
    isSpeedBoost = true;
    CharacterObject::Instance->SetAnim();
}

void GameTestSetting::UsingBoostCook() {
    isUsingFaskcook = true;
    // This sets the restaurant's cook times; clocks that are already running are told one by one
    // afterwards.
    KitchenValues::SetCookTimes(IDRestaurant, TimeBoostCook);
    for (const Ref<ClockManage>& clock : RunningClocks()) clock->OnUsingBoostCookfast();
}

}  // namespace dunelark
