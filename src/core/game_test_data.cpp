/*
 * Keeps the booster stocks, the outfits and the subscriber mark in the save, and turns the bonus
 * of the outfit in use into seconds or tips for the OnGetDelta methods.
 */
#include "core/game_test_data.h"

#include <algorithm>

#include "core/common.h"
#include "core/game_test_constan.h"
#include "core/game_test_setting.h"
#include "core/user_data_utils.h"

namespace dunelark {

namespace Prefs = engine::Prefs;

namespace {

// The kind is also the key of its number. Only the stored kind counts, so at most one of the three
// bonuses differs from 0.
float OutfitBonus(const char* kind) {
    return Prefs::GetString(keys::kOutfitBonusKind) == kind ? PlayerPrefsX::GetNumber(kind) : 0;
}

}  // namespace

int BoosterStock::Get() const {
    return Prefs::GetInt(key, kStartingStock);
}

void BoosterStock::Set(int stock) const {
    // Taking 3 from a stock of 1 stores 0.
    UserDataUtils::SetInt(key, std::max(0, stock));
}

bool GameTestData::IsBoughtCharacter(int outfitId) {
    return Prefs::HasKey(keys::OutfitBought(outfitId));
}

void GameTestData::OnSaveBoughtCharacter(int outfitId) {
    UserDataUtils::SetInt(keys::OutfitBought(outfitId), 1);
}

void GameTestData::OnSetUseTestCharacter(int outfitId) {
    UserDataUtils::SetInt(keys::kOutfitInUse, outfitId);
}

int GameTestData::OnGetUseCharacter() {
    // Counts from 1: kFirstOutfitId gives 1, as does a save with no outfit chosen.
    return Prefs::GetInt(keys::kOutfitInUse, kFirstOutfitId) - kFirstOutfitId + 1;
}

float GameTestData::OnGetDeltaSpeed() {
    // The bonus is a percentage: 20 gives a fifth of the walking time.
    return Common::TimeWalkChar * (OutfitBonus(keys::kOutfitSpeed) / 100);
}

float GameTestData::OnGetDeltaTimeWait() {
    return GameTestSetting::TIME_CUS * (OutfitBonus(keys::kOutfitPatience) / 100);
}

float GameTestData::OnGetDeltaTipCombo() {
    return OutfitBonus(keys::kOutfitTips);
}

int GameTestData::OnTestGetLevel() {
    // Stops at level_Rest2, so a player at level 100 gets 70.
    return std::min(GameTestConstan::getMaxLevelPassed(), GameTestConstan::level_Rest2);
}

bool GameTestData::isSubscriber() {
    return Prefs::HasKey(keys::kSubscriber);
}

void GameTestData::SetSubscriber() {
    UserDataUtils::SetInt(keys::kSubscriber, 1);
}

}  // namespace dunelark
