#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/item_levels.h"
#include "engine/fwd.h"
#include "engine/resources/resources.h"
#include "engine/signal.h"

namespace dunelark {

class CustomerObject;
class LoadAds;
enum class TypePosChar : int;

// The values of IDRestaurant.
inline constexpr int kBurgerRestaurant = 1, kBbqRestaurant = 2, kSeafoodRestaurant = 3, kSteakHouseRestaurant = 4;

// The state that the screens hand to each other. It lasts as long as the program and is never saved; each group is
// reset by whoever owns it.
struct GameTestSetting : ItemLevels {
    using Bundle = std::optional<engine::ContentPackage>;

    // Where the player is

    static inline int IDRestaurant = 0;
    static inline int Num_Levels = 0;        // counts from 1 across all restaurants
    static inline int Num_LevelsTmp = 0;     // the level just finished
    static inline std::vector<int> LstStar;  // by level - 1

    // The chosen level's configuration

    static inline int CUS_NUM = 0;  // customers to come, or on a time level the seconds left
    static inline int STAR1 = 0, STAR2 = 0, STAR3 = 0, STAR = 0;
    static inline float TIME_CUS = 0;    // a customer's patience, in seconds
    static inline float Time_Combo = 0;  // how long one step of a combo lasts
    static inline int Type_Level = 0;
    static inline int Bonus3Star = 0;  // gems for the first three-star result
    static inline int Recommend_Boost = 0, CoinsBonus3Star = 0, NUM_FOOD = 0, NumLevel_Res = 0;
    static inline int Max_Cus = 0;                             // how many orders the level defines
    static inline int TimeInitCusMin = 0, TimeInitCusMax = 0;  // seconds between two customers

    // Whether the level's type pays tips on screen and offers to double the coins.
    static bool CheckTypeLevel();

    // The running level

    static inline bool isStartGame = false;  // the kitchen is open
    static inline bool isOnPause = false;    // the chef and the customers are frozen
    static inline bool isPauseGame = false;  // the pause popup is open
    static inline bool isPlayGame = false;   // the player has come straight from the title
    static inline bool isGamewin = false, isGameLose = false;
    static inline bool isNeedCus = false, isNeedTimer = false;  // a rescue is on offer
    static inline bool isNeedBoostChance = false;               // the second chance is on offer
    static inline bool isShowChane = false, isUsedChanceBoost = false;
    static inline bool isHungry = false, isItemFire = false, isItemRecebin = false;  // a condition was broken
    static inline bool isTruHeart = false;                                           // a heart is held
    static inline int isShowPopupBoost = 0;  // the booster whose popup comes back when the shop closes
    static inline bool isStateGamePause = false, isNeedBoostGP = false, isOpenEfeectTimeEnd = false, isTutorial = false;
    static inline int IDWatchAds = 0, CurBurger = 0;

    static inline int Current_Coins = 0, Current_Likes = 0, Current_Dishes = 0;
    static inline int Coins_Combo = 0, Coins_Tip = 0;
    static inline int CountPointNull = 0;                             // customers present
    static inline int Current_Coins_Temp = 0, Current_Gems_Temp = 0;  // the wallet when the level began

    static inline std::vector<Ref<CustomerObject>> LstCustomerCreate;    // arriving, waiting or being served
    static inline std::vector<Ref<CustomerObject>> LstCustomerComplete;  // walking out
    static inline std::vector<int> LstCusID;                             // orders whose payment has begun

    static void OnPauseGame();
    static void UnPauseGame();
    static void DestroyAllCus();
    static void showNoInternetPopup();

    // Boosters

    static inline bool isNofire = false, isNoTimer = false, isNoPrice = false;  // chosen before the level
    static inline bool isSpeedBoost = false, isUsingFaskcook = false;
    static inline float _boostSpeed = 0;  // in percent of the normal walking time
    static inline float TimeBoostCook = 0;
    static inline float TimeWait = 0;  // how long the patience booster's mark stays
    static inline int LevBossterNofire = 0, LevBossterTimer = 0, LevBossterPrice = 0, LevBossterSpeed = 0;
    // Gems for three.
    static inline int PriceNoFire = 0, PriceTimer = 0, PriceDoubleCoin = 0, Price3Customer = 0, Price30s = 0;
    static inline int priceChance = 0, PriceSpeed = 0, PricePartience = 0, PriceFastcook = 0;
    // Uses in this level.
    static inline int Count_NMC = 0, Count_NMT = 0, Count_2nd = 0, Count_Speed = 0, Count_Pacitence = 0;

