#include "core/play_rules.h"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "core/common.h"
#include "core/connect_db.h"
#include "core/database_reads.h"
#include "core/dishes.h"
#include "core/game_test_constan.h"
#include "core/game_test_data.h"
#include "core/game_test_setting.h"
#include "core/kitchen_values.h"
#include "core/lessons.h"
#include "core/level_types.h"
#include "core/menu.h"
#include "core/products.h"
#include "engine/time/time.h"

namespace dunelark::DatabaseCheck {
namespace {

// The chef crosses the kitchen for each serve in a second, as fast as the speed booster takes her and, less the share
// of a second that a speed outfit saves, never faster than one step of the game's clock: on a time level customers are
// served one after another no faster. A patience outfit stretches a customer's patience by its share.
constexpr const char* kServeView = R"(
create temp view Serve(seconds, stretch) as
    select max({0}, {1} * min(1, coalesce((select Speed from BoosterRows where Level = 2), 0) / 100.0) - max(0, coalesce((select max(Value) from
               AllUpgrades where r = {2} and IdProduct in ({3}, {4})), 0)) / 100.0),
           1 + max(0, coalesce((select max(Value) from AllUpgrades where r = {2} and IdProduct = {5}), 0)) / 100.0;
)";
// The longest that a whole level lasts: its customers, each after the longest wait. Ours last about three minutes,
// the tests' longest cases half an hour.
constexpr int kLongestLevel = 3600;
// The cell of the longest wait between customers, its column and its value: the whole seconds below `Below`, or
// `Shortest` where it is no shorter.
constexpr const char* kLongestWaitCell =
    "Intervals.t, Intervals.k, iif(Shortest >= Below - 1, 'Shortest', 'Below'), iif(Shortest >= Below - 1, Shortest, "
    "Below)";

// The burger restaurant's upgrade table holds the chef's outfits among its products: a clause true where `product`
// is one of them.
std::string OutfitClause(std::string_view product) {
    return fmt::format("r = {} and {} between {} and {}", kBurgerRestaurant, product, BurgerProduct::kFirstOutfit,
                       BurgerProduct::kLastOutfit);
}

constexpr const char* kDerivedViews = R"(
create temp view Wanted as
    select r, t, k, ID_Level, ID_Cus, dish.value dish,
           case dish.key when 0 then 'Dish1' when 1 then 'Dish2' when 2 then 'Extra1' else 'Extra2' end c
    from Orders, json_each(json_array(Dish1, Dish2, Extra1, Extra2)) dish where dish.value != 0;
create temp view Timed(type) as select type from LevelTypes where timed;
create temp view ForCoins(type) as select type from LevelTypes where measure = 'coins';
create temp view Likes(type) as select type from LevelTypes where measure = 'likes';
create temp view Dishes(type) as select type from LevelTypes where measure = 'dishes';
)";

// The most that a level can give by any play, a generous bound that a first star above it cannot reach. It counts
// the customers that can come in: a customer level's budget, or on a time level one at the start and one after each
// shortest wait, or each shortest serve where the wait is shorter; and one rescue more, of three customers, or thirty
// seconds and the customer who comes in at once. Each customer has two orders at most, for a like each, and four
// dishes, each at twice (with double prices) the price of every ingredient of the kitchen at its dearest rank; then
// the largest tip, doubled by the tip outfit, and the largest combo's coins. Where the shortest wait sets a time
// level's count, the finding names it beside the star.
constexpr int kMostLikes = 2, kMostDishes = 4;
constexpr int kLargestTip = kHappyTip, kLargestCombo = *std::ranges::max_element(kComboCoins);
constexpr const char* kMostGiven = R"(
    select Levels.t, Levels.k, 'Star1', Star1,
           iif(Type in Timed and Shortest > (select seconds from Serve), Intervals.t, null), Intervals.k, 'Shortest',
           Shortest
    from Levels left join Intervals using (LEVELS) join Kitchen using (r)
    where Star1 > iif(Type in Timed, 2 + (Budget + {4}) / max(Shortest, (select seconds from Serve)),
                                  max(Budget, 0) + {3})
                  * iif(Type in Likes, {0}, iif(Type in Dishes, {1}, {2})))";
// What a customer can pay at the most, as above, where `price` is her kitchen's.
std::string MostPaid() {
    return fmt::format("2 * {} * price + 2 * {} + {}", kMostDishes, kLargestTip, kLargestCombo);
}

