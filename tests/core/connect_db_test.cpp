/*
 * Runs the game's database layer against the tests' fixture, altered copies of it, and files that
 * are damaged or missing. A test points device.facts.databaseFile, or a key of the save, at a file
 * and calls a loader; the loaders fill static fields of GameTestSetting and Common, some write to
 * the save as well, and the assertions read both. The file, the restaurant and the item ranks must
 * therefore be set before the load that uses them. Other tests follow the launch check, and the
 * choice between the game's own file, its copy on Android and a replacement named by the save.
 */
#include "core/connect_db.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/core.h>
#include <sys/stat.h>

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
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The files that a test makes go into a folder apart from saveFolder, so that a test can assert
// that the save folder stayed empty.
class ConnectDBTest : public EngineTest {
protected:
    // The fixture with `changes` made to it.
    std::string Altered(const std::string& changes, std::string_view name = "altered.db") {
        // A second call with the same name gives the same path with new contents, which lets a
        // test change a file behind a path that is already in use.
        return support::AlteredDatabase(packageFolder / name, changes);
    }
    // The value that tells the databases apart: the fixture holds 100 here, and altered copies
    // hold 7 or 8. Each call goes through Select, so it shows which file ConnectDB reads at that
    // moment.
    static int FirstChest() { return ConnectDB::Select("UpgradeReward", {{"ID", 1}}).at(0).Int(1); }

    support::TempFolder packageFolder;
};

TEST_F(ConnectDBTest, LoadsALevelAndKeepsItWhenTheNextHasNoRow) {
    // SQLite ignores case in table names, so this spelling finds Gameplay1 too.
    ConnectDB::LoadInfoGameplay("GamePlay1", 27);
    // Not called again for level 31, so the 4 and 5 at the end are still those of level 27.
    ConnectDB::LoadTimeInitCus(27);
    ConnectDB::LoadCusNum("Cus_Order1", 30);
    // Checked before the next load, so that the 0 at the end is known to be a change and not a
    // starting value.
    EXPECT_EQ(G::Max_Cus, 11);

    // Gameplay1 has no row for level 31, so the values of level 27 stay in place. The number of
    // customers does not stay: it falls from 11 to 0.
    ConnectDB::LoadInfoGameplay("Gameplay1", 31);
    ConnectDB::LoadCusNum("Cus_Order1", 31);
    // std::array deduces its element type from its values, which must all be of one type, so
    // fields of different types are compared in separate groups.
    EXPECT_THAT(
        (std::array{G::CUS_NUM, G::STAR1, G::STAR2, G::STAR3, G::Type_Level, G::Bonus3Star, G::Recommend_Boost}),
        ElementsAre(3, 1, 2, 3, 16, 2, 2));
    EXPECT_THAT((std::array{G::TIME_CUS, G::Time_Combo}), ElementsAre(40, 3));
    EXPECT_THAT((std::array{G::TimeInitCusMin, G::TimeInitCusMax, G::Max_Cus}), ElementsAre(4, 5, 0));
}

