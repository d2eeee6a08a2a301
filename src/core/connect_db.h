#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/database.h"

namespace dunelark {

// The designers' numbers (assets/database), read into GameTestSetting and Common. Nothing is cached. A loader copies
// every matching row, so the last one wins and none changes nothing; a failed query throws, ending its caller.
struct ConnectDB {
    // Opens the packaged file, its copy on Android, or the file that the save names instead if that passes the launch
    // check. Throws when it cannot.
    static Database Connect();
    // One query on a connection of its own:
    //   for (const Row& row : ConnectDB::Select("RewardRest", {{"RestID", id}})) gems = row.Int(1);
    static std::vector<Row> Select(std::string_view table, std::initializer_list<Database::Key> keys);
    // For the launch: throws, with a message for the player, when the database is missing, damaged, or breaks what play
    // needs (core/database_check.h).
    static void CheckUsable();

    // The tables of a restaurant, 1 to 4. An unknown restaurant has no upgrade table: its name is empty.
    static std::string LevelTable(int restaurant);
    static std::string OrderTable(int restaurant);
    static std::string UpgradeTable(int restaurant);

    // A level.
    static void LoadInfoGameplay(std::string_view table, int idLevels);
    static void LoadCusNum(std::string_view table, int idLevel);
    static void LoadTimeInitCus(int idLevel);
    // The levels from which a restaurant serves each of its dishes.
    static void LoadUnlockFood(int restaurant = 1);

    // A product of the current restaurant. Without its row, the values of the previous call come back.
    static const std::array<float, 2>& GetCookingTime(int id, int rank);  // cook time, burn time
    static int GetPriceFood(int id, int rank);
    static void LoadCookingTime(int id, int rank, std::string_view tableName);
    static void LoadPriceFood(int id, int rank, std::string_view tableName);
    // The few prices and times that a new player's first level needs. For the rest see core/kitchen_values.h.
    static void LoadPriceFood();

    // The stars of every level reached, from the save.
    static void InitStar();
    static void LoadStarLevel();

    // Play on the title screen: runs every loader below but the daily bonus.
    static void LoadDataGame();
    static void LoadSpeedChar();
    static void LoadMaxAds();
    static void LoadCoinsData();
    static void LoadGemsData();
    static void LoadInfoCombo();
    static void LoadPriceBoostShop();
    static void LoadInfoBosster();
    static void LoadSpinWheelRatio();
    static void LoadSpinWheelReward();
    static void LoadDailyBonus();
    static void LoadUpdateCupcake();
    static void LoadUpdateCupcakePrice();
    static void LoadRewardWatchVideo();
    static void LoadRewardWatchVideoPer();
    static void LoadRewardCustomerAds();
    static void LoadPerRewardCustomerAds();
    static void LoadRateAds();

    // For two screens that play never opens, so nothing runs them.
    static void LoadMorgame();
    static void LoadThanksUpdate();

private:
    static inline int _price = 0;
    static inline std::array<float, 2> _cookingTime{};
};

}  // namespace dunelark
