#include "core/save_repair.h"

#include <algorithm>
#include <cmath>

#include "core/game_test_constan.h"
#include "core/game_test_data.h"
#include "core/game_test_setting.h"
#include "core/keys.h"
#include "core/kitchen_values.h"
#include "core/text_utils.h"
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

// No key holds a number below zero.
void RepairByType(const std::string& key) {
    const Prefs::Value value = Prefs::Get(key).value();
    if (const int* number = std::get_if<int>(&value)) {
        if (*number >= 0 && *number <= kLargestNumber) return;
        engine::Log::Warning("The save's {} is out of range, and is corrected", key);
        Prefs::SetInt(key, std::clamp(*number, 0, kLargestNumber));
    } else if (const float* number = std::get_if<float>(&value)) {
        if (!std::isfinite(*number) || *number < 0 || *number > float(kLargestNumber)) Forget(key);
    } else if (const std::optional<DateTime> date = Prefs::GetDate(key)) {
        if (std::abs(*date - DateTime::Now()) > kFurthestDate) Forget(key);
    }
}

// A key that the game reads as a whole number, and the values that make sense for it.
struct Count {
    std::string key;
    int least, most;
    // A level beyond reach tells nothing, and is better rebuilt from the stars than brought within reach.
    bool keepsNearest = true;
};

constexpr int kLastLevel = GameTestConstan::level_Rest4;
// Those of the wallet, the hearts and the upgrades bought; the stocks come on top.
constexpr const char* kUnboundedCounts[] = {keys::kCoins,
                                            keys::kGems,
                                            keys::kHearts,
                                            keys::kBurgerUpgradeProgress,
                                            keys::kBbqUpgradeProgress,
                                            keys::kSeafoodUpgradeProgress,
                                            keys::kSteakHouseUpgradeProgress};

std::vector<Count> Counts() {
    std::vector<Count> counts{{keys::kLevels, 1, kLastLevel, false}};
    for (const char* key : kUnboundedCounts) counts.push_back({key, 0, kLargestNumber});
    for (const BoosterStock* stock : kBoosterStocks) counts.push_back({stock->key, 0, kLargestNumber});
    for (int level = 1; level <= kLastLevel; ++level) counts.push_back({keys::Stars(level), 0, kAllStars});
    for (int restaurant = kBurgerRestaurant; restaurant <= kSteakHouseRestaurant; ++restaurant) {
        for (const KitchenValue& value : KitchenValues::Of(restaurant)) {
            if (value.item) counts.push_back({value.item->key, 1, GameTestConstan::MaxUpgrade});
        }
    }
    return counts;
}

bool MakesSense(const Prefs::Value& value, const Count& count) {
    const int* number = std::get_if<int>(&value);
    return number && *number >= count.least && *number <= count.most;
}

// A fraction is rounded, so that a wallet kept as 424.99997 is not a coin short.
std::optional<double> WholeNumber(const Prefs::Value& value) {
    double number = 0;
    if (const int* whole = std::get_if<int>(&value)) return *whole;
    if (const float* real = std::get_if<float>(&value)) {
        number = *real;
    } else {
        try {
            number = ParseDouble(std::get<std::string>(value));
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
    return std::isfinite(number) ? std::optional(std::round(number)) : std::nullopt;
}

bool TakeSpare(const Count& count) {
    const std::optional<Prefs::Value> spare = Prefs::GetSpare(count.key);
    if (!spare || !MakesSense(*spare, count)) return false;
    engine::Log::Warning("The save's {} makes no sense, and the spare copy's {} is taken", count.key,
                         std::get<int>(*spare));
    Prefs::SetInt(count.key, std::get<int>(*spare));
    return true;
}

// With `nearest`, a number out of range is brought within it; else it is not taken.
bool TakeWholeNumber(const Count& count, const std::optional<Prefs::Value>& value, bool nearest) {
    const std::optional<double> number = value ? WholeNumber(*value) : std::nullopt;
    if (!number || (!nearest && (*number < count.least || *number > count.most))) return false;
    const int whole = int(std::clamp(*number, double(count.least), double(count.most)));
    engine::Log::Warning("The save's {} makes no sense, and is read as {}", count.key, whole);
    Prefs::SetInt(count.key, whole);
    return true;
}

// A key that the spare copy lacks had not been written then. What was written since is kept only as a whole number
// that the game could have written, as coins earned in a game that was then killed; a level is rebuilt from the stars.
bool TakeWhatTheSpareLacks(const Count& count, const std::optional<Prefs::Value>& value) {
    if (!Prefs::HasSpare() || Prefs::GetSpare(count.key)) return false;
    if (count.keepsNearest && TakeWholeNumber(count, value, false)) return true;
    engine::Log::Warning("The save's {} makes no sense, and is dropped, as the spare copy holds none", count.key);
    Prefs::DeleteKey(count.key);
    return true;
}

// What the spare copy can answer for is taken from it, as that is what the player last had for sure.
void Repair(const Count& count) {
    const std::optional<Prefs::Value> value = Prefs::Get(count.key);
    if (value ? MakesSense(*value, count) : !Prefs::HeldUnreadable(count.key)) return;
    if (!TakeSpare(count) && !TakeWhatTheSpareLacks(count, value) && !TakeWholeNumber(count, value, count.keepsNearest))
        Forget(count.key);
}

// The stars tell how far the player had come, when the level itself could not be told.
void RebuildProgress() {
    if (Prefs::HasKey(keys::kLevels)) return;
    int reached = 1;
    for (int level = 1; level <= kLastLevel; ++level) {
        if (HoldsIntWithin(keys::Stars(level), 1, kAllStars)) reached = std::min(level + 1, kLastLevel);
    }
    if (reached == 1) return;
    engine::Log::Warning("The save's {} is missing, and the stars set it to {}", keys::kLevels, reached);
    Prefs::SetInt(keys::kLevels, reached);
}

// A value of no type at all under any other key, such as a purchase's flag, is the spare copy's again.
void RepairUnreadable() {
    for (const std::string& key : Prefs::UnreadableKeys()) {
        const std::optional<Prefs::Value> spare = Prefs::GetSpare(key);
        if (!spare) {
            Forget(key);
            continue;
        }
        engine::Log::Warning("The save's {} makes no sense, and the spare copy's is taken", key);
        Prefs::Set(key, *spare);
    }
}

void RepairOutfit() {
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
    for (const Count& count : Counts()) Repair(count);
    RepairUnreadable();
    RebuildProgress();
    RepairOutfit();
    for (const std::string& key : Prefs::Keys()) RepairByType(key);
}

}  // namespace dunelark
