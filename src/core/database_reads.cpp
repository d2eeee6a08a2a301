/*
 * Declares which cells of the configuration database play reads and resolves those declarations
 * into the TableRead list that the launch check and the readers share. AllTables gives the tables
 * and their keys, AllLines their columns, and Ranges the limits; AllReads joins them, once for
 * each restaurant where a table belongs to one. KeysOf turns symbolic row sets into plain key
 * lists, and LastLevelRead bounds those that depend on how far play reaches. TableReads builds the
 * list at its first call and keeps it, so the pointers and references handed out from it stay
 * valid.
 */
#include "core/database_reads.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>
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

// The most boosters that the pre-level screen offers, and so recommends.
constexpr int kPreLevelBoosters = 3;

// The most minutes of infinite hearts whose seconds an int holds: the map counts them down in one.
constexpr int kMostHeartMinutes = std::numeric_limits<int>::max() / 60;

// Whole numbers from `first` to `last`.
std::vector<int> Keys(int first, int last) {
    // An end below the start gives an empty list rather than a huge size: Keys(5, 3) asks for
    // max(0, -1) = 0 elements. KeysOf relies on this for a restaurant whose levels lie past the
    // last one read.
    std::vector<int> keys(std::size_t(std::max(0, last - first + 1)));
    std::iota(keys.begin(), keys.end(), first);
    return keys;
}

// Both ends of a range are inclusive, and an unbounded end puts no comparison into the check. The
// check groups columns by view and by the address of their Range, so columns that share a member
// here share one rule and one message. The members' addresses rise in order of declaration, which
// also sets the order in which the rules of one view are tried, and so which breach is named
// first.
struct Ranges {
    // The top follows the size of kLevelTypes, so a type added there is accepted here and appears
    // in the message too.
    Range type{1, double(kLevelTypes.size()),
               fmt::format("a level of a type other than 1 to {} never ends", kLevelTypes.size())};
    Range budget{
        -kUnbounded, kLongestPlayed,
        fmt::format("a level of more than {0} seconds, or of more than {0} customers, lasts longer than a level "
                    "plays",
                    kLongestPlayed)};
    // Patience is read as a real and so is compared without truncation: half a second over the
    // limit is already refused.
    Range patience{-kUnbounded, kLongestPlayed,
                   fmt::format("customers who wait for more than {} s outlast a level", kLongestPlayed)};
    // The column is read as a whole number, and the check truncates the cell before comparing it:
    // 3.9 becomes 3 and passes, 4 is refused, and -0.5 becomes 0 and passes.
    Range booster{0, kPreLevelBoosters,
                  fmt::format("the pre-level screen recommends one of its {} boosters, or none", kPreLevelBoosters)};
    // This applies to a real, so a time between 0 and 1, such as 0.5, is refused as well as 0
    // itself.
    Range cook{1, kLongestPlayed,
               fmt::format("a station cooks for 1 to {} s: in no time it holds up the level for good, and longer it "
                           "outlasts a level",
                           kLongestPlayed)};
    Range burn{1, kLongestPlayed,
               fmt::format("a pan burns after 1 to {} s: in no time it holds up the level for good, and later it "
                           "outlasts a level",
                           kLongestPlayed)};
    // This has no lower end, unlike the cook time of a station: a value of 0 or below passes this
    // rule, and only the length of a level limits it.
    Range fastCook{-kUnbounded, kLongestPlayed,
                   fmt::format("a fast cook time of more than {} s outlasts a level", kLongestPlayed)};
    Range price{0, keys::kLargestCount,
                fmt::format("a price is 0 to {}: one below 0 would be written into the save, and one above is more "
                            "than the save keeps",
                            keys::kLargestCount)};
    // The limits are those of a price, but it has to be an object of its own: the check takes the
    // message from the Range that a column points to, and sharing one would describe a reward as a
    // price.
    Range reward{0, keys::kLargestCount,
                 fmt::format("a reward is 0 to {}: one below 0 would leave a negative wallet, stock or count in the "
                             "save, and one above is more than the save keeps",
                             keys::kLargestCount)};
    // With an int of 32 bits the limit is 2147483647 / 60 = 35791394 minutes, which makes
    // 2147483640 seconds and still fits. One minute more would make 2147483700 and overflow. The
    // lower end mirrors it, so that a negative number of minutes also fits once it is turned into
    // seconds.
    Range heartMinutes{-kMostHeartMinutes, kMostHeartMinutes,
                       fmt::format("infinite hearts of more than {0} minutes, or of less than -{0}, last more seconds "
                                   "than the map counts",
                                   kMostHeartMinutes)};
    // Where one lies below 0 the game writes nothing of it, so only the top is held.
    Range amount{-kUnbounded, keys::kLargestCount,
                 fmt::format("an amount above {} is more than the save keeps", keys::kLargestCount)};
};

