#include <algorithm>

#include "core/counts.h"
#include "core/game_test_setting.h"
#include "core/level_types.h"
#include "customers/customer_object.h"
#include "customers/heart_time_lest.h"
#include "customers/status_object.h"
#include "kitchen/character_object.h"
#include "kitchen/station.h"
#include "level/top_bar.h"
#include "map/achievement_control.h"

namespace dunelark {
namespace {

constexpr int kPatiencePerDish = 15;

void onAddAchievement() {
    if (TopBar::instance && TopBar::instance->levelType == LEVEL_TYPE::LIKE) {
        AchievementControl::AddScoreAchiment(AchievementType::Type8);
    }
}

// The mood at an order's last dish decides the like and the tip. The first order's tip stands for the extra order.
void FinishOrder(CustomerObject& customer) {
    const bool isContent = !customer.isSad && !customer.isAngry;
    if (isContent && !customer.isPlusHeart) {
        ++GameTestSetting::Current_Likes;
        onAddAchievement();
        TopBar::instance->updateProgressHeart();
        customer.ShowLikeEffect();
    }
    if (customer._coinsTIP == 0 && !customer.isAngry) customer._coinsTIP = isContent ? kHappyTip : kSadTip;
    customer.CusHappyDone();
}

}  // namespace

// How the burger restaurant's customers and the others' differ in taking their food.
struct CharacterObject::Manners {
    bool refusesEachDish;      // a grumble for every dish that she has not brought
    bool cheersAtOnceForLeft;  // before the other hand's dish is offered
};

void CharacterObject::ServeCus(bool isChair, Station& bar) {
    if (isChair || !bar.isNull) return;
    CustomerObject& customer = *bar.ObjCustomerCurrent;
    engine::Log::Debug("左手拿的食物={}", idfoodL());
    engine::Log::Debug("右手拿的食物={}", idfoodR());
    for (const int wanted : customer.ProductID) engine::Log::Debug("顾客要的食物：{}", wanted);

    Serve(customer, false, {.refusesEachDish = false, .cheersAtOnceForLeft = true});
    if (!isServe) customer.Refuse();
}

void CharacterObject::ServeCusSeafood(bool isChair, Station& bar, Ref<Station> secondBar) {
    Serve(*bar.ObjCustomerCurrent, isChair, {.refusesEachDish = true, .cheersAtOnceForLeft = false});
    if (secondBar && (idfoodL() > 0 || idfoodR() > 0)) ServeCusSeafood(true, *secondBar);
}

// Hands over the first wanted dish that she holds, and starts over with what is left.
void CharacterObject::Serve(CustomerObject& customer, bool isChair, const Manners& manners) {
    for (const int wanted : std::vector(customer.ProductID)) {
        const auto hand = std::ranges::find_if(kBothHands, [&](Hand each) {
            return CurrentKitchen().IsDish(Holding(each)) && Holding(each).dish == wanted;
        });
        if (hand == std::end(kBothHands)) {
            if (manners.refusesEachDish && !isServe) customer.Refuse();
            continue;
        }
        HandOver(*hand, customer, isChair);
        if (customer.ProductID.empty()) return FinishOrder(customer);

        const bool cheersAtOnce = manners.cheersAtOnceForLeft && *hand == Hand::Left;
        if (cheersAtOnce) customer.CusHappy();
        Serve(customer, isChair, manners);
        if (!cheersAtOnce) customer.CusHappy();
        return;
    }
}

void CharacterObject::HandOver(Hand hand, CustomerObject& customer, bool isChair) {
    const int dish = Holding(hand).dish;
    isServe = true;
    TopBar::instance->UpdateClockCombo(customer.object(), isChair);
    ++GameTestSetting::Current_Dishes;
    TopBar::instance->updateProgressGem();

    customer.ServeProductDone(dish);
    customer.StatusObj->TimeLest->AddTimes(kPatiencePerDish);
    customer.PriceFood = AddCount(customer.PriceFood, CurrentKitchen().price(dish));
    customer.ProductID.erase(std::ranges::find(customer.ProductID, dish));
    EmptyHand(hand);
}

}  // namespace dunelark
