#include "core/connect_db.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include "core/common.h"
#include "core/dishes.h"
#include "core/game_test_setting.h"
#include "core/kitchen_values.h"
#include "support/engine_test.h"

namespace dunelark {
namespace {

namespace fs = std::filesystem;
namespace Prefs = engine::Prefs;
using G = GameTestSetting;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class ConnectDBTest : public EngineTest {
protected:
    // The fixture with `changes` made to it.
    std::string Altered(const std::string& changes) {
        const std::string file = packageFolder / "altered.db";
        fs::copy_file(support::FixtureDatabase(), file, fs::copy_options::overwrite_existing);
        SQLite::Database(file, SQLite::OPEN_READWRITE).exec(changes);
        return file;
    }
    static int FirstChest() { return ConnectDB::Select("UpgradeReward", {{"ID", 1}}).at(0).Int(1); }

    support::TempFolder packageFolder;
};

TEST_F(ConnectDBTest, LoadsALevelAndKeepsItWhenTheNextHasNoRow) {
    ConnectDB::LoadInfoGameplay("GamePlay1", 27);
    ConnectDB::LoadTimeInitCus(27);
    ConnectDB::LoadCusNum("Cus_Order1", 30);
    EXPECT_EQ(G::Max_Cus, 11);

    ConnectDB::LoadInfoGameplay("Gameplay1", 31);
    ConnectDB::LoadCusNum("Cus_Order1", 31);
    EXPECT_THAT(
        (std::array{G::CUS_NUM, G::STAR1, G::STAR2, G::STAR3, G::Type_Level, G::Bonus3Star, G::Recommend_Boost}),
        ElementsAre(3, 1, 2, 3, 16, 2, 2));
    EXPECT_THAT((std::array{G::TIME_CUS, G::Time_Combo}), ElementsAre(40, 3));
    EXPECT_THAT((std::array{G::TimeInitCusMin, G::TimeInitCusMax, G::Max_Cus}), ElementsAre(4, 5, 0));
}

TEST_F(ConnectDBTest, LoadsTheEconomyFromTheRightColumns) {
    device.facts.databaseFile = Altered("update PriceBoostShop set Speed = 2.9 where Level = 1");
    ConnectDB::LoadDataGame();
    ConnectDB::LoadDailyBonus();

    EXPECT_THAT((std::array{G::CoinsPack10, G::CoinStarterPack, G::GemSpecialOffer, G::GemsPack10, G::Cb4_BoostX}),
                ElementsAre(1000, 1100, 14, 100, 4));
    EXPECT_THAT((std::array{G::Price3Customer, G::priceChance, G::PriceSpeed, G::PriceFastcook, G::LevBossterPrice}),
                ElementsAre(9, 15, 2, 8, 20));
    EXPECT_THAT((std::array{G::_boostSpeed, G::TimeWait, G::TimeBoostCook, Common::TimeWalkChar, Common::TimeWalkCus}),
                ElementsAre(50, 5, 1, 1, 2));
    EXPECT_THAT(
        (std::array{Common::SpinRewardPack3, Common::SpinRewardPack8, Common::SpinPack8, Common::SpinWheelCoins}),
        ElementsAre(100, 30, 10, 200));
    EXPECT_THAT((std::array{G::Customerads_gems, G::Customerads_Boost1, G::Customerads_Boost8, G::Customerads_State,
                            G::Per_customerAds_gem}),
                ElementsAre(10, 1, 8, 4, 20));
    EXPECT_THAT((std::array{G::IndextCup5, G::PriceCup2, G::Rate_Num, G::SP_Num, G::CoinsWatchShop, G::MaxWatchAds}),
                ElementsAre(20, 10, 6, 3, 300, 10));
    EXPECT_THAT(G::CoinDaily, ElementsAre(100, 200, 0, 400, 0, 600, 0));
    EXPECT_THAT(G::GemDaily, ElementsAre(0, 0, 3, 0, 5, 0, 7));
}

TEST_F(ConnectDBTest, AFailedQueryThrowsAndNamesCannotInject) {
    EXPECT_ANY_THROW(ConnectDB::LoadInfoGameplay("Gameplay5", 1));
    EXPECT_ANY_THROW(ConnectDB::Select("Shop", {{"NoSuchKey", 1}}));
    EXPECT_THROW(ConnectDB::Select("Shop] --", {}), std::invalid_argument);
}

TEST_F(ConnectDBTest, TheLaunchCheckTellsOfAMissingOrDamagedFileAndCreatesNone) {
    EXPECT_NO_THROW(ConnectDB::CheckUsable());

    const std::string whole = support::ReadFile(support::FixtureDatabase());
    support::WriteFile(packageFolder / "empty.db", "");
    support::WriteFile(packageFolder / "cut.db", whole.substr(0, whole.size() / 2));
    for (const std::string& file : {packageFolder / "absent.db", packageFolder / "empty.db", packageFolder / "cut.db",
                                    Altered("drop table Upgrade_BBQ")}) {
        device.facts.databaseFile = file;
        EXPECT_THAT(ConnectDB::CheckUsable,
                    ThrowsMessage<std::runtime_error>(HasSubstr(file + " is missing or damaged")));
    }
    EXPECT_FALSE(fs::exists(packageFolder / "absent.db"));
    EXPECT_TRUE(fs::is_empty(saveFolder.Path()));
}

TEST_F(ConnectDBTest, AndroidReadsAWholeCopyThatTheLaunchKeepsUpToDate) {
    device.facts.kind = platform::Kind::Android;
    device.facts.databaseFile = packageFolder / "absent.db";
    EXPECT_ANY_THROW(ConnectDB::Connect());
    EXPECT_TRUE(fs::is_empty(saveFolder.Path()));

    device.facts.databaseFile = support::FixtureDatabase();
    EXPECT_EQ(FirstChest(), 100);
    device.facts.databaseFile = Altered("update UpgradeReward set Chest1 = 7");
    EXPECT_EQ(FirstChest(), 100);
    ConnectDB::CheckUsable();
    EXPECT_EQ(FirstChest(), 7);
}

TEST_F(ConnectDBTest, TheSaveMayNameAReplacementThatExists) {
    const std::string key = "PATH_DATABASE" + device.facts.version;
    Prefs::SetString(key, packageFolder / "absent.db");
    EXPECT_EQ(FirstChest(), 100);
    Prefs::SetString(key, Altered("update UpgradeReward set Chest1 = 7"));
    EXPECT_EQ(FirstChest(), 7);
}

TEST_F(ConnectDBTest, StarsAreListedUpToTheCappedLevel) {
    Prefs::SetInt("Levels", 100);
    for (const char* key : {"numberStar1", "numberStar70", "numberStar71"}) Prefs::SetInt(key, 2);
    ConnectDB::InitStar();

    ASSERT_EQ(G::LstStar.size(), 150u);
    EXPECT_THAT((std::array{G::LstStar[0], G::LstStar[1], G::LstStar[69], G::LstStar[70]}), ElementsAre(2, 0, 2, 0));
}

TEST_F(ConnectDBTest, AFirstStartLoadsOnlyTheBurgerAndTheCoffee) {
    G::IDRestaurant = kBurgerRestaurant;
    G::Pan_Burger_Up = 2;
    ConnectDB::LoadPriceFood();

    EXPECT_THAT(
        (std::array{Common::TimeCookBurger, Common::TimeBurntBurger, Common::TimeCookCoffee, Common::TimeCookHotdog}),
        ElementsAre(3, 15, 4, 0));
    EXPECT_EQ(Prefs::GetFloat("TimeBurntBurger"), 15);
    EXPECT_EQ(Prefs::GetInt("MeatPrice"), 5);
    EXPECT_FALSE(Prefs::HasKey("LectucePrice"));
}

TEST_F(ConnectDBTest, KitchenValuesFollowUnlocksAndOutlastTheFastCookBooster) {
    G::IDRestaurant = kSteakHouseRestaurant;
    ConnectDB::LoadUnlockFood(kSteakHouseRestaurant);
    G::Pot_Soup_Up = 3;
    G::Num_Levels = 117;
    KitchenValues::Load(kSteakHouseRestaurant);
    EXPECT_EQ(Common::SHSoup_Price, 15);
    EXPECT_EQ(Common::SHKem_Price, 0);

    KitchenValues::SetCookTimes(kSteakHouseRestaurant, 1);
    EXPECT_THAT((std::array{Common::TimeCookBittet, Common::TimeCookSoupSH, Common::TimeBurntBittet}),
                ElementsAre(1, 1, 10));
    KitchenValues::RestoreCookTimes(kSteakHouseRestaurant);
    EXPECT_THAT((std::array{Common::TimeCookBittet, Common::TimeCookSoupSH}), ElementsAre(4, 2));
}

// Each product is priced at a power of two, so a dish's price shows exactly what went into it.
TEST_F(ConnectDBTest, EveryDishCostsTheSumOfItsIngredients) {
    const struct {
        int restaurant;
        int (*price)(int);
        std::map<int, std::vector<int>> productsByDish;
    } menus[] = {
        {kBurgerRestaurant,
         Common::GetPriceBurger,
         {{0, {5, 6}},
          {1, {12}},
          {2, {5, 6, 7}},
          {3, {5, 6, 8}},
          {4, {5, 6, 7, 8}},
          {5, {9, 10}},
          {6, {9, 10, 11}},
          {8, {13}},
          {9, {19}},
          {10, {20}}}},
        {kBbqRestaurant,
         Common::GetPriceBBQ,
         {{1, {13}},
          {2, {5, 6}},
          {3, {5, 6, 7}},
          {4, {5, 6, 8}},
          {5, {5, 6, 7, 8}},
          {6, {9, 10}},
          {7, {9, 11}},
          {8, {9, 10, 11}},
          {9, {12}},
          {10, {14}}}},
        {kSeafoodRestaurant,
         Common::GetPriceSeafood,
         {{1, {11}},
          {2, {5}},
          {3, {5, 6}},
          {4, {5, 6, 7}},
          {5, {8}},
          {6, {8, 9}},
          {7, {8, 9, 10}},
          {8, {12}},
          {9, {13}}}},
        {kSteakHouseRestaurant,
         Common::GetPriceSteakhouse,
         {{1, {12}},
          {2, {5, 6}},
          {3, {5, 7}},
          {4, {5, 6, 7}},
          {5, {5, 8}},
          {6, {5, 6, 8}},
          {7, {5, 7, 8}},
          {8, {5, 6, 7, 8}},
          {9, {9, 13}},
          {10, {9, 10}},
          {11, {9, 10, 13}},
          {12, {9, 11}},
          {13, {9, 11, 13}},
          {14, {9, 10, 11}},
          {15, {9, 10, 11, 13}},
          {16, {14}},
          {17, {15}}}},
    };
    for (const auto& menu : menus) {
        G::IDRestaurant = menu.restaurant;
        device.facts.databaseFile =
            Altered("update " + ConnectDB::UpgradeTable(menu.restaurant) + " set Value = 1 << IdProduct");
        KitchenValues::Load(menu.restaurant);
        for (const auto& [dish, products] : menu.productsByDish) {
            int expected = 0;
            for (int product : products) expected += 1 << product;
            EXPECT_EQ(menu.price(dish), expected) << "restaurant " << menu.restaurant << ", dish " << dish;
        }
    }
}

TEST_F(ConnectDBTest, PricingCountsTheDishDoublesUnderTheBoosterAndRepeatsForAnUnknownId) {
    std::vector<int> counted;
    Common::onDishCounted.Connect(canvas(), [&](int achievement) { counted.push_back(achievement); });
    Common::PotatoPrice = 7;
    Common::GetPriceBurger(BurgerDish::kBurgerFull);
    Common::GetPriceBBQ(BbqDish::kMeat);
    Common::GetPriceSeafood(SeafoodDish::kFish);
    G::isNoPrice = true;

    EXPECT_EQ(Common::GetPriceBurger(BurgerDish::kFries), 14);
    EXPECT_EQ(Common::GetPriceSteakhouse(0), 14);
    EXPECT_THAT(counted, ElementsAre(9, 13, 12));
}

TEST_F(ConnectDBTest, ItemLevelsStartAtOneAndRestoreFromASnapshot) {
    G::Meat_Up = 3;
    const auto snapshot = G::GetUpgradeState();
    EXPECT_EQ(snapshot.size(), 52u);
    EXPECT_EQ(snapshot.at("BBQPanMeat_up"), 1);

    G::Meat_Up = 1;
    G::Bun_Burger_Up = 2;
    G::resetUpdgradeConfig(snapshot);
    EXPECT_EQ(Prefs::GetInt("Meat_Up"), 3);
    EXPECT_EQ(G::Bun_Burger_Up.Get(), 2);
}

}  // namespace
}  // namespace dunelark
