#include "core/database_check.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <limits>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <utility>

#include "core/connect_db.h"
#include "core/database_reads.h"
#include "core/database_rule.h"
#include "core/design_rules.h"
#include "core/dishes.h"
#include "core/game_test_constan.h"
#include "core/game_test_data.h"
#include "core/game_test_setting.h"
#include "core/keys.h"
#include "core/products.h"
#include "engine/time/time.h"

namespace dunelark::DatabaseCheck {
namespace {

using Kind = ColumnRead::Kind;

// The longest that a level and any wait within it last: a time level's budget, the wait between two customers, a
// customer's patience, a cook, burn or fast-cook time; and as a count, the most customers of a customer level. Our own
// levels stay far below it (three minutes, 29 customers): a value past it is no tuning but a slip that never ends.
constexpr int kLongestPlayed = 600;
// The last level whose rows play reads: the players' last, and the next, whose screen opens on the map. The rows of
// the levels beyond it, the SteakHouse's kitchen among them, only the testers' tools reach.
constexpr int kLastLevelRead = GameTestConstan::level_Rest2 + 1;
// A customer whose patience runs out within one frame leaves before any tap can reach the chef.
constexpr float kShortestPatience = engine::Time::kLongestFrame;
// Products 1 to 4 of every kitchen are its stations, whose value is a cook time.
constexpr int kStations = 4;

// The burger restaurant's upgrade table holds the chef's outfits among its products: a clause true where `product`
// is one of them.
std::string OutfitClause(std::string_view product) {
    return fmt::format("r = {} and {} between {} and {}", kBurgerRestaurant, product, BurgerProduct::kFirstOutfit,
                       BurgerProduct::kCupcake - 1);
}

// Views of pure SQL over those built from the table of reads.
constexpr const char* kDerivedViews = R"(
create temp view Wanted as
    select r, t, k, played, ID_Level, ID_Cus, dish.value dish,
           case dish.key when 0 then 'Dish1' when 1 then 'Dish2' when 2 then 'Extra1' else 'Extra2' end c
    from Orders, json_each(json_array(Dish1, Dish2, Extra1, Extra2)) dish where dish.value != 0;
-- Each type of level: whether its budget is seconds, and what it counts toward its stars. The content tests hold it to
-- the level controller's own table.
create temp view LevelTypes(type, timed, measure) as values
    (1, 0, 'coins'), (2, 1, 'coins'), (3, 0, 'likes'), (4, 0, 'dishes'), (5, 0, 'coins'), (6, 1, 'coins'),
    (7, 1, 'coins'), (8, 1, 'coins'), (9, 0, 'coins'), (10, 1, 'likes'), (11, 0, 'coins'), (12, 1, 'likes'),
    (13, 0, 'likes'), (14, 0, 'dishes'), (15, 0, 'likes'), (16, 0, 'dishes'), (17, 0, 'dishes'), (18, 1, 'dishes');
create temp view Timed(type) as select type from LevelTypes where timed;
create temp view ForCoins(type) as select type from LevelTypes where measure = 'coins';
create temp view Likes(type) as select type from LevelTypes where measure = 'likes';
create temp view Dishes(type) as select type from LevelTypes where measure = 'dishes';
-- The level from which each stored dish value can be made; null for those that no kitchen makes.
create temp view Menu as
    select IDRestaurant r, dish.key + 1 dish, dish.value opens from Unlocks, json_each(case IDRestaurant
        when 1 then json_array(1, 1, From2, From3, From3, From4, From5, null, From6, From8, From9)
        when 2 then json_array(From1, From1, From2, From3, null, From4, From5, From5, From6, From7)
        when 3 then json_array(From1, From1, From2, From3, From4, From5, From6, From9, From7)
        else json_array(From1, From1, From2, From2, From3, From3, From3, From3,
                        From4, From5, From5, From6, From6, From6, From6, From7, From8) end) dish;
)";

// A restaurant's levels, its last kitchen item (three ranks each) and its last product (one rank or three), the
// products being numbered from 1.
struct Kitchen {
    int restaurant, first, last, items, products;
};
using C = GameTestConstan;
constexpr Kitchen kKitchens[] = {
    {kBurgerRestaurant, 1, C::level_Rest1, BurgerProduct::kFries, BurgerProduct::kSnack},
    {kBbqRestaurant, C::level_Rest1 + 1, C::level_Rest2, BbqProduct::kBeer, BbqProduct::kCheese},
    {kSeafoodRestaurant, C::level_Rest2 + 1, C::level_Rest3, SeafoodProduct::kSoup, SeafoodProduct::kCheese},
    {kSteakHouseRestaurant, C::level_Rest3 + 1, C::level_Rest4, SteakProduct::kPotato, SteakProduct::kCake}};
// The one product past a kitchen's items that has three ranks.
constexpr int kRankedRestaurant = kSteakHouseRestaurant, kRankedProduct = SteakProduct::kSoup;

const Kitchen& KitchenOf(int restaurant) {
    return *std::ranges::find(kKitchens, restaurant, &Kitchen::restaurant);
}

// The levels whose rows play reads, of a table whose first key is a level. The first may lie past the last.
std::pair<int, int> LevelsRead(const TableRead& read) {
    if (read.restaurant == 0) return {1, kLastLevelRead};
    const Kitchen& kitchen = KitchenOf(read.restaurant);
    return {kitchen.first, std::min(kitchen.last, kLastLevelRead)};
}

// The rows of a table whose first key is a level that any build has: those of its restaurant's levels. The views leave
// out the others, which nothing reads and no rule looks at, however many there are.
std::string Listed(const TableRead& read, std::string_view key) {
    const auto [first, last] = read.restaurant == 0
                                   ? std::pair(1, int(GameTestData::TOTAL_LEVEL_RESTAURANT))
                                   : std::pair(KitchenOf(read.restaurant).first, KitchenOf(read.restaurant).last);
    return fmt::format(" where {} between {} and {}", key, first, last);
}

// Whether play reads a row of the table, whose first key is `key` as SQL names it.
std::string Played(const TableRead& read, std::string_view key) {
    if (read.byLevel) {
        const auto [first, last] = LevelsRead(read);
        return fmt::format("{} between {} and {}", key, first, last);
    }
    return read.restaurant == 0 || KitchenOf(read.restaurant).first <= kLastLevelRead ? "1" : "0";
}

// A number as Row::Int reads it: a real truncated toward zero, held within an int.
std::string Whole(std::string_view value) {
    using Limits = std::numeric_limits<int>;
    return fmt::format("max({}, min({}, cast({} as integer)))", Limits::min(), Limits::max(), value);
}

// The largest float: Row::Real reads anything past it as infinity.
constexpr double kLargestReal = std::numeric_limits<float>::max();

// The most that a level can give by any play, a generous bound that a first star above it cannot reach. It counts
// the customers that can come in: a customer level's budget, or on a time level one at the start and one after each
// shortest wait (none is drawn where the wait is shorter than a second, as customers may then come every frame); and
// one rescue more, of three customers, or thirty seconds and the customer who comes in at once. Each customer has two
// orders at most, for a like each, and four dishes, each at twice (with double prices) the price of every ingredient
// of the kitchen at its dearest rank; then the largest tip, doubled by the tip outfit, and the largest combo's coins.
constexpr int kMostLikes = 2, kMostDishes = 4, kLargestTip = 3, kLargestCombo = 12;
constexpr int kRescueCustomers = 3, kRescueSeconds = 30;  // as the rescue offer gives
constexpr const char* kMostGiven = R"(
    select Levels.t, Levels.k, 'Star1', Star1 from Levels left join Intervals using (LEVELS) join (
        select r, total(price) price from (
            select r, max(0, max({1})) price from Upgrades where IdProduct > {0} group by r, IdProduct)
        group by r) kitchen on kitchen.r = Levels.r
    where Levels.played and Star1 > iif(Type in Timed, iif(Shortest >= 1, 2 + (Budget + {7}) / Shortest, null),
                                        max(Budget, 0) + {6})
                                    * iif(Type in Likes, {2}, iif(Type in Dishes, {3}, 2 * {3} * price + 2 * {4} + {5})))";