const Ranges& TheRanges() {
    // There is one object for the whole run, because the lines and the resolved columns keep
    // pointers to its members. A copy made in each call would leave them dangling, and would also
    // split the rules that the check groups by address.
    static const Ranges ranges;
    return ranges;
}

// The levels run on from one restaurant to the next without a gap: each first level is the last of
// the one before plus 1. KeysOf and ProductsLoaded compare the first level with LastLevelRead to
// tell whether play reaches a kitchen, so a wrong bound here changes which cells are checked.
const std::vector<KitchenRead> kKitchens = {
    {kBurgerRestaurant, 1, C::level_Rest1, BurgerProduct::kFries, BurgerProduct::kSnack},
    {kBbqRestaurant, C::level_Rest1 + 1, C::level_Rest2, BbqProduct::kBeer, BbqProduct::kCheese},
    {kSeafoodRestaurant, C::level_Rest2 + 1, C::level_Rest3, SeafoodProduct::kSoup, SeafoodProduct::kCheese},
    {kSteakHouseRestaurant, C::level_Rest3 + 1, C::level_Rest4, SteakProduct::kPotato, SteakProduct::kCake}};

// Which rows read a column, or which a table's readers read: by the values of the table's first key, those listed or
// a set that play gives. A restaurant's sets are empty while play does not reach its kitchen.
struct Rows {
    // The names stand for key lists that KeysOf works out for one restaurant. A new set needs a
    // case there, or it falls through to the empty list and its cells go unchecked.
    enum Set {
        Listed,
        // It is resolved to a copy of the table's own rows. The check compares the two lists, and
        // where they are equal it leaves out the condition on the key.
        Every,         // of a column: every row that its table reads
        Levels,        // the restaurant's levels that play reaches
        LevelsRead,    // every level that play reaches
        Restaurants,   // 1 to 4
        Products,      // the kitchen's, numbered from 1
        Stations,      // the products whose cook time play loads
        Pans,          // those whose burn time it loads
        // Together with Pans it covers the kitchen's products, so a burn time has to be a number
        // in the rows of both, but only a pan's is held to a range.
        NotPans,       // the other products
        Ingredients,   // those whose price it loads
        Outfits,       // the chef's, among the burger restaurant's products
        // Outfits and KitchenItems split the products between them without overlap, which lets the
        // same price column carry a range for one and none for the other.
        KitchenItems,  // the products but the outfits
    };
    Set set = Listed;
    std::vector<int> listed = {};

    // The constructors are implicit so that a table line can give a set, a braced list of keys or
    // the result of Keys. A set must be written without braces: inside them the list constructor
    // wins, and {Levels} would mean the single key 2, the value of that enumerator, instead of the
    // restaurant's levels.
    Rows(Set set) : set(set) {}
    Rows(std::initializer_list<int> keys) : listed(keys) {}
    Rows(std::vector<int> keys) : listed(std::move(keys)) {}
};

// A column that is read by position, one line for each way that its rows read it.
struct Line {
    // It has to equal the table's name in AllTables exactly, since Resolved joins the two by it. A
    // line whose name matches no table there is dropped without a message.
    std::string_view table;  // of each restaurant, without its number or name, for the tables of a restaurant
    // Counted from 0, as the file orders its columns: a table of five columns satisfies position
    // 4, and position 5 is refused at launch.
    int position;
    // The check writes it unquoted as a column name of its temporary tables, so it must be a plain
    // SQL identifier. Lines of one table that share a name must also share a position, because a
    // message looks the position up by the name alone.
    std::string_view name;
    Kind kind;
    // Lines for the same position should list separate keys. A key found in two of them would be
    // returned twice by ColumnsOf, and Copy would then count one whole number too many.
    Rows rows;
    const Range* range = nullptr;
};

// The families of tables that each restaurant has one of.
constexpr std::string_view kLevelTables = "Gameplay", kOrderTables = "Cus_Order", kUpgradeTables = "Upgrade_";

