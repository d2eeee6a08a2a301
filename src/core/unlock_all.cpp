// The testers' unlock-all mode: a win also settles everything that the levels before it would have.
#include "core/game_test_data.h"
#include "core/game_test_setting.h"
#include "core/keys.h"
#include "core/user_data_utils.h"

namespace dunelark {
namespace {

using engine::Prefs::HasKey;
using Setting = GameTestSetting;

// A key that is already in the save is left alone, so winning again neither rewrites it nor
// signals another write.
void FlagOnce(const std::string& key) {
    if (!HasKey(key)) UserDataUtils::SetString(key, "OK");
}

// An existing value stays, even a booster stock spent down to 0, so a later win does not refill
// it.
void StoreOnce(const std::string& key, int value) {
    if (!HasKey(key)) UserDataUtils::SetInt(key, value);
}

void WinLevelsBefore(int level) {
    // The list only ever grows here. Winning level 5 makes room for five entries and fills the
    // first four, and the fifth is left to the won level itself.
    if (std::ssize(Setting::LstStar) < level) Setting::LstStar.resize(level);
    for (int earlier = 1; earlier < level; ++earlier) {
        // The inner assignment puts the 3 into the list and hands the same 3 to the save, so the
        // two agree. Fewer stars earned earlier are overwritten.
        UserDataUtils::SetInt(keys::Stars(earlier), Setting::LstStar[earlier - 1] = 3);
    }
    if (level < 40) return;
    for (int condition = 1; condition <= 3; ++condition) UserDataUtils::SetString(keys::IsFinish(condition), "Ok");
}

// The foods are numbered from 1 in their keys.
void AnnounceFoods(int level, std::string (*key)(int), std::initializer_list<int> firstLevels) {
    // The number goes up for skipped foods too, so a food's key depends on its place in the list
    // and not on how many were flagged.
    int number = 0;
    for (const int firstLevel : firstLevels) {
        ++number;
        if (firstLevel < level) FlagOnce(key(number));
    }
}

}  // namespace

void GameTestSetting::UsingTestButton(int level) {
    if (!isUnlockAll) return;
    WinLevelsBefore(level);
    if (level >= LevBossterNofire) StoreOnce(keys::kBoostNoFire, BoosterStock::kStartingStock);
    if (Num_Levels >= LevBossterTimer) StoreOnce(keys::kBoostTimer, BoosterStock::kStartingStock);
    if (Num_Levels >= LevBossterPrice) StoreOnce(keys::kBoostPrice, 2 * BoosterStock::kStartingStock);
    if (level > 5) {
        FlagOnce(keys::kTutorialUpgrade);
        StoreOnce(keys::kInstructionDishTutorial, 1);
    }
    if (level > 41) StoreOnce("Congratulation", 1);

    AnnounceFoods(
        level, keys::NewItem,
        {UnlockHotdog1, UnlockBurger2, UnlockBurger3, UnlockHotdog2, UnlockPotato, UnlockCupcake, UnlockSnack});
    if (level <= 40) return;
    AnnounceFoods(
        level, keys::SNewItem,
        {UnlockFish1, UnlockFish2, UnlockFish3, UnlockLobster1, UnlockLobster2, UnlockLobster3, UnlockBanhkem1});
    // Soup has number 9, which the list above, ending at 7, cannot produce, so it is flagged by
    // itself.
    if (UnlockSoup < level) FlagOnce(keys::SNewItem(9));
    if (level <= 80) return;
    AnnounceFoods(
        level, keys::UnlockFood,
        {UnlockFood1, UnlockFood2, UnlockFood3, UnlockFood4, UnlockFood5, UnlockFood6, UnlockFood7, UnlockFood8});
}

}  // namespace dunelark