// Columns of a view that the game adds to the wallet, a stock or a count, or takes from it, in the rows that play
// reads.
struct Amounts {
    std::string_view view;
    std::initializer_list<std::string_view> columns;
    std::string_view rows;
};
// What the wheel, the gift, the chests, the restaurants, the achievements and the cupcake truck give.
const Amounts kRewards[] = {
    {"Wheel", {"SmallGems", "BigGems", "Coins", "NoBurn", "DoublePrice", "FastCook", "Speed"}, "ID = 1"},
    {"Gift",
     {"Coins", "Gems", "NoBurn", "Timer", "DoublePrice", "Speed", "Patience", "FastCook", "MoreSeconds",
      "MoreCustomers"},
     "ID = 1"},
    {"Chests", {"Chest1", "Chest2", "Chest3"}, "ID = 1"},
    {"RestaurantRewards", {"Gems", "Coins"}, "1"},
    {"Achievements", {"Gems1", "Gems2", "Gems3"}, "1"},
    {"Cupcakes", {"Level1", "Level2", "Level3", "Level4", "Level5", "Level6"}, "ID = 1"},
};
// The other amounts and prices: where one lies below 0 the game writes nothing of it, so only the top is held.
const Amounts kOtherAmounts[] = {
    {"Levels", {"Gems"}, "played"},
    {"Upgrades", {"Coins", "Gems"}, "played"},
    {"BoosterRows", {"NoBurn", "Timer", "DoublePrice", "MoreCustomers", "MoreSeconds", "SecondChance"}, "Level = 1"},
    {"Wheel", {"SpinCoins"}, "ID = 2"},
    {"Cupcakes", {"Level1", "Level2", "Level3", "Level4", "Level5", "Level6"}, "ID = 2"},
    {"Days",
     {"Coins1", "Gems1", "Coins2", "Gems2", "Coins3", "Gems3", "Coins4", "Gems4", "Coins5", "Gems5", "Coins6", "Gems6",
      "Coins7", "Gems7"},
     "ID = 1"},
    {"Packs",
     {"Pack1", "Pack2", "Pack3", "Pack4", "Pack5", "Pack6", "Combo1", "Combo2", "Combo3", "Combo4", "StarterCoins",
      "StarterGems", "OfferCoins", "OfferGems"},
     "ID in (1, 2, 7)"},
};