TEST_F(ConnectDBTest, LoadsTheEconomyFromTheRightColumns) {
    // PriceSpeed is expected to be 2 below: a fraction in a column that is read as a whole number
    // is cut off, not rounded up to 3.
    device.facts.databaseFile = Altered("update PriceBoostShop set Speed = 2.9 where Level = 1");
    ConnectDB::LoadDataGame();
    ConnectDB::LoadDailyBonus();

    EXPECT_THAT((std::array{G::CoinsPack10, G::CoinStarterPack, G::GemSpecialOffer, G::GemsPack10, G::Cb4_BoostX}),
                ElementsAre(1000, 1100, 14, 100, 4));
    EXPECT_THAT((std::array{G::Price3Customer, G::priceChance, G::PriceSpeed, G::PriceFastcook, G::LevBossterPrice}),
                ElementsAre(9, 15, 2, 8, 20));
    // The Speed column holds a price in row Level 1 and a strength in row Level 2. A loader that
    // mixed up the two rows would give _boostSpeed 2 and not 50.
    EXPECT_THAT((std::array{G::_boostSpeed, G::TimeWait, G::TimeBoostCook, Common::TimeWalkChar}),
                ElementsAre(50, 5, 1, 1));
    EXPECT_THAT(
        (std::array{Common::SpinRewardPack3, Common::SpinRewardPack8, Common::SpinPack8, Common::SpinWheelCoins}),
        ElementsAre(100, 30, 10, 200));
    EXPECT_THAT((std::array{G::Customerads_gems, G::Customerads_Boost1, G::Customerads_Boost8, G::Customerads_State,
                            G::Per_customerAds_gem}),
                ElementsAre(10, 1, 8, 4, 20));
    EXPECT_THAT((std::array{G::IndextCup5, G::PriceCup2, G::Rate_Num, G::SP_Num, G::CoinsWatchShop, G::MaxWatchAds}),
                ElementsAre(20, 10, 6, 3, 300, 10));
    // Each day pays either coins or gems, so the two lists fill each other's gaps: day 3 has 0
    // coins and 3 gems. A shift by one column would show in both.
    EXPECT_THAT(G::CoinDaily, ElementsAre(100, 200, 0, 400, 0, 600, 0));
    EXPECT_THAT(G::GemDaily, ElementsAre(0, 0, 3, 0, 5, 0, 7));
}

TEST_F(ConnectDBTest, AFailedQueryThrowsAndNamesCannotInject) {
    EXPECT_ANY_THROW(ConnectDB::LoadInfoGameplay("Gameplay5", 1));
    EXPECT_ANY_THROW(ConnectDB::Select("Shop", {{"NoSuchKey", 1}}));
    // In SQL a ] ends a bracketed name and -- makes a comment of the rest. The exception is
    // std::invalid_argument, not SQLite's own, so the name is turned down before a query is run
    // with it.
    EXPECT_THROW(ConnectDB::Select("Shop] --", {}), std::invalid_argument);
}

TEST_F(ConnectDBTest, TheLaunchCheckTellsOfAMissingOrDamagedFileAndCreatesNone) {
    EXPECT_NO_THROW(ConnectDB::CheckUsable());

    const std::string whole = support::ReadFile(support::FixtureDatabase());
    support::WriteFile(packageFolder / "empty.db", "");
    // Half of the file still begins like a database, since SQLite's header takes up only the first
    // 100 bytes. The damage shows only once the missing pages are needed.
    support::WriteFile(packageFolder / "cut.db", whole.substr(0, whole.size() / 2));
    // SQLite would wait in the open of a pipe for good.
    ASSERT_EQ(mkfifo((packageFolder / "pipe.db").c_str(), 0600), 0);
    // The last file opens as a whole database and merely lacks a table, yet it must be refused in
    // the same words as a file that is not there.
    for (const std::string& file : {packageFolder / "absent.db", packageFolder / "empty.db", packageFolder / "cut.db",
                                    packageFolder / "pipe.db", Altered("drop table Upgrade_BBQ")}) {
        device.facts.databaseFile = file;
        // CheckUsable is handed over without being called: the matcher calls it and looks at the
        // exception, so the path has to be set before this line.
        EXPECT_THAT(ConnectDB::CheckUsable,
                    ThrowsMessage<std::runtime_error>(HasSubstr(file + " is missing or damaged")));
    }
    // SQLite can create a database when it opens a path with no file. The check must not, or the
    // missing file would be there, empty, at the next look.
    EXPECT_FALSE(fs::exists(packageFolder / "absent.db"));
    EXPECT_TRUE(fs::is_empty(saveFolder.Path()));
}

