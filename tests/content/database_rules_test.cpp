// The rules of docs/content.md. The game hard-wires levels and columns, and content that ignores them strands the
// player, so each failure names the row to mend.
#include <SQLiteCpp/SQLiteCpp.h>
#include <fmt/core.h>

#include <cstdlib>
#include <span>

#include "core/database_check.h"
#include "support/harness.h"

namespace {

// What the kitchens and tutorials take for granted, over the game's own views of the launch check.
constexpr const char* kViews = R"(
create temp view Outfits as select * from Upgrade_Burger where IdProduct between 14 and 18;
create temp view Boosters as select * from PriceBoostShop where Level = 2;
create temp view Lesson(level, customer, dish1, dish2) as
    values (1, 1, 1, 2), (1, 2, 1, 2), (3, 1, 6, 0), (3, 2, 1, 0), (7, 1, 10, 0), (9, 1, 11, 0), (12, 1, 7, 0),
           (18, 1, 3, 0), (21, 1, 9, 0), (25, 1, 5, 0), (31, 1, 2, 0), (33, 1, 6, 0), (35, 1, 3, 0), (37, 1, 10, 0),
           (39, 1, 9, 0), (41, 1, 4, 0), (43, 1, 7, 0);
create temp view Tutorial(level) as select level from Lesson union values (4), (5), (6), (16);
create temp view ForCoins(type) as values (1), (2), (5), (6), (7), (8), (9), (11);
-- The work that a level's customers bring each second. A dish from a pan counts twice.
create temp view Pans(r, first, last) as values (1, 1, 1), (1, 3, 7), (2, 2, 8), (3, 2, 7), (4, 2, 15);
create temp view Pressure as
    select LEVELS, 2.0 * (count(*) + count(first)) / count(distinct ID_Cus) / (Shortest + max(Shortest, Below - 1)) work
    from Wanted join TimeInitCus on LEVELS = ID_Level left join Pans on Pans.r = Wanted.r and dish between first and last
    group by LEVELS;
)";

struct Rule {
    const char* says;
    const char* offenders;  // a query for the rows that break it
};

constexpr Rule kLevelRules[] = {
    {"Every level has its row, in its restaurant's table",
     "select n level from Number, Restaurant where n between first and last "
     "and (r, n) not in (select r, LEVELS from Levels)"},
    {"Star thresholds rise from above 0",
     "select * from Levels where not (0 < Star1 and Star1 < Star2 and Star2 < Star3)"},
    {"Patience is above 0, the combo window from 1, the type 1 to 18",
     "select * from Levels where Patience <= 0 or ComboSeconds < 1 or Type not between 1 and 18"},
    {"A budget is 3 to 29 customers, or 30 seconds and more",
     "select * from Levels where iif(Type in Timed, Budget < 30, Budget not between 3 and 29)"},
    {"A recommended booster is already unlocked",
     "select Levels.* from Levels, Boosters "
     "where LEVELS < case Booster when 0 then 0 when 1 then NoBurn when 2 then Timer when 3 then DoublePrice else 999 "
     "end"},
    {"Every level has a customer interval of at least 1 s, below a minute",
     "select n level from Number where n not in (select LEVELS from TimeInitCus where Shortest between 1 and Below "
     "and Below <= 60)"},
    {"A tutorial level has no condition",
     "select * from Levels where LEVELS in Tutorial and Type not in (1, 2, 3, 4, 10, 18)"},
    {"All 18 types occur up to level 70",
     "select n type from Number where n <= 18 and n not in (select Type from Levels where LEVELS <= 70)"},
    {"Dishes unlock at the levels that teach them",
     "select * from FOOD where IDRestaurant = 1 and (From1, From2, From3, From4, From5, From6, From8, From9) != (1, "
     "18, 25, 3, 12, 21, 7, 9) "
     "or IDRestaurant = 2 and (From1, From2, From3, From4, From5, From6, From7) != (31, 35, 41, 33, 43, 39, 37)"},
};