// Each kitchen's ingredients together, each at its dearest price.
std::string KitchenView() {
    return fmt::format(
        "create temp view Kitchen(r, price) as select r, total(price) from (select r, max(0, max(Value)) price from "
        "Upgrades where {} group by r, IdProduct) group by r;\n",
        UpgradesReading(KitchenValue::Kind::Price));
}

// The orders as the rows of a view: level, customer, dish1, dish2.
std::string OrderRows(std::span<const LessonOrder> orders) {
    std::string rows;
    for (const auto& [level, customer, dish1, dish2] : orders) {
        rows += fmt::format("{}({}, {}, {}, {})", rows.empty() ? "" : ", ", level, customer, dish1, dish2);
    }
    return rows;
}

// An order table's number for a dish: the burger restaurant's is the dish plus 1.
int StoredDish(int restaurant, int dish) {
    return restaurant == kBurgerRestaurant ? StoredBurgerDish(dish) : dish;
}

// The FOOD columns that a restaurant's foods open by, in the order of its foods.
std::vector<std::string_view> FoodColumns(int restaurant) {
    std::vector<std::string_view> names;
    for (const ColumnRead* column : TableReadOf("FOOD").ColumnsOf(restaurant)) {
        if (column->kind == ColumnRead::Kind::Number) names.push_back(column->name);
    }
    if (names.size() != Menu::Foods(restaurant).size()) {
        throw std::logic_error(fmt::format("restaurant {} opens foods by columns that FOOD does not read", restaurant));
    }
    return names;
}

// What each stored dish value needs, as rows of r, dish and the FOOD column of one of its foods, or null where it
// needs none.
std::string MenuNeedRows() {
    std::string rows;
    for (const KitchenRead& kitchen : Kitchens()) {
        const std::span<int* const> foods = Menu::Foods(kitchen.restaurant);
        const std::vector<std::string_view> columns = FoodColumns(kitchen.restaurant);
        for (const auto& [dish, needs] : Menu::Dishes(kitchen.restaurant)) {
            const auto row = [&](std::string_view need) {
                rows += fmt::format("{}({}, {}, {})", rows.empty() ? "" : ", ", kitchen.restaurant,
                                    StoredDish(kitchen.restaurant, dish), need);
            };
            if (needs.size() == 0) row("null");
            for (const int* need : needs) {
                const auto food = std::ranges::find(foods, need);
                if (food == foods.end()) throw std::logic_error(fmt::format("dish {} needs an unread food", dish));
                row(fmt::format("'{}'", columns[food - foods.begin()]));
            }
        }
    }
    return rows;
}

// The value of the FOOD cell that `need` names, as the branches of a case.
std::string FoodCells() {
    std::string cells;
    for (const KitchenRead& kitchen : Kitchens()) {
        for (const std::string_view column : FoodColumns(kitchen.restaurant)) {
            const std::string cell = fmt::format(" when '{0}' then {0}", column);
            if (cells.find(cell) == std::string::npos) cells += cell;
        }
    }
    return cells;
}

// The level from which each stored dish value can be made, as the kitchens make it, and the cell of FOOD that holds
// it: the latest of the dish's foods, or level 1 where it needs none. A dish that no kitchen makes has no row.
std::string MenuView() {
    return fmt::format(
        "create temp view MenuNeeds(r, dish, need) as values {};\n"
        "create temp view Menu as select r, dish, iif(need is null, null, t) ut, k uk, coalesce(need, 1) uc, "
        "iif(count(opens) < count(*), null, max(opens)) opens from (select MenuNeeds.r, dish, need, t, k, iif(need is "
        "null, 1, case need{} end) opens from MenuNeeds join Unlocks on IDRestaurant = MenuNeeds.r) group by r, dish, "
        "k;\n",
        MenuNeedRows(), FoodCells());
}

// Each dish's ingredients, as play adds up their prices, by their products in the kitchen's upgrade table: r, dish
// (as stored), product, and whether the upgrade screens raise its rank. The BBQ's order for either shrimp dish is
// priced as the shrimp with both toppings, dearer than either.
std::string DishIngredientView() {
    std::string rows;
    for (const KitchenRead& kitchen : Kitchens()) {
        const std::span<const KitchenValue> values = KitchenValues::Of(kitchen.restaurant);
        for (const auto& [dish, ingredients] : Common::DishesOf(kitchen.restaurant)) {
            for (const int* price : ingredients) {
                const auto value = std::ranges::find(values, price, &KitchenValue::price);
                if (value == values.end()) throw std::logic_error(fmt::format("dish {} has an unloaded price", dish));
                rows += fmt::format("{}({}, {}, {}, {})", rows.empty() ? "" : ", ", kitchen.restaurant,
                                    StoredDish(kitchen.restaurant, dish), value->product, int(value->item != nullptr));
            }
        }
    }
    return fmt::format("create temp view DishIngredient(r, dish, product, ranked) as values {};\n", rows);
}