// A table that play reads, but for its columns.
struct Table {
    std::string_view table;
    // The first key is the one that the row sets refer to. Names are matched to the file's columns
    // without regard to case, but the spelling here is what the temporary tables and the messages
    // use.
    std::vector<std::string_view> keys;
    Rows rows;
    // Tables with the same view name are joined by union all into one temporary table, in which
    // the restaurant's number tells their rows apart.
    std::string_view view;
    // A key listed here must have a row, or the database is refused. A row that is only listed in
    // `rows` may be absent, and this check then has no cell of it to look at.
    Rows needed = std::vector<int>{};
    // Without second keys a row is chosen by its first key alone, and anySecondKey has no effect.
    // With them a row is read when its second key is listed or its first key is in anySecondKey.
    // For the upgrades, a product is read at ranks 1 to MaxUpgrade, and an outfit at whatever rank
    // its row holds.
    Rows secondKeys = std::vector<int>{}, anySecondKey = std::vector<int>{};
};

// The tables that play reads, one a line: each restaurant's first, by restaurant, then the others.
std::vector<Table> AllTables() {
    // The order here is the order in which the tables are checked, within a restaurant and then
    // among the shared ones, so it decides which of several bad cells is reported.
    return {
        {kLevelTables, {"LEVELS"}, Rows::Levels, "Levels"},
        {kOrderTables, {"ID_Level", "ID_Cus"}, Rows::Levels, "Orders"},
        // A kitchen item is read at its rank, which the upgrade screens keep to 1 to 3, and an outfit at any.
        {kUpgradeTables,
         {"IdProduct", "Rank"},
         Rows::Products,
         "AllUpgrades",
         std::vector<int>{},
         Keys(1, C::MaxUpgrade),
         Rows::Outfits},
        {"TimeInitCus", {"LEVELS"}, Rows::LevelsRead, "Intervals"},
        {"FOOD", {"IDRestaurant"}, Rows::Restaurants, "Unlocks", Rows::Restaurants},
        // The chef walks in a second whatever the row holds; its walking time is read by nothing.
        {"SpeedChar", {"Id"}, {1}, "Walks"},
        // Row 1 holds the boosters' prices, row 2 the levels from which the pre-level ones unlock and the effects of
        // those in play.
        {"PriceBoostShop", {"Level"}, {1, 2}, "BoosterRows"},
        // Rows 1 and 2 are the coins' and the gems' packs, 3 to 6 their sales, 7 the combos' boosters.
        {"Shop", {"ID"}, Keys(1, 7), "Packs"},
        // Row 1 holds the wheel's prizes, row 2 their chances and the price of a spin.
        {"SpineWhell", {"ID"}, {1, 2}, "Wheel"},
        {"DailyBonus", {"ID"}, {1}, "Days"},
        // Row 1 holds the cupcakes of each delivery, row 2 the price of each.
        {"CupcakeUp", {"ID"}, {1, 2}, "Cupcakes"},
        // Row 1 only switches the rewards on; row 3 holds the chances of the gems.
        {"RewardWatchVideo", {"ID"}, {1, 3}, "Videos"},
        // Row 1 holds the gift's amounts and how often it comes, row 2 their chances.
        {"CustomerAds", {"ID"}, {1, 2}, "Gift"},
        {"RateAds", {"ID"}, {1}, "Rates"},
        {"Achivement", {"TypeAchievement"}, Keys(1, keys::kAchievements), "Achievements"},
        {"RewardRest", {"RestID"}, Rows::Restaurants, "RestaurantRewards"},
        {"UpgradeReward", {"ID"}, {1}, "Chests"},
    };
}

