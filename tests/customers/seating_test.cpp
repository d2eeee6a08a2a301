/*
 * Covers what happens around seats and coins: picking a customer for a chair, queueing visits to
 * seats and tables, a meal that ends in payment, and coins and stars that fly to the top bar. Each
 * test opens an empty bar and puts the pieces it needs on the canvas with `Place`. Money ends up
 * in `Setting::Current_Coins`, so many checks read it just before and just after the moment when
 * something should land.
 */
#include "customer_fixture.h"
#include "customers/click_coin.h"
#include "customers/expressions_controller.h"
#include "customers/reward_flights.h"
#include "customers/seat.h"
#include "customers/table_click.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/image.h"
#include "kitchen/tap_queue.h"
#include "level/top_bar.h"

namespace dunelark {
namespace {

// Tap finds an object by this name. The caller fills in the component's fields afterwards, before
// any frame runs.
template <class T>
T& Place(const char* name) {
    return engine::Scenes::Find("Canvas")->AddChild(name).Sized({80, 80}).Add<T>();
}

TEST_F(Customers, AChairTakesOnePickedCustomerWhoHasStoppedWalking) {
    OpenEmptyBar();
    auto& chair = Place<ChairObject>("chair");
    const auto first = Release(), second = Release();
    // The first customer is still walking, so the chair stays free. The pick is dropped as well,
    // and has to be made again later.
    Level().SelectCustomer(*first);
    chair.StartMoveCustomer(0);
    EXPECT_FALSE(chair.IsLock || Level().IsSelectedCustomer);

    WaitUntil([&] { return second->IsAtBar(); });
    // Both have stopped now and try the same chair in turn. The second is turned away without
    // pushing out the first, and its pick is cleared too.
    for (const auto& customer : {first, second}) {
        Level().SelectCustomer(*customer);
        chair.StartMoveCustomer(0);
        EXPECT_FALSE(Level().IsSelectedCustomer);
    }
    EXPECT_EQ(chair.ObjCustomerCurrent, first);
    EXPECT_EQ(first->MoveTarget, Target::TAKEACHAIR);
    EXPECT_TRUE(second->IsAtBar());
}

TEST_F(Customers, TwoTapsQueueOneVisitToASeatButTwoToATable) {
    OpenEmptyBar(kBbqMenuLevel);
    auto& seat = Place<CharItemClick>("seat");
    seat.TypePos = TypeMovePos::CHAIR2;
    seat.clickEffectPrefab = [](Object& effect) { effect.Add<engine::ParticleSystem>(engine::ParticleSettings{}); };
    auto& table = Place<TableClick>("table");
    // These keep her walking, so that the queue holds what follows.
    TapQueue::Add(0, TypeMovePos::BAR1);
    TapQueue::Add(0, TypeMovePos::BAR4);
    const std::size_t before = TapQueue::Size();

    // The second tap adds no visit but still shows its click effect, hence one more in the queue
    // and two children on the seat.
    for (int tap = 0; tap < 2; ++tap) seat.StartMoveCharacter(0);
    EXPECT_EQ(TapQueue::Size(), before + 1);
    EXPECT_EQ(seat.object().Children().size(), 2U);
    // Two more on top of the seat's one make `before` + 3.
    for (int tap = 0; tap < 2; ++tap) table.StartMoveCharacterBurger(0);
    EXPECT_EQ(TapQueue::Size(), before + 3);
    WaitUntil([] { return TapQueue::Size() == 0; });
}

TEST_F(Customers, ATappedCoinPaysAtOnceAndItsStarOnArrival) {
    OpenEmptyBar();
    auto& coin = Place<CoinsEffect>("bonus-coin");
    coin.bonus = 5;
    coin.Topbar = TopBar::instance->object();
    // The star is built only when the coin asks for it, and brings 2 coins of its own: 5 at the
    // tap, 7 once it has landed.
    coin.StarEffect = [](Object& carrier) { carrier.AddChild("star").Add<StarEffect>().Coins = 2; };
    coin.object().At({500, 200});
    Tap("bonus-coin");
    EXPECT_EQ(Setting::Current_Coins, 5);
    Wait(1.2);
    EXPECT_EQ(Setting::Current_Coins, 7);
}

TEST_F(Customers, CoinsFlyToTheGoalIconWhereverAResizedWindowPutsIt) {
    OpenEmptyBar();
    // Both positions are read anew on each call, because the resize moves them.
    const auto ends = [] {
        return std::pair{engine::Scenes::Find("flights/paths")->CanvasPosition(),
                         TopBar::instance->iconCoins->object().CanvasPosition()};
    };
    const Vec2 before = ends().second;
    device.window().size = {1024, 768};
    Wait(0.05);
    const auto [paths, icon] = ends();
    // If the icon had not moved, the comparison below would hold even for paths that never follow
    // it.
    ASSERT_NE(icon, before);
    EXPECT_EQ(paths, icon);
}

TEST_F(Customers, ASeatedOneEatsPaysWithABurstAndLeaves) {
    OpenEmptyBar();
    const auto guest = Arrived();
    guest->ID_Food3 = guest->ID_FastFood = 0;
    guest->MoveTarget = Target::TAKEACHAIR;
    guest->ObjCoinsTIP->Get<ClickCoin>()->id = 4;
    // The bill of 12 and the tip of 3 are paid together as 15, about 3 seconds after the meal
    // starts.
    guest->PriceFood = 12;
    guest->_coinsTIP = 3;
    Setting::Type_Level = 1;

    guest->StartAnimationEating();
    Wait(2.9);
    EXPECT_EQ(Setting::Current_Coins, 0);
    Wait(0.2);
    EXPECT_EQ(Setting::Current_Coins, 15);
    EXPECT_TRUE(engine::Scenes::Find("coin-burst"));
    // Paying does not free the chair at once: the customer turns to leave within the next second.
    EXPECT_EQ(guest->MoveTarget, Target::TAKEACHAIR);
    Wait(1);
    EXPECT_EQ(guest->MoveTarget, Target::DONTSERVE);
    EXPECT_EQ(Setting::CountPointNull, 0);
}

TEST_F(Customers, WhatFliesByItselfArrivesAndIsGone) {
    OpenEmptyBar();
    // The prize and the expression are held by Ref because both are destroyed during the test; the
    // last check asks whether the Refs still point to something.
    const Ref<DestroyObject> prize = Place<DestroyObject>("prize");
    prize->path = "CoinLine1";
    prize->Coins = 4;
    prize->_target = TopBar::instance->iconCoins->object();
    auto& swerving = Place<CoinEffects>("swerving");
    swerving.DestroyConis();
    // The sign stays hidden until its image and pictures are set, so it becomes active with
    // everything it needs.
    Object& sign = engine::Scenes::Find("Canvas")->AddChild("sign").Hidden();
    const Ref<ExpressionsController> expression = sign.Add<ExpressionsController>();
    expression->ExpressImage = sign.Add<engine::Image>();
    expression->LstSprHappy.fill("icons/like");
    sign.SetActive(true);

    // The prize lands between 0.9 and 1.3 seconds. At 1.3 its 4 coins are counted and the icon is
    // still swollen to 1.5; by 1.6 both the prize and the sign's expression are gone.
    Wait(0.9);
    EXPECT_EQ(Setting::Current_Coins, 0);
    EXPECT_TRUE(Shows("sign"));
    Wait(0.4);
    EXPECT_EQ(Setting::Current_Coins, 4);
    EXPECT_NEAR(TopBar::instance->iconCoins->object().scale.x, 1.5f, 0.01f);
    EXPECT_NEAR(swerving.object().CanvasPosition().y, TopBar::instance->iconCoins->object().CanvasPosition().y, 1);
    Wait(0.3);
    EXPECT_FALSE(prize || expression);
}

}  // namespace
}  // namespace dunelark
