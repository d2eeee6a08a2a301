#include "core/save_repair.h"

#include <algorithm>
#include <cmath>

#include "core/game_test_constan.h"
#include "core/game_test_data.h"
#include "core/game_test_setting.h"
#include "core/keys.h"
#include "core/kitchen_values.h"
#include "core/user_data_utils.h"
#include "engine/log.h"
#include "engine/prefs/prefs.h"

namespace dunelark {
namespace {

namespace Prefs = engine::Prefs;
using engine::DateTime;

// Leaves room to earn more, and to double it, without overflow.
constexpr int kLargestNumber = 999'999'999;
constexpr int kAllStars = 3;
// In per cent. A chef who is faster by a hundred would arrive before she sets out.
constexpr std::pair<const char*, float> kLargestOutfitBonuses[] = {
    {keys::kOutfitSpeed, 90}, {keys::kOutfitPatience, 1000}, {keys::kOutfitTips, 1000}};
// The seconds to any date that is kept fit into an int.
constexpr double kFurthestDate = 50 * 365 * DateTime::kDay;

void Forget(std::string_view key) {
    engine::Log::Warning("The save's {} makes no sense, and is dropped", key);
    Prefs::DeleteKey(key);
}

bool HoldsIntWithin(std::string_view key, int least, int most) {
    const int value = Prefs::GetInt(key, least - 1);
    return value >= least && value <= most;
}

// What is no whole number is dropped, so that it reads as a new player's.
void Confine(std::string_view key, int least, int most) {
    const std::optional<Prefs::Value> value = Prefs::Get(key);
    if (!value || HoldsIntWithin(key, least, most)) return;
    if (!std::holds_alternative<int>(*value)) return Forget(key);
    engine::Log::Warning("The save's {} is out of range, and is corrected", key);
    Prefs::SetInt(key, std::clamp(std::get<int>(*value), least, most));
}

// No key holds a number below zero.
void RepairByType(const std::string& key) {
    const Prefs::Value value = Prefs::Get(key).value();
    if (std::holds_alternative<int>(value)) return Confine(key, 0, kLargestNumber);
    if (const float* number = std::get_if<float>(&value)) {
        if (!std::isfinite(*number) || *number < 0 || *number > float(kLargestNumber)) Forget(key);
    } else if (const std::optional<DateTime> date = Prefs::GetDate(key)) {
        if (std::abs(*date - DateTime::Now()) > kFurthestDate) Forget(key);
    }
}

// The stars tell how far the player had come.
void RepairProgress() {
    constexpr int kLastLevel = GameTestConstan::level_Rest4;
    int reached = 1;
    for (int level = 1; level <= kLastLevel; ++level) {
        if (HoldsIntWithin(keys::Stars(level), 1, kAllStars)) reached = std::min(level + 1, kLastLevel);
        Confine(keys::Stars(level), 0, kAllStars);
    }
    if (!Prefs::HasKey(keys::kLevels) || HoldsIntWithin(keys::kLevels, 1, kLastLevel)) return;
    engine::Log::Warning("The save's level makes no sense, and is set to {}", reached);
    Prefs::SetInt(keys::kLevels, reached);
}

void RepairBelongings() {
    for (int restaurant = kBurgerRestaurant; restaurant <= kSteakHouseRestaurant; ++restaurant) {
        for (const KitchenValue& value : KitchenValues::Of(restaurant)) {
            if (value.item) Confine(value.item->key, 1, GameTestConstan::MaxUpgrade);
        }
    }
    if (Prefs::HasKey(keys::kOutfitInUse) &&
        !HoldsIntWithin(keys::kOutfitInUse, GameTestData::kFirstOutfitId, GameTestData::kLastOutfitId)) {
        Forget(keys::kOutfitInUse);
    }
    for (const auto& [key, largest] : kLargestOutfitBonuses) {
        if (PlayerPrefsX::GetNumber(key) > largest) Forget(key);
    }
}

}  // namespace

void RepairSave() {
    RepairProgress();
    RepairBelongings();
    for (const std::string& key : Prefs::Keys()) RepairByType(key);
}

}  // namespace dunelark