// The most coins that combos pay for `serves` dishes, each counted in one combo.
int MostComboCoins(int serves) {
    std::vector<int> most(std::size_t(serves) + 1, 0);
    for (int n = 1; n <= serves; ++n) {
        most[n] = most[n - 1];
        for (int steps = kShortestCombo; const int coins : kComboCoins) {
            if (steps <= n) most[n] = std::max(most[n], most[n - steps] + coins);
            ++steps;
        }
    }
    return most[serves];
}

// What the customers whose patience a lesson holds still pay at the most, by pricing their own orders as play does:
// each ingredient at the dearest rank that the player can have by the level (rank 1, or one that the upgrade screens
// sell by then, which the burger restaurant opens only from its upgrade lesson, once every rank below it has opened),
// doubled where the double-price booster can be used; a content customer's tip for each order, doubled where the tip
// outfit can be had; and the combos that their own serves can make. Customers who leave unpaid serve dishes too, but
// what they add to a combo is not counted, as on every other level.
constexpr const char* kHeldStillView = R"(
create temp view ComboCoins(serves, coins) as values {0};
create temp view HeldDish(r, level, dish) as
    select r, ID_Level, dish from Wanted where ID_Level in (select level from StepByStep) and ID_Cus <= {1};
create temp view HeldPrice(level, price) as
    select level, total((select max(0, max(Value)) from Upgrades u where (u.r, u.IdProduct) = (i.r, i.product) and
                         (Rank = 1 or ranked and Rank <= {2} and (u.r != {3} or level >= {4}) and not exists (
                             select * from Upgrades b where (b.r, b.IdProduct) = (u.r, u.IdProduct) and b.Rank >= 1
                             and b.Rank < u.Rank and b.FromLevel > level))))
    from HeldDish join DishIngredient i using (r, dish) group by level;
create temp view HeldStill(level, coins) as
    select level, price * iif(level >= coalesce((select DoublePrice from BoosterRows where Level = 2), 0), 2, 1)
                  + tips * {5} * iif(exists (select * from AllUpgrades where (r, IdProduct) = ({3}, {6}) and
                                            FromLevel <= level), 2, 1)
                  + (select coins from ComboCoins where serves = min({7}, (select count(*) from HeldDish d where
                                                                          d.level = HeldPrice.level)))
    from HeldPrice join (select ID_Level level, sum(1 + (Extra1 != 0 or Extra2 != 0)) tips from Orders where
                         ID_Level in (select level from StepByStep) and ID_Cus <= {1} group by ID_Level) using (level);
)";

std::string HeldStillView() {
    // A level with two rows for one customer is warned of; play reads one of them.
    constexpr int kMostServes = kCustomersHeldByALesson * kMostDishes;
    std::string combos;
    for (int serves = 0; serves <= kMostServes; ++serves) {
        combos += fmt::format("{}({}, {})", combos.empty() ? "" : ", ", serves, MostComboCoins(serves));
    }
    return fmt::format(fmt::runtime(kHeldStillView), combos, kCustomersHeldByALesson, GameTestConstan::MaxUpgrade,
                       kBurgerRestaurant, lesson_level::kUpgrade, kHappyTip, BurgerProduct::kTipOutfit, kMostServes);
}

// Lesson: the first orders that each lesson teaches; Tutorial: the levels of the lessons. StepByStep: the first
// customers of the lessons that serve them step by step, with the orders with which those lessons end; HeldStill: the
// most that the customers whose patience they hold still can pay.
std::string LessonViews() {
    return fmt::format(
               "create temp view Lesson(level, customer, dish1, dish2) as values {};\n"
               "create temp view Tutorial(level) as select level from Lesson union values ({});\n"
               "create temp view StepByStep(level, customer, dish1, dish2) as values {};\n",
               OrderRows(kTaughtOrders), fmt::join(kLessonsWithoutOrders, "), ("), OrderRows(kOrdersServedStepByStep)) +
           DishIngredientView() + HeldStillView();
}