    static void ResetCountUsingBoost();
    // Spends the boosters that were chosen before the level.
    static void OnUseBoostLevelscreen();
    static void UsingBoostSpeed();
    static void UsingBoostCook();

    // Stations that were upgraded since their kitchen last drew them

    static inline bool isUpgradeMeat = false, isUpgradePanburger = false, isUpgradeBunBurger = false;
    static inline bool isUpgradeLectuce = false, isUpgradeTomato = false, isUpgradeSauce = false;
    static inline bool isUpgradePanHotdog = false, isUpgradeBunHotdog = false, isUpgradeKetchup = false;
    static inline bool isUpgradeCoffee = false, isUpgradeFried = false;

    static inline bool isUpMachineBeer = false, isUpBBQPanMeat = false, isUpBBQPanShirmp = false;
    static inline bool isUpBBQPotSoup = false, isUpBBQMeat = false, isUpBBQCorn = false, isUpBBQChili = false;
    static inline bool isUpBBQSuppose = false, isUpBBQShirmp = false, isUpBBQCucumber = false, isUpBBQLemon = false;

    static inline bool isUpgradeFish = false, isUpgradePanFish = false, isUpgradeFishVegie = false;
    static inline bool isUpgradeFishSauce = false, isUpgradeLobster = false, isUpgradePanLobster = false;
    static inline bool isUpgradeLemon = false, isUpgradeSalad = false, isUpgradeCoca = false, isUpgradeSoup = false;

    static inline bool isUpgradeBittet = false, isUpgradePanBitet = false, isUpgradeMangtay = false;
    static inline bool isUpgradeBap = false, isUpgradeBitetSauce = false, isUpgradeDuiga = false;
    static inline bool isUpgradePanDuiga = false, isUpgradeKhoaitay = false, isUpgradeRau = false;
    static inline bool isUpgradeDuigaSauce = false, isUpgradeMayruou = false, isUpgradePotSoup = false;

    // The level from which each food is served

    static inline int UnlockBurger1 = 0, UnlockBurger2 = 0, UnlockBurger3 = 0, UnlockHotdog1 = 0, UnlockHotdog2 = 0;
    static inline int UnlockPotato = 0, UnlockPizza = 0, UnlockCupcake = 0, UnlockSnack = 0;
    static inline int UnlockBBQMeat1 = 0, UnlockBBQMeat2 = 0, UnlockBBQMeat3 = 0, UnlockBBQShirmp1 = 0;
    static inline int UnlockBBQShirmp2 = 0, UnlockBBQSoup = 0, UnlockBBQCheese = 0;
    static inline int UnlockFish1 = 0, UnlockFish2 = 0, UnlockFish3 = 0, UnlockLobster1 = 0, UnlockLobster2 = 0;
    static inline int UnlockLobster3 = 0, UnlockBanhkem1 = 0, UnlockSnackS = 0, UnlockSoup = 0;
    static inline int UnlockFood1 = 0, UnlockFood2 = 0, UnlockFood3 = 0, UnlockFood4 = 0, UnlockFood5 = 0;
    static inline int UnlockFood6 = 0, UnlockFood7 = 0, UnlockFood8 = 0, UnlockFood9 = 0;

    // Screen and sound

    static inline bool isSceneIPAD = false, isIpad = false;  // a tablet's shape
    static inline bool isIphoneX = false;                    // long and narrow, or notched
    static inline bool isEnableMusic = false, isEnableSound = false;

    // Silences music and sound without touching the player's switches, and brings back those that are on.
    static void StopAllAudio();
    static void PlayAllAudio();

    // Wallet and hearts

    static inline int PlayerCoins = 0, PlayerGems = 3;  // as the map shows them
    // The map's counters join this to count up.
    static inline engine::Signal<int, int> onCoinGemEffect;

