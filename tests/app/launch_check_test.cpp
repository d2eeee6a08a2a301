// The launch check, tried as a designer and a tester would: each database is the tests' own with a value or two
// changed, and level 2 is the level played.
#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/core.h>
#include <sys/stat.h>

#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "support/process.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using support::Process;
using testing::HasSubstr;
using testing::Not;

// Level 2 is a time level of 30 s in the tests' database; this makes it a level of three customers.
const std::string kCustomerLevel = "update Gameplay1 set Type = 1, Budget = 3 where LEVELS = 2; ";

// The table made again without rowids, keyed and holding its rows as before.
std::string WithoutRowid(const std::string& table) {
    std::string schema = SQLite::Database(support::FixtureDatabase())
                             .execAndGet("select sql from sqlite_schema where name = '" + table + "'")
                             .getString();
    schema.replace(schema.rfind("STRICT"), std::string("STRICT").size(), "STRICT, WITHOUT ROWID");
    return fmt::format("alter table {0} rename to Old; {1}; insert into {0} select * from Old; drop table Old; ", table,
                       schema);
}

// The table made again, not STRICT and its keys no longer keys, with each of `columns` declared as TEXT.
std::string AsText(const std::string& table, const std::vector<std::string>& columns) {
    const SQLite::Database fixture(support::FixtureDatabase());
    SQLite::Statement query(fixture, "select name, type from pragma_table_info('" + table + "')");
    std::string declared;
    while (query.executeStep()) {
        const std::string name = query.getColumn(0).getString();
        const bool text = std::ranges::find(columns, name) != columns.end();
        declared +=
            fmt::format("{}{} {}", declared.empty() ? "" : ", ", name, text ? "TEXT" : query.getColumn(1).getString());
    }
    return fmt::format(
        "alter table {0} rename to Old; create table {0} ({1}); insert into {0} select * from Old; drop "
        "table Old; ",
        table, declared);
}

// Every table that play reads by its keys, with its keys declared as TEXT.
std::string KeysAsText() {
    const struct {
        const char* table;
        std::vector<std::string> keys;
    } tables[] = {
        {"Gameplay1", {"LEVELS"}},
        {"Gameplay2", {"LEVELS"}},
        {"Gameplay3", {"LEVELS"}},
        {"Cus_Order1", {"ID_Level", "ID_Cus"}},
        {"Cus_Order2", {"ID_Level", "ID_Cus"}},
        {"Cus_Order3", {"ID_Level", "ID_Cus"}},
        {"TimeInitCus", {"LEVELS"}},
        {"FOOD", {"IDRestaurant"}},
        {"Upgrade_Burger", {"IdProduct", "Rank"}},
        {"Upgrade_BBQ", {"IdProduct", "Rank"}},
        {"Upgrade_Seafood", {"IdProduct", "Rank"}},
        {"SpeedChar", {"Id"}},
        {"PriceBoostShop", {"Level"}},
        {"Shop", {"ID"}},
        {"SpineWhell", {"ID"}},
        {"DailyBonus", {"ID"}},
        {"CupcakeUp", {"ID"}},
        {"RewardWatchVideo", {"ID"}},
        {"CustomerAds", {"ID"}},
        {"RateAds", {"ID"}},
        {"Achivement", {"TypeAchievement"}},
        {"RewardRest", {"RestID"}},
        {"UpgradeReward", {"ID"}},
    };
    std::string changes;
    for (const auto& [table, keys] : tables) changes += AsText(table, keys);
    return changes;
}

class LaunchCheck : public testing::Test {
protected:
    std::string Database(const std::string& changes) const {
        return support::AlteredDatabase(folder / "altered.db", changes);
    }
    Process Launch(const std::string& database, std::string_view input) const {
        return Process({support::BuildFolder() / "dunelark-driver", "--save-dir", save, "--database", database}, input);
    }
    std::map<std::string, std::string> SaveFiles() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(save)) files[entry.path()] = support::ReadFile(entry.path());
        return files;
    }
    static int Count(const std::string& text, std::string_view part) {
        int count = 0;
        for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
        return count;
    }

    const support::TempFolder folder;
    const std::string save = folder / "save";
};