std::vector<Rule> LevelRules() {
    const int longest = kLongestPlayed;
    return {
        ValueRule("a time level without a second never ends", "Levels", "Budget", "Type in Timed and Budget < 1"),
        // A chef who stands at the bar with the dish in hand serves a customer in the step in which she comes in,
        // before her patience drains: likes and dishes count at once, whatever her patience. Coins come only once she
        // has waited to pay with her patience running: a patience booster adds the level's patience to it at each
        // tap, one tap a step at best, and before the booster's level her stretched patience alone must outlast the
        // wait, but for the customers whose patience a lesson holds still, who pay the first star or not. Where the
        // outfit's stretch falls short, the outfit is named beside the level.
        {"customers whose patience runs out before they pay leave with nothing, so the level cannot be won",
         fmt::format("select Levels.t, Levels.k, 'Patience', Patience, iif(Patience < {0}, null, outfit.t), outfit.k, "
                     "'Value', outfit.Value from Levels left join (select t, k, Value from AllUpgrades where (r, "
                     "IdProduct) = ({3}, {4}) order by Value desc limit 1) outfit where Star1 > 0 and Type in "
                     "ForCoins and (Patience < {0} or LEVELS < {1} and Star1 > coalesce((select coins from HeldStill "
                     "where level = LEVELS), 0) and Patience * (select stretch from Serve) < {2} + {0})",
                     engine::Time::kFixedStep, kPatienceBoosterLevel, kPayingWaitSeconds, kBurgerRestaurant,
                     BurgerProduct::kPatienceOutfit)},
        {fmt::format("the next customer may take more than {} s to come in, so a customer level never ends and a time "
                     "level has nobody to serve",
                     longest),
         fmt::format("select {} from Intervals join Levels using (LEVELS) where max(Shortest, Below - 1) > {}",
                     kLongestWaitCell, longest)},
        {fmt::format("the level's customers, each after the longest wait, take more than {} s to come in, longer than "
                     "a level plays",
                     kLongestLevel),
         fmt::format("select Levels.t, Levels.k, 'Budget', Budget, {} from Levels join Intervals using (LEVELS) where "
                     "Type not in Timed and Budget * max(Shortest, Below - 1) > {}",
                     kLongestWaitCell, kLongestLevel)},
    };
}

std::vector<Rule> OrderRules() {
    return {
        ValueRule("a customer who orders no dish stays unserved", "Orders", "Dish1", "Dish1 = 0"),
        {"the restaurant makes no such dish by this level, so its customer stays unserved",
         "select t, k, c, dish, ut, uk, uc, opens from Wanted left join Menu using (r, dish) where opens is null or "
         "ID_Level < opens"},
        ValueRule("either shrimp dish in the last place of an order stays unserved", "Orders", "Extra2",
                  fmt::format("r = {} and Extra2 = {}", kBbqRestaurant, BbqDish::kShrimpFull)),
        {"a lesson that serves its first customer step by step waits for good on this first order",
         "select t, k, iif(Dish1 in (select dish1 from StepByStep s where s.level = ID_Level), 'Dish2', 'Dish1'), "
         "iif(Dish1 in (select dish1 from StepByStep s where s.level = ID_Level), Dish2, Dish1) from Orders where "
         "(ID_Level, ID_Cus) in (select level, customer from StepByStep) and (ID_Level, ID_Cus, Dish1, Dish2) not in "
         "(select * from StepByStep)"},
        {"a lesson that serves its first customer step by step waits for good on an extra order",
         "select t, k, iif(Extra1 != 0, 'Extra1', 'Extra2'), iif(Extra1 != 0, Extra1, Extra2) from Orders where "
         "(ID_Level, ID_Cus) in (select level, customer from StepByStep) and (Extra1 != 0 or Extra2 != 0)"},
    };
}

// A lesson that has its food cooked waits for good at a level before the food opens.
std::vector<Rule> LessonFoodRules() {
    std::vector<Rule> rules;
    for (const LessonFood& food : kLessonFoods) {
        if (!food.waitsWhileClosed) continue;
        rules.push_back(
            ValueRule(fmt::format("the lesson of level {} cooks this food at a station that stays closed until it "
                                  "opens, and waits for good",
                                  food.level),
                      "Unlocks", food.column,
                      fmt::format("IDRestaurant = {} and {} > {}", food.restaurant, food.column, food.level)));
    }
    return rules;
}