// Every column that play reads, one line for each way that its rows read it: its table, its position, the name by
// which the launch rules know it, how it is read, the rows that read it so, and the range that their reader takes,
// with what a value outside it does to play.
std::vector<Line> AllLines() {
    using enum Kind;
    using enum Rows::Set;
    // Taken by reference on purpose: the lines below store addresses of its members, and those of
    // a local copy would be invalid once this function returned.
    const Ranges& range = TheRanges();
    // clang-format off
    return {
        {kLevelTables,      1,  "Budget",        Number, Every,          &range.budget},
        {kLevelTables,      2,  "Star1",         Number, Every},
        {kLevelTables,      3,  "Star2",         Number, Every},
        {kLevelTables,      4,  "Star3",         Number, Every},
        {kLevelTables,      5,  "Patience",      Real,   Every,          &range.patience},
        {kLevelTables,      7,  "Type",          Number, Every,          &range.type},
        {kLevelTables,      8,  "ComboSeconds",  Real,   Every},
        {kLevelTables,      9,  "Gems",          Number, Every,          &range.amount},
        {kLevelTables,      12, "Booster",       Number, Every,          &range.booster},

        {kOrderTables,      2,  "Dish1",         Number, Every},
        {kOrderTables,      3,  "Dish2",         Number, Every},
        {kOrderTables,      4,  "Extra1",        Number, Every},
        {kOrderTables,      5,  "Extra2",        Number, Every},

        // A station's value is its cook time, an ingredient's its price, an outfit's its bonus.
        {kUpgradeTables,    2,  "Value",         Real,   Stations,       &range.cook},
        {kUpgradeTables,    2,  "Value",         Number, Ingredients,    &range.price},
        {kUpgradeTables,    2,  "Value",         Number, Outfits},
        {kUpgradeTables,    3,  "Coins",         Number, KitchenItems,   &range.amount},
        {kUpgradeTables,    3,  "Coins",         Number, Outfits},
        {kUpgradeTables,    4,  "FromLevel",     Number, Every},
        {kUpgradeTables,    5,  "Name",          Text,   Every},
        {kUpgradeTables,    6,  "Gems",          Number, KitchenItems,   &range.amount},
        {kUpgradeTables,    6,  "Gems",          Number, Outfits},
        {kUpgradeTables,    7,  "Recommend",     Number, Every},
        {kUpgradeTables,    8,  "BurnSeconds",   Real,   Pans,           &range.burn},
        {kUpgradeTables,    8,  "BurnSeconds",   Real,   NotPans},

        {"TimeInitCus",     2,  "Shortest",      Number, Every},
        {"TimeInitCus",     3,  "Below",         Number, Every},

        // The BBQ's row has no eighth and ninth dish.
        {"FOOD",            1,  "From1",         Number, Every},
        {"FOOD",            2,  "From2",         Number, Every},
        {"FOOD",            3,  "From3",         Number, Every},
        {"FOOD",            4,  "From4",         Number, Every},
        {"FOOD",            5,  "From5",         Number, Every},
        {"FOOD",            6,  "From6",         Number, Every},
        {"FOOD",            7,  "From7",         Number, Every},
        {"FOOD",            8,  "From8",         Number, {kBurgerRestaurant, kSeafoodRestaurant, kSteakHouseRestaurant}},
        {"FOOD",            9,  "From9",         Number, {kBurgerRestaurant, kSeafoodRestaurant, kSteakHouseRestaurant}},

        {"PriceBoostShop",  1,  "NoBurn",        Number, {1},            &range.amount},
        {"PriceBoostShop",  1,  "NoBurn",        Number, {2}},
        {"PriceBoostShop",  2,  "Timer",         Number, {1},            &range.amount},
        {"PriceBoostShop",  2,  "Timer",         Number, {2}},
        {"PriceBoostShop",  3,  "DoublePrice",   Number, {1},            &range.amount},
        {"PriceBoostShop",  3,  "DoublePrice",   Number, {2}},
        {"PriceBoostShop",  4,  "MoreCustomers", Number, {1},            &range.amount},
        {"PriceBoostShop",  5,  "MoreSeconds",   Number, {1},            &range.amount},
        {"PriceBoostShop",  6,  "SecondChance",  Number, {1},            &range.amount},
        {"PriceBoostShop",  7,  "Speed",         Number, {1},            &range.amount},
        {"PriceBoostShop",  7,  "Speed",         Real,   {2}},
        {"PriceBoostShop",  8,  "Patience",      Number, {1},            &range.amount},
        {"PriceBoostShop",  8,  "Patience",      Real,   {2}},
        {"PriceBoostShop",  9,  "FastCook",      Number, {1},            &range.amount},
        {"PriceBoostShop",  9,  "FastCook",      Real,   {2},            &range.fastCook},

        {"Shop",            1,  "Pack1",         Number, Every,          &range.amount},
        {"Shop",            2,  "Pack2",         Number, Every,          &range.amount},
        {"Shop",            3,  "Pack3",         Number, Every,          &range.amount},
        {"Shop",            4,  "Pack4",         Number, Every,          &range.amount},
        {"Shop",            5,  "Pack5",         Number, Keys(1, 6),     &range.amount},
        {"Shop",            6,  "Pack6",         Number, Keys(1, 6),     &range.amount},
        {"Shop",            7,  "Combo1",        Number, {1, 2, 5, 6},   &range.amount},
        {"Shop",            8,  "Combo2",        Number, {1, 2, 5, 6},   &range.amount},
        {"Shop",            9,  "Combo3",        Number, {1, 2, 5, 6},   &range.amount},
        {"Shop",            10, "Combo4",        Number, {1, 2, 5, 6},   &range.amount},
        {"Shop",            11, "StarterCoins",  Number, {1},            &range.amount},
        {"Shop",            12, "StarterGems",   Number, {1},            &range.amount},
        {"Shop",            13, "OfferCoins",    Number, {1},            &range.amount},
        {"Shop",            14, "OfferGems",     Number, {1},            &range.amount},

        {"SpineWhell",      1,  "SmallGems",     Number, {1},            &range.reward},
        {"SpineWhell",      1,  "SmallGems",     Number, {2}},
        {"SpineWhell",      2,  "BigGems",       Number, {1},            &range.reward},
        {"SpineWhell",      2,  "BigGems",       Number, {2}},
        {"SpineWhell",      3,  "Coins",         Number, {1},            &range.reward},
        {"SpineWhell",      3,  "Coins",         Number, {2}},
        {"SpineWhell",      4,  "NoBurn",        Number, {1},            &range.reward},
        {"SpineWhell",      4,  "NoBurn",        Number, {2}},
        {"SpineWhell",      5,  "DoublePrice",   Number, {1},            &range.reward},
        {"SpineWhell",      5,  "DoublePrice",   Number, {2}},
        {"SpineWhell",      6,  "FastCook",      Number, {1},            &range.reward},
        {"SpineWhell",      6,  "FastCook",      Number, {2}},
        {"SpineWhell",      7,  "Speed",         Number, {1},            &range.reward},
        {"SpineWhell",      7,  "Speed",         Number, {2}},
        {"SpineWhell",      8,  "HeartMinutes",  Number, {1},            &range.heartMinutes},
        {"SpineWhell",      8,  "HeartMinutes",  Number, {2}},
        {"SpineWhell",      10, "SpinCoins",     Number, {2},            &range.amount},

        {"DailyBonus",      1,  "Coins1",        Number, Every,          &range.amount},
        {"DailyBonus",      2,  "Gems1",         Number, Every,          &range.amount},
        {"DailyBonus",      3,  "Coins2",        Number, Every,          &range.amount},
        {"DailyBonus",      4,  "Gems2",         Number, Every,          &range.amount},
        {"DailyBonus",      5,  "Coins3",        Number, Every,          &range.amount},
        {"DailyBonus",      6,  "Gems3",         Number, Every,          &range.amount},
        {"DailyBonus",      7,  "Coins4",        Number, Every,          &range.amount},
        {"DailyBonus",      8,  "Gems4",         Number, Every,          &range.amount},
        {"DailyBonus",      9,  "Coins5",        Number, Every,          &range.amount},
        {"DailyBonus",      10, "Gems5",         Number, Every,          &range.amount},
        {"DailyBonus",      11, "Coins6",        Number, Every,          &range.amount},
        {"DailyBonus",      12, "Gems6",         Number, Every,          &range.amount},
        {"DailyBonus",      13, "Coins7",        Number, Every,          &range.amount},
        {"DailyBonus",      14, "Gems7",         Number, Every,          &range.amount},

        {"CupcakeUp",       1,  "Level1",        Number, {1},            &range.reward},
        {"CupcakeUp",       1,  "Level1",        Number, {2},            &range.amount},
        {"CupcakeUp",       2,  "Level2",        Number, {1},            &range.reward},
        {"CupcakeUp",       2,  "Level2",        Number, {2},            &range.amount},
        {"CupcakeUp",       3,  "Level3",        Number, {1},            &range.reward},
        {"CupcakeUp",       3,  "Level3",        Number, {2},            &range.amount},
        {"CupcakeUp",       4,  "Level4",        Number, {1},            &range.reward},
        {"CupcakeUp",       4,  "Level4",        Number, {2},            &range.amount},
        {"CupcakeUp",       5,  "Level5",        Number, {1},            &range.reward},
        {"CupcakeUp",       5,  "Level5",        Number, {2},            &range.amount},
        {"CupcakeUp",       6,  "Level6",        Number, {1},            &range.reward},
        {"CupcakeUp",       6,  "Level6",        Number, {2},            &range.amount},

        {"RewardWatchVideo", 1, "Chance2",       Number, {3}},
        {"RewardWatchVideo", 2, "Chance3",       Number, {3}},
        {"RewardWatchVideo", 3, "Chance4",       Number, {3}},
        {"RewardWatchVideo", 4, "Chance5",       Number, {3}},

        {"CustomerAds",     1,  "Coins",         Number, {1},            &range.reward},
        {"CustomerAds",     1,  "Coins",         Number, {2}},
        {"CustomerAds",     2,  "Gems",          Number, {1},            &range.reward},
        {"CustomerAds",     2,  "Gems",          Number, {2}},
        {"CustomerAds",     3,  "Hearts",        Number, {1, 2}},
        {"CustomerAds",     5,  "NoBurn",        Number, {1},            &range.reward},
        {"CustomerAds",     5,  "NoBurn",        Number, {2}},
        {"CustomerAds",     6,  "Timer",         Number, {1},            &range.reward},
        {"CustomerAds",     6,  "Timer",         Number, {2}},
        {"CustomerAds",     7,  "DoublePrice",   Number, {1},            &range.reward},
        {"CustomerAds",     7,  "DoublePrice",   Number, {2}},
        {"CustomerAds",     8,  "Speed",         Number, {1},            &range.reward},
        {"CustomerAds",     8,  "Speed",         Number, {2}},
        {"CustomerAds",     9,  "Patience",      Number, {1},            &range.reward},
        {"CustomerAds",     9,  "Patience",      Number, {2}},
        {"CustomerAds",     10, "FastCook",      Number, {1},            &range.reward},
        {"CustomerAds",     10, "FastCook",      Number, {2}},
        {"CustomerAds",     11, "MoreSeconds",   Number, {1},            &range.reward},
        {"CustomerAds",     11, "MoreSeconds",   Number, {2}},
        {"CustomerAds",     12, "MoreCustomers", Number, {1},            &range.reward},
        {"CustomerAds",     12, "MoreCustomers", Number, {2}},
        {"CustomerAds",     13, "WinsPerOffer",  Number, {1}},

        {"RateAds",         1,  "RateWins",      Number, Every},
        {"RateAds",         5,  "ShareWins",     Number, Every},
        {"RateAds",         6,  "ShareOn",       Number, Every},

        {"Achivement",      3,  "Goal1",         Number, Every},
        {"Achivement",      4,  "Goal2",         Number, Every},
        {"Achivement",      5,  "Goal3",         Number, Every},
        {"Achivement",      6,  "Gems1",         Number, Every,          &range.reward},
        {"Achivement",      7,  "Gems2",         Number, Every,          &range.reward},
        {"Achivement",      8,  "Gems3",         Number, Every,          &range.reward},

        {"RewardRest",      1,  "Gems",          Number, Every,          &range.reward},
        {"RewardRest",      2,  "Coins",         Number, Every,          &range.reward},

        {"UpgradeReward",   1,  "Chest1",        Number, Every,          &range.reward},
        {"UpgradeReward",   2,  "Chest2",        Number, Every,          &range.reward},
        {"UpgradeReward",   3,  "Chest3",        Number, Every,          &range.reward},
    };
    // clang-format on
}