// A level that the launch let through would hang on its loading screen, or never end.
TEST_F(ConnectDBTest, TheLaunchCheckNamesTheTableRowAndColumnOfEachBreach) {
    using support::Loosen;
    // Several cases come in pairs on either side of a limit: with a patience of 1, level 1 passes
    // with Star1 at 44 and is refused at 45. In the same way a null Star3 is refused in row 71 of
    // Gameplay3 and passes in row 80.
    const struct {
        std::string changes;
        const char* where;  // none for a database that the game reads as well as its own
    } cases[] = {
        {"alter table Gameplay1 rename column Budget to Customers", nullptr},
        {"alter table Gameplay1 drop column Star3", "table Gameplay1, row LEVELS 1, column 12 (Theme): it holds \"\""},
        {"alter table TimeInitCus drop column Below", "table TimeInitCus, column 3: the table has only 3 columns"},
        {"alter table FOOD rename column IDRestaurant to Restaurant", "table FOOD, column IDRestaurant"},
        {"drop table RateAds", "table RateAds: the table is missing"},
        {"delete from RewardRest", nullptr},
        {Loosen("Gameplay3") + "update Gameplay3 set Star3 = null where LEVELS = 71",
         "table Gameplay3, row LEVELS 71, column 4 (Star3): it holds NULL where a number is read"},
        {Loosen("Gameplay3") + "update Gameplay3 set Star3 = null where LEVELS = 80", nullptr},
        {Loosen("Cus_Order2") + "update Cus_Order2 set Dish2 = 'fries' where ID_Level = 44 and ID_Cus = 2",
         "table Cus_Order2, row ID_Level 44, ID_Cus 2, column 3 (Dish2): it holds \"fries\" where a number is read"},
        {Loosen("Upgrade_Seafood") + "update Upgrade_Seafood set Name = null where IdProduct = 2",
         "table Upgrade_Seafood, row IdProduct 2, Rank 1, column 5 (Name): it holds NULL where a text is read"},
        {"update SpeedChar set Id = 2", nullptr},
        {"delete from FOOD where IDRestaurant = 3", "table FOOD, row IDRestaurant 3: the row is missing"},
        {"delete from Gameplay2 where LEVELS = 40", "table Gameplay2, row LEVELS 40: the level has no row"},
        {"delete from TimeInitCus where LEVELS = 150", nullptr},
        {"delete from Cus_Order1 where ID_Level = 5 and ID_Cus = 1", "table Cus_Order1, row ID_Level 5: a level needs"},
        {"delete from Upgrade_BBQ where IdProduct = 3 and Rank = 2",
         "table Upgrade_BBQ, row IdProduct 3, Rank 2: the kitchen needs this row"},
        {"update Gameplay2 set Budget = 100000 where LEVELS = 40", "row LEVELS 40, column 1 (Budget)"},
        {"update Gameplay1 set Budget = 1000 where LEVELS = 2", "row LEVELS 2, column 1 (Budget)"},
        {"update Gameplay1 set Budget = 0 where LEVELS = 2", "row LEVELS 2, column 1 (Budget)"},
        {"update Gameplay1 set Type = 99 where LEVELS = 2", "row LEVELS 2, column 7 (Type)"},
        {"update Gameplay4 set Star2 = Star3 where LEVELS = 120", nullptr},
        {"update Gameplay1 set Patience = 0 where LEVELS = 7", "row LEVELS 7, column 5 (Patience)"},
        {"update Gameplay1 set Patience = 0, Star1 = 0 where LEVELS = 7", nullptr},
        // From the patience booster's own level on, a booster at each step keeps a customer waiting to pay.
        {"update Gameplay1 set Patience = 0.02 where LEVELS = 5", nullptr},
        // The two customers whose patience the first lessons hold still pay for their own orders, tips and combos.
        {"update Gameplay1 set Patience = 1, Star1 = 44, Star2 = 45, Star3 = 46 where LEVELS = 1", nullptr},
        {"update Gameplay1 set Patience = 1, Star1 = 45, Star2 = 46, Star3 = 47 where LEVELS = 1",
         "row LEVELS 1, column 5 (Patience)"},
        {"update Gameplay1 set Patience = 0.02, Star1 = 26, Star2 = 27, Star3 = 28 where LEVELS = 3", nullptr},
        {"update TimeInitCus set Shortest = 0 where LEVELS = 9", nullptr},
        {"update TimeInitCus set Below = 100000 where LEVELS = 9", "row LEVELS 9, column 3 (Below)"},
        {"update TimeInitCus set Below = 100000 where LEVELS = 2", "row LEVELS 2, column 3 (Below)"},
        {"update Cus_Order1 set Dish1 = 9999 where ID_Level = 2 and ID_Cus = 1",
         "table Cus_Order1, row ID_Level 2, ID_Cus 1, column 2 (Dish1): the restaurant makes no such dish"},
        {"update Cus_Order2 set Extra1 = 10 where ID_Level = 31 and ID_Cus = 2",
         "table Cus_Order2, row ID_Level 31, ID_Cus 2, column 4 (Extra1): the restaurant makes no such dish by this"},
        {"update Cus_Order2 set Extra2 = 8 where ID_Level = 45", "row ID_Level 45, ID_Cus 1, column 5 (Extra2)"},
        {"update Upgrade_Burger set Value = -5 where IdProduct = 6",
         "table Upgrade_Burger, row IdProduct 6, Rank 1, column 2 (Value): a price is 0 to 999999999: one below 0 "
         "would be written into the save, and one above is more than the save keeps (it holds -5)"},
        {"update Upgrade_Burger set Value = 0 where IdProduct = 6", nullptr},
        {"update PriceBoostShop set Timer = -3 where Level = 1", nullptr},
        {"update PriceBoostShop set FastCook = 0 where Level = 2", nullptr},
    };
    for (const auto& [changes, where] : cases) {
        // Every case reuses one path, so the check has to look into the file again each time. An
        // answer remembered by path alone would repeat that of the case before.
        device.facts.databaseFile = Altered(changes);
        // These changes must pass. Renaming Budget does, because cells are read by position, while
        // renaming the key IDRestaurant is refused, because rows are found by the key's name.
        if (!where) {
            EXPECT_NO_THROW(ConnectDB::CheckUsable()) << changes;
            continue;
        }
        // Both parts must be in one message: the path with the general complaint, then the place.
        // A breach of a rule of play is thus reported like a damaged file, with the table added.
        EXPECT_THAT(ConnectDB::CheckUsable,
                    ThrowsMessage<std::runtime_error>(AllOf(
                        HasSubstr(device.facts.databaseFile + " is missing or damaged (table "), HasSubstr(where))))
            << changes;
    }
}

