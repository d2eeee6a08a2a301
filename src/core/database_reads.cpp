#include "core/database_reads.h"

#include <fmt/core.h>

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "core/connect_db.h"
#include "core/game_test_constan.h"
#include "core/game_test_setting.h"
#include "core/keys.h"
#include "core/kitchen_values.h"
#include "core/level_types.h"
#include "core/products.h"

namespace dunelark {
namespace {

using Kind = ColumnRead::Kind;
using C = GameTestConstan;

// The products of a kitchen whose value play loads as `kind`: its stations' cook times, its pans' burn times and its
// ingredients' prices.
std::vector<int> ProductsOf(int restaurant, KitchenValue::Kind kind) {
    std::vector<int> products;
    for (const KitchenValue& value : KitchenValues::Of(restaurant)) {
        if (value.kind == kind) products.push_back(value.product);
    }
    std::ranges::sort(products);
    products.erase(std::unique(products.begin(), products.end()), products.end());
    return products;
}
// The most boosters that the pre-level screen offers, and so recommends.
constexpr int kPreLevelBoosters = 3;

// Whole numbers from `first` to `last`.
std::vector<int> Keys(int first, int last) {
    std::vector<int> keys(std::size_t(std::max(0, last - first + 1)));
    std::iota(keys.begin(), keys.end(), first);
    return keys;
}

struct Ranges {
    Range type{1, double(kLevelTypes.size()),
               fmt::format("a level of a type other than 1 to {} never ends", kLevelTypes.size())};
    Range budget{
        -kUnbounded, kLongestPlayed,
        fmt::format("a level of more than {0} seconds, or of more than {0} customers, lasts longer than a level "
                    "plays",
                    kLongestPlayed)};
    Range patience{-kUnbounded, kLongestPlayed,
                   fmt::format("customers who wait for more than {} s outlast a level", kLongestPlayed)};
    Range booster{0, kPreLevelBoosters,
                  fmt::format("the pre-level screen recommends one of its {} boosters, or none", kPreLevelBoosters)};
    Range cook{1, kLongestPlayed,
               fmt::format("a station cooks for 1 to {} s: in no time it holds up the level for good, and longer it "
                           "outlasts a level",
                           kLongestPlayed)};
    Range burn{1, kLongestPlayed,
               fmt::format("a pan burns after 1 to {} s: in no time it holds up the level for good, and later it "
                           "outlasts a level",
                           kLongestPlayed)};
    Range fastCook{-kUnbounded, kLongestPlayed,
                   fmt::format("a fast cook time of more than {} s outlasts a level", kLongestPlayed)};
    Range price{0, keys::kLargestCount,
                fmt::format("a price is 0 to {}: one below 0 would be written into the save, and one above is more "
                            "than the save keeps",
                            keys::kLargestCount)};
    Range reward{0, keys::kLargestCount,
                 fmt::format("a reward is 0 to {}: one below 0 would leave a negative wallet, stock or count in the "
                             "save, and one above is more than the save keeps",
                             keys::kLargestCount)};
    // Where one lies below 0 the game writes nothing of it, so only the top is held.
    Range amount{-kUnbounded, keys::kLargestCount,
                 fmt::format("an amount above {} is more than the save keeps", keys::kLargestCount)};
};

const Ranges& TheRanges() {
    static const Ranges ranges;
    return ranges;
}

const std::vector<KitchenRead> kKitchens = {
    {kBurgerRestaurant, 1, C::level_Rest1, BurgerProduct::kFries, BurgerProduct::kSnack},
    {kBbqRestaurant, C::level_Rest1 + 1, C::level_Rest2, BbqProduct::kBeer, BbqProduct::kCheese},
    {kSeafoodRestaurant, C::level_Rest2 + 1, C::level_Rest3, SeafoodProduct::kSoup, SeafoodProduct::kCheese},
    {kSteakHouseRestaurant, C::level_Rest3 + 1, C::level_Rest4, SteakProduct::kPotato, SteakProduct::kCake}};

// Numbers from column `first` on, under the names that the launch rules know them by, all in one range.
std::vector<ColumnRead> Named(int first, std::initializer_list<std::string_view> names, const Range* range = nullptr,
                              const std::vector<int>& rows = {}, Kind kind = Kind::Number) {
    std::vector<ColumnRead> columns;
    for (const std::string_view name : names) columns.push_back({first++, kind, name, range, rows});
    return columns;
}

std::vector<ColumnRead> Plus(std::vector<ColumnRead> columns, const std::vector<ColumnRead>& more) {
    columns.insert(columns.end(), more.begin(), more.end());
    return columns;
}

void AddRestaurantTables(std::vector<TableRead>& reads, int restaurant) {
    namespace level = level_column;
    namespace order = order_column;
    namespace upgrade = upgrade_column;
    const Ranges& range = TheRanges();
    const KitchenRead& kitchen = KitchenOf(restaurant);
    const std::vector<int> levels = Keys(kitchen.first, std::min(kitchen.last, LastLevelRead()));
    reads.push_back({.table = ConnectDB::LevelTable(restaurant),
                     .keys = {"LEVELS"},
                     .columns = {{level::kBudget, Kind::Number, "Budget", &range.budget},
                                 {level::kStar1, Kind::Number, "Star1"},
                                 {level::kStar2, Kind::Number, "Star2"},
                                 {level::kStar3, Kind::Number, "Star3"},
                                 {level::kPatience, Kind::Real, "Patience", &range.patience},
                                 {level::kType, Kind::Number, "Type", &range.type},
                                 {level::kComboSeconds, Kind::Real, "ComboSeconds"},
                                 {level::kGems, Kind::Number, "Gems", &range.amount},
                                 {level::kBooster, Kind::Number, "Booster", &range.booster}},
                     .rows = levels,
                     .view = "Levels",
                     .restaurant = restaurant});
    reads.push_back({.table = ConnectDB::OrderTable(restaurant),
                     .keys = {"ID_Level", "ID_Cus"},
                     .columns = Named(order::kDish1, {"Dish1", "Dish2", "Extra1", "Extra2"}),
                     .rows = levels,
                     .view = "Orders",
                     .restaurant = restaurant});
    // A kitchen that play reaches reads its products; the outfits are the burger restaurant's products past its items.
    const bool reached = kitchen.first <= LastLevelRead();
    const std::vector<int> products = reached ? Keys(1, kitchen.products) : std::vector<int>{};
    const std::vector<int> outfits =
        restaurant == kBurgerRestaurant ? Keys(BurgerProduct::kFirstOutfit, BurgerProduct::kCupcake - 1) : Keys(1, 0);
    std::vector<int> kitchenProducts;
    std::ranges::copy_if(products, std::back_inserter(kitchenProducts),
                         [&](int product) { return std::ranges::find(outfits, product) == outfits.end(); });
    using enum KitchenValue::Kind;
    const std::vector<int> stations = reached ? ProductsOf(restaurant, CookTime) : std::vector<int>{};
    const std::vector<int> pans = reached ? ProductsOf(restaurant, BurnTime) : std::vector<int>{};
    const std::vector<int> ingredients = reached ? ProductsOf(restaurant, Price) : std::vector<int>{};
    reads.push_back({.table = ConnectDB::UpgradeTable(restaurant),
                     .keys = {"IdProduct", "Rank"},
                     .columns = {{upgrade::kValue, Kind::Real, "Value", &range.cook, stations},
                                 {upgrade::kValue, Kind::Number, "Value", &range.price, ingredients},
                                 {upgrade::kValue, Kind::Number, "Value"},
                                 {upgrade::kCoins, Kind::Number, "Coins", &range.amount, kitchenProducts},
                                 {upgrade::kCoins, Kind::Number, "Coins"},
                                 {upgrade::kFromLevel, Kind::Number, "FromLevel"},
                                 {upgrade::kName, Kind::Text, "Name"},
                                 {upgrade::kGems, Kind::Number, "Gems", &range.amount, kitchenProducts},
                                 {upgrade::kGems, Kind::Number, "Gems"},
                                 {upgrade::kRecommend, Kind::Number, "Recommend"},
                                 {upgrade::kBurnTime, Kind::Real, "BurnSeconds", &range.burn, pans},
                                 {upgrade::kBurnTime, Kind::Real, "BurnSeconds"}},
                     .rows = products,
                     .view = "AllUpgrades",
                     .restaurant = restaurant});
}

// The tables of the waits between customers, the dishes' unlocks and the chef's walk.
std::vector<TableRead> LevelTables() {
    const std::vector<int> restaurants = Keys(kBurgerRestaurant, kSteakHouseRestaurant);
    return {
        {.table = "TimeInitCus",
         .keys = {"LEVELS"},
         .columns = Named(interval_column::kShortest, {"Shortest", "Below"}),
         .rows = Keys(1, LastLevelRead()),
         .view = "Intervals"},
        // The BBQ's row has no eighth and ninth dish.
        {.table = "FOOD",
         .keys = {"IDRestaurant"},
         .columns = Plus(
             Named(1, {"From1", "From2", "From3", "From4", "From5", "From6", "From7"}),
             Named(8, {"From8", "From9"}, nullptr, {kBurgerRestaurant, kSeafoodRestaurant, kSteakHouseRestaurant})),
         .rows = restaurants,
         .needed = restaurants,
         .view = "Unlocks"},
        // The chef walks in a second whatever the row holds; its walking time is read by nothing.
        {.table = "SpeedChar", .keys = {"Id"}, .columns = {}, .rows = {1}, .view = "Walks"},
    };
}

// The tables of the boosters, the shop, the wheel, the daily bonus, the cupcake truck and the videos.
std::vector<TableRead> EconomyTables() {
    const Ranges& range = TheRanges();
    return {
        // Row 1 holds the boosters' prices, row 2 the levels from which the pre-level ones unlock and the effects of
        // those in play.
        {.table = "PriceBoostShop",
         .keys = {"Level"},
         .columns = Plus(Plus(Named(1,
                                    {"NoBurn", "Timer", "DoublePrice", "MoreCustomers", "MoreSeconds", "SecondChance",
                                     "Speed", "Patience", "FastCook"},
                                    &range.amount, {1}),
                              Named(1, {"NoBurn", "Timer", "DoublePrice"}, nullptr, {2})),
                         Plus(Named(7, {"Speed", "Patience"}, nullptr, {2}, Kind::Real),
                              Named(9, {"FastCook"}, &range.fastCook, {2}, Kind::Real))),
         .rows = {1, 2},
         .view = "BoosterRows"},
        // Rows 1 and 2 are the coins' and the gems' packs, 3 to 6 their sales, 7 the combos' boosters.
        {.table = "Shop",
         .keys = {"ID"},
         .columns =
             Plus(Plus(Named(1, {"Pack1", "Pack2", "Pack3", "Pack4"}, &range.amount),
                       Named(5, {"Pack5", "Pack6"}, &range.amount, Keys(1, 6))),
                  Plus(Named(7, {"Combo1", "Combo2", "Combo3", "Combo4"}, &range.amount, {1, 2, 5, 6}),
                       Named(11, {"StarterCoins", "StarterGems", "OfferCoins", "OfferGems"}, &range.amount, {1}))),
         .rows = Keys(1, 7),
         .view = "Packs"},
        // Row 1 holds the wheel's prizes, row 2 their chances and the price of a spin.
        {.table = "SpineWhell",
         .keys = {"ID"},
         .columns = Plus(Plus(Named(1, {"SmallGems", "BigGems", "Coins", "NoBurn", "DoublePrice", "FastCook", "Speed"},
                                    &range.reward, {1}),
                              Named(1, {"SmallGems", "BigGems", "Coins", "NoBurn", "DoublePrice", "FastCook", "Speed",
                                        "HeartMinutes"})),
                         Named(10, {"SpinCoins"}, &range.amount, {2})),
         .rows = {1, 2},
         .view = "Wheel"},
        {.table = "DailyBonus",
         .keys = {"ID"},
         .columns = Named(1,
                          {"Coins1", "Gems1", "Coins2", "Gems2", "Coins3", "Gems3", "Coins4", "Gems4", "Coins5",
                           "Gems5", "Coins6", "Gems6", "Coins7", "Gems7"},
                          &range.amount),
         .rows = {1},
         .view = "Days"},
        // Row 1 holds the cupcakes of each delivery, row 2 the price of each.
        {.table = "CupcakeUp",
         .keys = {"ID"},
         .columns = Plus(Named(1, {"Level1", "Level2", "Level3", "Level4", "Level5", "Level6"}, &range.reward, {1}),
                         Named(1, {"Level1", "Level2", "Level3", "Level4", "Level5", "Level6"}, &range.amount, {2})),
         .rows = {1, 2},
         .view = "Cupcakes"},
        // Row 1 only switches the rewards on; row 3 holds the chances of the gems.
        {.table = "RewardWatchVideo",
         .keys = {"ID"},
         .columns = Named(1, {"Chance2", "Chance3", "Chance4", "Chance5"}, nullptr, {3}),
         .rows = {1, 3},
         .view = "Videos"},
    };
}

// The tables of the gift, the rates, the achievements and the restaurants' and upgrades' rewards.
std::vector<TableRead> RewardTables() {
    const Ranges& range = TheRanges();
    const std::vector<int> restaurants = Keys(kBurgerRestaurant, kSteakHouseRestaurant);
    return {
        // Row 1 holds the gift's amounts and how often it comes, row 2 their chances.
        {.table = "CustomerAds",
         .keys = {"ID"},
         .columns = Plus(Plus(Named(1, {"Coins", "Gems"}, &range.reward, {1}),
                              Named(5,
                                    {"NoBurn", "Timer", "DoublePrice", "Speed", "Patience", "FastCook", "MoreSeconds",
                                     "MoreCustomers"},
                                    &range.reward, {1})),
                         Plus(Plus(Named(1, {"Coins", "Gems", "Hearts"}),
                                   Named(5, {"NoBurn", "Timer", "DoublePrice", "Speed", "Patience", "FastCook",
                                             "MoreSeconds", "MoreCustomers"})),
                              Named(13, {"WinsPerOffer"}, nullptr, {1}))),
         .rows = {1, 2},
         .view = "Gift"},
        {.table = "RateAds",
         .keys = {"ID"},
         .columns = Plus(Named(1, {"RateWins"}), Named(5, {"ShareWins", "ShareOn"})),
         .rows = {1},
         .view = "Rates"},
        {.table = "Achivement",
         .keys = {"TypeAchievement"},
         .columns = Plus(Named(3, {"Goal1", "Goal2", "Goal3"}), Named(6, {"Gems1", "Gems2", "Gems3"}, &range.reward)),
         .rows = Keys(1, 14),
         .view = "Achievements"},
        {.table = "RewardRest",
         .keys = {"RestID"},
         .columns = Named(1, {"Gems", "Coins"}, &range.reward),
         .rows = restaurants,
         .view = "RestaurantRewards"},
        {.table = "UpgradeReward",
         .keys = {"ID"},
         .columns = Named(1, {"Chest1", "Chest2", "Chest3"}, &range.reward),
         .rows = {1},
         .view = "Chests"},
    };
}

std::vector<TableRead> AllReads() {
    std::vector<TableRead> reads;
    for (const KitchenRead& kitchen : kKitchens) AddRestaurantTables(reads, kitchen.restaurant);
    for (const std::vector<TableRead>& group : {LevelTables(), EconomyTables(), RewardTables()}) {
        reads.insert(reads.end(), group.begin(), group.end());
    }
    return reads;
}

}  // namespace

bool ColumnRead::Reads(int key) const {
    return std::ranges::find(rows, key) != rows.end();
}

std::vector<const ColumnRead*> TableRead::ColumnsOf(int key) const {
    std::vector<const ColumnRead*> read;
    for (const ColumnRead& column : columns) {
        if (column.rows.empty()
                ? !std::ranges::any_of(
                      columns, [&](const ColumnRead& other) { return other.name == column.name && other.Reads(key); })
                : column.Reads(key)) {
            read.push_back(&column);
        }
    }
    std::ranges::stable_sort(read, {}, &ColumnRead::position);
    return read;
}

const ColumnRead& TableRead::Column(std::string_view name) const {
    const auto found = std::ranges::find(columns, name, &ColumnRead::name);
    if (found == columns.end()) throw std::logic_error(fmt::format("{} declares no column {}", table, name));
    return *found;
}

void TableRead::Copy(const Row& row, int key, std::initializer_list<std::reference_wrapper<int>> fields) const {
    std::vector<int> positions;
    for (const ColumnRead* column : ColumnsOf(key)) {
        if (column->kind == Kind::Number) positions.push_back(column->position);
    }
    if (positions.size() != fields.size()) {
        throw std::logic_error(fmt::format("{} row {} declares {} whole numbers, and {} are read", table, key,
                                           positions.size(), fields.size()));
    }
    auto position = positions.begin();
    for (int& field : fields) field = row.Int(*position++);
}

const std::vector<KitchenRead>& Kitchens() {
    return kKitchens;
}

const KitchenRead& KitchenOf(int restaurant) {
    const auto found = std::ranges::find(kKitchens, restaurant, &KitchenRead::restaurant);
    if (found == kKitchens.end()) throw std::out_of_range(fmt::format("no restaurant {}", restaurant));
    return *found;
}

int LastLevelRead() {
    return C::level_Rest2 + 1;
}

const std::vector<TableRead>& TableReads() {
    static const std::vector<TableRead> reads = AllReads();
    return reads;
}

const TableRead& TableReadOf(std::string_view table) {
    const std::vector<TableRead>& reads = TableReads();
    const auto found = std::ranges::find(reads, table, &TableRead::table);
    if (found == reads.end()) throw std::logic_error(fmt::format("play reads no table {}", table));
    return *found;
}

std::vector<std::string_view> NamesOf(std::string_view table, int key) {
    std::vector<std::string_view> names;
    for (const ColumnRead* column : TableReadOf(table).ColumnsOf(key)) names.push_back(column->name);
    return names;
}

}  // namespace dunelark
