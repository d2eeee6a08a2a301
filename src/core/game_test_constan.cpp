/*
 * Keeps the player's wallet, hearts, levels, stars and counters in the save: reads come from
 * Prefs, and writes go through UserDataUtils. A change to the wallet is stored first and signalled
 * afterwards, so a listener that reads the balance back gets the new one. Spend checks the price
 * with CanPay, then takes it through AddCoin and AddGem, which send those signals. Hearts and the
 * highest level are brought into range when they are read, whatever the save holds.
 */
#include "core/game_test_constan.h"

#include <algorithm>
#include <cmath>

#include "core/counts.h"
#include "core/game_test_setting.h"
#include "core/text_utils.h"
#include "core/user_data_utils.h"

namespace dunelark {

namespace Prefs = engine::Prefs;

namespace {

// A key that was never stored counts from 0 here, while BoosterStock reads the same key as
// kStartingStock. A first add of 2 therefore stores 2.
void AddToStock(const char* key, int amount) {
    UserDataUtils::SetInt(key, AddCount(Prefs::GetInt(key), amount));
}

std::vector<long long> VersionParts(std::string_view version) {
    std::vector<long long> parts;
    for (const std::string& part : Split(version, ".")) parts.push_back(ParseInteger(part));
    return parts;
}

}  // namespace

int GameTestConstan::GetCoin() {
    return Prefs::GetInt(keys::kCoins);
}

int GameTestConstan::GetGem() {
    return Prefs::GetInt(keys::kGems);
}

void GameTestConstan::AddCoin(std::int64_t amount, bool refresh) {
    UserDataUtils::SetInt(keys::kCoins, AddCount(GetCoin(), amount));
    // Sent whatever `refresh` says; the flag holds back only the redraw of the top bar.
    OnUpdateCoinGemUpgrade();
    if (refresh) onRedrawWallet();
}

void GameTestConstan::AddGem(std::int64_t amount, bool refresh) {
    UserDataUtils::SetInt(keys::kGems, AddCount(GetGem(), amount));
    OnUpdateCoinGemUpgrade();
    onGemsChanged();
    if (refresh) onRedrawWallet();
}

bool GameTestConstan::CanPay(Price price) {
    return GetCoin() >= price.coins && GetGem() >= price.gems;
}

// A price of 0 or below takes nothing, so the wallet never gains by a purchase.
bool GameTestConstan::Spend(Price price, bool refresh) {
    // Both currencies are checked before either is taken: a price of 100 coins and 5 gems, with 3
    // gems held, takes no coins.
    if (!CanPay(price)) return false;
    // A price in both currencies sends onWalletChanged twice, the first time with the gems not yet
    // taken.
    if (price.coins > 0) AddCoin(-price.coins, refresh);
    if (price.gems > 0) AddGem(-price.gems, refresh);
    return true;
}

void GameTestConstan::SetCoin(int coins) {
    // Passes the number on as given, without AddCount, and unlike AddCoin sends no
    // onWalletChanged.
    UserDataUtils::SetInt(keys::kCoins, coins);
    onRedrawWallet();
}

void GameTestConstan::SetGem(int gems) {
    UserDataUtils::SetInt(keys::kGems, gems);
    onGemsChanged();
    onRedrawWallet();
}

int GameTestConstan::GetHeart() {
    // A player with no stored count starts with full hearts.
    const int stored = Prefs::GetInt(keys::kHearts, maxHeart);
    // This read can write: a count below 0 is stored again as 0. One above the maximum is only
    // capped in the answer, so a stored 7 reads as 5 and stays 7.
    if (stored < 0) SetHeart(0);
    return std::clamp(stored, 0, maxHeart);
}

void GameTestConstan::AddHeart(int amount) {
    // Starts from the count in range and is clamped again: 4 hearts plus 3 store 5, and 4 minus 6
    // store 0.
    SetHeart(GetHeart() + amount);
}

void GameTestConstan::SetHeart(int hearts) {
    UserDataUtils::SetInt(keys::kHearts, std::clamp(hearts, 0, maxHeart));
}

int GameTestConstan::getMaxLevelPassed(int fallback) {
    return std::min(Prefs::GetInt(keys::kLevels, fallback), level_Rest4);
}

void GameTestConstan::setMaxLevelPassed(int level, bool force) {
    // Compares with the stored value itself, not with the capped one of getMaxLevelPassed. A
    // missing key counts as level 1, so level 1 is stored only when forced.
    if (force || level > Prefs::GetInt(keys::kLevels, 1)) UserDataUtils::SetInt(keys::kLevels, level);
}

std::vector<int> GameTestConstan::getListLevelStarPassed() {
    std::vector<int> stars;
    // The stars of level n stand at index n - 1.
    for (int level = 1; level <= getMaxLevelPassed(); ++level) stars.push_back(Prefs::GetInt(keys::Stars(level)));
    return stars;
}

void GameTestConstan::resetListLevelStarPassed(const std::vector<int>& stars) {
    const int given = int(stars.size());
    // The longer of the two ranges, so that old stars past the list are reached too. With 10
    // levels reached and 7 stars given, levels 1 to 7 are stored and 8 to 10 deleted.
    const int last = std::max(getMaxLevelPassed(), given);
    std::vector<int>& shown = GameTestSetting::LstStar;
    // Must come before the loops, which write by index. The list only grows, so entries past
    // `last` keep their stars.
    if (int(shown.size()) < last) shown.resize(last);

    for (int level = 1; level <= given; ++level) {
        UserDataUtils::SetInt(keys::Stars(level), stars[level - 1]);
        shown[level - 1] = stars[level - 1];
    }
    for (int level = given + 1; level <= last; ++level) {
        UserDataUtils::DeleteKey(keys::Stars(level));
        shown[level - 1] = 0;
    }
}

int GameTestConstan::GetNumberNotFire() {
    return Prefs::GetInt(keys::kBoostNoFire);
}

int GameTestConstan::GetNumberDoubleCoin() {
    return Prefs::GetInt(keys::kBoostPrice);
}

int GameTestConstan::GetNumberFastCook() {
    return Prefs::GetInt(keys::kBoostTimer);
}

void GameTestConstan::AddNumberNotFire(int amount) {
    AddToStock(keys::kBoostNoFire, amount);
}

void GameTestConstan::AddNumberDoubleCoin(int amount) {
    AddToStock(keys::kBoostPrice, amount);
}

void GameTestConstan::AddNumberFastCook(int amount) {
    AddToStock(keys::kBoostTimer, amount);
}

void GameTestConstan::SetNumberDoubleCoin(int stock) {
    UserDataUtils::SetInt(keys::kBoostPrice, stock);
}

void GameTestConstan::SetNumberFastCook(int stock) {
    UserDataUtils::SetInt(keys::kBoostTimer, stock);
}

int GameTestConstan::GetCurrent_XP() {
    return Prefs::GetInt(keys::kExperience);
}

void GameTestConstan::SetCurrent_XP(int points) {
    UserDataUtils::SetInt(keys::kExperience, points);
}

int GameTestConstan::getNumberMission() {
    return Prefs::GetInt(keys::kMissionsDone);
}

void GameTestConstan::setNumberMission(int change) {
    // A change that goes too far is dropped whole, not cut: with 2 done, -3 leaves 2.
    if (const int done = getNumberMission() + change; done >= 0) UserDataUtils::SetInt(keys::kMissionsDone, done);
}

int GameTestConstan::GetLanguage() {
    return Prefs::GetInt(keys::kLanguageNumber, 1);
}

void GameTestConstan::saveLanguage(int number) {
    UserDataUtils::SetInt(keys::kLanguageNumber, number);
}

int GameTestConstan::getStar(std::string_view key) {
    return Prefs::GetInt(key);
}

void GameTestConstan::isSaveStar(int stars, std::string_view key) {
    UserDataUtils::SetInt(key, stars);
}

void GameTestConstan::isSaveSomeThing(std::string_view key) {
    UserDataUtils::SetString(key, key);
}

std::string GameTestConstan::convertTime(float seconds) {
    // Rounding comes before the split, so 59.6 gives "01:00" and not "00:60". Minutes do not roll
    // over into hours: 3600 gives "60:00".
    const long whole = std::lround(seconds);
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

bool GameTestConstan::compareString(std::string_view oldVersion, std::string_view newVersion) {
    // Compares number by number, so 1.9 is older than 1.10, which a comparison of texts would turn
    // round. A version that only adds parts is later: 1.0 is older than 1.0.0. Equal versions give
    // false.
    return VersionParts(oldVersion) < VersionParts(newVersion);
}

}  // namespace dunelark