// The chef's outfits are products of the burger restaurant.
bool IsOutfit(int restaurant, int product) {
    // Both ends count as outfits. The restaurant has to be tested as well, since product numbers
    // start again from 1 in each kitchen and the same number elsewhere is an ordinary item.
    return restaurant == kBurgerRestaurant && product >= BurgerProduct::kFirstOutfit &&
           product <= BurgerProduct::kLastOutfit;
}

// The products of `products` that `keeps`.
std::vector<int> Kept(const std::vector<int>& products, const std::function<bool(int product)>& keeps) {
    std::vector<int> kept;
    // The order of the input is kept, so a list that comes in sorted goes out sorted.
    std::ranges::copy_if(products, std::back_inserter(kept), keeps);
    return kept;
}

// The keys of `rows` in a table of the restaurant (0 for a table of no restaurant) whose own rows are `tableRows`.
std::vector<int> KeysOf(const Rows& rows, int restaurant, const std::vector<int>& tableRows) {
    using enum Rows::Set;
    using enum KitchenValue::Kind;
    // Restaurant 0 has no kitchen, so the sets drawn from one, Levels and those that call
    // ProductsLoaded among them, may be used only in the tables of a restaurant. LevelsRead,
    // Restaurants and listed keys work for both kinds of table.
    const KitchenRead* kitchen = restaurant == 0 ? nullptr : &KitchenOf(restaurant);
    const bool reached = kitchen && kitchen->first <= LastLevelRead();
    // A kitchen whose first level lies past the last one read gets no products, which empties
    // Outfits, KitchenItems and NotPans too, so none of its upgrade rows are asked for.
    const std::vector<int> products = reached ? Keys(1, kitchen->products) : std::vector<int>{};
    switch (rows.set) {
        case Listed: return rows.listed;
        case Every: return tableRows;
        // The restaurant's range is cut at the last level read. Seafood starts at level_Rest2 + 1,
        // which is also that last level, so it keeps one level; a restaurant that starts later
        // gets an end below its start, and so an empty list.
        case Levels: return Keys(kitchen->first, std::min(kitchen->last, LastLevelRead()));
        case LevelsRead: return Keys(1, LastLevelRead());
        case Restaurants: return Keys(kBurgerRestaurant, kSteakHouseRestaurant);
        case Products: return products;
        case Stations: return ProductsLoaded(restaurant, CookTime);
        case Pans: return ProductsLoaded(restaurant, BurnTime);
        case Ingredients: return ProductsLoaded(restaurant, Price);
        case NotPans: {
            const std::vector<int> pans = ProductsLoaded(restaurant, BurnTime);
            return Kept(products, [&](int product) { return std::ranges::find(pans, product) == pans.end(); });
        }
        case Outfits: return Kept(products, [&](int product) { return IsOutfit(restaurant, product); });
        case KitchenItems: return Kept(products, [&](int product) { return !IsOutfit(restaurant, product); });
    }
    return {};
}