// What breaks only a rule of our own content plays on to the end that the rules give, and the log tells of each rule
// broken once.
TEST_F(LaunchCheck, ADatabaseThatBreaksOnlyADesignRulePlaysItsLevelToTheEnd) {
    const struct {
        std::string changes;
        const char* outcome;  // of level 2 in the campaign's answer
        int rulesBroken;
        const char* warning = "";  // what the log says of the rule, after the file's name
    } cases[] = {
        {kCustomerLevel + "update Gameplay1 set Star1 = 0 where LEVELS = 2", R"("level":2,"attempts":1)", 1},
        {kCustomerLevel + "update Gameplay1 set Star1 = 100, Star2 = 100, Star3 = 150 where LEVELS = 2", "lost level 2",
         1},
        {kCustomerLevel + "update Gameplay1 set Budget = 1 where LEVELS = 2", R"("level":2,"attempts":1,"stars":1)", 1},
        {kCustomerLevel + "update Gameplay1 set Budget = 2 where LEVELS = 2", R"("level":2,"attempts":1,"stars":2)", 1},
        {kCustomerLevel + "update TimeInitCus set Below = 90 where LEVELS = 2", R"("level":2,"attempts":1)", 1},
        {kCustomerLevel + "update TimeInitCus set Below = Shortest where LEVELS = 2", R"("level":2,"attempts":1)", 0},
        {kCustomerLevel + "update Gameplay1 set Patience = 0.001, Star1 = 0 where LEVELS = 2",
         R"("level":2,"attempts":1)", 2},
        // Likes and dishes count the moment a customer is served, so any patience plays; one shorter than the chef's
        // walk to the bar only a chef who waits there with the dish in hand can serve.
        {kCustomerLevel + "update Gameplay1 set Type = 4, Star1 = 1, Star2 = 2, Star3 = 3, Patience = 0.001 where "
                          "LEVELS = 2",
         "lost level 2", 1,
         "table Gameplay1, row LEVELS 2, column 5 (Patience): a customer's patience lasts the chef's walk to the bar, "
         "1 s, at least (it holds 0.001)"},
        {"update Gameplay1 set Type = 10, Star1 = 1, Star2 = 2, Star3 = 3, Patience = 0.001 where LEVELS = 2",
         "lost level 2", 1, "table Gameplay1, row LEVELS 2, column 5 (Patience): a customer's patience lasts"},
        {"update Gameplay1 set Budget = 3 where LEVELS = 2", "lost level 2", 1},
        // A customer level's budget far below 0 holds no customer, but the one whom level 2 lets in at once.
        {"update Gameplay1 set Type = 1, Budget = -2147483648 where LEVELS = 2", R"("level":2,"attempts":1,"stars":1)",
         2},
        {support::Loosen("Gameplay1") + "update Gameplay1 set Type = 1, Budget = -9e999 where LEVELS = 2",
         R"("level":2,"attempts":1,"stars":1)", 2},
        {"update Gameplay1 set Gems = -10 where LEVELS = 2", R"("level":2,"attempts":1,"stars":3)", 1},
        {"update CustomerAds set WinsPerOffer = 0; update SpineWhell set SmallGems = 0, BigGems = 0, Coins = 0, "
         "NoBurn = 0, DoublePrice = 0, FastCook = 0, Speed = 0, HeartMinutes = 0; update Achivement set Goal1 = 0; "
         "update DailyBonus set Coins1 = -5000; update Shop set Pack1 = -1000 where ID = 1",
         R"("level":2,"attempts":1,"stars":3)", 5},
        {"delete from SpineWhell where ID = 1; delete from Achivement where TypeAchievement = 3; "
         "delete from RewardRest where RestID = 2",
         R"("level":2,"attempts":1,"stars":3)", 1},
        {"delete from TimeInitCus where LEVELS = 2; delete from SpeedChar; delete from RewardRest",
         R"("level":2,"attempts":1,"stars":3)", 2},
        {"update PriceBoostShop set FastCook = 0 where Level = 2", R"("level":2,"attempts":1,"stars":3)", 1},
        {"delete from PriceBoostShop where Level = 1", R"("level":2,"attempts":1,"stars":3)", 1},
        {"update DailyBonus set Coins1 = -5000", R"("level":2,"attempts":1,"stars":3)", 1,
         "table DailyBonus, row ID 1, column 1 (Coins1): no reward is below 0 (it holds -5000)"},
        {"update Shop set Pack1 = -1000 where ID = 1", R"("level":2,"attempts":1,"stars":3)", 1,
         "table Shop, row ID 1, column 1 (Pack1): no reward is below 0 (it holds -1000)"},
        // Play charges nothing for a price below 0, and all of them are told of at once.
        {"update SpineWhell set SpinCoins = -2147483648 where ID = 2; update Upgrade_Burger set Coins = -5, Gems = -1; "
         "update PriceBoostShop set Speed = -1 where Level = 1; update CupcakeUp set Level2 = -5 where ID = 2",
         R"("level":2,"attempts":1,"stars":3)", 1,
         "table Upgrade_Burger, row IdProduct 1, Rank 1, column 3 (Coins): no price is below 0 (it holds -5)"},
        {"update SpineWhell set SpinCoins = -1 where ID = 2", R"("level":2,"attempts":1,"stars":3)", 1,
         "table SpineWhell, row ID 2, column 10 (SpinCoins): no price is below 0 (it holds -1)"},
        {"update SpineWhell set HeartMinutes = 0 where ID = 1", R"("level":2,"attempts":1,"stars":3)", 1,
         "table SpineWhell, row ID 1, column 8 (HeartMinutes): the wheel's hearts last 30 minutes (it holds 0)"},
        {"update Achivement set Goal1 = 0 where TypeAchievement = 5", R"("level":2,"attempts":1,"stars":3)", 1,
         "table Achivement, row TypeAchievement 5, column 3 (Goal1): an achievement's goals rise from 1 (it holds 0)"},
        {"update CustomerAds set WinsPerOffer = 0 where ID = 1", R"("level":2,"attempts":1,"stars":3)", 1,
         "table CustomerAds, row ID 1, column 13 (WinsPerOffer): the gift comes after 1 win or more"},
        {"update Gameplay1 set Star3 = 100000 where LEVELS = 2", R"("level":2,"attempts":1,"stars":2)", 1,
         "table Gameplay1, row LEVELS 2, column 4 (Star3): the third star can be reached"},
        // Customer 3 reads no row of its own, and orders what customer 2 did.
        {support::Loosen("Cus_Order1") + "insert into Cus_Order1 values (2, 2, 1, 0, 0, 0), (2, 4, 1, 0, 0, 0)",
         R"("level":2,"attempts":1,"stars":3)", 1,
         "table Cus_Order1, row ID_Level 2, ID_Cus 2: each order of a level has a number of its own"},
        {"update FOOD set From2 = 17 where IDRestaurant = 1", R"("level":2,"attempts":1,"stars":3)", 1,
         "table FOOD, row IDRestaurant 1, column 2 (From2): a dish unlocks at the level whose lesson teaches it (it "
         "holds 17)"},
        // Rows that no play reads: a level of another restaurant's table, and levels past any restaurant's.
        {"insert into Gameplay1 select 71, Budget, Star1, Star2, Star3, Patience, Spare6, Type, ComboSeconds, Gems, "
         "Spare10, Spare11, Booster, Theme from Gameplay1 where LEVELS = 1",
         R"("level":2,"attempts":1,"stars":3)", 0},
        {"insert into Cus_Order1 values (500, 1, 99, 0, 0, 0)", R"("level":2,"attempts":1,"stars":3)", 0},
        {"with recursive n(i) as (select 0 union all select i + 1 from n where i < 1999) "
         "insert into Cus_Order2 select 9000 + i / 2, 1 + i % 2, 99, 0, 0, 0 from n",
         R"("level":2,"attempts":1,"stars":3)", 0},
        // Cells and rows that no reader reads: past the columns that each row of the shop, the boosters, the wheel,
        // the gift, the videos and FOOD is read for, rows past those read, the closed kitchen's upgrades and the
        // customers' walking time, which nothing reads.
        {support::Loosen("Shop") +
             "update Shop set OfferGems = 'x' where ID between 2 and 7; update Shop set Combo1 = "
             "'x' where ID in (3, 4, 7); update Shop set Pack5 = 'x' where ID = 7; insert into Shop (ID) values (8)",
         R"("level":2,"attempts":1,"stars":3)", 0},
        {support::Loosen("PriceBoostShop") +
             "update PriceBoostShop set MoreCustomers = 'x', MoreSeconds = 'x', SecondChance = 'x' where Level = 2",
         R"("level":2,"attempts":1,"stars":3)", 0},
        {support::Loosen("SpineWhell") +
             "update SpineWhell set SpinCoins = 'x' where ID = 1; insert into SpineWhell (ID, Coins) values (3, -1)",
         R"("level":2,"attempts":1,"stars":3)", 0},
        {support::Loosen("CustomerAds") + "update CustomerAds set WinsPerOffer = 'x' where ID = 2",
         R"("level":2,"attempts":1,"stars":3)", 0},
        {support::Loosen("RewardWatchVideo") + "update RewardWatchVideo set Spare1 = 'x', Spare4 = 'x' where ID = 1",
         R"("level":2,"attempts":1,"stars":3)", 0},
        {support::Loosen("FOOD") + "update FOOD set From8 = 'x', From9 = 'x' where IDRestaurant = 2",
         R"("level":2,"attempts":1,"stars":3)", 0},
        {support::Loosen("DailyBonus") + "insert into DailyBonus (ID, Coins1) values (2, 'x')",
         R"("level":2,"attempts":1,"stars":3)", 0},
        {support::Loosen("Upgrade_Stekhouse") + "update Upgrade_Stekhouse set Value = 'x', Name = null",
         R"("level":2,"attempts":1,"stars":3)", 0},
        {support::Loosen("SpeedChar") + "update SpeedChar set CustomerSeconds = 'x'",
         R"("level":2,"attempts":1,"stars":3)", 0},
        // Ranks past an item's three, which no upgrade screen reaches.
        {"insert into Upgrade_Burger select IdProduct, 4, 0, -5, FromLevel, Name, -5, Recommend, 0, Spare9 from "
         "Upgrade_Burger where Rank = 3",
         R"("level":2,"attempts":1,"stars":3)", 0},
        // A second row for an order, which no customer reads.
        {support::Loosen("Cus_Order1") + "insert into Cus_Order1 values (2, 2, 1, 0, 0, 0)",
         R"("level":2,"attempts":1,"stars":3)", 1,
         "table Cus_Order1, row ID_Level 2, ID_Cus 2: each order of a level has a number of its own"},
        // The smallest whole number that a file holds is a value as any other.
        {"update Gameplay1 set ComboSeconds = -9223372036854775808 where LEVELS = 2",
         R"("level":2,"attempts":1,"stars":3)", 1,
         "table Gameplay1, row LEVELS 2, column 8 (ComboSeconds): the combo window is 1 s at least (it holds "
         "-9223372036854775808)"},
        // Tables without rowids are read in the order of their keys.
        {WithoutRowid("Gameplay1"), R"("level":2,"attempts":1,"stars":3)", 0},
        {WithoutRowid("Cus_Order1"), R"("level":2,"attempts":1,"stars":3)", 0},
        {WithoutRowid("TimeInitCus"), R"("level":2,"attempts":1,"stars":3)", 0},
        {WithoutRowid("Shop"), R"("level":2,"attempts":1,"stars":3)", 0},
        // An outfit's row under a key that no reader asks for: the outfit has no row, and the rows that the game reads
        // are read by their keys.
        {support::Loosen("Upgrade_Burger") + "update Upgrade_Burger set IdProduct = null where IdProduct = 15",
         R"("level":2,"attempts":1,"stars":3)", 1},
        {support::Loosen("Upgrade_Burger") + "update Upgrade_Burger set IdProduct = '' where IdProduct = 15",
         R"("level":2,"attempts":1,"stars":3)", 1},
        {support::Loosen("Upgrade_Burger") + "update Upgrade_Burger set IdProduct = 'abc' where IdProduct = 15",
         R"("level":2,"attempts":1,"stars":3)", 1},
        {support::Loosen("Upgrade_Burger") + "update Upgrade_Burger set IdProduct = x'00ff' where IdProduct = 15",
         R"("level":2,"attempts":1,"stars":3)", 1},
        // The closed kitchens past level 71, whose screen is the last that the game opens.
        {"update Gameplay3 set Type = 99, Budget = 0 where LEVELS = 72; delete from Cus_Order3 where ID_Level = 80; "
         "update Gameplay4 set Star1 = 1000000 where LEVELS = 111; delete from Upgrade_Stekhouse where IdProduct = 2",
         R"("level":2,"attempts":1,"stars":3)", 0},
    };
    for (const auto& [changes, outcome, rulesBroken, warning] : cases) {
        fs::remove_all(save);
        Process game = Launch(Database(changes), "await title/play\ncampaign 2 expert\nstate\n");

        EXPECT_EQ(game.Finish(), 0) << changes << game.Errors();
        EXPECT_THAT(game.Output(), HasSubstr(outcome)) << changes;
        EXPECT_THAT(game.Output(), HasSubstr(R"("errors":0)")) << changes;
        EXPECT_EQ(Count(game.Errors(), "breaks a rule of our own content"), rulesBroken) << changes << game.Errors();
        if (*warning) {
            EXPECT_THAT(game.Errors(),
                        HasSubstr(fmt::format("breaks a rule of our own content, and plays: {}", warning)))
                << changes;
        }
    }
}

