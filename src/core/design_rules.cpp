#include "core/design_rules.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <string_view>
#include <utility>

#include "core/common.h"
#include "core/database_reads.h"
#include "core/game_test_constan.h"
#include "core/game_test_setting.h"
#include "core/lessons.h"
#include "core/level_types.h"
#include "core/play_rules.h"
#include "core/products.h"
#include "kitchen/kitchen_rules.h"

namespace dunelark::DatabaseCheck {
namespace {

constexpr int kFewestCustomers = 3, kMostCustomers = 29, kShortestTimeLevel = 30, kLongestTimeLevel = 180;
constexpr int kLongestWait = 60;
// The players' last level.
constexpr int kLastLevel = GameTestConstan::level_Rest2;
// A customer orders four dishes at the most, and at the dearest prices of any kitchen, doubled, with every tip, pays
// well below 2000 coins for them. On a time level they come one a second at the most.
constexpr int kMostDishesAndLikes = 4, kMostCoins = 2000;
// The campaign that players get keeps each time level to one to three minutes.
constexpr int kShortestCampaignTimeLevel = 60;
// The gems of each of the boosters that the pre-level screen offers.
constexpr int kPreLevelBoosterGems = 5;

constexpr const char* kDesignViews = R"(
create temp view Boosters as select * from BoosterRows where Level = 2;
)";

// A dish from a pan counts twice in the work of a level.
constexpr const char* kPressureView = R"(
create temp view Pressure as
    select LEVELS, 2.0 * (count(*) + count(Pans.dish)) / count(distinct ID_Cus) / (Shortest + max(Shortest, Below - 1))
        work
    from Wanted join Intervals on LEVELS = ID_Level left join Pans on (Pans.r, Pans.dish) = (Wanted.r, Wanted.dish)
    group by LEVELS;
)";

// The entries of the order tables that each kitchen makes with a pan's food.
std::string PansView() {
    std::string rows;
    for (const KitchenRead& kitchen : Kitchens()) {
        for (const int dish : KitchenOfRestaurant(kitchen.restaurant).StoredDishesFromPans()) {
            rows += fmt::format("{}({}, {})", rows.empty() ? "" : ", ", kitchen.restaurant, dish);
        }
    }
    return fmt::format("create temp view Pans(r, dish) as values {};\n", rows);
}

// The first of `columns` that does not rise from above 0, to `top` if there is one.
Rule RisingRule(std::string says, std::string_view view, std::string_view where,
                const std::vector<std::string_view>& columns, std::string_view top = {}) {
    std::vector<Place> places;
    std::string_view last = "0";
    for (const std::string_view column : columns) {
        places.push_back({std::string(column), fmt::format("not ({} > {})", column, last)});
        last = column;
    }
    if (!top.empty()) places.push_back({std::string(last), fmt::format("not ({} <= {})", last, top)});
    return FirstPlaceRule(std::move(says), view, where, places);
}

// Where a lesson would wait for good on its food opening later, play's rule refuses first.
Rule TaughtRule() {
    std::vector<Place> places;
    for (const LessonFood& food : kLessonFoods) {
        places.push_back({std::string(food.column),
                          fmt::format("IDRestaurant = {} and {} != {}", food.restaurant, food.column, food.level)});
    }
    return FirstPlaceRule("a dish unlocks at the level whose lesson teaches it", "Unlocks", "1", places);
}

// The row reads each day's coins, then its gems.
Rule DailyBonusRule() {
    const std::vector<std::string_view> days = NamesOf("DailyBonus", 1);
    std::vector<Place> places;
    for (std::size_t day = 0; day + 1 < days.size(); day += 2) {
        places.push_back({std::string(days[day + 1]), fmt::format("{} != 0 and {} != 0", days[day], days[day + 1])});
    }
    return FirstPlaceRule("a daily bonus is coins or gems", "Days", "1", places);
}

// The columns that row `key` of the table reads as whole numbers.
std::vector<std::string_view> WholeNumbersOf(std::string_view table, int key) {
    std::vector<std::string_view> names;
    for (const ColumnRead* column : TableReadOf(table).ColumnsOf(key)) {
        if (column->kind == ColumnRead::Kind::Number) names.push_back(column->name);
    }
    return names;
}

// The boosters' prices, on the first row of their table.
std::vector<std::string_view> BoosterPrices() {
    return NamesOf("PriceBoostShop", 1);
}

// The sum of `columns`, for a query.
std::string Sum(const std::vector<std::string_view>& columns) {
    return fmt::format("{}", fmt::join(columns, " + "));
}