// Works out one table for one restaurant, or for restaurant 0 when the table is shared, turning
// its row sets into keys and attaching the lines that name it.
TableRead Resolved(const Table& table, int restaurant, const std::vector<Line>& lines) {
    TableRead read{.keys = table.keys, .view = table.view, .restaurant = restaurant};
    // A family's name is replaced by the table name that ConnectDB builds for this restaurant. The
    // other names are already those of the file.
    read.table = table.table == kLevelTables     ? ConnectDB::LevelTable(restaurant)
                 : table.table == kOrderTables   ? ConnectDB::OrderTable(restaurant)
                 : table.table == kUpgradeTables ? ConnectDB::UpgradeTable(restaurant)
                                                 : std::string(table.table);
    // This must come before the loop over the lines, which passes read.rows on as the meaning of
    // Every. The table's own sets have no such rows to refer to, hence the empty list: Every would
    // select nothing here.
    read.rows = KeysOf(table.rows, restaurant, {});
    read.needed = KeysOf(table.needed, restaurant, {});
    read.secondKeys = KeysOf(table.secondKeys, restaurant, {});
    read.anySecondKey = KeysOf(table.anySecondKey, restaurant, {});
    for (const Line& line : lines) {
        if (line.table != table.table) continue;
        // A line is kept even when its keys come out empty, as the outfits' lines do outside the
        // burger restaurant. The parts of a view are joined by column order, so each restaurant
        // has to yield the same columns in the same sequence.
        read.columns.push_back(
            {line.position, line.kind, line.name, line.range, KeysOf(line.rows, restaurant, read.rows)});
    }
    return read;
}

