#include "customer_fixture.h"
#include "customers/reward_flights.h"
#include "customers/seat.h"
#include "customers/table_click.h"
#include "engine/particles/particle_system.h"
#include "kitchen/tap_queue.h"
#include "level/top_bar.h"

namespace dunelark {
namespace {

template <class T>
T& Place(const char* name) {
    return engine::Scenes::Find("Canvas")->AddChild(name).Sized({80, 80}).Add<T>();
}

TEST_F(Customers, AChairTakesOnePickedCustomerWhoHasStoppedWalking) {
    OpenEmptyBar();
    auto& chair = Place<ChairObject>("chair");
    const auto first = Release(), second = Release();
    Level().SelectCustomer(*first);
    chair.StartMoveCustomer(0);
    EXPECT_FALSE(chair.IsLock || Level().IsSelectedCustomer);

    WaitUntil([&] { return second->IsAtBar(); });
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

    for (int tap = 0; tap < 2; ++tap) seat.StartMoveCharacter(0);
    EXPECT_EQ(TapQueue::Size(), before + 1);
    EXPECT_EQ(seat.object().Children().size(), 2U);
    for (int tap = 0; tap < 2; ++tap) table.StartMoveCharacterBurger(0);
    EXPECT_EQ(TapQueue::Size(), before + 3);
    WaitUntil([] { return TapQueue::Size() == 0; });
}

TEST_F(Customers, ATappedCoinPaysAtOnceAndItsStarOnArrival) {
    OpenEmptyBar();
    auto& coin = Place<CoinsEffect>("bonus-coin");
    coin.bonus = 5;
    coin.Topbar = TopBar::instance->object();
    coin.StarEffect = [](Object& carrier) { carrier.AddChild("star").Add<StarEffect>().Coins = 2; };
    coin.object().At({500, 200});
    Tap("bonus-coin");
    EXPECT_EQ(Setting::Current_Coins, 5);
    Wait(1.2);
    EXPECT_EQ(Setting::Current_Coins, 7);
}

}  // namespace
}  // namespace dunelark
