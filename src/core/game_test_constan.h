#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/signal.h"

namespace dunelark {

// The player's wallet, hearts and progress, all kept in the save, and the numbers that the whole game agrees on.
struct GameTestConstan {
    // Scenes, by build index

    static constexpr int id_start = 0, id_map = 1, id_burger = 2, id_BBQ = 3, id_seadfood = 4, id_steakhouse = 5;
    // Kept free: the tablet layouts share the scenes above.
    static constexpr int id_scene_gameplayIPAD = 6, id_scene_BBQIPAD = 7, id_scene_seafoodIPAD = 8,
                         id_scene_steakhouseIPAD = 9;
    static constexpr int id_scene_SyncData = 10;

    static constexpr int SceneOfRestaurant(int restaurant) { return id_burger + restaurant - 1; }

    // Rules

    static constexpr int maxHeart = 5;
    static constexpr int timeCoutHeart = 1800;  // seconds until a heart comes back
    static constexpr int coinRecycleBin = 3;    // what a thrown-away item costs
    static constexpr int MaxUpgrade = 3;
    // The last level of each restaurant.
    static constexpr int level_Rest1 = 30, level_Rest2 = 70, level_Rest3 = 110, level_Rest4 = 150;

    static constexpr const char* dataName = "Dunelark.db";
    static constexpr const char* KEY_VERSION_CODE = "Version";  // the table of the update notice

    // Which upgrade screen a result popup offers, and whether closing it leads back to the lose popup.
    static inline bool UpgradeRestBurger = false, UpgradeRestBBQ = false;
    static inline bool UpgradeRestSeafood = false, UpgradeRestStekHouse = false;
    static inline bool _gameLostShow = false;

    // Coins and gems, each from 0 to the largest count that the save keeps.

    static inline engine::Signal<> onWalletChanged;  // for the upgrade screens
    static inline engine::Signal<> onGemsChanged;    // for the cupcake button
    static inline engine::Signal<> onRedrawWallet;   // for the map's top bar
    static inline engine::Signal<> onRemoveNoAds;    // for the map's top bar

    static int GetCoin();
    static int GetGem();
    // Without `refresh` the map's top bar is left to count up by itself. The wallet stays within what the save keeps.
    static void AddCoin(std::int64_t amount, bool refresh = true);
    static void AddGem(std::int64_t amount, bool refresh = true);
    static void SetCoin(int coins);
    static void SetGem(int gems);

    // What a purchase costs, in coins and gems at once. A price below 0, which no content of ours holds, costs
    // nothing: a purchase never adds to the wallet.
    struct Price {
        std::int64_t coins = 0, gems = 0;
    };
    // Whether the wallet holds the whole price.
    static bool CanPay(Price price);
    // Every purchase pays through here. Takes the price and answers true when the wallet holds it all; otherwise
    // answers false and leaves the wallet as it was. A currency that the price does not take is not touched.
    static bool Spend(Price price, bool refresh = true);
    static void OnUpdateCoinGemUpgrade() { onWalletChanged(); }
    static void RemoveNoAdsBtn() { onRemoveNoAds(); }

    // Hearts, from 0 to maxHeart

    static int GetHeart();
    static void AddHeart(int amount);
    static void SetHeart(int hearts);

    // Levels and stars

    // The highest level reached, `fallback` for a new player. A later build with more levels may have stored one beyond
    // this build's last, which reads as the last: the stored value is left for that build.
    static int getMaxLevelPassed(int fallback = 1);
    // Stores the level when forced, or when it is above the stored one: so never over a later build's.
    static void setMaxLevelPassed(int level, bool force);
    static std::vector<int> getListLevelStarPassed();
    // Levels beyond the list lose their stars.
    static void resetListLevelStarPassed(const std::vector<int>& stars);

    // The boosters chosen before a level, as the map's videos see them: a stock that was never stored is 0.

    static int GetNumberNotFire();
    static int GetNumberDoubleCoin();
    static int GetNumberFastCook();
    static void AddNumberNotFire(int amount);
    static void AddNumberDoubleCoin(int amount);
    static void AddNumberFastCook(int amount);
    static void SetNumberDoubleCoin(int stock);
    static void SetNumberFastCook(int stock);

    // Odd counters and marks that no screen shows

    static int GetCurrent_XP();
    static void SetCurrent_XP(int points);
    static void AddCurrent_XP(int points) { SetCurrent_XP(GetCurrent_XP() + points); }
    static int getNumberMission();
    static void setNumberMission(int change);  // unless the count would fall below 0
    static int GetLanguage();
    static void saveLanguage(int number);
    static int getStar(std::string_view key);
    static void isSaveStar(int stars, std::string_view key);
    static void isSaveSomeThing(std::string_view key);

    // Texts

    // "02:05"
    static std::string convertTime(float seconds);
    // Whether the new version is the later one. Throws for a part that is no number.
    static bool compareString(std::string_view oldVersion, std::string_view newVersion);
};

}  // namespace dunelark
