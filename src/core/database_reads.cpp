#include "core/database_reads.h"

#include "core/connect_db.h"
#include "core/game_test_setting.h"

namespace dunelark {
namespace {

using Kind = ColumnRead::Kind;

// Columns `first` to `last`, numbers that no launch rule looks at.
std::vector<ColumnRead> Numbers(int first, int last) {
    std::vector<ColumnRead> columns;
    for (int position = first; position <= last; ++position) columns.push_back({position, Kind::Number});
    return columns;
}

// Numbers from column `first` on, under the names that the launch rules know them by.
std::vector<ColumnRead> Named(int first, std::initializer_list<std::string_view> names) {
    std::vector<ColumnRead> columns;
    for (const std::string_view name : names) columns.push_back({first++, Kind::Number, name});
    return columns;
}

// The same, read as reals.
std::vector<ColumnRead> Reals(int first, std::initializer_list<std::string_view> names) {
    std::vector<ColumnRead> columns = Named(first, names);
    for (ColumnRead& column : columns) column.kind = Kind::Real;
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
    reads.push_back({.table = ConnectDB::LevelTable(restaurant),
                     .keys = {"LEVELS"},
                     .columns = {{level::kBudget, Kind::Number, "Budget"},
                                 {level::kStar1, Kind::Number, "Star1"},
                                 {level::kStar2, Kind::Number, "Star2"},
                                 {level::kStar3, Kind::Number, "Star3"},
                                 {level::kPatience, Kind::Real, "Patience"},
                                 {level::kType, Kind::Number, "Type"},
                                 {level::kComboSeconds, Kind::Real, "ComboSeconds"},
                                 {level::kGems, Kind::Number, "Gems"},
                                 {level::kBooster, Kind::Number, "Booster"}},
                     .view = "Levels",
                     .restaurant = restaurant,
                     .byLevel = true});
    reads.push_back({.table = ConnectDB::OrderTable(restaurant),
                     .keys = {"ID_Level", "ID_Cus"},
                     .columns = {{order::kDish1, Kind::Number, "Dish1"},
                                 {order::kDish2, Kind::Number, "Dish2"},
                                 {order::kExtra1, Kind::Number, "Extra1"},
                                 {order::kExtra2, Kind::Number, "Extra2"}},
                     .view = "Orders",
                     .restaurant = restaurant,
                     .byLevel = true});
    reads.push_back({.table = ConnectDB::UpgradeTable(restaurant),
                     .keys = {"IdProduct", "Rank"},
                     .columns = {{upgrade::kValue, Kind::Real, "Value"},
                                 {upgrade::kCoins, Kind::Number, "Coins"},
                                 {upgrade::kFromLevel, Kind::Number, "FromLevel"},
                                 {upgrade::kName, Kind::Text, "Name"},
                                 {upgrade::kGems, Kind::Number, "Gems"},
                                 {upgrade::kRecommend, Kind::Number, "Recommend"},
                                 {upgrade::kBurnTime, Kind::Real, "BurnSeconds"}},
                     .view = "AllUpgrades",
                     .restaurant = restaurant});
}

std::vector<TableRead> AllReads() {
    std::vector<TableRead> reads;
    for (int restaurant = kBurgerRestaurant; restaurant <= kSteakHouseRestaurant; ++restaurant) {
        AddRestaurantTables(reads, restaurant);
    }
    const std::vector<TableRead> shared = {
        {.table = "TimeInitCus",
         .keys = {"LEVELS"},
         .columns = {{interval_column::kShortest, Kind::Number, "Shortest"},
                     {interval_column::kBelow, Kind::Number, "Below"}},
         .view = "Intervals",
         .byLevel = true},
        {.table = "FOOD",
         .keys = {"IDRestaurant"},
         .columns = Named(1, {"From1", "From2", "From3", "From4", "From5", "From6", "From7", "From8", "From9"}),
         .rows = {kBurgerRestaurant, kBbqRestaurant, kSeafoodRestaurant, kSteakHouseRestaurant},
         .view = "Unlocks"},
        {.table = "SpeedChar", .keys = {"Id"}, .columns = {{2, Kind::Real, "CustomerSeconds"}}, .view = "Walks"},
        {.table = "PriceBoostShop",
         .keys = {"Level"},
         .columns = Plus(Named(1, {"NoBurn", "Timer", "DoublePrice", "MoreCustomers", "MoreSeconds", "SecondChance"}),
                         Reals(7, {"Speed", "Patience", "FastCook"})),
         .view = "BoosterRows"},
        {.table = "Shop",
         .keys = {"ID"},
         .columns = Named(1, {"Pack1", "Pack2", "Pack3", "Pack4", "Pack5", "Pack6", "Combo1", "Combo2", "Combo3",
                              "Combo4", "StarterCoins", "StarterGems", "OfferCoins", "OfferGems"}),
         .view = "Packs"},
        {.table = "SpineWhell",
         .keys = {"ID"},
         .columns = Plus(
             Named(1, {"SmallGems", "BigGems", "Coins", "NoBurn", "DoublePrice", "FastCook", "Speed", "HeartMinutes"}),
             Named(10, {"SpinCoins"})),
         .view = "Wheel"},
        {.table = "DailyBonus",
         .keys = {"ID"},
         .columns = Named(1, {"Coins1", "Gems1", "Coins2", "Gems2", "Coins3", "Gems3", "Coins4", "Gems4", "Coins5",
                              "Gems5", "Coins6", "Gems6", "Coins7", "Gems7"}),
         .view = "Days"},
        {.table = "CupcakeUp",
         .keys = {"ID"},
         .columns = Named(1, {"Level1", "Level2", "Level3", "Level4", "Level5", "Level6"}),
         .view = "Cupcakes"},
        {.table = "RewardWatchVideo", .keys = {"ID"}, .columns = Numbers(1, 4), .view = "Videos"},
        {.table = "CustomerAds",
         .keys = {"ID"},
         .columns = Plus(Named(1, {"Coins", "Gems", "Hearts"}),
                         Named(5, {"NoBurn", "Timer", "DoublePrice", "Speed", "Patience", "FastCook", "MoreSeconds",
                                   "MoreCustomers", "WinsPerOffer"})),
         .view = "Gift"},
        {.table = "RateAds", .keys = {"ID"}, .columns = Plus(Numbers(1, 1), Numbers(5, 6)), .view = "Rates"},
        {.table = "Achivement",
         .keys = {"TypeAchievement"},
         .columns = Named(3, {"Goal1", "Goal2", "Goal3", "Gems1", "Gems2", "Gems3"}),
         .view = "Achievements"},
        {.table = "RewardRest",
         .keys = {"RestID"},
         .columns = Named(1, {"Gems", "Coins"}),
         .view = "RestaurantRewards"},
        {.table = "UpgradeReward",
         .keys = {"ID"},
         .columns = Named(1, {"Chest1", "Chest2", "Chest3"}),
         .view = "Chests"},
    };
    reads.insert(reads.end(), shared.begin(), shared.end());
    return reads;
}

}  // namespace

const std::vector<TableRead>& TableReads() {
    static const std::vector<TableRead> reads = AllReads();
    return reads;
}

}  // namespace dunelark