// What would crash, hang, strand, make a level that cannot be won or write a negative count is refused before the
// save is opened, and the message names the place and the rule.
TEST_F(LaunchCheck, ADatabaseThatBreaksPlayIsRefusedAndTheSaveStaysAsItWas) {
    Process first = Launch(support::FixtureDatabase(), "await title/play\ndev-set Levels 7\nwait 0.1\n");
    ASSERT_EQ(first.Finish(), 0) << first.Errors();
    const auto before = SaveFiles();

    using support::Loosen;
    const struct {
        std::string changes;
        const char* message;
    } cases[] = {
        {Loosen("Gameplay1") + "update Gameplay1 set Star1 = x'0001' where LEVELS = 2",
         "table Gameplay1, row LEVELS 2, column 2 (Star1): it holds a BLOB of 2 bytes where a number is read"},
        {"alter table Gameplay1 drop column Star3", "table Gameplay1, row LEVELS 1, column 12 (Theme): it holds \"\""},
        {"alter table TimeInitCus drop column Below", "table TimeInitCus, column 3: the table has only 3 columns"},
        {"alter table FOOD rename column IDRestaurant to Restaurant", "table FOOD, column IDRestaurant"},
        {"drop table RateAds", "table RateAds: the table is missing"},
        {Loosen("Cus_Order2") + "update Cus_Order2 set Dish2 = 'fries' where ID_Level = 44 and ID_Cus = 2",
         "table Cus_Order2, row ID_Level 44, ID_Cus 2, column 3 (Dish2): it holds \"fries\" where a number is read"},
        {Loosen("Upgrade_Seafood") + "update Upgrade_Seafood set Name = null where IdProduct = 2",
         "table Upgrade_Seafood, row IdProduct 2, Rank 1, column 5 (Name): it holds NULL where a text is read"},
        {"delete from FOOD where IDRestaurant = 3", "table FOOD, row IDRestaurant 3: the row is missing"},
        {"delete from Gameplay2 where LEVELS = 40", "table Gameplay2, row LEVELS 40: the level has no row"},
        {"delete from Cus_Order1 where ID_Level = 5 and ID_Cus = 1", "table Cus_Order1, row ID_Level 5: a level needs"},
        {"delete from Upgrade_BBQ where IdProduct = 3 and Rank = 2",
         "table Upgrade_BBQ, row IdProduct 3, Rank 2: the kitchen needs this row"},
        {"update Gameplay1 set Patience = 0 where LEVELS = 7", "table Gameplay1, row LEVELS 7, column 5 (Patience)"},
        {"update Cus_Order1 set Dish1 = 0 where ID_Level = 2 and ID_Cus = 1",
         "table Cus_Order1, row ID_Level 2, ID_Cus 1, column 2 (Dish1): a customer who orders no dish"},
        {"update Cus_Order1 set Dish1 = 9999 where ID_Level = 2 and ID_Cus = 1",
         "table Cus_Order1, row ID_Level 2, ID_Cus 1, column 2 (Dish1): the restaurant makes no such dish"},
        {"update Cus_Order2 set Extra2 = 8 where ID_Level = 45",
         "table Cus_Order2, row ID_Level 45, ID_Cus 1, column 5 (Extra2): either shrimp dish"},
        {kCustomerLevel + "update Gameplay1 set Patience = 0.001 where LEVELS = 2",
         "table Gameplay1, row LEVELS 2, column 5 (Patience): customers whose patience runs out before they pay"},
        // From the patience booster's level on, a booster a step keeps her waiting.
        {"update Gameplay1 set Type = 1, Budget = 3, Patience = 0.019 where LEVELS = 8",
         "table Gameplay1, row LEVELS 8, column 5 (Patience): customers whose patience runs out before they pay"},
        {"update Gameplay1 set Budget = 0 where LEVELS = 2",
         "table Gameplay1, row LEVELS 2, column 1 (Budget): a time level without a second never ends"},
        {"update Gameplay1 set Type = 99 where LEVELS = 2",
         "table Gameplay1, row LEVELS 2, column 7 (Type): a level of a type"},
        {"update TimeInitCus set Below = 100000 where LEVELS = 9",
         "table TimeInitCus, row LEVELS 9, column 3 (Below): the next customer may take more than 600 s"},
        {"update Cus_Order1 set Dish1 = 10 where ID_Level = 2 and ID_Cus = 1",
         "table Cus_Order1, row ID_Level 2, ID_Cus 1, column 2 (Dish1): the restaurant makes no such dish by this"},
        {"update Upgrade_Burger set Value = 0 where IdProduct = 2",
         "table Upgrade_Burger, row IdProduct 2, Rank 1, column 2 (Value): a station cooks for 1 to "
         "600 s: in no time it holds up"},
        {"update Upgrade_Burger set Value = -5 where IdProduct = 6",
         "table Upgrade_Burger, row IdProduct 6, Rank 1, column 2 (Value): a price is 0 to 999999999: one below 0 "
         "would "
         "be written into the save"},
        {"update Upgrade_Burger set BurnSeconds = 0 where IdProduct = 2",
         "table Upgrade_Burger, row IdProduct 2, Rank 1, column 8 (BurnSeconds): a pan"},
        {"update SpineWhell set Coins = -200 where ID = 1",
         "table SpineWhell, row ID 1, column 3 (Coins): a reward is 0 to 999999999: one below 0 would leave a "
         "negative wallet"},
        {"update CustomerAds set Gems = -5 where ID = 1", "table CustomerAds, row ID 1, column 2 (Gems): a reward"},
        {"update UpgradeReward set Chest2 = -50", "table UpgradeReward, row ID 1, column 2 (Chest2): a reward"},
        {"update RewardRest set Coins = -1 where RestID = 1", "table RewardRest, row RestID 1, column 2 (Coins)"},
        {"update Achivement set Gems3 = -5 where TypeAchievement = 4",
         "table Achivement, row TypeAchievement 4, column 8 (Gems3)"},
        {"update CupcakeUp set Level1 = -3 where ID = 1", "table CupcakeUp, row ID 1, column 1 (Level1)"},
        {"update Gameplay1 set Gems = 1000000000 where LEVELS = 2",
         "table Gameplay1, row LEVELS 2, column 9 (Gems): an amount above 999999999 is more than the save keeps"},
        {"update DailyBonus set Coins1 = 2147483647", "table DailyBonus, row ID 1, column 1 (Coins1): an amount above"},
        {"update SpineWhell set Coins = 2147483647 where ID = 1",
         "table SpineWhell, row ID 1, column 3 (Coins): a reward is 0 to 999999999"},
        {"update RewardRest set Coins = 2147483647 where RestID = 1",
         "table RewardRest, row RestID 1, column 2 (Coins): a reward is 0 to 999999999"},
        {"update Upgrade_Burger set Value = 2147483647 where IdProduct = 6",
         "table Upgrade_Burger, row IdProduct 6, Rank 1, column 2 (Value): a price is 0 to 999999999"},
        {"update Upgrade_Burger set Value = 1000000000 where IdProduct = 2",
         "table Upgrade_Burger, row IdProduct 2, Rank 1, column 2 (Value): a station cooks for 1 to 600 s"},
        {"update Gameplay1 set Budget = 100000 where LEVELS = 2",
         "table Gameplay1, row LEVELS 2, column 1 (Budget): a level of more than 600 seconds"},
        {Loosen("Gameplay1") + "update Gameplay1 set Budget = 9e999 where LEVELS = 2",
         "table Gameplay1, row LEVELS 2, column 1 (Budget): a level of more than 600 seconds, or of more than 600 "
         "customers, lasts longer than a level plays (it holds 2147483647)"},
        {"update TimeInitCus set Shortest = 100000, Below = 100000 where LEVELS = 2",
         "table TimeInitCus, row LEVELS 2, column 2 (Shortest): the next customer may take more than 600 s"},
        {Loosen("Gameplay1") + "update Gameplay1 set Type = 2.5, Budget = 0 where LEVELS in (24, 25)",
         "table Gameplay1, row LEVELS 24, column 1 (Budget): a time level without a second never ends"},
        {"update Gameplay1 set Patience = 9e999 where LEVELS = 8",
         "table Gameplay1, row LEVELS 8, column 5 (Patience): customers who wait for more than 600 s"},
        {Loosen("Gameplay1") + "update Gameplay1 set ComboSeconds = 9e999 where LEVELS = 2",
         "table Gameplay1, row LEVELS 2, column 8 (ComboSeconds): the game computes with this number, and reads it "
         "as infinity"},
        {"update Gameplay1 set Star1 = 1000000 where LEVELS = 7",
         "table Gameplay1, row LEVELS 7, column 2 (Star1): the first star asks for more than any play"},
        {"update Gameplay1 set Star1 = 1000000 where LEVELS = 2",
         "table Gameplay1, row LEVELS 2, column 2 (Star1): the first star asks for more than any play"},
        {"update Gameplay1 set Star1 = 1000000 where LEVELS = 8",
         "table Gameplay1, row LEVELS 8, column 2 (Star1): the first star asks for more than any play"},
        {"update Gameplay1 set Star1 = 1000000 where LEVELS = 10",
         "table Gameplay1, row LEVELS 10, column 2 (Star1): the first star asks for more than any play"},
        // Each value out of its reader's range, the smallest whole number that a file holds among them.
        {"update Gameplay1 set Booster = 4 where LEVELS = 2",
         "table Gameplay1, row LEVELS 2, column 12 (Booster): the pre-level screen recommends one of its 3 boosters, "
         "or none (it holds 4)"},
        {"update Gameplay1 set Booster = -1 where LEVELS = 2", "table Gameplay1, row LEVELS 2, column 12 (Booster)"},
        {"update Gameplay1 set Booster = -9223372036854775808 where LEVELS = 2",
         "table Gameplay1, row LEVELS 2, column 12 (Booster): the pre-level screen recommends one of its 3 boosters, "
         "or none (it holds -2147483648)"},
        {"update Gameplay1 set Patience = -9223372036854775808 where LEVELS = 2",
         "table Gameplay1, row LEVELS 2, column 5 (Patience): customers whose patience runs out"},
        // Customers who may come in every frame are served no faster than the chef crosses the kitchen.
        {"update TimeInitCus set Shortest = 0 where LEVELS = 2; update Gameplay1 set Star1 = 2147483647 where LEVELS "
         "= 2",
         "table Gameplay1, row LEVELS 2, column 2 (Star1): the first star asks for more than any play"},
        // A lesson waits for the order that it teaches.
        {"update Cus_Order1 set Dish1 = 1 where ID_Level = 3 and ID_Cus = 1",
         "table Cus_Order1, row ID_Level 3, ID_Cus 1, column 2 (Dish1): a lesson that serves its first customer step "
         "by step waits for good on this first order (it holds 1)"},
        {"update Cus_Order1 set Extra1 = 2 where ID_Level = 1 and ID_Cus = 1",
         "table Cus_Order1, row ID_Level 1, ID_Cus 1, column 4 (Extra1): a lesson that serves its first customer step "
         "by step waits for good on an extra order"},
        // 600 customers, each 7 s after the last; and each after a wait of 1 to 601 s, told by the longest.
        {kCustomerLevel + "update Gameplay1 set Budget = 600 where LEVELS = 2; update TimeInitCus set Shortest = 7, "
                          "Below = 8 where LEVELS = 2",
         "table Gameplay1, row LEVELS 2, column 1 (Budget): the level's customers, each after the longest wait, take "
         "more than 3600 s to come in"},
        {kCustomerLevel + "update Gameplay1 set Budget = 600 where LEVELS = 2; update TimeInitCus set Shortest = 1, "
                          "Below = 601 where LEVELS = 2",
         "table Gameplay1, row LEVELS 2, column 1 (Budget): the level's customers, each after the longest wait, take "
         "more than 3600 s to come in, longer than a level plays (it holds 600, and table TimeInitCus, row LEVELS 2, "
         "column 3 (Below) holds 601)"},
        // A rule that joins cells of two tables names each, as a designer may have changed either.
        {kCustomerLevel + "update Gameplay1 set Budget = 7 where LEVELS = 2; update TimeInitCus set Shortest = 599 "
                          "where LEVELS = 2",
         "table Gameplay1, row LEVELS 2, column 1 (Budget): the level's customers, each after the longest wait, take "
         "more than 3600 s to come in, longer than a level plays (it holds 7, and table TimeInitCus, row LEVELS 2, "
         "column 2 (Shortest) holds 599)"},
        {"update FOOD set From4 = 4 where IDRestaurant = 1",
         "table FOOD, row IDRestaurant 1, column 4 (From4): the lesson of level 3 cooks this food at a station "
         "that stays closed until it opens, and waits for good (it holds 4)"},
        // The beer machine never closes, but the meat lesson begins at the grill: the BBQ's first level waits for
        // good on the meat opening later, whatever its customers order.
        {"update FOOD set From1 = 32 where IDRestaurant = 2; update Cus_Order2 set Dish1 = 1 where ID_Level = 31",
         "table FOOD, row IDRestaurant 2, column 1 (From1): the lesson of level 31 cooks this food at a station "
         "that stays closed until it opens, and waits for good (it holds 32)"},
        // A dish is made from the latest level of the foods that it needs: the full burger waits for the lettuce.
        {"update FOOD set From3 = 2 where IDRestaurant = 1; update Cus_Order1 set Dish1 = 5 where ID_Level = 2 and "
         "ID_Cus = 1",
         "table Cus_Order1, row ID_Level 2, ID_Cus 1, column 2 (Dish1): the restaurant makes no such dish by this "
         "level, so its customer stays unserved (it holds 5, and table FOOD, row IDRestaurant 1, column 2 (From2) "
         "holds 18)"},
        // Either shrimp dish is drawn as one of the two, and the lemon goes on a shrimp, which opens later here.
        {"update FOOD set From5 = 32 where IDRestaurant = 2; update Cus_Order2 set Dish1 = 8 where ID_Level = 32",
         "table Cus_Order2, row ID_Level 32, ID_Cus 1, column 2 (Dish1): the restaurant makes no such dish by this "
         "level, so its customer stays unserved (it holds 8, and table FOOD, row IDRestaurant 2, column 4 (From4) "
         "holds 33)"},
        {kCustomerLevel + "update Gameplay1 set Patience = 1.2 where LEVELS = 2; update Upgrade_Burger set Value = 0 "
                          "where IdProduct = 17",
         "table Gameplay1, row LEVELS 2, column 5 (Patience): customers whose patience runs out before they pay leave "
         "with nothing, so the level cannot be won (it holds 1.2, and table Upgrade_Burger, row IdProduct 17, Rank 1, "
         "column 2 (Value) holds 0)"},
        {"update TimeInitCus set Shortest = 30 where LEVELS = 2; update Gameplay1 set Star1 = 6000 where LEVELS = 2",
         "table Gameplay1, row LEVELS 2, column 2 (Star1): the first star asks for more than any play of the level can "
         "give, so the level cannot be won (it holds 6000, and table TimeInitCus, row LEVELS 2, column 2 (Shortest) "
         "holds 30)"},
        // Each row as a reader asks for it, by a whole number: in a column of TEXT affinity '7' is row 7.
        {AsText("Shop", {"ID"}) + "update Shop set Pack5 = 'x' where ID = '4'",
         "table Shop, row ID 4, column 5 (Pack5): it holds \"x\" where a number is read"},
        {AsText("PriceBoostShop", {"Level"}) + "update PriceBoostShop set NoBurn = 'x' where Level = '1'",
         "table PriceBoostShop, row Level 1, column 1 (NoBurn): it holds \"x\" where a number is read"},
        {AsText("PriceBoostShop", {"Level"}) + "update PriceBoostShop set NoBurn = 'x' where Level = '2'",
         "table PriceBoostShop, row Level 2, column 1 (NoBurn): it holds \"x\" where a number is read"},
        {AsText("Gameplay1", {"LEVELS"}) + "update Gameplay1 set Type = 'x' where LEVELS = '7'",
         "table Gameplay1, row LEVELS 7, column 7 (Type): it holds \"x\" where a number is read"},
        {AsText("Gameplay1", {"LEVELS"}) + "update Gameplay1 set Booster = 4 where LEVELS = '7'",
         "table Gameplay1, row LEVELS 7, column 12 (Booster): the pre-level screen recommends one of its 3 boosters"},
        {AsText("Cus_Order1", {"ID_Level", "ID_Cus"}) +
             "update Cus_Order1 set Dish2 = 'x' where ID_Level = '7' and ID_Cus = '1'",
         "table Cus_Order1, row ID_Level 7, ID_Cus 1, column 3 (Dish2): it holds \"x\" where a number is read"},
        {AsText("TimeInitCus", {"LEVELS"}) + "update TimeInitCus set Below = 'x' where LEVELS = '8'",
         "table TimeInitCus, row LEVELS 8, column 3 (Below): it holds \"x\" where a number is read"},
        {AsText("FOOD", {"IDRestaurant"}) + "update FOOD set From8 = 'x' where IDRestaurant = '1'",
         "table FOOD, row IDRestaurant 1, column 8 (From8): it holds \"x\" where a number is read"},
        {AsText("Upgrade_Burger", {"IdProduct", "Rank"}) +
             "update Upgrade_Burger set Value = 'x' where IdProduct = '6' and Rank = '1'",
         "table Upgrade_Burger, row IdProduct 6, Rank 1, column 2 (Value): it holds \"x\" where a number is read"},
        {AsText("SpineWhell", {"ID"}) + "update SpineWhell set SpinCoins = 'x' where ID = '2'",
         "table SpineWhell, row ID 2, column 10 (SpinCoins): it holds \"x\" where a number is read"},
        {AsText("CupcakeUp", {"ID"}) + "update CupcakeUp set Level1 = 'x' where ID = '1'",
         "table CupcakeUp, row ID 1, column 1 (Level1): it holds \"x\" where a number is read"},
        {AsText("RewardWatchVideo", {"ID"}) + "update RewardWatchVideo set Spare1 = 'x' where ID = '3'",
         "table RewardWatchVideo, row ID 3, column 1 (Spare1): it holds \"x\" where a number is read"},
        {AsText("CustomerAds", {"ID"}) + "update CustomerAds set WinsPerOffer = 'x' where ID = '1'",
         "table CustomerAds, row ID 1, column 13 (WinsPerOffer): it holds \"x\" where a number is read"},
        {AsText("Achivement", {"TypeAchievement"}) + "update Achivement set Gems1 = 'x' where TypeAchievement = '5'",
         "table Achivement, row TypeAchievement 5, column 6 (Gems1): it holds \"x\" where a number is read"},
        {AsText("RewardRest", {"RestID"}) + "update RewardRest set Gems = 'x' where RestID = '2'",
         "table RewardRest, row RestID 2, column 1 (Gems): it holds \"x\" where a number is read"},
        // A rank that no reader asks for leaves the kitchen without the row.
        {Loosen("Upgrade_Burger") + "update Upgrade_Burger set Rank = null where IdProduct = 1 and Rank = 1",
         "table Upgrade_Burger, row IdProduct 1, Rank 1: the kitchen needs this row"},
        {Loosen("Upgrade_BBQ") + "update Upgrade_BBQ set Rank = null where IdProduct = 2 and Rank = 1",
         "table Upgrade_BBQ, row IdProduct 2, Rank 1: the kitchen needs this row"},
        {"delete from Gameplay3 where LEVELS = 71", "table Gameplay3, row LEVELS 71: the level has no row"},
        {"delete from Cus_Order3 where ID_Level = 71 and ID_Cus = 2",
         "table Cus_Order3, row ID_Level 71: a level needs"},
    };
    for (const auto& [changes, message] : cases) {
        Process game = Launch(Database(changes), "get Levels\n");

        EXPECT_EQ(game.Finish(), 1) << changes;
        EXPECT_THAT(game.Errors(), HasSubstr(fmt::format("The data file {} breaks a rule of play ({}",
                                                         folder / "altered.db", message)))
            << changes;
        EXPECT_THAT(game.Errors(), testing::Not(HasSubstr("install"))) << changes;
        EXPECT_EQ(game.Output(), "") << changes;
        EXPECT_TRUE(SaveFiles() == before) << changes;
    }
}