constexpr Rule kOrderRules[] = {
    {"A level has at least two orders, numbered from 1 without gaps",
     "select LEVELS from Levels where (r, LEVELS) not in (select r, ID_Level from Orders group by 1, 2 "
     "having count(*) >= 2 and min(ID_Cus) = 1 and max(ID_Cus) = count(*))"},
    {"The first dish is never empty", "select * from Orders where Dish1 = 0"},
    {"Only what the kitchen can make at that level is ordered",
     "select * from Wanted left join Menu using (r, dish) where opens is null or ID_Level < opens"},
    {"shrimp_either is never the last dish", "select * from Cus_Order2 where Extra2 = 8"},
    {"A tutorial's customers order what it teaches",
     "select * from Lesson where (level, customer, dish1, dish2) not in (select ID_Level, ID_Cus, Dish1, Dish2 from "
     "Orders)"},
    {"A tutorial's customers have no extra order",
     "select * from Orders where ID_Level in Tutorial and ID_Cus <= 2 and Extra1 + Extra2 > 0"},
};

constexpr Rule kUpgradeRules[] = {
    {"Every item has three ranks, and every other product its first",
     "select r, id.n product, rank.n rank from Restaurant, Number id, Number rank "
     "where id.n <= products and rank.n <= iif(id.n <= items or (r, id.n) = (4, 14), 3, 1) "
     "and not (r = 1 and id.n between 14 and 18) and (r, id.n, rank.n) not in (select r, IdProduct, Rank from "
     "Upgrades)"},
    {"Times and prices are at least 1",
     "select * from Upgrades where Value < 1 or Rank > 1 and IdProduct <= 12 and Coins < 1"},
    {"An item has one name, of its own",
     "select a.* from Upgrades a join Upgrades b using (r) where (a.IdProduct = b.IdProduct) != (a.Name = b.Name)"},
    {"All ranks of an item open at one level, or buying one locks it again",
     "select r, IdProduct from Upgrades group by 1, 2 having count(distinct FromLevel) > 1"},
    {"A pan's burn time is above 0 and differs by rank",
     "select r, IdProduct from Upgrades where IdProduct in (2, 3) group by 1, 2 "
     "having min(BurnSeconds) < 1 or count(distinct BurnSeconds) < 3"},
    {"The first coffee is no slower than the first patty",
     "select * from Upgrade_Burger where (IdProduct, Rank) = (1, 1) "
     "and Value > (select Value from Upgrade_Burger where (IdProduct, Rank) = (2, 1))"},
    // A new player has 50 coins, and a like or a dish earns at least the price of a coffee.
    {"The upgrade recommended at level 5 costs no gems, and no more than four one-star wins pay",
     "select * from (select *, min(Recommend) from Upgrade_Burger where Rank = 2 and FromLevel <= 5 and Recommend "
     "between 1 and 39) "
     "where Name is null or Gems > 0 or Coins > (select 50 + sum(Star1 * iif(Type in ForCoins, 1, "
     "(select Value from Upgrade_Burger where (IdProduct, Rank) = (12, 1)))) from Gameplay1 where LEVELS <= 4)"},
    {"Every outfit opens by level 70",
     "select n outfit from Number where n between 14 and 18 and n not in (select IdProduct from Outfits where "
     "FromLevel <= 70)"},
    {"Speed outfits stay below the speed booster, and the tip outfit is exactly 100",
     "select Outfits.* from Outfits, Boosters where IdProduct in (15, 16) and Value >= Speed or IdProduct = 18 and "
     "Value != 100"},
};