// A new family of tables has to be added here and in the choice of names in Resolved. Left out
// here, it would be resolved once, for restaurant 0, instead of once for each kitchen.
bool OfEachRestaurant(const Table& table) {
    return table.table == kLevelTables || table.table == kOrderTables || table.table == kUpgradeTables;
}

std::vector<TableRead> AllReads() {
    const std::vector<Line> lines = AllLines();
    const std::vector<Table> tables = AllTables();
    std::vector<TableRead> reads;
    // The four kitchens give three tables each and the shared tables follow once, 12 and 14 in
    // all. The tables of a kitchen that play does not reach are listed too: no row of theirs is
    // read, but the check still refuses a file that lacks the table, its keys or its columns.
    for (const KitchenRead& kitchen : kKitchens) {
        for (const Table& table : tables) {
            if (OfEachRestaurant(table)) reads.push_back(Resolved(table, kitchen.restaurant, lines));
        }
    }
    for (const Table& table : tables) {
        if (!OfEachRestaurant(table)) reads.push_back(Resolved(table, 0, lines));
    }
    return reads;
}

}  // namespace

bool ColumnRead::Reads(int key) const {
    return std::ranges::find(rows, key) != rows.end();
}

// The columns that play reads in the row of this key, by position. A key that no line covers gives
// an empty list. The pointers lead into this object's own columns, so they last only as long as it
// does.
std::vector<const ColumnRead*> TableRead::ColumnsOf(int key) const {
    std::vector<const ColumnRead*> read;
    for (const ColumnRead& column : columns) {
        if (column.Reads(key)) read.push_back(&column);
    }
    // Copy pairs fields with columns by this order, so it must not depend on the order in which
    // the lines were declared.
    std::ranges::stable_sort(read, {}, &ColumnRead::position);
    return read;
}

