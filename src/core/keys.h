#pragma once

#include <string>

// The keys of the save, spelt as players' saves hold them. A flag is the presence of its key.
// Item levels keep their keys in core/item_levels.h, and a cook time or price is stored under its own name.
namespace dunelark::keys {

// Wallet, hearts and progress

inline constexpr const char* kCoins = "PlayerCoins";
inline constexpr const char* kGems = "PlayerGems1";
inline constexpr const char* kHearts = "PlayerHeart";
inline constexpr const char* kImmortalHeart = "ImmortalHeart";  // when the infinite hearts began
inline constexpr const char* kTimeHeartBar = "TimeHeartBar";    // when the refill clock started
inline constexpr const char* kHeartTem = "heartTem";
inline constexpr const char* kTimeHeartVideo = "TimeHeartVideo";
inline constexpr const char* kLevels = "Levels";  // the highest level reached
inline constexpr const char* kExperience = "CurrentXP";
inline constexpr const char* kMissionsDone = "Text_mission_done";
inline constexpr const char* kCountPlayLevel = "CountPlayLevel";
inline constexpr const char* kOpenNewLevel = "openNewLevel";

inline std::string Stars(int level) {
    return "numberStar" + std::to_string(level);
}
inline std::string GemsPaid(int level) {
    return "GetGemsLv" + std::to_string(level);
}
inline std::string HighScore(int level) {
    return "highScoreLevel" + std::to_string(level);
}

// Boosters

inline constexpr const char* kBoostSpeed = "BoostGameplay1";
inline constexpr const char* kBoostPatience = "BoostGameplay2";
inline constexpr const char* kBoostFastCook = "BoostGameplay3";
inline constexpr const char* kBoostCustomers = "BoosterCustomer";
inline constexpr const char* kBoostSeconds = "Booster30s";
inline constexpr const char* kBoostChance = "BOOST_CHANCE_QUANTITY";
inline constexpr const char* kBoostNoFire = "BossterNofire";
inline constexpr const char* kBoostTimer = "BossterTimer";
inline constexpr const char* kBoostPrice = "BossterPrice";
inline constexpr const char* kUnlockNofire = "UnlockNofire";
inline constexpr const char* kUnlockTimer = "UnlockTimer";
inline constexpr const char* kUnlockPrice = "UnlockPrice";

// The chef's outfit

inline constexpr const char* kOutfitInUse = "USE_CHARACTER_BURGER";
inline constexpr const char* kOutfitBonusKind = "TYPE_USE_BURGER";  // holds the name of one of the next three
inline constexpr const char* kOutfitSpeed = "DELTA_SPEED_CHARACTER_BURGER";
inline constexpr const char* kOutfitPatience = "DELTA_CUSTOMER_PATIENCE_BURGER";
inline constexpr const char* kOutfitTips = "DELTA_TIPS_BURGER";

inline std::string OutfitBought(int outfitId) {
    return "IS_BOUGHT_CHARACTER_BURGER" + std::to_string(outfitId);
}

// Settings and start-up

inline constexpr const char* kMusicVol = "MusicVol";
inline constexpr const char* kSoundVol = "SoundVol";
inline constexpr const char* kLanguage = "SetCurrentLanguage";
inline constexpr const char* kLanguageNumber = "Language";
inline constexpr const char* kCurrentVersion = "CurrentVersion";
inline constexpr const char* kVersionDB = "VersionDB";
inline constexpr const char* kDeviceModel = "deviceID";
inline constexpr const char* kPathDatabase = "PATH_DATABASE";  // followed by the game's version
inline constexpr const char* kTimePlay = "TIME_PLAY";          // the last day counted as played
inline constexpr const char* kRegistry = "LIST_KEY_IN_GAME";

inline std::string FoodPictureSeen(int number) {
    return "key" + std::to_string(number);
}

// The map

inline constexpr const char* kFreeSpin = "FreeSpin";
inline constexpr const char* kDailyBonus = "DailyBonus";
inline constexpr const char* kTimeLogin = "TimeLogin";
inline constexpr const char* kAutoShowComingSoon = "Auto_show_comingsoon";
inline constexpr const char* kSubscriber = "isSubscriber";
inline constexpr const char* kCongratulation1 = "Congratulation1";
inline constexpr const char* kConvert31 = "Convert31";
inline constexpr const char* kBundleBBQ = "BundleBBQ";
inline constexpr const char* kBundleSeafood = "BundleSeafood";
inline constexpr const char* kBundleSteakhouse = "BundleSteakhouse";
inline constexpr const char* kNumberClaimAchi = "numberClaimAchi";

inline std::string CongratulationRes(int restaurant) {
    return "CongratulationRes" + std::to_string(restaurant);
}
inline std::string AchievementScore(const std::string& type) {
    return "Score" + type;
}
inline std::string AchievementTiers(const std::string& type) {
    return "LevelDone" + type;
}
inline std::string UnlockMark(int mark, int restaurant) {
    return "key" + std::to_string(mark) + "open" + std::to_string(restaurant);
}

// The cupcake truck

inline constexpr const char* kOpenCupcake = "OpenCupcake";
inline constexpr const char* kCupcakeLevel = "cupcake_level";
inline constexpr const char* kCupcakeNumber = "cupcake_number";
inline constexpr const char* kCupcakeReceiveNumber = "current_cupcake_receive_number";
inline constexpr const char* kCupcakeReceiveTime = "last_cupcake_receive_time";
inline constexpr const char* kCupcakeMaxLevelReached = "max_cupcake_lvl_reached";
inline constexpr const char* kUnlockCupcakeMap = "UNLOCK_CUPCAKE_MAP";
inline constexpr const char* kUnlockCupcakeGameplay = "UNLOCK_CUPCAKE_GAMEPLAY";

// Foods that have been announced

inline constexpr const char* kUnlockBBQMeat1 = "UnlockBBQMeat1";
inline constexpr const char* kUnlockBBQMeat2 = "UnlockBBQMeat2";
inline constexpr const char* kUnlockBBQMeat3 = "UnlockBBQMeat3";
inline constexpr const char* kUnlockBBQShirmp1 = "UnlockBBQShirmp1";
inline constexpr const char* kUnlockBBQShirmp2 = "UnlockBBQShirmp2";
inline constexpr const char* kUnlockBBQSoup = "UnlockBBQSoup";
inline constexpr const char* kUnlockBBQCheese = "UnlockBBQCheese";

inline std::string NewItem(int number) {
    return "NewItem" + std::to_string(number);
}
inline std::string SNewItem(int number) {
    return "SNewItem" + std::to_string(number);
}
inline std::string UnlockFood(int number) {
    return "UnlockFood" + std::to_string(number);
}

// Upgrades

inline constexpr const char* kBurgerUpgradeProgress = "BURGER_UPGRADE_PROGRESS";
inline constexpr const char* kBbqUpgradeProgress = "BBQ_UPGRADE_PROGRESS";
inline constexpr const char* kSeafoodUpgradeProgress = "SEAFOOD_UPGRADE_PROGRESS";
inline constexpr const char* kSteakHouseUpgradeProgress = "STEAKHOUSE_UPGRADE_PROGRESS";

inline std::string BurgerUpgradeReward(int number) {
    return "BURGER_REWARD_UPGRADE_" + std::to_string(number);
}
inline std::string BbqUpgradeReward(int number) {
    return "BBQ_REWARD_UPGRADE_" + std::to_string(number);
}
inline std::string SeafoodUpgradeReward(int number) {
    return "SEAFOOD_REWARD_UPGRADE_" + std::to_string(number);
}
inline std::string SteakHouseUpgradeReward(int number) {
    return "STEAKHOUSE_REWARD_UPGRADE_" + std::to_string(number);
}
inline std::string Unboxed(const std::string& itemName, int restaurant) {
    return "Unlocked: " + itemName + std::to_string(restaurant);
}

// Shop, offers and ads

inline constexpr const char* kNoAds = "NoAds";
inline constexpr const char* kShowAds = "SHOW_ADS";
inline constexpr const char* kDayWatchAds = "DayWatchAds";  // the day that the two counts belong to
inline constexpr const char* kCountWatchAds = "CountWatchAds";
inline constexpr const char* kCountWatchAdsShop = "CountWatchAdsShop";
inline constexpr const char* kWatchAds = "WatchAds";
inline constexpr const char* kWatchAdsShop = "WatchAdsShop";
inline constexpr const char* kRewardVideoRandom = "RewardVideoRandom";
inline constexpr const char* kNumberWinAds = "_NumberWinAds";
inline constexpr const char* kMaxAdsEndgameTemp = "MaxAdsEndgameTemp";
inline constexpr const char* kCountDownTimer = "COUNT_DOWN_TIMER";
inline constexpr const char* kCountDownStarterPack = "COUNT_DOWN_TIMER_STARTERPACK";
inline constexpr const char* kCountDownSpecialOffer = "COUNT_DOWN_TIMER_SPECIAL_OFFER";
inline constexpr const char* kBuySpecialOffer = "BUY_SPECIAL_OFFER";
inline constexpr const char* kBuyStarterPack = "BuyStaterPack";
inline constexpr const char* kMoney = "Money";
inline constexpr const char* kVipUser = "VipUser";

// Tutorials that are done

inline constexpr const char* kTutorialHC = "TutorialHC";
inline constexpr const char* kTutorialHC22 = "tutorial_hc_22";
inline constexpr const char* kTutorialMap = "TutorialMap";
inline constexpr const char* kTutorialUpgrade = "TutorialUpgrade";
inline constexpr const char* kTutorialSpeed = "TutorialSpeed";
inline constexpr const char* kTutorialPatience = "TutorialPatience";
inline constexpr const char* kTutorialFastcook = "TutorialFastcook";
inline constexpr const char* kTutorialItemBurn = "TutorialItemBurn";
inline constexpr const char* kTutorialBurnt = "TutorialBurnt";
inline constexpr const char* kTutorialTrash = "TutorialTrash";
inline constexpr const char* kTutorialKetchup = "TutorialKetchup";
inline constexpr const char* kTutorialLectuce = "TutorialLectuce";
inline constexpr const char* kTutorialTomato = "TutorialTomato";
inline constexpr const char* kTusReward = "TusReward";
inline constexpr const char* kInstructionDishTutorial = "INSTRUCTION_DISH_TUTORIAL";

inline std::string Tutorial(int number) {
    return "Tutorial" + std::to_string(number);
}
inline std::string IsFinish(int condition) {
    return "IsFinish" + std::to_string(condition);
}

// Online services

inline constexpr const char* kLikeFB = "isLikeFB";
inline constexpr const char* kRate = "Rate";
inline constexpr const char* kUserId = "UserId";
inline constexpr const char* kNeedCheckDataSync = "NEED_CHECK_DATA_SYNC";
inline constexpr const char* kNeedForceSetupUserInfo = "NeedDoRequestForceSetupUserInfo";
inline constexpr const char* kSyncDataCloud = "SYNC_DATA_CLOUD";
inline constexpr const char* kSyncDataCloudDelKey = "SYNC_DATA_CLOUD_DELKEY";
inline constexpr const char* kSyncDeviceId = "SYNC_DEVICE_ID";
inline constexpr const char* kSyncLastTime = "SYNC_LAST_TIME";
inline constexpr const char* kSyncLastTimeCloud = "SYNC_LAST_TIME_CLOUD";
inline constexpr const char* kSyncLoginType = "SYNC_LOGIN_TYPE";
inline constexpr const char* kSyncUserId = "SYNC_USER_ID";
inline constexpr const char* kSyncUserName = "SYNC_USERNAME";
inline constexpr const char* kUserNameCloud = "USERNAME_CLOUD";

}  // namespace dunelark::keys