constexpr Rule kEconomyRules[] = {
    {"The rows that the game reads exist",
     "select * from (values ('SpeedChar', (select count(*) from SpeedChar where Id = 1), 1), "
     "('RewardWatchVideo', (select count(*) from RewardWatchVideo where ID = 1), 1), "
     "('FOOD', (select count(*) from FOOD), 4), ('Shop', (select count(*) from Shop), 7), "
     "('PriceBoostShop', (select count(*) from PriceBoostShop), 2), ('SpineWhell', (select count(*) from SpineWhell), "
     "2), "
     "('CustomerAds', (select count(*) from CustomerAds), 2), ('CupcakeUp', (select count(*) from CupcakeUp), 2), "
     "('Achivement', (select count(*) from Achivement), 14), ('RewardRest', (select count(*) from RewardRest), 4), "
     "('DailyBonus', (select count(*) from DailyBonus), 1), ('RateAds', (select count(*) from RateAds), 1), "
     "('UpgradeReward', (select count(*) from UpgradeReward), 1)) "
     "where column2 != column3"},
    {"The boosters unlock at three different levels, none of them 5",
     "select * from Boosters where NoBurn in (5, Timer, DoublePrice) or Timer in (5, DoublePrice) or DoublePrice = 5"},
    {"The speed and fast-cook boosters are faster than going without",
     "select * from Boosters where Speed >= 100 or FastCook <= 0 "
     "or FastCook >= (select min(Value) from Upgrades where IdProduct <= 4)"},
    {"Every booster costs 1 gem at least",
     "select * from PriceBoostShop where Level = 1 and min(NoBurn, Timer, DoublePrice, MoreCustomers, MoreSeconds, "
     "SecondChance, Speed, Patience, FastCook) < 1"},
    {"Customers take some time to walk", "select * from SpeedChar where Id = 1 and CustomerSeconds <= 0"},
    {"No reward and no gem price is below 0",
     "select 'Levels' t, LEVELS k from Levels where Gems < 0 union all select 'Upgrades', IdProduct from Upgrades "
     "where "
     "Gems < 0 union all select 'Wheel', ID from Wheel where ID = 1 and min(SmallGems, BigGems, Coins, NoBurn, "
     "DoublePrice, FastCook, Speed, HeartMinutes) < 0 union all select 'Gift', ID from Gift where ID = 1 and "
     "min(Coins, Gems, Hearts, NoBurn, Timer, DoublePrice, Speed, Patience, FastCook, MoreSeconds, MoreCustomers) < 0 "
     "union all select 'Chests', ID from Chests where min(Chest1, Chest2, Chest3) < 0 union all select "
     "'RestaurantRewards', RestID from RestaurantRewards where min(Gems, Coins) < 0 union all select 'Achievements', "
     "TypeAchievement from Achievements where min(Gems1, Gems2, Gems3) < 0 union all select 'Cupcakes', ID from "
     "Cupcakes where min(Level1, Level2, Level3, Level4, Level5, Level6) < 0 union all select 'DailyBonus', ID from "
     "DailyBonus where min(Coins1, Gems1, Coins2, Gems2, Coins3, Gems3, Coins4, Gems4, Coins5, Gems5, Coins6, Gems6, "
     "Coins7, Gems7) < 0 union all select 'Shop', ID from Shop where min(Pack1, Pack2, Pack3, Pack4, Pack5, Pack6, "
     "Combo1, Combo2, Combo3, Combo4, StarterCoins, StarterGems, OfferCoins, OfferGems) < 0"},
    {"The pre-level boosters cost 5 gems",
     "select * from PriceBoostShop where Level = 1 and (NoBurn, Timer, DoublePrice) != (5, 5, 5)"},
    {"The wheel's hearts last 30 minutes", "select * from SpineWhell where ID = 1 and HeartMinutes != 30"},
    {"The wheel's chances add up to 100 at most, not all on locked boosters",
     "select * from SpineWhell where ID = 2 and (NoBurn + DoublePrice >= 100 or "
     "SmallGems + BigGems + Coins + NoBurn + DoublePrice + FastCook + Speed + HeartMinutes > 100)"},
    {"The gift's chances add up to less than 99",
     "select * from CustomerAds where ID = 2 and Coins + Gems + NoBurn + Timer + DoublePrice + Speed + Patience "
     "+ FastCook + MoreSeconds + MoreCustomers >= 99"},
    {"The gift does not come with the cupcake truck, after 15 wins",
     "select * from CustomerAds where ID = 1 and 15 % WinsPerOffer = 0"},
    {"A daily bonus is coins or gems",
     "select * from DailyBonus where Coins1 and Gems1 or Coins2 and Gems2 or Coins3 and Gems3 or Coins4 and Gems4 "
     "or Coins5 and Gems5 or Coins6 and Gems6 or Coins7 and Gems7"},
    {"Cupcake deliveries rise, to 25 at most",
     "select * from CupcakeUp where ID = 1 and not (0 < Level1 and Level1 < Level2 and Level2 < Level3 "
     "and Level3 < Level4 and Level4 < Level5 and Level5 <= 25)"},
    {"An achievement's goals rise from 1",
     "select * from Achivement where not (0 < Goal1 and Goal1 < Goal2 and Goal2 < Goal3)"},
    {"The first combo holds one of each booster", "select * from Shop where ID = 7 and Pack1 != 1"},
};