// The rows that must exist, which the other rules join.
std::vector<Rule> RowRules() {
    return {
        {"the level has no row",
         "select levelTable, 'LEVELS ' || n, '', '' from Number, Restaurant where n between first and reached "
         "and (r, n) not in (select r, LEVELS from Levels)"},
        {"a level needs two orders at least, numbered from 1 without gaps",
         "select orderTable, 'ID_Level ' || LEVELS, '', '' from Levels join Restaurant using (r) where played and (r, "
         "LEVELS) not in (select r, ID_Level from Orders where played group by 1, 2 having count(*) >= 2 and "
         "min(ID_Cus) = 1 and max(ID_Cus) = count(*))"},
        {"the kitchen needs this row",
         fmt::format("select upgradeTable, 'IdProduct ' || id.n || ', Rank ' || rank.n, '', '' from Restaurant, "
                     "Number id, Number rank where first <= reached and id.n <= products and rank.n <= iif(id.n <= "
                     "items or (r, id.n) = ({}, {}), 3, 1) and not ({}) and (r, id.n, rank.n) not in (select r, "
                     "IdProduct, Rank from Upgrades)",
                     kRankedRestaurant, kRankedProduct, OutfitClause("id.n"))},
    };
}

std::vector<Rule> LevelRules() {
    const int longest = kLongestPlayed;
    return {
        ValueRule("a level of a type other than 1 to 18 never ends", "Levels", "Type",
                  "played and Type not between 1 and 18"),
        ValueRule("a time level without a second never ends", "Levels", "Budget",
                  "played and Type in Timed and Budget < 1"),
        ValueRule(fmt::format("a level of more than {0} seconds, or of more than {0} customers, lasts longer than a "
                              "level plays",
                              longest),
                  "Levels", "Budget", fmt::format("played and Budget > {}", longest)),
        ValueRule(fmt::format("customers with less than {} s of patience leave before anyone can serve them, so the "
                              "level cannot be won",
                              kShortestPatience),
                  "Levels", "Patience", fmt::format("played and Patience < {} and Star1 > 0", kShortestPatience)),
        ValueRule(fmt::format("customers who wait for more than {} s outlast a level", longest), "Levels", "Patience",
                  fmt::format("played and Patience > {}", longest)),
        {fmt::format("the next customer may take more than {} s to come in, so a customer level never ends and a time "
                     "level has nobody to serve",
                     longest),
         fmt::format("select Intervals.t, Intervals.k, iif(Shortest >= Below - 1, 'Shortest', 'Below'), "
                     "iif(Shortest >= Below - 1, Shortest, Below) from Intervals join Levels using (LEVELS) where "
                     "Levels.played and max(Shortest, Below - 1) > {}",
                     longest)},
    };
}