// The types of level that lose at no mistake.
std::vector<int> TypesWithoutCondition() {
    std::vector<int> types;
    for (int type = 1; const LevelType& kind : kLevelTypes) {
        if (kind.condition == LEVEL_TYPE::NONE) types.push_back(type);
        ++type;
    }
    return types;
}

std::vector<Rule> LevelRules() {
    return {
        ValueRule(fmt::format("a budget is {} to {} customers, or {} to {} seconds", kFewestCustomers, kMostCustomers,
                              kShortestTimeLevel, kLongestTimeLevel),
                  "Levels", "Budget",
                  fmt::format("iif(Type in Timed, Budget not between {} and {}, Budget not between {} and {})",
                              kShortestTimeLevel, kLongestTimeLevel, kFewestCustomers, kMostCustomers)),
        RisingRule("the star thresholds rise from above 0", "Levels", "1", {"Star1", "Star2", "Star3"}),
        ValueRule(fmt::format("the third star can be reached: it asks for {} dishes or likes, or {} coins, at the most "
                              "for each customer or second of the budget",
                              kMostDishesAndLikes, kMostCoins),
                  "Levels", "Star3",
                  fmt::format("Star3 > Budget * iif(Type in ForCoins, {}, {})", kMostCoins, kMostDishesAndLikes)),
        // Play refuses no level that a chef standing at the bar with the dish in hand can win, but no one else serves
        // a customer who leaves before the chef can cross the kitchen to her.
        ValueRule(
            fmt::format("a customer's patience lasts the chef's walk to the bar, {} s, at least", kChefWalkSeconds),
            "Levels", "Patience", fmt::format("Patience < {}", kChefWalkSeconds)),
        ValueRule("the combo window is 1 s at least", "Levels", "ComboSeconds", "ComboSeconds < 1"),
        ValueRule("the gems for three stars are not below 0", "Levels", "Gems", "Gems < 0"),
        // The boosters' row is read once, not once for each level.
        {"a recommended booster is already unlocked",
         "select Levels.t, Levels.k, 'Booster', Booster, iif(Booster between 1 and 3, b.t, null), b.k, case Booster "
         "when 1 then 'NoBurn' when 2 then 'Timer' else 'DoublePrice' end, case Booster when 1 then NoBurn when 2 then "
         "Timer else DoublePrice end from Levels, (select t, k, NoBurn, Timer, DoublePrice from Boosters limit 1) b "
         "where LEVELS < case Booster when 0 then 0 when 1 then NoBurn when 2 then Timer when 3 then DoublePrice else "
         "999 end"},
        ValueRule("a lesson's level has a type without a condition", "Levels", "Type",
                  fmt::format("LEVELS in Tutorial and Type not in ({})", fmt::join(TypesWithoutCondition(), ", "))),
        {fmt::format("each of the {} types occurs up to level {}", kLevelTypes.size(), kLastLevel),
         fmt::format("select 'Gameplay1 and Gameplay2', 'none of LEVELS 1 to {1} is of Type ' || n, '', '' from Number "
                     "where n <= {0} and n not in (select Type from Levels where LEVELS <= {1})",
                     kLevelTypes.size(), kLastLevel)},
        ValueRule("the shortest wait between customers is 1 s at least", "Intervals", "Shortest", "Shortest < 1"),
        ValueRule(fmt::format("the wait between customers ends after it begins, within {} s", kLongestWait),
                  "Intervals", "Below", fmt::format("Below < Shortest or Below > {}", kLongestWait)),
        {"the level has no wait between customers",
         "select 'TimeInitCus', 'LEVELS ' || n, '', '' from Number where n <= (select max(reached) from Restaurant) "
         "and n not in (select LEVELS from Intervals)"},
        TaughtRule(),
    };
}

std::vector<Rule> OrderRules() {
    return {
        {"each order of a level has a number of its own",
         "select t, k, '', '' from Orders group by r, ID_Level, ID_Cus having count(*) > 1"},
        {"a lesson's first customers order what it teaches",
         "select o.t, o.k, iif(o.Dish1 != l.dish1, 'Dish1', 'Dish2'), iif(o.Dish1 != l.dish1, o.Dish1, o.Dish2) from "
         "Lesson l join Orders o on (o.ID_Level, o.ID_Cus) = (l.level, l.customer) where (o.Dish1, o.Dish2) != "
         "(l.dish1, l.dish2)"},
        {"a lesson's first two customers have no extra order",
         fmt::format("select t, k, iif(Extra1 != 0, 'Extra1', 'Extra2'), iif(Extra1 != 0, Extra1, Extra2) from Orders "
                     "where ID_Level in Tutorial and ID_Cus <= {} and (Extra1 != 0 or Extra2 != 0)",
                     kCustomersHeldByALesson)},
    };
}