TEST_F(ConnectDBTest, AndroidReadsAWholeCopyThatTheLaunchKeepsUpToDate) {
    device.facts.kind = platform::Kind::Android;
    device.facts.databaseFile = packageFolder / "absent.db";
    // Nothing can be copied from an absent file, and the failed attempt must leave no partial copy
    // that a later start could take for a whole one.
    EXPECT_ANY_THROW(ConnectDB::Connect());
    EXPECT_TRUE(fs::is_empty(saveFolder.Path()));

    device.facts.databaseFile = support::FixtureDatabase();
    EXPECT_EQ(FirstChest(), 100);
    // The package's file changes, but reads go on from the copy, so the chest is still 100. Only
    // CheckUsable brings the copy up to date, after which the same read gives 7.
    device.facts.databaseFile = Altered("update UpgradeReward set Chest1 = 7");
    EXPECT_EQ(FirstChest(), 100);
    ConnectDB::CheckUsable();
    EXPECT_EQ(FirstChest(), 7);
}

// The save's key is passed over, once in the log, for any file that cannot stand in for the game's own.
TEST_F(ConnectDBTest, TheSaveMayNameAPlayableReplacementAndAnyOtherGivesWayToTheGamesOwn) {
    const std::string whole = support::ReadFile(support::FixtureDatabase());
    support::WriteFile(packageFolder / "notes.txt", "not a database");
    support::WriteFile(packageFolder / "cut.db", whole.substr(0, whole.size() / 2));
    support::WriteFile(packageFolder / "empty.db", "");
    const struct {
        std::string file;
        // Shows which file was read: 100 is the game's own and 7 the replacement's. unsound.db
        // holds 7 as well, so a result of 100 proves that it was passed over.
        int chest;
        const char* why;  // in the log; none for a file that is read
    } cases[] = {
        {packageFolder / "absent.db", 100, "there is no such file"},
        {packageFolder.Path(), 100, "it is not a plain file"},
        {"", 100, "it names no file"},
        {"/dev/zero", 100, "it is not a plain file"},
        {"/dev/null", 100, "it is not a plain file"},
        {packageFolder / "notes.txt", 100, "it is damaged"},
        {packageFolder / "cut.db", 100, "it is damaged"},
        {packageFolder / "empty.db", 100, "it is damaged: it holds no table"},
        {Altered("update UpgradeReward set Chest1 = 7; update Gameplay1 set Type = 0", "unsound.db"), 100,
         "it breaks a rule of play: table Gameplay1, row LEVELS 1, column 7 (Type)"},
        {Altered("update UpgradeReward set Chest1 = 7; update Gameplay1 set Budget = 0 where LEVELS = 1", "sound.db"),
         7, nullptr},
    };
    for (const auto& [file, chest, why] : cases) {
        // The key carries the game's version, so a path saved under one version is not found under
        // the key of another.
        Prefs::SetString("PATH_DATABASE" + device.facts.version, file);
        // The capture spans both reads, since the log may tell of the file only once over the two.
        // GetCapturedStderr ends it, which must happen before the next pass starts another.
        testing::internal::CaptureStderr();
        EXPECT_EQ(FirstChest(), chest) << file;
        EXPECT_EQ(FirstChest(), chest) << file;
        const std::string log = testing::internal::GetCapturedStderr();
        const std::string fallback = fmt::format("The save names \"{}\" as the game's data, but ", file);
        if (!why) {
            EXPECT_THAT(log, testing::Not(HasSubstr(fallback))) << file;
            EXPECT_THAT(log, HasSubstr("row LEVELS 1, column 1 (Budget): a budget is")) << "a design rule is told of";
            continue;
        }
        EXPECT_THAT(log, HasSubstr(fallback + why)) << file;
        // The first and the last place of the text are the same only if it occurs once; the line
        // above has already shown that it occurs at all.
        EXPECT_EQ(log.find(fallback), log.rfind(fallback)) << file << " is told of once";
    }
    // The save still names sound.db from the last pass, and the comparison makes sure that the new
    // contents went to that very path. Without the table Shop the file is no longer playable, so
    // the chest is 100: neither the new 8 nor the 7 that was accepted before.
    EXPECT_EQ(Altered("update UpgradeReward set Chest1 = 8; drop table Shop", "sound.db"),
              cases[std::size(cases) - 1].file);
    EXPECT_EQ(FirstChest(), 100) << "judged again once changed";
}

