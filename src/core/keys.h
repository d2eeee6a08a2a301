#pragma once

#include <array>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/game_test_constan.h"
#include "core/lessons.h"
#include "core/products.h"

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
// The win popup never keeps a high score, so highScoreLevel followed by a level is no key of this build's.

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

// The chef's own outfit first, then those among the burger restaurant's products.
inline constexpr int kFirstOutfitId = BurgerProduct::kFirstOutfit - 1, kLastOutfitId = BurgerProduct::kLastOutfit;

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
inline constexpr const char* kUnboxed = "Unlocked: ";  // followed by an item's name and its restaurant
inline std::string Unboxed(const std::string& itemName, int restaurant) {
    return kUnboxed + itemName + std::to_string(restaurant);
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

// How the game reads each key, and so what a value under it must be. A save that something other than the game has
// spoilt is repaired by it (core/save_repair.h). The item levels and the kitchen's cook times keep their keys with
// their tables (core/item_levels.h, core/kitchen_values.h), and are of the types kItemLevel and kCookTime.

enum class Form {
    Count,  // a whole number within its range
    Real,   // a number within its range, kept as a real or a whole number
    Flag,   // its presence is the value, whatever it holds; kept as a whole number or a text, whichever was written
    Text,
    Moment,   // a date that has passed; now stands in for one that is lost or lies ahead of the clock
    Bestows,  // a date that begins a reward, which nothing may stand in for, lest the reward come twice
    // A date that a refill waits from. Its readers end the wait at once when it lies ahead of the clock, as after a
    // clock that was set back, so such a date stands; now stands in for one that is lost.
    Refill,
    Deadline  // a date ahead, when an offer ends
};

struct Type {
    Form form;
    double least = 0, most = 0;
    // When nothing else answers for a count, it is rounded, and brought within its range unless the spare copy lacks
    // it. A level, a star or an outfit so made up would tell what the player never had, and is better dropped.
    bool nearest = true;
    // What the readers of a count take while it is absent, as a new player has it. Where neither the value nor the
    // spare copy answers for such a count, it is dropped so that this is read, rather than rounded or clamped.
    int start = 0;
};

// Leaves room to earn more, and to double it, without overflow.
inline constexpr int kLargestCount = 999'999'999;
inline constexpr int kAllStars = 3;
inline constexpr int kDailyBonusCards = 7;

inline constexpr int kStartingStock = 3;  // of each booster

inline constexpr Type kCount{Form::Count, 0, kLargestCount};
inline constexpr Type kStock{Form::Count, 0, kLargestCount, true, kStartingStock};
inline constexpr Type kFlag{Form::Flag, 0, kLargestCount}, kText{Form::Text}, kMoment{Form::Moment};
inline constexpr Type kItemLevel{Form::Count, 1, GameTestConstan::MaxUpgrade};
inline constexpr Type kCookTime{Form::Real, 0, kLargestCount};  // in seconds, as the kitchen reads it back

// The numbers that a # of a pattern stands for: those of a range, and where some are listed, only those.
struct Numbers {
    long least = 0, most = std::numeric_limits<long>::max();
    std::span<const long> only{};
    constexpr bool Any() const { return least == 0 && most == std::numeric_limits<long>::max() && only.empty(); }
};
inline constexpr Numbers kAnyNumber{};

// A key, or a family of them: in a pattern, # stands for a number and * for any text. A family gives the numbers that
// this build reads its members at, one set for each #, written as the game writes them: any other member is a later
// build's, and is left as the file holds it, whatever its name looks like. A family may take more than one row.
struct KeyType {
    std::string_view key;
    Type type;
    std::array<Numbers, 2> numbers = {kAnyNumber, kAnyNumber};
};

inline constexpr int kAchievements = 14;  // as the map shows them, each with its score and the tiers claimed
// The food ladders of the map's recipe cards set these marks, in the restaurants 1 to 4.
inline constexpr Numbers kUnlockMarks{1, 6}, kRestaurants{1, 4};

// The numbers that the other families are read at.
inline constexpr Numbers kLevelNumbers{1, GameTestConstan::level_Rest4};
inline constexpr Numbers kOutfits{kFirstOutfitId, kLastOutfitId};
// The burger pictures that the loading screen shows for the first time at a level of their own.
inline constexpr Numbers kFoodPicturesShownOnce{1, 3};
// Each kitchen numbers the foods that it announces from 1, in their keys (the BBQ names its own); the Seafood
// restaurant's soup is its ninth, as it has no eighth.
inline constexpr Numbers kBurgerFoods{1, 7}, kSeafoodFoods{1, 7}, kSeafoodSoup{9, 9}, kSteakHouseFoods{1, 8};
inline constexpr int kUpgradeGifts = 3;  // the chests along each upgrade screen's progress, in turn
// The first explanations of the goal conditions: no burning, no waste, no customer who leaves angry.
inline constexpr Numbers kConditionHints{1, 3};
// The levels that teach, each lesson marked done under its level: those of the burger restaurant and the BBQ, and the
// first eight of the Seafood restaurant and of the SteakHouse.
inline constexpr long kBurgerAndBbqLessonLevels[] = {
    lesson_level::kRush,   lesson_level::kCounter, lesson_level::kCupcake, lesson_level::kSnack,
    lesson_level::kFries,  lesson_level::kMeat,    lesson_level::kShrimp,  lesson_level::kChili,
    lesson_level::kCheese, lesson_level::kSoup,    lesson_level::kSauce,   lesson_level::kLemon};
inline constexpr int kLessonsOfAPackagedKitchen = 8;
inline constexpr Numbers kBurgerAndBbqLessons{.only = kBurgerAndBbqLessonLevels},
    kSeafoodLessons{GameTestConstan::level_Rest2 + 1, GameTestConstan::level_Rest2 + kLessonsOfAPackagedKitchen},
    kSteakHouseLessons{GameTestConstan::level_Rest3 + 1, GameTestConstan::level_Rest3 + kLessonsOfAPackagedKitchen};

inline constexpr KeyType kKeyTypes[] = {
    {kCoins, kCount},
    {kGems, kCount},
    {kHearts, {Form::Count, 0, kLargestCount, true, GameTestConstan::maxHeart}},
    {kImmortalHeart, {Form::Bestows}},
    {kTimeHeartBar, {Form::Refill}},
    {kHeartTem, kCount},
    {kTimeHeartVideo, kMoment},
    // A level beyond this build's is a later build's with more levels, and stands for it.
    {kLevels, {Form::Count, 1, kLargestCount, false}},
    {kExperience, kCount},
    {kMissionsDone, kCount},
    {kCountPlayLevel, kCount},
    {"numberStar#", {Form::Count, 0, kAllStars, false}, {kLevelNumbers}},
    {"GetGemsLv#", kFlag, {kLevelNumbers}},

    {kBoostSpeed, kStock},
    {kBoostPatience, kStock},
    {kBoostFastCook, kStock},
    {kBoostCustomers, kStock},
    {kBoostSeconds, kStock},
    {kBoostChance, kStock},
    {kBoostNoFire, kStock},
    {kBoostTimer, kStock},
    {kBoostPrice, kStock},
    {kUnlockNofire, kFlag},
    {kUnlockTimer, kFlag},
    {kUnlockPrice, kFlag},

    {kOutfitInUse, {Form::Count, kFirstOutfitId, kLastOutfitId, false}},
    {kOutfitBonusKind, kText},
    // In per cent. A chef who is faster by a hundred would arrive before she sets out.
    {kOutfitSpeed, {Form::Real, 0, 90}},
    {kOutfitPatience, {Form::Real, 0, 1000}},
    {kOutfitTips, {Form::Real, 0, 1000}},
    {"IS_BOUGHT_CHARACTER_BURGER#", kFlag, {kOutfits}},

    {kMusicVol, kCount},
    {kSoundVol, kCount},
    {kLanguage, kText},
    {kLanguageNumber, kCount},
    {kCurrentVersion, kText},
    {kTimePlay, kMoment},
    {kRegistry, kText},
    {"key#", kFlag, {kFoodPicturesShownOnce}},

    {kFreeSpin, kMoment},
    {kDailyBonus, {Form::Count, 0, kDailyBonusCards}},
    {kTimeLogin, kMoment},
    {kAutoShowComingSoon, kFlag},
    {kSubscriber, kFlag},
    {kCongratulation1, kFlag},
    {kConvert31, kFlag},
    {kBundleBBQ, kText},
    {kBundleSeafood, kText},
    {kBundleSteakhouse, kText},
    {kNumberClaimAchi, kCount},
    {"CongratulationRes#", kFlag, {kRestaurants}},
    {"ScoreType#", kCount, {{{1, kAchievements}}}},
    {"LevelDoneType#", kCount, {{{1, kAchievements}}}},
    {"key#open#", kFlag, {kUnlockMarks, kRestaurants}},

    {kOpenCupcake, kFlag},
    {kCupcakeLevel, kCount},
    {kCupcakeNumber, kCount},
    {kCupcakeReceiveNumber, kCount},
    {kCupcakeReceiveTime, {Form::Refill}},
    {kCupcakeMaxLevelReached, kFlag},
    {kUnlockCupcakeMap, kFlag},
    {kUnlockCupcakeGameplay, kFlag},

    {kUnlockBBQMeat1, kFlag},
    {kUnlockBBQMeat2, kFlag},
    {kUnlockBBQMeat3, kFlag},
    {kUnlockBBQShirmp1, kFlag},
    {kUnlockBBQShirmp2, kFlag},
    {kUnlockBBQSoup, kFlag},
    {kUnlockBBQCheese, kFlag},
    {"NewItem#", kFlag, {kBurgerFoods}},
    {"SNewItem#", kFlag, {kSeafoodFoods}},
    {"SNewItem#", kFlag, {kSeafoodSoup}},
    {"UnlockFood#", kFlag, {kSteakHouseFoods}},

    {kBurgerUpgradeProgress, kCount},
    {kBbqUpgradeProgress, kCount},
    {kSeafoodUpgradeProgress, kCount},
    {kSteakHouseUpgradeProgress, kCount},
    {"BURGER_REWARD_UPGRADE_#", kFlag, {{{1, kUpgradeGifts}}}},
    {"BBQ_REWARD_UPGRADE_#", kFlag, {{{1, kUpgradeGifts}}}},
    {"SEAFOOD_REWARD_UPGRADE_#", kFlag, {{{1, kUpgradeGifts}}}},
    {"STEAKHOUSE_REWARD_UPGRADE_#", kFlag, {{{1, kUpgradeGifts}}}},

    {kNoAds, kFlag},
    {kShowAds, kCount},
    {kDayWatchAds, kMoment},
    {kCountWatchAds, kCount},
    {kCountWatchAdsShop, kCount},
    {kWatchAds, kMoment},
    {kWatchAdsShop, kMoment},
    {kRewardVideoRandom, kCount},
    {kNumberWinAds, kCount},
    {kCountDownTimer, {Form::Deadline}},
    {kCountDownStarterPack, {Form::Deadline}},
    {kCountDownSpecialOffer, {Form::Deadline}},
    {kBuySpecialOffer, kFlag},
    {kBuyStarterPack, kFlag},
    {kMoney, {Form::Real, 0, kLargestCount}},
    {kVipUser, kText},

    {kTutorialHC, kFlag},
    {kTutorialHC22, kFlag},
    {kTutorialMap, kFlag},  // a text from the tutorial, a number from the unlocking of every level
    {kTutorialUpgrade, kFlag},
    {kTutorialSpeed, kFlag},
    {kTutorialPatience, kFlag},
    {kTutorialFastcook, kFlag},
    {kTutorialItemBurn, kFlag},
    {kTutorialBurnt, kFlag},
    {kTutorialTrash, kFlag},
    {kTutorialKetchup, kFlag},
    {kTutorialLectuce, kFlag},
    {kTutorialTomato, kFlag},
    {kTusReward, kFlag},
    {kInstructionDishTutorial, kFlag},
    {"Tutorial#", kFlag, {kBurgerAndBbqLessons}},
    {"Tutorial#", kFlag, {kSeafoodLessons}},
    {"Tutorial#", kFlag, {kSteakHouseLessons}},
    {"IsFinish#", kFlag, {kConditionHints}},

    {kLikeFB, kFlag},
    {kRate, kFlag},
    {kUserId, kText},
    {kNeedCheckDataSync, kCount},
    {kNeedForceSetupUserInfo, kCount},
    {kSyncDataCloud, kText},
    {kSyncDataCloudDelKey, kCount},
    {kSyncDeviceId, kText},
    {kSyncLastTime, kText},
    {kSyncLastTimeCloud, kText},
    {kSyncLoginType, kCount},
    {kSyncUserId, kCount},
    {kSyncUserName, kText},
    {kUserNameCloud, kText},
};

// Nothing for a key that the game does not read. The repair leaves such a key as the file holds it, since a later
// build may have written it and read it again. Besides the table, the game reads two families whose members its
// content names: PATH_DATABASE followed by this build's version (a text), and the marks of the items unboxed on the
// upgrade screens (flags), named by the upgrade tables; so those are known once the game has started.
std::optional<Type> TypeOf(std::string_view key);

}  // namespace dunelark::keys