// Keys held as text are the rows that the readers ask for by their numbers: the title, the shop and the kitchen read
// them, and the rules find every row that they need.
TEST_F(LaunchCheck, KeysHeldAsTextAreReadAsTheirNumbers) {
    Process game = Launch(Database(KeysAsText()),
                          "await title/play\ndev-set Levels 7\ntap title/play\nawait daily/claim\ntap "
                          "daily/claim\nawait wheel/close\ntap wheel/close\nawait map/shop\ntap map/shop\nawait "
                          "shop/tab/gem\ntap shop/tab/gem\ntap shop/tab/coin\ntap shop/close\ncampaign 7 "
                          "expert\nstate\n");

    EXPECT_EQ(game.Finish(), 0) << game.Errors();
    EXPECT_THAT(game.Output(), Not(HasSubstr(R"("ok":false)"))) << game.Output();
    EXPECT_THAT(game.Output(), HasSubstr(R"("level":7,"attempts":1,"stars":3)"));
    EXPECT_THAT(game.Output(), HasSubstr(R"("errors":0)"));
    EXPECT_THAT(game.Errors(), Not(HasSubstr("breaks a rule"))) << game.Errors();
}

// A pipe or a folder named as the data file would hold the launch in SQLite's open for good: it is told of at once,
// and never opened.
TEST_F(LaunchCheck, ADataFileThatIsNoPlainFileIsRefusedAtOnce) {
    const std::string pipe = folder / "pipe.db", directory = folder / "folder.db";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    fs::create_directory(directory);
    for (const std::string& file : {pipe, directory}) {
        Process game = Launch(file, "get Levels\n");
        const std::string message =
            fmt::format("The data file {} is missing or damaged (it is not a plain file)", file);

        ASSERT_TRUE(support::Eventually([&] { return game.Errors().find(message) != std::string::npos; }))
            << game.Errors();
        EXPECT_EQ(game.Finish(), 1) << file;
        EXPECT_EQ(game.Output(), "") << file;
    }
}