TEST_F(ConnectDBTest, StarsAreListedUpToTheCappedLevel) {
    Prefs::SetInt("Levels", 100);
    for (const char* key : {"numberStar1", "numberStar70", "numberStar71"}) Prefs::SetInt(key, 2);
    ConnectDB::InitStar();

    ASSERT_EQ(G::LstStar.size(), 150u);
    // A level's stars stand at its number less one. Level 71 has 2 stars in the save, yet its
    // entry is 0, so the listing stops at level 70 although Levels says 100 and the list has 150
    // places.
    EXPECT_THAT((std::array{G::LstStar[0], G::LstStar[1], G::LstStar[69], G::LstStar[70]}), ElementsAre(2, 0, 2, 0));
}

TEST_F(ConnectDBTest, AFirstStartLoadsOnlyTheBurgerAndTheCoffee) {
    G::IDRestaurant = kBurgerRestaurant;
    // Set before the load, which takes the pan's times from the row of this rank: the patty cooks
    // in 3, where rank 1 holds 4.
    G::Pan_Burger_Up = 2;
    ConnectDB::LoadPriceFood();

    EXPECT_THAT(
        (std::array{Common::TimeCookBurger, Common::TimeBurntBurger, Common::TimeCookCoffee, Common::TimeCookHotdog}),
        ElementsAre(3, 15, 4, 0));
    EXPECT_EQ(Prefs::GetFloat("TimeBurntBurger"), 15);
    EXPECT_EQ(Prefs::GetInt("MeatPrice"), 5);
    // HasKey tells a key that was not written from one that holds 0, so this shows that the load
    // passed over the item altogether.
    EXPECT_FALSE(Prefs::HasKey("LectucePrice"));
}

