// The launch check, tried as a designer and a tester would: each database is the tests' own with a value or two
// changed, and level 2 is the level played.
#include <fmt/core.h>

#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "support/process.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using support::Process;
using testing::HasSubstr;

// Level 2 is a time level of 30 s in the tests' database; this makes it a level of three customers.
const std::string kCustomerLevel = "update Gameplay1 set Type = 1, Budget = 3 where LEVELS = 2; ";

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
    } cases[] = {
        {kCustomerLevel + "update Gameplay1 set Star1 = 0 where LEVELS = 2", R"("level":2,"attempts":1)", 1},
        {kCustomerLevel + "update Gameplay1 set Star1 = 100, Star2 = 100, Star3 = 150 where LEVELS = 2", "lost level 2",
         1},
        {kCustomerLevel + "update Gameplay1 set Budget = 1 where LEVELS = 2", R"("level":2,"attempts":1,"stars":1)", 1},
        {kCustomerLevel + "update Gameplay1 set Budget = 2 where LEVELS = 2", R"("level":2,"attempts":1,"stars":2)", 1},
        {kCustomerLevel + "update TimeInitCus set Below = 90 where LEVELS = 2", R"("level":2,"attempts":1)", 1},
        {kCustomerLevel + "update TimeInitCus set Below = Shortest where LEVELS = 2", R"("level":2,"attempts":1)", 0},
        {kCustomerLevel + "update Gameplay1 set Patience = 0.001, Star1 = 0 where LEVELS = 2",
         R"("level":2,"attempts":1)", 1},
        {"update Gameplay1 set Budget = 3 where LEVELS = 2", "lost level 2", 1},
        {"update Gameplay1 set Gems = -10 where LEVELS = 2", R"("level":2,"attempts":1,"stars":3)", 1},
        {"update CustomerAds set WinsPerOffer = 0; update SpineWhell set SmallGems = 0, BigGems = 0, Coins = 0, "
         "NoBurn = 0, DoublePrice = 0, FastCook = 0, Speed = 0, HeartMinutes = 0; update Achivement set Goal1 = 0; "
         "update DailyBonus set Coins1 = -5000; update Shop set Pack1 = -1000 where ID = 1",
         R"("level":2,"attempts":1,"stars":3)", 0},
        {"delete from SpineWhell where ID = 1; delete from Achivement where TypeAchievement = 3; "
         "delete from RewardRest where RestID = 2",
         R"("level":2,"attempts":1,"stars":3)", 1},
        {"delete from TimeInitCus where LEVELS = 2; delete from SpeedChar; delete from RewardRest",
         R"("level":2,"attempts":1,"stars":3)", 2},
        {"update PriceBoostShop set FastCook = 0 where Level = 2", R"("level":2,"attempts":1,"stars":3)", 1},
        {"delete from PriceBoostShop where Level = 1", R"("level":2,"attempts":1,"stars":3)", 1},
    };
    for (const auto& [changes, outcome, rulesBroken] : cases) {
        fs::remove_all(save);
        Process game = Launch(Database(changes), "await title/play\ncampaign 2 expert\nstate\n");

        EXPECT_EQ(game.Finish(), 0) << changes << game.Errors();
        EXPECT_THAT(game.Output(), HasSubstr(outcome)) << changes;
        EXPECT_THAT(game.Output(), HasSubstr(R"("errors":0)")) << changes;
        EXPECT_EQ(Count(game.Errors(), "breaks a rule of our own content"), rulesBroken) << changes << game.Errors();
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
         "table Gameplay1, row LEVELS 2, column 5 (Patience): customers with less than 0.1 s of patience"},
        {"update Gameplay1 set Budget = 0 where LEVELS = 2",
         "table Gameplay1, row LEVELS 2, column 1 (Budget): a time level without a second never ends"},
        {"update Gameplay1 set Type = 99 where LEVELS = 2",
         "table Gameplay1, row LEVELS 2, column 7 (Type): a level of a type"},
        {"update TimeInitCus set Below = 100000 where LEVELS = 9",
         "table TimeInitCus, row LEVELS 9, column 3 (Below): the next customer may take more than 600 s"},
        {"update Cus_Order1 set Dish1 = 10 where ID_Level = 2 and ID_Cus = 1",
         "table Cus_Order1, row ID_Level 2, ID_Cus 1, column 2 (Dish1): the restaurant makes no such dish by this"},
        {"update Upgrade_Burger set Value = 0 where IdProduct = 2",
         "table Upgrade_Burger, row IdProduct 2, Rank 1, column 2 (Value): a station that cooks in no time holds up"},
        {"update Upgrade_Burger set Value = -5 where IdProduct = 6",
         "table Upgrade_Burger, row IdProduct 6, Rank 1, column 2 (Value): a price below 0 would be written into the "
         "save"},
        {"update Upgrade_Burger set BurnSeconds = 0 where IdProduct = 2",
         "table Upgrade_Burger, row IdProduct 2, Rank 1, column 8 (BurnSeconds): a pan"},
        {"update SpineWhell set Coins = -200 where ID = 1",
         "table SpineWhell, row ID 1, column 3 (Coins): a reward below 0 would leave a negative wallet"},
        {"update CustomerAds set Gems = -5 where ID = 1", "table CustomerAds, row ID 1, column 2 (Gems): a reward"},
        {"update UpgradeReward set Chest2 = -50", "table UpgradeReward, row ID 1, column 2 (Chest2): a reward"},
        {"update RewardRest set Coins = -1 where RestID = 1", "table RewardRest, row RestID 1, column 2 (Coins)"},
        {"update Achivement set Gems3 = -5 where TypeAchievement = 4",
         "table Achivement, row TypeAchievement 4, column 8 (Gems3)"},
        {"update CupcakeUp set Level1 = -3 where ID = 1", "table CupcakeUp, row ID 1, column 1 (Level1)"},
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

}  // namespace