    static void UpdateCoinGemEffect(int coins, int gems);
    // Whether a prize of infinite hearts still lasts.
    static bool CheckImmortalHeart();

    // Ads, the rating prompt and offers

    static inline int Ads_Num = 1, Ads_Type = 1, startGameAd = 1;
    static inline bool showRecommend = true, SHOW_ADS = true, isShowadsBackmap = false, isCheckTimeAdsPause = false;
    static inline int showAdNum = 0, _showRate = 0, _showSP = 0;  // wins counted towards each
    static inline int Rate_Num = 5, SP_Num = 4, SP_On = 1, Rate_On = 1, Ads_On1 = 1, State_Rate = 0, State_Ads = 0;
    static inline int MaxAdsEndgameTemp = 0, ADS_COUNTRY = 0, SoCloseState = 0, NumberAdsPause = 2;
    static inline Ref<LoadAds> popupLoadAds;
    // Videos watched today on the map and in the shop, their limits and what they pay.
    static inline int WatchAds = 0, WatchAdsShop = 0, MaxWatchAds = 0, MaxWatchShop = 0;
    static inline int CoinsWatchShop = 0, GemsWatchShop = 0, videoBoost1 = 0, videoBoost2 = 0;
    static inline int videoGem1 = 0, videoGem2 = 0, videoGem3 = 0, videoGem4 = 0, videoGem5 = 0;
    static inline int Per_gems2 = 0, Per_gems3 = 0, Per_gems4 = 0, Per_gems5 = 0;
    // The visitor who offers a video: the wins between two visits, the rewards and their odds in percent.
    static inline bool isShowCustomerAds = false;
    static inline int Customerads_State = 0;
    static inline int Customerads_coins = 0, Customerads_gems = 0, Customerads_HeartIntinifi = 0;
    static inline int Customerads_Boost1 = 0, Customerads_Boost2 = 0, Customerads_Boost3 = 0, Customerads_Boost4 = 0;
    static inline int Customerads_Boost5 = 0, Customerads_Boost6 = 0, Customerads_Boost7 = 0, Customerads_Boost8 = 0;
    static inline int Per_customerAds_coins = 0, Per_customerAds_gem = 0, Per_customerAds_heart = 0;
    static inline int Per_customerAds_boost1 = 0, Per_customerAds_boost2 = 0, Per_customerAds_boost3 = 0;
    static inline int Per_customerAds_boost4 = 0, Per_customerAds_boost5 = 0, Per_customerAds_boost6 = 0;
    static inline int Per_customerAds_boost7 = 0, Per_customerAds_boost8 = 0;

    static void RemoveLoadAds();

    // The shop

    static inline bool isShowSPO = false, isAdsStaterPack = false, isBuyBosster = false, clickBuyShop = false;
    static inline bool isPlusCoins = false, isPlusGems = false, isHeart = false;
    static inline std::string VipUser = "KM";
    static inline int CoinsPack1 = 0, CoinsPack2 = 0, CoinsPack3 = 0, CoinsPack4 = 0, CoinsPack5 = 0, CoinsPack6 = 0;
    static inline int CoinsPack7 = 0, CoinsPack8 = 0, CoinsPack9 = 0, CoinsPack10 = 0;
    static inline int GemsPack1 = 0, GemsPack2 = 0, GemsPack3 = 0, GemsPack4 = 0, GemsPack5 = 0, GemsPack6 = 0;
    static inline int GemsPack7 = 0, GemsPack8 = 0, GemsPack9 = 0, GemsPack10 = 0;
    static inline int CoinsPack1Sales = 0, CoinsPack2Sales = 0, CoinsPack3Sales = 0, CoinsPack4Sales = 0;
    static inline int CoinsPack5Sales = 0, CoinsPack6Sales = 0, CoinsPack7Sales = 0, CoinsPack8Sales = 0;
    static inline int CoinsPack9Sales = 0, CoinsPack10Sales = 0;
    static inline int GemsPack1Sales = 0, GemsPack2Sales = 0, GemsPack3Sales = 0, GemsPack4Sales = 0;
    static inline int GemsPack5Sales = 0, GemsPack6Sales = 0, GemsPack7Sales = 0, GemsPack8Sales = 0;
    static inline int GemsPack9Sales = 0, GemsPack10Sales = 0;
    static inline int CoinsPack1SalesOff = 0, CoinsPack2SalesOff = 0, CoinsPack3SalesOff = 0, CoinsPack4SalesOff = 0;
    static inline int CoinsPack5SalesOff = 0, CoinsPack6SalesOff = 0;
    static inline int GemsPack1SalesOff = 0, GemsPack2SalesOff = 0, GemsPack3SalesOff = 0, GemsPack4SalesOff = 0;
    static inline int GemsPack5SalesOff = 0, GemsPack6SalesOff = 0;
    static inline int CoinStarterPack = 0, GemStarterPack = 0, CoinSpecialOffer = 0, GemSpecialOffer = 0;
    static inline int Cb1_BoostX = 0, Cb2_BoostX = 0, Cb3_BoostX = 0, Cb4_BoostX = 0;
    // The store's prices, by product id.
    static inline std::map<std::string, std::string> localPriceDictionary;
    static inline std::map<std::string, float> _priceDictionary;
    static inline std::vector<std::string> localPriceArray;
    static inline std::string IAP_Currency, starterPackSaleCost;