std::vector<Rule> UpgradeRules() {
    return {
        ValueRule("prices are 1 at least", "Upgrades", "Value", "Value < 1"),
        ValueRule("an upgrade costs 1 coin at least", "Upgrades", "Coins",
                  "Rank > 1 and IdProduct <= 12 and Coins = 0"),
        // Each of these finds the items, or the names, that break it in one pass over the table, and then their
        // rows: pairing every row with every other would make a long upgrade table cost the launch minutes.
        {"an item has one name, of its own",
         "select t, k, 'Name', Name from Upgrades where (r, IdProduct) in (select r, IdProduct from Upgrades where "
         "Name is not null group by r, IdProduct having min(Name) != max(Name)) and Name is not null or (r, Name) in "
         "(select r, Name from Upgrades where IdProduct is not null group by r, Name having min(IdProduct) != "
         "max(IdProduct)) and IdProduct is not null"},
        {"all ranks of an item open at one level, or buying one locks it again",
         "select t, k, 'FromLevel', FromLevel from Upgrades join (select r, IdProduct, min(FromLevel) first, "
         "max(FromLevel) last from Upgrades where Rank = 1 group by r, IdProduct) using (r, IdProduct) where FromLevel "
         "!= first or FromLevel != last"},
        {"a pan's burn time differs by rank",
         fmt::format("select t, k, 'BurnSeconds', BurnSeconds from Upgrades join (select r, IdProduct, BurnSeconds, "
                     "min(Rank) lowest from Upgrades where {} group by r, IdProduct, BurnSeconds) using (r, "
                     "IdProduct, BurnSeconds) where Rank > lowest",
                     UpgradesReading(KitchenValue::Kind::BurnTime))},
        {"the first coffee is no slower than the first patty",
         fmt::format("select coffee.t, coffee.k, 'Value', coffee.Value, patty.t, patty.k, 'Value', patty.Value from "
                     "Upgrades coffee join Upgrades patty on (patty.r, patty.IdProduct, patty.Rank) = ({2}, {1}, 1) "
                     "where (coffee.r, coffee.IdProduct, coffee.Rank) = ({2}, {0}, 1) and coffee.Value > patty.Value",
                     BurgerProduct::kCoffeeMachine, BurgerProduct::kBurgerPan, kBurgerRestaurant)},
        // A new player has 50 coins, and a like or a dish earns at least the price of a coffee.
        {"the upgrade recommended first by level 5 costs no gems, and no more than four one-star wins pay",
         fmt::format(
             "select coalesce(t, 'Upgrade_Burger'), coalesce(k, 'Rank 2'), iif(Name is null, '', iif(Gems > 0, "
             "'Gems', 'Coins')), iif(Gems > 0, Gems, Coins) from (select *, min(Recommend) from Upgrades where r = {1} "
             "and Rank = 2 and FromLevel <= 5 and Recommend between 1 and 39) where Name is null or Gems > 0 or Coins "
             "> (select 50 + total(Star1 * iif(Type in ForCoins, 1, (select Value from Upgrades where (r, IdProduct, "
             "Rank) = ({1}, {0}, 1)))) from Levels where r = {1} and LEVELS <= 4)",
             BurgerProduct::kCoffee, kBurgerRestaurant)},
        {fmt::format("every outfit opens by level {}", kLastLevel),
         fmt::format("select coalesce(o.t, 'Upgrade_Burger'), coalesce(o.k, 'IdProduct ' || n), iif(o.t is null, '', "
                     "'FromLevel'), o.FromLevel from Number left join AllUpgrades o on (o.r, o.IdProduct) = ({2}, n) "
                     "where n between {0} and {1} and (o.FromLevel is null or o.FromLevel > {3})",
                     BurgerProduct::kFirstOutfit, BurgerProduct::kLastOutfit, kBurgerRestaurant, kLastLevel)},
        {"speed outfits stay below the speed booster, and the tip outfit is exactly 100",
         fmt::format("select o.t, o.k, 'Value', Value, iif(IdProduct = {3}, null, b.t), b.k, 'Speed', Speed from "
                     "AllUpgrades o, (select t, k, Speed from Boosters order by Speed limit 1) b where r = {0} and "
                     "(IdProduct in ({1}, {2}) and Value >= Speed or IdProduct = {3} and Value != 100)",
                     kBurgerRestaurant, BurgerProduct::kSpeedOutfit, BurgerProduct::kFasterOutfit,
                     BurgerProduct::kTipOutfit)},
    };
}