std::vector<Rule> OrderRules() {
    return {
        ValueRule("a customer who orders no dish stays unserved", "Orders", "Dish1", "played and Dish1 = 0"),
        {"the restaurant makes no such dish by this level, so its customer stays unserved",
         "select t, k, c, dish from Wanted left join Menu using (r, dish) where played and (opens is null or ID_Level "
         "< opens)"},
        ValueRule("either shrimp dish in the last place of an order stays unserved", "Orders", "Extra2",
                  fmt::format("played and r = {} and Extra2 = {}", kBbqRestaurant, BbqDish::kShrimpFull)),
    };
}

std::vector<Rule> KitchenRules() {
    const int longest = kLongestPlayed;
    return {
        ValueRule("a station that cooks in no time holds up the level for good", "Upgrades", "Value",
                  fmt::format("played and IdProduct <= {} and Value < 1", kStations)),
        ValueRule(fmt::format("a station that cooks for more than {} s outlasts a level", longest), "Upgrades", "Value",
                  fmt::format("played and IdProduct <= {} and Value > {}", kStations, longest)),
        ValueRule("a price below 0 would be written into the save", "Upgrades", "Value",
                  fmt::format("played and IdProduct > {} and {} < 0", kStations, Whole("Value"))),
        ValueRule("a pan that burns in no time holds up the level for good", "Upgrades", "BurnSeconds",
                  "played and IdProduct in (2, 3) and BurnSeconds < 1"),
        ValueRule(fmt::format("a pan that burns after more than {} s outlasts a level", longest), "Upgrades",
                  "BurnSeconds", fmt::format("played and IdProduct in (2, 3) and BurnSeconds > {}", longest)),
        ValueRule(fmt::format("a fast cook time of more than {} s outlasts a level", longest), "BoosterRows",
                  "FastCook", fmt::format("Level = 2 and FastCook > {}", longest)),
        {"the first star asks for more than any play of the level can give, so the level cannot be won",
         fmt::format(fmt::runtime(kMostGiven), kStations, Whole("Value"), kMostLikes, kMostDishes, kLargestTip,
                     kLargestCombo, kRescueCustomers, kRescueSeconds)},
    };
}

// Where the game reads a real, it computes with it: infinity, or a number past the largest float, which it reads as
// infinity, leaves it a NaN.
std::vector<Rule> InfinityRules() {
    std::map<std::string_view, std::vector<Place>> reals;
    for (const TableRead& read : TableReads()) {
        for (const ColumnRead& column : read.columns) {
            if (column.kind != Kind::Real || read.view.empty()) continue;
            std::vector<Place>& places = reals[read.view];
            if (std::ranges::find(places, column.name, &Place::column) != places.end()) continue;
            places.push_back({std::string(column.name), fmt::format("abs({}) > {}", column.name, kLargestReal)});
        }
    }
    std::vector<Rule> rules;
    rules.reserve(reals.size());
    for (const auto& [view, places] : reals) {
        rules.push_back(
            FirstPlaceRule("the game computes with this number, and reads it as infinity", view, "played", places));
    }
    return rules;
}

std::vector<Rule> AmountRules() {
    const std::string negative = "a reward below 0 would leave a negative wallet, stock or count in the save";
    const std::string large = fmt::format("an amount above {} is more than the save keeps", keys::kLargestCount);
    std::vector<Rule> rules;
    for (const Amounts& rewards : kRewards) {
        rules.push_back(ColumnsRule(negative, rewards.view, rewards.rows, rewards.columns, "{} < 0"));
    }
    // The save keeps no count above the largest, so a larger reward or price is a value that the game never writes;
    // the sums of those within it are held there.
    const std::string aboveLargest = fmt::format("{{}} > {}", keys::kLargestCount);
    using Group = std::span<const Amounts>;
    for (const Group amounts : {Group(kRewards), Group(kOtherAmounts)}) {
        for (const Amounts& each : amounts) {
            rules.push_back(ColumnsRule(large, each.view, each.rows, each.columns, aboveLargest));
        }
    }
    // A price as the kitchen reads it, and row 1's booster prices where row 2 holds effects, which are reals.
    rules.push_back(ValueRule(
        large, "Upgrades", "Value",
        fmt::format("played and IdProduct > {} and {} > {}", kStations, Whole("Value"), keys::kLargestCount)));
    rules.push_back(ColumnsRule(large, "BoosterRows", "Level = 1", {"Speed", "Patience", "FastCook"},
                                fmt::format("{} > {}", Whole("{}"), keys::kLargestCount)));
    return rules;
}

