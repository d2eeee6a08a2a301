/*
 * Carries a customer from the stored order to payment or to walking out. LoaddingProduct reads and
 * draws the first order, and ServeProductDone then ticks off plates as dishes arrive. CusHappyDone
 * and StartAnimationEating both hand over to AfterOrder, which brings the second order or leads on
 * to ReceiveFoodDone and the bill. The ways out meet in DoneLest, which ignores a customer who is
 * already leaving. MoveTarget tells bar from chair throughout, so steps that depend on it must run
 * before DoneLest changes it.
 */
#include <algorithm>

#include "core/audio_manage.h"
#include "core/connect_db.h"
#include "core/counts.h"
#include "core/database_reads.h"
#include "core/game_test_setting.h"
#include "core/level_types.h"
#include "customers/click_coin.h"
#include "customers/customer_object.h"
#include "customers/heart_time_lest.h"
#include "customers/manage_like.h"
#include "customers/play_yummy.h"
#include "customers/status_object.h"
#include "effects/hand_effect.h"
#include "engine/resources/resources.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "kitchen/kitchen_rules.h"
#include "level/level_controller.h"
#include "map/achievement_control.h"

namespace dunelark {
namespace {

constexpr float kTickSeconds = 0.4f, kCameraSeconds = 0.5f, kCheerSeconds = 1;
constexpr float kBetweenOrdersSeconds = kPayingWaitSeconds, kEatingSeconds = 3, kPayingSeconds = 1;
// Timers are started and cancelled by these names, so both calls must use the same constant; a
// mismatch would leave the old timer running.
constexpr std::string_view kTickCall = "TickDish", kMoodCall = "CheckStateAnim", kReceiveCall = "ReceiveFoodDone";
constexpr int kTicked = -1;
constexpr int kFirstSeatLine = 2;

// Behind everyone else.
constexpr std::string_view kUnservedLayer = "Player1";
constexpr int kUnservedOrder = 2;

// They take a photo of a finished order.
constexpr int kPhotographers[] = {guest::kTourist, guest::kBlogger};

bool TakesPhotos(int kind) {
    return std::ranges::find(kPhotographers, kind) != std::end(kPhotographers);
}

}  // namespace

void CustomerObject::LoaddingProduct() {
    LoadInfoOrder(GameTestSetting::Num_Levels, ID_Cus);
    StatusPopup->SetActive(true);
    if (ID_Food1 == 0) return;
    // The order counter shows when a first order of two dishes has another to follow;
    // CheckOrderExtra sets its number to 1.
    if (ID_Food2 != 0 && HasExtraOrder()) StatusObj->OrderNum->SetActive(true);
    DrawOrder(ID_Food1, ID_Food2);
}

void CustomerObject::LoadInfoOrder(int idLevels, int idCus) {
    const KitchenRules& kitchen = CurrentKitchen();
    const auto rows = ConnectDB::Select(ConnectDB::OrderTable(GameTestSetting::IDRestaurant),
                                        {{"ID_Level", idLevels}, {"ID_Cus", idCus}});
    // If several rows match, the last one wins; if none does, the ids keep their earlier values.
    // The fourth column is taken as stored, without OrderedDish.
    for (const Row& row : rows) {
        ID_Food1 = kitchen.OrderedDish(row.Int(order_column::kDish1));
        ID_Food2 = kitchen.OrderedDish(row.Int(order_column::kDish2));
        ID_Food3 = kitchen.OrderedDish(row.Int(order_column::kExtra1));
        ID_FastFood = row.Int(order_column::kExtra2);
    }
    AddLstProductID();
}

void CustomerObject::AddLstProductID() {
    SetOrder(ID_Food1, ID_Food2);
}

// Zero means no dish and is dropped before the kitchen's offset comes off. With an offset of 10,
// stored 12 and 0 become the single dish 2, and randomType is 1. Both lists start equal, but
// LstIDFoodTemp keeps its length while dishes are served, so that an index in it remains a plate
// number.
void CustomerObject::SetOrder(int firstStored, int secondStored) {
    const int offset = CurrentKitchen().storedDishOffset;
    ProductID.clear();
    for (const int stored : {firstStored, secondStored}) {
        if (stored != 0) ProductID.push_back(stored - offset);
    }
    LstIDFoodTemp = ProductID;
    randomType = int(ProductID.size());
}

void CustomerObject::DrawOrder(int firstStored, int secondStored) {
    if (firstStored != 0 && secondStored != 0) {
        StatusObj->CheckMaxFood2(firstStored, secondStored);
    } else {
        StatusObj->CheckMaxFood1(firstStored != 0 ? firstStored : secondStored);
    }
}

// A single dish is on plate 0 whatever id is asked for. Of two, the first unticked match counts:
// for {5, 5} the first tick leaves {-1, 5}, so the next 5 finds plate 1. With randomType 0, or a
// dish that is not wanted, there is no plate.
std::optional<int> CustomerObject::PlateOf(int dish) const {
    if (randomType == 1) return 0;
    const auto found = std::ranges::find(LstIDFoodTemp, dish);
    if (randomType != 2 || found == LstIDFoodTemp.end()) return {};
    return int(found - LstIDFoodTemp.begin());
}

void CustomerObject::ServeProductDone(int id) {
    if (const auto plate = PlateOf(id)) {
        Object& disk = *StatusObj->plates.at(*plate).disk;
        disk.Get<HandEffect>()->OnPlayEffectFood();
        ShowDishEffect(disk.WorldPosition());
    }
    // The plate is looked up again when the timer fires, since the order may have changed by then.
    Invoke(kTickCall, kTickSeconds, [this, id] { TickDish(id); });
}

void CustomerObject::TickDish(int dish) {
    const auto plate = PlateOf(dish);
    if (!plate) return;
    StatusObject::DestroyFood(*StatusObj->plates.at(*plate).food);
    StatusObj->plates.at(*plate).disk->SetActive(false);
    // ActiveDoneOrder gets 0 for a lone dish, and 1 or 2 for the plates of a pair.
    StatusObj->ActiveDoneOrder(randomType == 1 ? 0 : *plate + 1);
    if (randomType == 2) LstIDFoodTemp.at(*plate) = kTicked;
}

void CustomerObject::ShowDishEffect(Vec2 worldPosition) {
    if (LevelRules::Current().measure != LEVEL_TYPE::DISH) return;
    const auto build = engine::Resources::LoadTemplate("Prefab/Dishes");
    engine::Instantiate(build, *engine::Scenes::Find("Canvas"), "dish").SetWorldPosition(worldPosition);
}

void CustomerObject::ShowLikeEffect() {
    Object& heart = StatusObj->TimeLest->_heart->object();
    heart.SetActive(false);
    ManageLike::Instance->ShowLikeEffect(IndexLine, heart.CanvasPosition());
}

void CustomerObject::Cheer() {
    AudioManage::PlayOrderFinishSound();
    if (!IsAtBar()) return;
    AnimationPlay("happy");
    if (TakesPhotos(cusNumber)) Invoke("playCamera", kCameraSeconds, [] { AudioManage::PlayCameraSound(); });
}

// For joy in the middle of an order: the mood animation returns after a second, and nothing moves
// on to the next order or the bill.
void CustomerObject::CusHappy() {
    Cheer();
    Invoke(kMoodCall, kCheerSeconds, [this] { CheckStateAnim(); });
}

void CustomerObject::CusHappyDone() {
    Cheer();
    if (IsAtBar()) AfterOrder(kBetweenOrdersSeconds);
}

void CustomerObject::StartAnimationEating() {
    // A mood call left over from CusHappy would break into the eating animation.
    CancelInvoke(kMoodCall);
    StatusPopup->SetActive(false);
    if (IndexLine >= kFirstSeatLine && GameTestSetting::IDRestaurant != kBbqRestaurant) PlayYummyBubble();
    // With no dishes counted, PlateOf finds nothing, so a tick still waiting does no harm to the
    // closed order.
    randomType = 0;
    AnimationPlay("eating");
    AfterOrder(kEatingSeconds);
}

void CustomerObject::AfterOrder(float seconds) {
    // The exchange returns the old flag: the first finished order goes to CheckOrderExtra, a later
    // one straight to ReceiveFoodDone. The routine's handle is kept so that leaving early can stop
    // it.
    if (std::exchange(isCheckOrderExtra, true)) {
        Invoke(kReceiveCall, seconds, [this] { ReceiveFoodDone(); });
    } else {
        _corotineCheckExtra = StartRoutine(CheckOrderExtra(seconds));
    }
}

engine::Routine CustomerObject::CheckOrderExtra(float time) {
    co_await engine::RealSeconds(time);
    ProductID.clear();
    LstIDFoodTemp.clear();
    if (IsAtBar()) StatusPopup->SetActive(false);
    if (IsAtBar() || MoveTarget == Target::TAKEACHAIR) PlayMood(Mood::Content);
    StatusObj->txtOrderNum->SetNumber(1);
    if (HasExtraOrder()) {
        TakeExtraOrder();
    } else {
        ReceiveFoodDone();
    }
}

void CustomerObject::TakeExtraOrder() {
    // Ticks wait on game time, so one may be left over from the first order; it would hide a new plate.
    CancelInvoke(kTickCall);
    StatusPopup->SetActive(true);
    SetOrder(ID_Food3, ID_FastFood);
    DrawOrder(ID_Food3, ID_FastFood);
    StatusObj->isExtraOrder = true;
}

void CustomerObject::ReceiveFoodDone() {
    PlessWaitDone();
    AchievementControl::AddScoreAchiment(AchievementType::Type6);
}

// A seated customer pays and leaves after a second. At the bar, one who owes money pays and stays
// until another call, such as LestDoneServe, sends them off; one who owes nothing leaves at once.
// With other targets, the visit is noted and the popup closed, but nobody is sent walking.
void CustomerObject::PlessWaitDone() {
    GameTestSetting::LstCusID.push_back(ID_Cus);
    isOrder = false;
    StatusPopup->SetActive(false);
    if (MoveTarget == Target::TAKEACHAIR) {
        PlayMood(Mood::Content);
        Pay();
        StartRoutine(PaymentClick());
    } else if (IsAtBar() && PriceFood > 0) {
        Pay();
    } else if (IsAtBar()) {
        ExitTimeLest(false);
    }
}

void CustomerObject::Pay() {
    isPayment = true;
    ClickCoin& coins = *ObjCoinsTIP->Get<ClickCoin>();
    if (PriceFood > 0) {
        // The price is added to coins already lying there, while the tip replaces the former one.
        coins.NumCoins = AddCount(coins.NumCoins, PriceFood);
        coins.NumCoinsTIP = _coinsTIP;
    }
    coins.ClickBubbleCoins();
}

engine::Routine CustomerObject::PaymentClick() {
    co_await engine::Seconds(kPayingSeconds);
    DoneLest(IndexLine, StateMove, Target::DONTSERVE);
}

// Ends the wait between orders early. The routine is stopped first, or it could still bring a
// second order to someone who is paying. A customer whose row holds a second order leaves through
// ExitTimeLest instead, with no call to Pay.
void CustomerObject::PaymentEndTime() {
    _corotineCheckExtra.Stop();
    if (HasExtraOrder()) {
        ExitTimeLest(false);
        return;
    }
    StatusPopup->SetActive(false);
    Pay();
    StartRoutine(PaymentClick());
}

void CustomerObject::LestDoneServe() {
    if (!IsAtBar()) return;
    ObjCoinsTIP->SetActive(false);
    PlayYummyBubble();
    ShowOccupiedMarker(false);
    DoneLest(IndexLine, StateMove, Target::DONTSERVE);
}

void CustomerObject::PlayYummyBubble() {
    const auto& bubbles = LevelController::Current()->LstYummy;
    // Lines beyond the level's list of bubbles have none to show.
    if (IndexLine >= int(bubbles.size())) return;
    PlayYummy& yummy = *bubbles[IndexLine];
    // Three slots share a line, so its bubble comes to whoever speaks.
    yummy.object().SetCanvasPosition({object().CanvasPosition().x, yummy.object().CanvasPosition().y});
    yummy.SetActive(true);
    yummy.PlayAnim();
}

void CustomerObject::ExitTimeLest(bool isLeave) {
    // Both delayed routes to ReceiveFoodDone are cut here; otherwise a customer on the way out
    // would still be entered in LstCusID and add to the achievement.
    _corotineCheckExtra.Stop();
    CancelInvoke(kReceiveCall);
    CountOut();
    isHungry = isLeave;
    isOrder = false;
    // Must come before DoneLest, after which IsAtBar is false and the slot would stay taken.
    if (IsAtBar()) {
        ShowOccupiedMarker(false);
        FreeSlot();
    }
    DoneLest(IndexLine, StateMove, Target::DONTSERVE);
    SetLayerMeshRender(kUnservedLayer, kUnservedOrder);
}

void CustomerObject::DoneLest(int /*index*/, bool parent, Target trg) {
    // Several timers and calls can end the same visit, for example PaymentClick after patience has
    // run out. The first sets the leaving target and later ones stop here, so the walk out is not
    // started again. After a win nobody is sent off.
    const bool hasLeft = MoveTarget == Target::DONTSERVE || MoveTarget == Target::COMPLETE;
    if (GameTestSetting::isGamewin || hasLeft) return;
    FreeStation();
    // A pending mood call would replace the walking animation.
    CancelInvoke(kMoodCall);
    StatusPopup->SetActive(false);
    ObjCoinsTIP->SetActive(false);
    _ObjCanvas->sortingOrder = kWalkingOrder;
    MoveTarget = trg;
    if (parent) object().SetParent(*LevelController::Current()->LstCustomer, true);
    MoveCustomer();
}

}  // namespace dunelark