std::vector<Rule> BoosterRules() {
    return {
        // That level brings in the patience booster with a lesson of its own.
        {fmt::format("the boosters unlock at three different levels, none of them {}", kPatienceBoosterLevel),
         fmt::format("select t, k, iif(NoBurn in ({0}, Timer, DoublePrice), 'NoBurn', iif(Timer in ({0}, DoublePrice), "
                     "'Timer', 'DoublePrice')), iif(NoBurn in ({0}, Timer, DoublePrice), NoBurn, iif(Timer in ({0}, "
                     "DoublePrice), Timer, DoublePrice)) from Boosters where NoBurn in ({0}, Timer, DoublePrice) or "
                     "Timer in ({0}, DoublePrice) or DoublePrice = {0}",
                     kPatienceBoosterLevel)},
        ValueRule("the speed booster is faster than going without", "Boosters", "Speed", "Speed >= 100"),
        {"the fast cook time is above 0 and below every station's cook time",
         fmt::format("select b.t, b.k, 'FastCook', FastCook, iif(FastCook > 0, station.t, null), station.k, 'Value', "
                     "station.Value from Boosters b left join (select t, k, Value from Upgrades where {} order by "
                     "Value limit 1) station where FastCook <= 0 or FastCook >= station.Value",
                     UpgradesReading(KitchenValue::Kind::CookTime))},
        ColumnsRule("a booster costs 1 gem at least", "BoosterRows", "Level = 1", BoosterPrices(),
                    "{0} >= 0 and {0} < 1"),
        // The pre-level boosters are those whose first level the second row holds.
        ColumnsRule(fmt::format("the three pre-level boosters cost {} gems", kPreLevelBoosterGems), "BoosterRows",
                    "Level = 1", WholeNumbersOf("PriceBoostShop", 2), fmt::format("{{}} != {}", kPreLevelBoosterGems)),
    };
}

// The prices that the player pays: the upgrades and outfits, the boosters, the wheel's spin and the cupcake truck's.
// Play charges nothing for one below 0, which no content of ours means, so one warning tells of them all.
Rule PriceRule() {
    const std::vector<Rule> prices = {
        ColumnsRule("", "AllUpgrades", "1", {"Coins", "Gems"}, "{} < 0"),
        ColumnsRule("", "BoosterRows", "Level = 1", BoosterPrices(), "{} < 0"),
        ValueRule("", "Wheel", "SpinCoins", "ID = 2 and SpinCoins < 0"),
        ColumnsRule("", "Cupcakes", "ID = 2", NamesOf("CupcakeUp", 2), "{} < 0"),
    };
    std::string query;
    for (const Rule& price : prices) query += (query.empty() ? "" : " union all ") + price.query;
    return {"no price is below 0", query};
}

// The chances that the gift draws from: those of its second row but the hearts', which it never draws.
std::vector<std::string_view> GiftChances() {
    std::vector<std::string_view> chances = NamesOf("CustomerAds", 2);
    std::erase(chances, "Hearts");
    return chances;
}

// The deliveries of the truck's levels: the row reads one past its top level, which the truck never reaches.
std::vector<std::string_view> CupcakeDeliveries() {
    std::vector<std::string_view> deliveries = NamesOf("CupcakeUp", 1);
    deliveries.pop_back();
    return deliveries;
}

// The rewards that play itself refuses below 0 are not among these.
std::vector<Rule> RewardRules() {
    const std::string negative = "no reward is below 0";
    return {
        ColumnsRule(negative, "Days", "1", NamesOf("DailyBonus", 1), "{} < 0"),
        ColumnsRule(negative, "Packs", "1", NamesOf("Shop", 1), "{} < 0"),
        ValueRule(negative, "Gift", "Hearts", "ID = 1 and Hearts < 0"),
        ValueRule("the wheel's hearts last 30 minutes", "Wheel", "HeartMinutes", "ID = 1 and HeartMinutes != 30"),
        // Row 2 holds the chance of each of row 1's prizes, under its name.
        {"the wheel's chances add up to 100 at most, not all on boosters that a new player lacks",
         fmt::format("select t, k, '', '' from Wheel where ID = 2 and (NoBurn + DoublePrice >= 100 or {} > 100)",
                     Sum(NamesOf("SpineWhell", 1)))},
        {"the gift's chances add up to less than 99",
         fmt::format("select t, k, '', '' from Gift where ID = 2 and {} >= 99", Sum(GiftChances()))},
        ValueRule("the gift comes after 1 win or more, and not with the cupcake truck, after 15 wins", "Gift",
                  "WinsPerOffer", "ID = 1 and (WinsPerOffer < 1 or 15 % WinsPerOffer = 0)"),
        DailyBonusRule(),
        RisingRule(fmt::format("cupcake deliveries rise, to {} at most", kCupcakeTruckHolds), "Cupcakes", "ID = 1",
                   CupcakeDeliveries(), std::to_string(kCupcakeTruckHolds)),
        RisingRule("an achievement's goals rise from 1", "Achievements", "1", {"Goal1", "Goal2", "Goal3"}),
        ValueRule("the first combo holds one of each booster", "Packs", "Pack1", "ID = 7 and Pack1 != 1"),
        PriceRule(),
    };
}

