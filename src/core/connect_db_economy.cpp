// The tables of the shop, the boosters and the rewards. assets/database/schema.sql names their columns.
#include "core/common.h"
#include "core/connect_db.h"
#include "core/game_test_setting.h"

namespace dunelark {
namespace {

using G = GameTestSetting;

constexpr float kChefWalkSeconds = 1;
constexpr int kVideosPerDay = 10;
constexpr int kMapVideoGems = 3, kShopVideoGems = 10, kShopVideoCoins = 300;

}  // namespace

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

void ConnectDB::LoadSpeedChar() {
    for (const Row& row : Select("SpeedChar", {{"Id", 1}})) {
        Common::TimeWalkChar = kChefWalkSeconds;
        Common::TimeWalkCus = row.Real(2);
    }
    LoadMaxAds();
}

void ConnectDB::LoadMaxAds() {
    G::MaxWatchAds = kVideosPerDay;
    G::MaxWatchShop = kVideosPerDay;
}

void ConnectDB::LoadCoinsData() {
    for (const Row& row : Select("Shop", {{"ID", 1}})) {
        row.CopyInts(1, {G::CoinsPack1, G::CoinsPack2, G::CoinsPack3, G::CoinsPack4, G::CoinsPack5, G::CoinsPack6,
                         G::CoinsPack7, G::CoinsPack8, G::CoinsPack9, G::CoinsPack10});
        row.CopyInts(11, {G::CoinStarterPack, G::GemStarterPack, G::CoinSpecialOffer, G::GemSpecialOffer});
    }
}

void ConnectDB::LoadGemsData() {
    for (const Row& row : Select("Shop", {{"ID", 2}})) {
        row.CopyInts(1, {G::GemsPack1, G::GemsPack2, G::GemsPack3, G::GemsPack4, G::GemsPack5, G::GemsPack6,
                         G::GemsPack7, G::GemsPack8, G::GemsPack9, G::GemsPack10});
    }
}

void ConnectDB::LoadInfoCombo() {
    for (const Row& row : Select("Shop", {{"ID", 7}})) {
        row.CopyInts(1, {G::Cb1_BoostX, G::Cb2_BoostX, G::Cb3_BoostX, G::Cb4_BoostX});
    }
}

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
    for (const Row& row : Select("PriceBoostShop", {{"Level", 1}})) {
        row.CopyInts(1, {G::PriceNoFire, G::PriceTimer, G::PriceDoubleCoin, G::Price3Customer, G::Price30s,
                         G::priceChance, G::PriceSpeed, G::PricePartience, G::PriceFastcook});
    }
}

void ConnectDB::LoadInfoBosster() {
    for (const Row& row : Select("PriceBoostShop", {{"Level", 2}})) {
        row.CopyInts(1, {G::LevBossterNofire, G::LevBossterTimer, G::LevBossterPrice});
        G::_boostSpeed = row.Real(7);
        G::TimeWait = row.Real(8);
        G::TimeBoostCook = row.Real(9);
    }
}

void ConnectDB::LoadSpinWheelRatio() {
    for (const Row& row : Select("SpineWhell", {{"ID", 2}})) {
        row.CopyInts(1, {Common::SpinPack1, Common::SpinPack2, Common::SpinPack3, Common::SpinPack4, Common::SpinPack5,
                         Common::SpinPack6, Common::SpinPack7, Common::SpinPack8});
        Common::SpinWheelCoins = row.Int(10);
    }
}

void ConnectDB::LoadSpinWheelReward() {
    for (const Row& row : Select("SpineWhell", {{"ID", 1}})) {
        row.CopyInts(
            1, {Common::SpinRewardPack1, Common::SpinRewardPack2, Common::SpinRewardPack3, Common::SpinRewardPack4,
                Common::SpinRewardPack5, Common::SpinRewardPack6, Common::SpinRewardPack7, Common::SpinRewardPack8});
    }
}

void ConnectDB::LoadDailyBonus() {
    for (const Row& row : Select("DailyBonus", {{"ID", 1}})) {
        for (int day = 0; day < std::ssize(G::CoinDaily); ++day) {
            row.CopyInts(2 * day + 1, {G::CoinDaily[day], G::GemDaily[day]});
        }
    }
}

void ConnectDB::LoadUpdateCupcake() {
    for (const Row& row : Select("CupcakeUp", {{"ID", 1}})) {
        row.CopyInts(1, {G::IndextCup1, G::IndextCup2, G::IndextCup3, G::IndextCup4, G::IndextCup5, G::IndextCup6});
    }
}

void ConnectDB::LoadUpdateCupcakePrice() {
    for (const Row& row : Select("CupcakeUp", {{"ID", 2}})) {
        row.CopyInts(1, {G::PriceCup1, G::PriceCup2, G::PriceCup3, G::PriceCup4, G::PriceCup5, G::PriceCup6});
    }
}

// The row only switches the rewards on; their amounts are fixed.
void ConnectDB::LoadRewardWatchVideo() {
    if (Select("RewardWatchVideo", {{"ID", 1}}).empty()) return;
    G::videoGem1 = kMapVideoGems;
    G::GemsWatchShop = kShopVideoGems;
    G::CoinsWatchShop = kShopVideoCoins;
}

void ConnectDB::LoadRewardWatchVideoPer() {
    for (const Row& row : Select("RewardWatchVideo", {{"ID", 3}})) {
        row.CopyInts(1, {G::Per_gems2, G::Per_gems3, G::Per_gems4, G::Per_gems5});
    }
}

void ConnectDB::LoadRewardCustomerAds() {
    for (const Row& row : Select("CustomerAds", {{"ID", 1}})) {
        row.CopyInts(1, {G::Customerads_coins, G::Customerads_gems, G::Customerads_HeartIntinifi});
        row.CopyInts(5, {G::Customerads_Boost1, G::Customerads_Boost2, G::Customerads_Boost3, G::Customerads_Boost4,
                         G::Customerads_Boost5, G::Customerads_Boost6, G::Customerads_Boost7, G::Customerads_Boost8});
        G::Customerads_State = row.Int(13);
    }
}

void ConnectDB::LoadPerRewardCustomerAds() {
    for (const Row& row : Select("CustomerAds", {{"ID", 2}})) {
        row.CopyInts(1, {G::Per_customerAds_coins, G::Per_customerAds_gem, G::Per_customerAds_heart});
        row.CopyInts(5, {G::Per_customerAds_boost1, G::Per_customerAds_boost2, G::Per_customerAds_boost3,
                         G::Per_customerAds_boost4, G::Per_customerAds_boost5, G::Per_customerAds_boost6,
                         G::Per_customerAds_boost7, G::Per_customerAds_boost8});
    }
}

void ConnectDB::LoadRateAds() {
    for (const Row& row : Select("RateAds", {{"ID", 1}})) {
        G::Rate_Num = row.Int(1);
        row.CopyInts(5, {G::SP_Num, G::SP_On});
    }
}

}  // namespace dunelark