TEST_F(ConnectDBTest, KitchenValuesFollowUnlocksAndOutlastTheFastCookBooster) {
    G::IDRestaurant = kSteakHouseRestaurant;
    ConnectDB::LoadUnlockFood(kSteakHouseRestaurant);
    G::Pot_Soup_Up = 3;
    // At this level the soup is unlocked and gets its price of 15, while SHKem is not and stays at
    // 0. The level must be set before Load, which decides by it.
    G::Num_Levels = 117;
    KitchenValues::Load(kSteakHouseRestaurant);
    EXPECT_EQ(Common::SHSoup_Price, 15);
    EXPECT_EQ(Common::SHKem_Price, 0);

    // The booster changes cooking alone: both cook times become 1, while the burn time keeps its
    // 10.
    KitchenValues::SetCookTimes(kSteakHouseRestaurant, 1);
    EXPECT_THAT((std::array{Common::TimeCookBittet, Common::TimeCookSoupSH, Common::TimeBurntBittet}),
                ElementsAre(1, 1, 10));
    // Brings back 4 and 2 without another Load, so a boosted level does not leave its short times
    // to the next one.
    KitchenValues::RestoreCookTimes(kSteakHouseRestaurant);
    EXPECT_THAT((std::array{Common::TimeCookBittet, Common::TimeCookSoupSH}), ElementsAre(4, 2));
}

// Each product is priced at a power of two, so a dish's price shows exactly what went into it.
TEST_F(ConnectDBTest, EveryDishCostsTheSumOfItsIngredients) {
    // productsByDish gives for each dish id the IdProduct of everything that goes into it. The
    // price functions share one signature, so one loop serves all the menus.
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
        // There is no where clause, so all ranks of an item get the same value and a price does
        // not depend on the rank in use.
        device.facts.databaseFile =
            Altered("update " + ConnectDB::UpgradeTable(menu.restaurant) + " set Value = 1 << IdProduct");
        // The price functions work from static fields that Load fills, so it has to come after the
        // change of file and before the first price.
        KitchenValues::Load(menu.restaurant);
        for (const auto& [dish, products] : menu.productsByDish) {
            int expected = 0;
            // Burger dish 2 is made of 5, 6 and 7: 32 + 64 + 128 = 224. Without product 7 the
            // price would be 96, which is that of dish 0.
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
    // Set after the three calls above, which are there only for the achievements they count; the
    // two prices below are the ones that it doubles.
    G::isNoPrice = true;

    EXPECT_EQ(Common::GetPriceBurger(BurgerDish::kFries), 14);
    // Dish 0 is not on this menu, so the last price comes back as it was: 14, not doubled a second
    // time to 28.
    EXPECT_EQ(Common::GetPriceSteakhouse(0), 14);
    // Five dishes were priced but only three numbers arrived, in the order of the calls: neither
    // the fries nor the unknown dish is counted.
    EXPECT_THAT(counted, ElementsAre(9, 13, 12));
}

TEST_F(ConnectDBTest, ItemLevelsStartAtOneAndRestoreFromASnapshot) {
    G::Meat_Up = 3;
    const auto snapshot = G::GetUpgradeState();
    EXPECT_EQ(snapshot.size(), 52u);
    EXPECT_EQ(snapshot.at("BBQPanMeat_up"), 1);

    // One item is put below its level in the snapshot and another is raised after it was taken, so
    // that the restore meets both directions.
    G::Meat_Up = 1;
    G::Bun_Burger_Up = 2;
    G::resetUpdgradeConfig(snapshot);
    // Meat_Up goes back from 1 to the snapshot's 3, and is read from the save to show that the
    // restore is stored there. Bun_Burger_Up keeps its later 2: the restore does not take an
    // upgrade away.
    EXPECT_EQ(Prefs::GetInt("Meat_Up"), 3);
    EXPECT_EQ(G::Bun_Burger_Up.Get(), 2);
}

}  // namespace
}  // namespace dunelark