// For the game that players get; the tests' own levels are short and alike on purpose.
constexpr Rule kPacingRules[] = {
    {"No type runs three levels in a row after level 6",
     "select a.LEVELS from Levels a, Levels b, Levels c where a.LEVELS > 6 "
     "and (b.LEVELS, b.Type) = (a.LEVELS + 1, a.Type) and (c.LEVELS, c.Type) = (a.LEVELS + 2, a.Type)"},
    {"A hard level, which pays more than one gem, is followed by an ordinary one that brings less work",
     "select a.LEVELS, hard.work, after.work from Levels a join Pressure hard using (LEVELS), Levels b, Pressure after "
     "where a.Gems > 1 and b.LEVELS = a.LEVELS + 1 and after.LEVELS = b.LEVELS "
     "and (b.Gems > 1 or after.work >= hard.work)"},
    {"A time level lasts one to three minutes",
     "select * from Levels where Type in Timed and Budget not between 60 and 180"},
    {"A customer level has an order for each customer",
     "select * from Levels where Type not in Timed and Budget > (select count(*) from Orders where ID_Level = LEVELS)"},
    {"A customer level asks for no more dishes or likes than its orders hold",
     "select * from Levels where Star3 > (select sum(iif(Type in (3, 13, 15), 1 + (Extra1 + Extra2 > 0), "
     "1 + (Dish2 > 0) + (Extra1 > 0) + (Extra2 > 0))) from Orders where ID_Level = LEVELS and ID_Cus <= Budget) "
     "and Type not in Timed and Type not in ForCoins"},
};

class Content {
public:
    explicit Content(const std::string& file) : database_(file) {
        database_.exec(dunelark::DatabaseCheck::Views(dunelark::Database(file)) + kViews);
    }

    void Expect(std::span<const Rule> rules) {
        for (const Rule& rule : rules) {
            SQLite::Statement offenders(database_, rule.offenders);
            while (offenders.executeStep()) ADD_FAILURE() << rule.says << ". Broken by:" << Describe(offenders);
        }
    }
    void ExpectPlayable() {
        Expect(kLevelRules);
        Expect(kOrderRules);
        Expect(kUpgradeRules);
        Expect(kEconomyRules);
    }

private:
    static std::string Describe(const SQLite::Statement& row) {
        std::string text;
        for (int i = 0; i < row.getColumnCount(); ++i) {
            text += std::string(" ") + row.getColumnName(i) + "=" + row.getColumn(i).getString();
        }
        return text;
    }

    SQLite::Database database_;
};

TEST(DatabaseRules, TheShippedContentKeepsThem) {
    Content content(support::ShippedDatabase());
    content.ExpectPlayable();
    content.Expect(kPacingRules);
}

TEST(DatabaseRules, TheFixtureKeepsThem) {
    Content(support::FixtureDatabase()).ExpectPlayable();
}

TEST(DatabaseBuilder, NamesTheLineOfAMistakeAndWritesNothing) {
    const struct {
        const char *table, *text, *message;
    } mistakes[] = {
        {"Cus_Order1", "ID_Level,ID_Cus,Dish1\n1,1,burger\n1,2,beer\n", "Cus_Order1.csv:3: no dish is called beer"},
        {"RewardRest", "RestID,Gems,Coins\n1,ten,5\n", "RewardRest.csv:2: cannot store TEXT"},
        {"RewardRest", "RestID,Gems,Coins\n1,1,5\n1,2,5\n", "RewardRest.csv:3: UNIQUE"},
        {"RewardRest", "RestID,Gold\n1,1\n", "RewardRest has no column Gold"},
    };
    for (const auto& mistake : mistakes) {
        const support::TempFolder folder;
        support::WriteFile(folder / (std::string(mistake.table) + ".csv"), mistake.text);
        const std::string command =
            fmt::format("python3 '{}/tools/database/build_database.py' '{}' '{}' 2>'{}'",
                        support::SourceFolder().string(), folder.Path().string(), folder / "out.db", folder / "log");

        EXPECT_NE(std::system(command.c_str()), 0);
        EXPECT_THAT(support::ReadFile(folder / "log"), testing::HasSubstr(mistake.message));
        EXPECT_FALSE(std::filesystem::exists(folder / "out.db"));
    }
}

}  // namespace