    // Empty, and 0, for a product that the store has not priced.
    static std::string getIAPPriceText(const std::string& productId);
    static float getIAPPriceInt(const std::string& productId);
    static void setIAPPriceText(const std::string& productId, const std::string& price);

    // The daily bonus, the cupcake truck and the upgrade screens

    static inline std::array<int, 7> CoinDaily{}, GemDaily{};
    static inline int IndextCup1 = 3, IndextCup2 = 2, IndextCup3 = 2, IndextCup4 = 2, IndextCup5 = 2, IndextCup6 = 2;
    static inline int PriceCup1 = 0, PriceCup2 = 0, PriceCup3 = 0, PriceCup4 = 0, PriceCup5 = 0, PriceCup6 = 0;
    static inline std::map<int, int> IndexRecomedArray;
    static inline bool isClickUpgrade = false;
    static inline int ID_MC = 0;

    // Content bundles

    static inline Bundle myBundleMap, myBundleBBQ, myBundleSeafood, myBundleSteakhouse;
    static inline std::string versionBundleRes2, versionBundleRes3, versionBundleRes4;
    static inline bool isDownloadBundleUpgrade = false;
    static inline std::vector<engine::Sprite> LstPagemapBunde, LstIconResBundle, LstBGSeafood, LstBGSteakhouse;

    static void LoadBundleMap(std::string_view name);
    static void LoadBundleBBQ(std::string_view) {}  // the BBQ's art is part of the game itself
    static void LoadBundleSeafood(std::string_view name);
    static void LoadBundleSteakhouse(std::string_view name);
    // Both are empty when the bundle is missing.
    static engine::Template Obj_FoodDone(const Bundle& bundle, std::string_view name);
    static engine::Sprite Sprite_FoodDone(const Bundle& bundle, std::string_view name);

    // Services

    static inline std::vector<std::string> lstLanguage;
    static inline std::vector<std::string> LstAppName, LstLinkAppStore, LstLinkGoodglePlay;
    static inline std::vector<std::string> LstIDFriends, LstNameFriends;
    static inline std::string textThanks;
    static inline int coinThanks = 0;
    static inline std::string strVersion, strTitle, strContent, strForce, strState;
    static inline bool isUnlockAll = false;  // the testers' mode

    // Only phones report events.
    static void OnLogEvent(const std::string& eventName, int data = 0);
    // "0042"
    static std::string GetLevelTrackingFormat(int level);
    static std::string GetOSType() { return "ANDROID"; }
    static void UsingTestButton(int level);
    // No platform of ours delivers reminders.
    static void showLocalNotification(const std::string& /*content*/, float /*seconds*/, int /*day*/) {}
    static void ScheduleNotification(float /*seconds*/, const std::string& /*content*/) {}
    static void RegisterForNotification() {}
};

}  // namespace dunelark
