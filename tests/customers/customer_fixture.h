#pragma once

#include "core/dishes.h"
#include "core/game_test_setting.h"
#include "customers/customer_object.h"
#include "customers/heart_time_lest.h"
#include "customers/status_object.h"
#include "level/level_controller.h"
#include "support/level_test.h"

namespace dunelark {

using Setting = GameTestSetting;

// The levels that serve the whole menu. Their last order is the first two dishes, and then the same two again.
inline constexpr int kBurgerMenuLevel = 30, kBbqMenuLevel = 70;
inline constexpr int kCupcakeOrder = 9, kTwiceOrder = 11;

// A level to which only the test's own customers come.
class Customers : public LevelTest {
protected:
    void OpenEmptyBar(int level = kBurgerMenuLevel) {
        StartLevel(level);
        Setting::DestroyAllCus();
        Setting::CountPointNull = 0;
        for (BarPosObject& slot : Level().barPosObjects) slot.islock = false;
        Level().StopCountTimes();
    }
    static LevelController& Level() { return *LevelController::Current(); }

    Ref<CustomerObject> Release(int order = 1) {
        Level().CusNum_Level = 9;
        Level().CountCusTus = order - 1;
        Level().CreateCustomer();
        Level().TimeCreateCustomer = 1e6;
        return Setting::LstCustomerCreate.back();
    }
    Ref<CustomerObject> Arrived(int order = 1) {
        const auto customer = Release(order);
        WaitUntil([&] { return customer->IsAtBar(); });
        return customer;
    }

    // The customer's side of being served, at 10 coins a dish.
    static void Give(CustomerObject& customer, int dish) {
        customer.ServeProductDone(dish);
        customer.StatusObj->TimeLest->AddTimes(15);
        customer.PriceFood += 10;
        customer.ProductID.erase(std::ranges::find(customer.ProductID, dish));
        customer.ProductID.empty() ? customer.CusHappyDone() : customer.CusHappy();
    }
    static void GiveAll(CustomerObject& customer) {
        for (const int dish : std::vector(customer.ProductID)) Give(customer, dish);
    }
    void SetPatience(CustomerObject& customer, float share) {
        HeartTimeLest& bar = *customer.StatusObj->TimeLest;
        bar.timeTemp = share * bar.times;
        Wait(0.1);
    }
};

}  // namespace dunelark