// What would crash or hang the game, strand a customer or a level, make a level that cannot be won, or write into the
// save what the game never writes; of the rows that play reads. The rules that name a row that must exist come first:
// the others join them.
std::vector<Rule> PlayRules() {
    std::vector<Rule> rules;
    for (std::vector<Rule> group :
         {RowRules(), LevelRules(), OrderRules(), KitchenRules(), InfinityRules(), AmountRules()}) {
        for (Rule& rule : group) rules.push_back(std::move(rule));
    }
    return rules;
}

std::string Quoted(std::string_view name) {
    std::string quoted = "\"";
    for (const char c : name) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

bool SameName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b,
                              [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

std::string Finding(std::string_view table, std::string_view row, std::string_view column, std::string_view says) {
    std::string where = fmt::format("table {}", table);
    if (!row.empty()) where += fmt::format(", row {}", row);
    if (!column.empty()) where += fmt::format(", column {}", column);
    return fmt::format("{}: {}", where, says);
}

[[noreturn]] void Refuse(std::string_view table, std::string_view row, std::string_view column, std::string_view says) {
    throw DatabaseCheck::Breach(Finding(table, row, column, says));
}

std::string ColumnName(const std::vector<std::string>& names, int position) {
    return fmt::format("{} ({})", position, names.at(position));
}

// A table as a file holds it: its column names, and where its keys lie.
struct Layout {
    std::vector<std::string> names;
    std::vector<int> keys;
};

Layout LayoutOf(const Database& database, const TableRead& read) {
    Layout layout;
    try {
        layout.names = database.Columns(read.table);
    } catch (const std::exception&) {
        Refuse(read.table, "", "", "the table is missing");
    }
    for (const std::string_view key : read.keys) {
        const auto found =
            std::ranges::find_if(layout.names, [&](const std::string& name) { return SameName(name, key); });
        if (found == layout.names.end()) Refuse(read.table, "", key, "the key column is missing");
        layout.keys.push_back(int(found - layout.names.begin()));
    }
    const int count = int(layout.names.size());
    for (const ColumnRead& column : read.columns) {
        if (column.position >= count) {
            Refuse(read.table, "", std::to_string(column.position),
                   fmt::format("the table has only {} columns", count));
        }
    }
    return layout;
}

std::string RowName(const Row& row, const Layout& layout) {
    std::string name;
    for (const int key : layout.keys) {
        name += fmt::format("{}{} {}", name.empty() ? "" : ", ", layout.names[key], row.Describe(key));
    }
    return name;
}

// The rows that play reads.
std::vector<Row> RowsRead(const Database& database, const TableRead& read, const Layout& layout) {
    if (!read.byLevel) return database.Select(read.table);
    return database.Query(fmt::format("select * from {} where {}", Quoted(read.table),
                                      Played(read, Quoted(layout.names[layout.keys.front()]))));
}

void CheckValues(const Database& database, const TableRead& read, const Layout& layout) {
    const std::vector<Row> rows = RowsRead(database, read, layout);
    for (const Row& row : rows) {
        for (const ColumnRead& column : read.columns) {
            const bool number = column.kind != Kind::Text;
            if (number ? row.HoldsNumber(column.position) : row.HoldsText(column.position)) continue;
            Refuse(read.table, RowName(row, layout), ColumnName(layout.names, column.position),
                   fmt::format("it holds {} where {} is read", row.Describe(column.position),
                               number ? "a number" : "a text"));
        }
    }
    for (const int needed : read.rows) {
        const int key = layout.keys.front();
        const bool found =
            std::ranges::any_of(rows, [&](const Row& row) { return row.HoldsNumber(key) && row.Int(key) == needed; });
        if (!found) Refuse(read.table, fmt::format("{} {}", layout.names[key], needed), "", "the row is missing");
    }
}

// Each column as play reads it, and whether play reads the row at all.
std::string ViewPart(const TableRead& read, const Layout& layout) {
    std::string keyText, columns;
    for (std::size_t i = 0; i < read.keys.size(); ++i) {
        const std::string key = Quoted(layout.names[layout.keys[i]]);
        keyText += fmt::format("{}'{}{} ' || {}", i ? " || " : "", i ? ", " : "", read.keys[i], key);
        columns += fmt::format(", {} {}", key, read.keys[i]);
    }
    for (const ColumnRead& column : read.columns) {
        if (column.name.empty()) continue;
        const std::string value = Quoted(layout.names[column.position]);
        columns += fmt::format(", {} {}", column.kind == Kind::Number ? Whole(value) : value, column.name);
    }
    const std::string key = Quoted(layout.names[layout.keys.front()]);
    return fmt::format("select {} r, '{}' t, {} k, {} played{} from {}{}", read.restaurant, read.table, keyText,
                       Played(read, key), columns, Quoted(read.table), read.byLevel ? Listed(read, key) : "");
}

std::string RestaurantView() {
    std::string rows;
    for (const Kitchen& kitchen : kKitchens) {
        rows += fmt::format("{}({}, {}, {}, {}, {}, '{}', '{}', '{}', {})", rows.empty() ? "" : ", ",
                            kitchen.restaurant, kitchen.first, kitchen.last, kitchen.items, kitchen.products,
                            ConnectDB::LevelTable(kitchen.restaurant), ConnectDB::OrderTable(kitchen.restaurant),
                            ConnectDB::UpgradeTable(kitchen.restaurant), std::min(kitchen.last, kLastLevelRead));
    }
    return fmt::format(
        "create temp table Number as with recursive up(n) as (select 1 union all select n + 1 from up where n < {}) "
        "select n from up;\n"
        "create temp view Restaurant(r, first, last, items, products, levelTable, orderTable, upgradeTable, reached) "
        "as values "
        "{};\n",
        GameTestData::TOTAL_LEVEL_RESTAURANT, rows);
}

std::string ViewsOf(const std::map<std::string_view, std::vector<std::string>>& parts) {
    std::string views = "pragma temp_store = memory;\n";
    for (const auto& [view, selects] : parts) {
        std::string body;
        for (const std::string& select : selects) body += (body.empty() ? "" : " union all ") + select;
        views += fmt::format("create temp table {} as {};\n", view, body);
    }
    views += "create index OrdersOfALevel on Orders(ID_Level, ID_Cus);\n";
    views += fmt::format("create temp view Upgrades as select * from AllUpgrades where not ({});\n",
                         OutfitClause("IdProduct"));
    return views + RestaurantView() + kDerivedViews;
}

// Names the column of an offender as the file calls it.
std::string FindingOf(const Database& database, const Row& offender, std::string_view says) {
    const std::string &table = offender.Text(0), &row = offender.Text(1), &rulesName = offender.Text(2);
    if (rulesName.empty()) return Finding(table, row, "", says);
    const auto read = std::ranges::find(TableReads(), table, &TableRead::table);
    const auto named = std::ranges::find(read->columns, rulesName, &ColumnRead::name);
    return Finding(table, row, ColumnName(database.Columns(table), named->position),
                   fmt::format("{} (it holds {})", says, offender.Describe(3)));
}

// The first offender of the rule, if any.
std::optional<std::string> Offender(const Database& database, const Rule& rule) {
    const std::vector<Row> offenders = database.Query(rule.query + " limit 1");
    if (offenders.empty()) return std::nullopt;
    return FindingOf(database, offenders.front(), rule.says);
}

}  // namespace

std::string Views(const Database& database) {
    std::map<std::string_view, std::vector<std::string>> parts;
    for (const TableRead& read : TableReads()) {
        if (!read.view.empty()) parts[read.view].push_back(ViewPart(read, LayoutOf(database, read)));
    }
    return ViewsOf(parts) + DesignViews();
}

std::vector<std::string> Check(const Database& database) {
    for (const TableRead& read : TableReads()) CheckValues(database, read, LayoutOf(database, read));
    database.Execute(Views(database));
    for (const Rule& rule : PlayRules()) {
        if (const std::optional<std::string> offender = Offender(database, rule)) throw Breach(*offender);
    }
    std::vector<std::string> broken;
    for (const Rule& rule : DesignRules()) {
        if (std::optional<std::string> offender = Offender(database, rule)) broken.push_back(std::move(*offender));
    }
    return broken;
}

}  // namespace dunelark::DatabaseCheck
