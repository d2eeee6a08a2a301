// The tables of the shop, the boosters and the rewards. assets/database/schema.sql names their columns.
#include "core/common.h"
#include "core/connect_db.h"
#include "core/database_reads.h"
#include "core/game_test_setting.h"

namespace dunelark {
namespace {

using G = GameTestSetting;

// The positions that each row of `table` reads come from the table of reads.
void Copy(std::string_view table, int key, std::initializer_list<std::reference_wrapper<int>> fields) {
    // The key does two jobs: it selects the row, and it tells read.Copy which reads apply, so one
    // table can serve several loaders, as Shop does with keys 1, 2 and 7. The fields carry no
    // column names, so a field's place in the list is all that ties it to its value: swapping two
    // of them swaps their numbers without any error.
    const TableRead& read = TableReadOf(table);
    for (const Row& row : ConnectDB::Select(table, {{read.keys.front(), key}})) read.Copy(row, key, fields);
}

// These limits and the video rewards below live in the code, so editing the database does not
// change them.
constexpr int kVideosPerDay = 10;
constexpr int kMapVideoGems = 3, kShopVideoGems = 10, kShopVideoCoins = 300;

}  // namespace

// The loaders fill different fields, so their order does not matter unless one throws. Then the
// fields of the loaders before it are already new and the rest keep their former values.
// LoadMaxAds is missing from the list because LoadSpeedChar runs it.
void ConnectDB::LoadDataGame() {
    LoadSpeedChar();
    LoadRewardCustomerAds();
    LoadPerRewardCustomerAds();
    LoadCoinsData();
    LoadGemsData();
    LoadPriceBoostShop();
    LoadInfoCombo();
    LoadSpinWheelRatio();
    LoadSpinWheelReward();
    LoadInfoBosster();
    LoadUpdateCupcake();
    LoadUpdateCupcakePrice();
    LoadRewardWatchVideo();
    LoadRewardWatchVideoPer();
    LoadRateAds();
}

// The row acts as a switch: its columns are not read, and the walking time is the constant.
// LoadMaxAds runs whether or not the row is found.
void ConnectDB::LoadSpeedChar() {
    if (!Select("SpeedChar", {{"Id", 1}}).empty()) Common::TimeWalkChar = kChefWalkSeconds;
    LoadMaxAds();
}

// Makes no query, so it works without the database.
void ConnectDB::LoadMaxAds() {
    G::MaxWatchAds = kVideosPerDay;
    G::MaxWatchShop = kVideosPerDay;
}

// Key 1 holds more than coins: the gems of the starter pack and of the special offer are filled
// here too, not in LoadGemsData.
void ConnectDB::LoadCoinsData() {
    Copy("Shop", 1,
         {G::CoinsPack1, G::CoinsPack2, G::CoinsPack3, G::CoinsPack4, G::CoinsPack5, G::CoinsPack6, G::CoinsPack7,
          G::CoinsPack8, G::CoinsPack9, G::CoinsPack10, G::CoinStarterPack, G::GemStarterPack, G::CoinSpecialOffer,
          G::GemSpecialOffer});
}

void ConnectDB::LoadGemsData() {
    Copy("Shop", 2,
         {G::GemsPack1, G::GemsPack2, G::GemsPack3, G::GemsPack4, G::GemsPack5, G::GemsPack6, G::GemsPack7,
          G::GemsPack8, G::GemsPack9, G::GemsPack10});
}

void ConnectDB::LoadInfoCombo() {
    Copy("Shop", 7, {G::Cb1_BoostX, G::Cb2_BoostX, G::Cb3_BoostX, G::Cb4_BoostX});
}

// With no keys, Select returns the whole table. Rows are appended to what the lists already hold,
// and the same index in all three lists belongs to the same row.
void ConnectDB::LoadMorgame() {
    for (const Row& row : Select("Moregame", {})) {
        G::LstAppName.push_back(row.Text(1));
        G::LstLinkGoodglePlay.push_back(row.Text(2));
        G::LstLinkAppStore.push_back(row.Text(3));
    }
}

void ConnectDB::LoadThanksUpdate() {
    for (const Row& row : Select("ThanksUpdate", {{"ID", 1}})) {
        G::textThanks = row.Text(1);
        G::coinThanks = row.Int(2);
    }
}

void ConnectDB::LoadPriceBoostShop() {
    Copy("PriceBoostShop", 1,
         {G::PriceNoFire, G::PriceTimer, G::PriceDoubleCoin, G::Price3Customer, G::Price30s, G::priceChance,
          G::PriceSpeed, G::PricePartience, G::PriceFastcook});
}

// Key 2 of the table whose key 1 gives LoadPriceBoostShop its prices. The row mixes kinds: three
// values go into ints through read.Copy, while the other three may have fractions and are read
// with Real, so 2.5 stays 2.5 where an int would get 2.
void ConnectDB::LoadInfoBosster() {
    const TableRead& read = TableReadOf("PriceBoostShop");
    for (const Row& row : Select(read.table, {{read.keys.front(), 2}})) {
        read.Copy(row, 2, {G::LevBossterNofire, G::LevBossterTimer, G::LevBossterPrice});
        // The position is looked up by column name, so the table of reads must list Speed,
        // Patience and FastCook.
        G::_boostSpeed = row.Real(read.Column("Speed").position);
        G::TimeWait = row.Real(read.Column("Patience").position);
        G::TimeBoostCook = row.Real(read.Column("FastCook").position);
    }
}

// Reads nine values: one for each of the eight packs, then SpinWheelCoins. The rewards of the same
// packs are under key 1.
void ConnectDB::LoadSpinWheelRatio() {
    Copy("SpineWhell", 2,
         {Common::SpinPack1, Common::SpinPack2, Common::SpinPack3, Common::SpinPack4, Common::SpinPack5,
          Common::SpinPack6, Common::SpinPack7, Common::SpinPack8, Common::SpinWheelCoins});
}

void ConnectDB::LoadSpinWheelReward() {
    Copy("SpineWhell", 1,
         {Common::SpinRewardPack1, Common::SpinRewardPack2, Common::SpinRewardPack3, Common::SpinRewardPack4,
          Common::SpinRewardPack5, Common::SpinRewardPack6, Common::SpinRewardPack7, Common::SpinRewardPack8});
}

void ConnectDB::LoadDailyBonus() {
    auto& coins = G::CoinDaily;
    auto& gems = G::GemDaily;
    // The list below writes out the indices 0 to 6 by hand, so a change in the number of days has
    // to stop the build here. Coins and gems alternate: index 3 takes places 6 and 7, counted from
    // 0.
    static_assert(std::size(G::CoinDaily) == 7);
    Copy("DailyBonus", 1,
         {coins[0], gems[0], coins[1], gems[1], coins[2], gems[2], coins[3], gems[3], coins[4], gems[4], coins[5],
          gems[5], coins[6], gems[6]});
}

void ConnectDB::LoadUpdateCupcake() {
    Copy("CupcakeUp", 1, {G::IndextCup1, G::IndextCup2, G::IndextCup3, G::IndextCup4, G::IndextCup5, G::IndextCup6});
}

// The same table as LoadUpdateCupcake, with key 2 in place of 1.
void ConnectDB::LoadUpdateCupcakePrice() {
    Copy("CupcakeUp", 2, {G::PriceCup1, G::PriceCup2, G::PriceCup3, G::PriceCup4, G::PriceCup5, G::PriceCup6});
}

// The row only switches the rewards on; their amounts are fixed.
void ConnectDB::LoadRewardWatchVideo() {
    // Without the row the three fields keep what they held; they are not set to 0.
    if (Select("RewardWatchVideo", {{"ID", 1}}).empty()) return;
    G::videoGem1 = kMapVideoGems;
    G::GemsWatchShop = kShopVideoGems;
    G::CoinsWatchShop = kShopVideoCoins;
}

void ConnectDB::LoadRewardWatchVideoPer() {
    Copy("RewardWatchVideo", 3, {G::Per_gems2, G::Per_gems3, G::Per_gems4, G::Per_gems5});
}

void ConnectDB::LoadRewardCustomerAds() {
    Copy("CustomerAds", 1,
         {G::Customerads_coins, G::Customerads_gems, G::Customerads_HeartIntinifi, G::Customerads_Boost1,
          G::Customerads_Boost2, G::Customerads_Boost3, G::Customerads_Boost4, G::Customerads_Boost5,
          G::Customerads_Boost6, G::Customerads_Boost7, G::Customerads_Boost8, G::Customerads_State});
}

// Follows the order of LoadRewardCustomerAds, coins, gems, heart and eight boosts, but has eleven
// values to its twelve: Customerads_State exists under key 1 only.
void ConnectDB::LoadPerRewardCustomerAds() {
    Copy("CustomerAds", 2,
         {G::Per_customerAds_coins, G::Per_customerAds_gem, G::Per_customerAds_heart, G::Per_customerAds_boost1,
          G::Per_customerAds_boost2, G::Per_customerAds_boost3, G::Per_customerAds_boost4, G::Per_customerAds_boost5,
          G::Per_customerAds_boost6, G::Per_customerAds_boost7, G::Per_customerAds_boost8});
}

void ConnectDB::LoadRateAds() {
    Copy("RateAds", 1, {G::Rate_Num, G::SP_Num, G::SP_On});
}

}  // namespace dunelark