// Each bound of the check holds a value just inside it, which plays the level to its end, and refuses one just
// outside it.
TEST_F(LaunchCheck, EachBoundPlaysTheValueJustInsideItAndRefusesTheOneJustOutside) {
    // A burger in hand at the bar before the second customer comes in: the patty on the pan, off it and into its bun.
    const std::string serveOne =
        "dev-set TYPE_USE_BURGER DELTA_CUSTOMER_PATIENCE_BURGER\ndev-set DELTA_CUSTOMER_PATIENCE_BURGER 50\ntap "
        "title/play\nawait daily/claim\ntap daily/claim\nawait wheel/close\ntap wheel/close\nawait map/level/2\ntap "
        "map/level/2\nawait prelevel/play\ntap prelevel/play\nawait hud/pause\ntap station/9\nwait 4.5\ntap "
        "station/10\ntap station/11\ntap station/7\nwait 3\ntap station/7\nawait win/continue\n";
    const struct {
        std::string changes;  // with {} for the value
        const char *inside, *outside, *message;
        std::string play = {};  // taps that win the level, where the autoplayer plays it out instead
    } bounds[] = {
        {"update Gameplay1 set Budget = {} where LEVELS = 2", "600", "601",
         "table Gameplay1, row LEVELS 2, column 1 (Budget): a level of more than 600 seconds"},
        {kCustomerLevel + "update Gameplay1 set Budget = {} where LEVELS = 2", "600", "601",
         "table Gameplay1, row LEVELS 2, column 1 (Budget): a level of more than 600 seconds, or of more than 600 "
         "customers"},
        {kCustomerLevel + "update TimeInitCus set Shortest = 1, Below = {} where LEVELS = 2", "601", "602",
         "table TimeInitCus, row LEVELS 2, column 3 (Below): the next customer may take more than 600 s"},
        {"update TimeInitCus set Shortest = {0}, Below = {0} where LEVELS = 2", "600", "601",
         "table TimeInitCus, row LEVELS 2, column 2 (Shortest): the next customer may take more than 600 s"},
        {"update Gameplay1 set Patience = {} where LEVELS = 2", "600", "600.01",
         "table Gameplay1, row LEVELS 2, column 5 (Patience): customers who wait for more than 600 s"},
        // Before the patience booster's level a customer pays 1.6 s after her dish, and a step more, if her patience
        // lasts that long: 1.62 s in the patience outfit, which gives her half as long again. Played to a win.
        {kCustomerLevel +
             "update TimeInitCus set Shortest = 5, Below = 5 where LEVELS = 2; update Gameplay1 set Patience = {} "
             "where LEVELS = 2",
         "1.08", "1.07",
         "table Gameplay1, row LEVELS 2, column 5 (Patience): customers whose patience runs out before "
         "they pay",
         serveOne},
        {"update Upgrade_Burger set Value = {} where IdProduct = 2", "600", "601",
         "table Upgrade_Burger, row IdProduct 2, Rank 1, column 2 (Value): a station cooks for 1 to 600 s"},
        {"update Upgrade_Burger set BurnSeconds = {} where IdProduct = 2", "600", "601",
         "table Upgrade_Burger, row IdProduct 2, Rank 1, column 8 (BurnSeconds): a pan burns after 1 to 600 s"},
        {"update PriceBoostShop set FastCook = {} where Level = 2", "600", "601",
         "table PriceBoostShop, row Level 2, column 9 (FastCook): a fast cook time of more than 600 s"},
        // A customer level's whole length: 360 customers, each 10 s after the last.
        {kCustomerLevel + "update TimeInitCus set Shortest = 10, Below = 11 where LEVELS = 2; update Gameplay1 set "
                          "Budget = {} where LEVELS = 2",
         "360", "361",
         "table Gameplay1, row LEVELS 2, column 1 (Budget): the level's customers, each after the longest wait, take "
         "more than 3600 s to come in",
         "attempt expert\nwait 4000\n"},
        // The most that level 2 gives, 30 s with customers at least 4 s apart: 2 + (30 + 30) / 4 = 17 customers, each
        // paying 8 times the 165 coins of the kitchen's eleven ingredients at 15, and 18 in tips and combos.
        {"update Gameplay1 set Star1 = {} where LEVELS = 2", "22746", "22747",
         "table Gameplay1, row LEVELS 2, column 2 (Star1): the first star asks for more than any play"},
        // Three customers and a rescue's three: two likes each, or four dishes.
        {kCustomerLevel + "update Gameplay1 set Type = 3, Star1 = {} where LEVELS = 2", "12", "13",
         "table Gameplay1, row LEVELS 2, column 2 (Star1): the first star asks for more than any play"},
        {kCustomerLevel + "update Gameplay1 set Type = 4, Star1 = {} where LEVELS = 2", "24", "25",
         "table Gameplay1, row LEVELS 2, column 2 (Star1): the first star asks for more than any play"},
        {"update Gameplay1 set Type = 10, Star1 = {} where LEVELS = 2", "34", "35",
         "table Gameplay1, row LEVELS 2, column 2 (Star1): the first star asks for more than any play"},
    };
    for (const auto& [changes, inside, outside, message, play] : bounds) {
        const std::string within = fmt::format(fmt::runtime(changes), inside);
        fs::remove_all(save);
        // The autoplayer gives up on a level that shows nothing new for three minutes: the clock plays it out.
        Process game = Launch(Database(within), "await title/play\ndev-set Levels 2\n" +
                                                    (play.empty() ? "attempt expert\nwait 1300\n" : play) + "state\n");

        EXPECT_EQ(game.Finish(), 0) << within << game.Errors();
        if (!play.empty()) {
            EXPECT_THAT(game.Output(), Not(HasSubstr(R"("ok":false)"))) << within << game.Output();
        }
        EXPECT_THAT(game.Output(), HasSubstr(R"("level":2,"playing":false)")) << within;
        EXPECT_THAT(game.Output(), HasSubstr(R"("errors":0)")) << within;

        const std::string past = fmt::format(fmt::runtime(changes), outside);
        Process refused = Launch(Database(past), "get Levels\n");

        EXPECT_EQ(refused.Finish(), 1) << past;
        EXPECT_THAT(refused.Errors(), HasSubstr(message)) << past;
        EXPECT_EQ(refused.Output(), "") << past;
    }
}