// Each type of level: whether its budget is seconds, and what it counts toward its stars.
std::string LevelTypesView() {
    std::string rows;
    for (int type = 1; const LevelType& kind : kLevelTypes) {
        const char* measure = kind.measure == LEVEL_TYPE::COIN   ? "coins"
                              : kind.measure == LEVEL_TYPE::LIKE ? "likes"
                                                                 : "dishes";
        rows += fmt::format("{}({}, {}, '{}')", rows.empty() ? "" : ", ", type++, int(kind.budget == Budget::Seconds),
                            measure);
    }
    return fmt::format("create temp view LevelTypes(type, timed, measure) as values {};\n", rows);
}

std::string RestaurantView() {
    std::string rows;
    for (const KitchenRead& kitchen : Kitchens()) {
        rows += fmt::format("{}({}, {}, {}, {}, {}, '{}', '{}', '{}', {})", rows.empty() ? "" : ", ",
                            kitchen.restaurant, kitchen.first, kitchen.last, kitchen.items, kitchen.products,
                            ConnectDB::LevelTable(kitchen.restaurant), ConnectDB::OrderTable(kitchen.restaurant),
                            ConnectDB::UpgradeTable(kitchen.restaurant), std::min(kitchen.last, LastLevelRead()));
    }
    return fmt::format(
        "create temp table Number as with recursive up(n) as (select 1 union all select n + 1 from up where n < {}) "
        "select n from up;\n"
        "create temp view Restaurant(r, first, last, items, products, levelTable, orderTable, upgradeTable, reached) "
        "as values {};\n",
        GameTestData::TOTAL_LEVEL_RESTAURANT, rows);
}

}  // namespace

std::string UpgradesReading(KitchenValue::Kind kind) {
    std::string clause;
    for (const KitchenRead& kitchen : Kitchens()) {
        const std::vector<int> products = ProductsLoaded(kitchen.restaurant, kind);
        if (products.empty()) continue;
        clause += fmt::format("{}r = {} and IdProduct in ({})", clause.empty() ? "" : " or ", kitchen.restaurant,
                              fmt::join(products, ", "));
    }
    return clause.empty() ? "0" : "(" + clause + ")";
}

std::vector<Rule> NeededRows() {
    // The one product past a kitchen's items that has three ranks.
    constexpr int kRankedRestaurant = kSteakHouseRestaurant, kRankedProduct = SteakProduct::kSoup;
    return {
        {"the level has no row",
         "select levelTable, 'LEVELS ' || n, '', '' from Number, Restaurant where n between first and reached "
         "and (r, n) not in (select r, LEVELS from Levels)"},
        {"a level needs two orders at least, numbered from 1 without gaps",
         "select orderTable, 'ID_Level ' || LEVELS, '', '' from Levels join Restaurant using (r) where (r, LEVELS) not "
         "in (select r, ID_Level from Orders group by 1, 2 having count(distinct ID_Cus) >= 2 and min(ID_Cus) = 1 and "
         "max(ID_Cus) <= count(*))"},
        // A row whose rank no reader asks for holds none.
        {"the kitchen needs this row",
         fmt::format("select upgradeTable, 'IdProduct ' || id.n || ', Rank ' || rank.n, '', '' from Restaurant, "
                     "Number id, Number rank where first <= reached and id.n <= products and rank.n <= iif(id.n <= "
                     "items or (r, id.n) = ({}, {}), 3, 1) and not ({}) and (r, id.n, rank.n) not in (select r, "
                     "IdProduct, Rank from AllUpgrades where Rank is not null)",
                     kRankedRestaurant, kRankedProduct, OutfitClause("id.n"))},
    };
}

std::vector<Rule> PlayRules() {
    std::vector<Rule> rules = LevelRules();
    for (std::vector<Rule> group : {LessonFoodRules(), OrderRules()}) {
        for (Rule& rule : group) rules.push_back(std::move(rule));
    }
    rules.push_back(
        {"the first star asks for more than any play of the level can give, so the level cannot be won",
         fmt::format(fmt::runtime(kMostGiven), kMostLikes, kMostDishes, MostPaid(), kRescueCustomers, kRescueSeconds)});
    return rules;
}

std::string PlayViews() {
    return fmt::format("create temp view Upgrades as select * from AllUpgrades where not ({});\n",
                       OutfitClause("IdProduct")) +
           RestaurantView() + LevelTypesView() + kDerivedViews + MenuView() + KitchenView() + LessonViews() +
           fmt::format(fmt::runtime(kServeView), engine::Time::kFixedStep, kChefWalkSeconds, kBurgerRestaurant,
                       BurgerProduct::kSpeedOutfit, BurgerProduct::kFasterOutfit, BurgerProduct::kPatienceOutfit);
}

}  // namespace dunelark::DatabaseCheck