// Tables whose rows the game reads, and goes without: their values stay 0. The videos' row of chances is not
// among these.
struct WantedRows {
    std::string_view table;
    int count = 0;  // from 1; all the rows read, where 0
};
constexpr WantedRows kWantedRows[] = {
    {"SpeedChar"},  {"RewardWatchVideo", 1}, {"DailyBonus"}, {"RateAds"},       {"PriceBoostShop"}, {"Shop"},
    {"SpineWhell"}, {"CustomerAds"},         {"CupcakeUp"},  {"UpgradeReward"}, {"RewardRest"},     {"Achivement"},
};

Rule RowsRule() {
    std::string query;
    for (const auto& [table, count] : kWantedRows) {
        const TableRead& read = TableReadOf(table);
        const std::string_view key = read.keys.front();
        const std::string rows =
            count == 0 ? fmt::format("n in ({})", fmt::join(read.rows, ", ")) : fmt::format("n <= {}", count);
        query += fmt::format("{}select '{}', '{} ' || n, '', '' from Number where {} and n not in (select {} from {})",
                             query.empty() ? "" : " union all ", table, key, rows, key, read.view);
    }
    return {"the rows that the game reads exist", query};
}

}  // namespace

std::vector<Rule> DesignRules() {
    std::vector<Rule> rules;
    for (std::vector<Rule> group : {LevelRules(), OrderRules(), UpgradeRules(), BoosterRules(), RewardRules()}) {
        for (Rule& rule : group) rules.push_back(std::move(rule));
    }
    rules.push_back(RowsRule());
    return rules;
}

std::string DesignViews() {
    return kDesignViews;
}

std::vector<Rule> CampaignRules() {
    return {
        {"no type runs three levels in a row after level 6",
         "select c.t, c.k, 'Type', c.Type from Levels a join Levels b on (b.LEVELS, b.Type) = (a.LEVELS + 1, a.Type) "
         "join Levels c on (c.LEVELS, c.Type) = (a.LEVELS + 2, a.Type) where a.LEVELS > 6"},
        {"a hard level, which pays more than one gem, is followed by an ordinary one that brings less work",
         "select b.t, b.k, iif(b.Gems > 1, 'Gems', ''), iif(b.Gems > 1, b.Gems, after.work) from Levels a join "
         "Pressure "
         "hard using (LEVELS) join Levels b on b.LEVELS = a.LEVELS + 1 join Pressure after on after.LEVELS = b.LEVELS "
         "where a.Gems > 1 and (b.Gems > 1 or after.work >= hard.work)"},
        ValueRule(fmt::format("a time level lasts {} to {} seconds", kShortestCampaignTimeLevel, kLongestTimeLevel),
                  "Levels", "Budget",
                  fmt::format("Type in Timed and Budget not between {} and {}", kShortestCampaignTimeLevel,
                              kLongestTimeLevel)),
        ValueRule("a customer level has an order for each customer", "Levels", "Budget",
                  "Type not in Timed and Budget > (select count(*) from Orders where ID_Level = LEVELS)"),
        ValueRule("a customer level asks for no more dishes or likes than its orders hold", "Levels", "Star3",
                  "Type not in Timed and Type not in ForCoins and Star3 > (select sum(iif(Type in Likes, 1 + "
                  "(Extra1 + Extra2 > 0), 1 + (Dish2 > 0) + (Extra1 > 0) + (Extra2 > 0))) from Orders where ID_Level "
                  "= LEVELS and ID_Cus <= Budget)"),
    };
}

std::string CampaignViews() {
    return PansView() + kPressureView;
}

}  // namespace dunelark::DatabaseCheck