// An amount at the largest count that the save keeps plays, and the sums that it feeds stop there: the gems of a
// three-star win and the coins of burgers whose patty costs that much. Upgrades whose prices lie far below 0 are free,
// and fill no wallet.
TEST_F(LaunchCheck, AnAmountAtTheLargestCountPlaysAndTheWalletStopsThere) {
    const struct {
        std::string changes;
        int level;
        int walletsFull;  // of the coins and the gems
    } cases[] = {
        {"update Gameplay1 set Gems = 999999999 where LEVELS = 2", 2, 1},
        {"update Upgrade_Burger set Value = 999999999 where IdProduct = 6", 2, 1},
        {"update Upgrade_Burger set Coins = -2147483648, Gems = -2147483648", 7, 0},
    };
    for (const auto& [changes, level, walletsFull] : cases) {
        fs::remove_all(save);
        Process game = Launch(Database(changes), fmt::format("await title/play\ncampaign {} expert\nstate\nget "
                                                             "PlayerCoins\nget PlayerGems1\n",
                                                             level));

        EXPECT_EQ(game.Finish(), 0) << changes << game.Errors();
        EXPECT_THAT(game.Output(), HasSubstr(fmt::format(R"("level":{},"attempts":1)", level))) << changes;
        EXPECT_THAT(game.Output(), HasSubstr(R"("errors":0)")) << changes;
        EXPECT_EQ(Count(game.Output(), R"({"ok":true,"value":999999999})"), walletsFull) << changes << game.Output();
    }
}

}  // namespace