// Gives the first line of that name, which suits a caller who wants the position. Its kind, range
// and rows may belong to other rows: for the Value of an upgrade it is the stations' line, a real,
// though an ingredient's is a whole number.
const ColumnRead& TableRead::Column(std::string_view name) const {
    const auto found = std::ranges::find(columns, name, &ColumnRead::name);
    // A logic_error, since an unknown name is a mistake in the code and not something that a
    // database can cause.
    if (found == columns.end()) throw std::logic_error(fmt::format("{} declares no column {}", table, name));
    return *found;
}

void TableRead::Copy(const Row& row, int key, std::initializer_list<std::reference_wrapper<int>> fields) const {
    std::vector<int*> pointers;
    for (int& field : fields) pointers.push_back(&field);
    Copy(row, key, pointers);
}

// Fills the fields from the row's whole-number columns, in order of position; reals and texts are
// skipped and have to be read separately. A row of Gameplay takes seven fields, from positions 1,
// 2, 3, 4, 7, 9 and 12, because 5 and 8 are reals. The number can differ within one table:
// PriceBoostShop gives nine for row 1 and three for row 2.
void TableRead::Copy(const Row& row, int key, std::span<int* const> fields) const {
    std::vector<int> positions;
    for (const ColumnRead* column : ColumnsOf(key)) {
        if (column->kind == Kind::Number) positions.push_back(column->position);
    }
    // Compared before anything is written, so a mismatch leaves the fields as they were. It
    // catches a field too many or too few, but not two fields in the wrong order: the caller has
    // to list them by position.
    if (positions.size() != fields.size()) {
        throw std::logic_error(fmt::format("{} row {} declares {} whole numbers, and {} are read", table, key,
                                           positions.size(), fields.size()));
    }
    auto position = positions.begin();
    for (int* field : fields) *field = row.Int(*position++);
}

const std::vector<KitchenRead>& Kitchens() {
    return kKitchens;
}

// Throws for a number that is not in the list, 0 included, so callers with a shared table must not
// ask.
const KitchenRead& KitchenOf(int restaurant) {
    const auto found = std::ranges::find(kKitchens, restaurant, &KitchenRead::restaurant);
    if (found == kKitchens.end()) throw std::out_of_range(fmt::format("no restaurant {}", restaurant));
    return *found;
}

// The products of the kitchen that have a value of this kind to load, in ascending order and each
// once; none where play does not reach the kitchen.
std::vector<int> ProductsLoaded(int restaurant, KitchenValue::Kind kind) {
    std::vector<int> products;
    if (KitchenOf(restaurant).first > LastLevelRead()) return products;
    for (const KitchenValue& value : KitchenValues::Of(restaurant)) {
        if (value.kind == kind) products.push_back(value.product);
    }
    // Sorting has to come first, since unique drops only neighbouring duplicates: 3, 1, 3 becomes
    // 1, 3, 3 and then 1, 3. The check also compares such lists with the table's rows element by
    // element, which are in ascending order.
    std::ranges::sort(products);
    products.erase(std::unique(products.begin(), products.end()), products.end());
    return products;
}

// The first level of the third restaurant. Raising it widens the levels, orders and intervals that
// are checked, and brings in a further kitchen's products once its first level is reached.
int LastLevelRead() {
    return C::level_Rest2 + 1;
}

const std::vector<TableRead>& TableReads() {
    // Built at the first call from kKitchens, which is itself filled while the program starts, so
    // it must not be called from the initializer of a global in another file. Later calls return
    // the same list.
    static const std::vector<TableRead> reads = AllReads();
    return reads;
}

// Looks a table up by its resolved name, with the restaurant's part in it and in the exact
// spelling, which is also the name that the temporary tables carry in their column t.
const TableRead& TableReadOf(std::string_view table) {
    const std::vector<TableRead>& reads = TableReads();
    const auto found = std::ranges::find(reads, table, &TableRead::table);
    if (found == reads.end()) throw std::logic_error(fmt::format("play reads no table {}", table));
    return *found;
}

// The names come in order of position and cover reals and texts as well, so the list can be longer
// than the fields that Copy takes for the same row.
std::vector<std::string_view> NamesOf(std::string_view table, int key) {
    std::vector<std::string_view> names;
    for (const ColumnRead* column : TableReadOf(table).ColumnsOf(key)) names.push_back(column->name);
    return names;
}

}  // namespace dunelark
