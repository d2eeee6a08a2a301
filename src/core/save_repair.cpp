#include "core/save_repair.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "core/game_test_constan.h"
#include "core/keys.h"
#include "core/text_utils.h"
#include "engine/log.h"
#include "engine/prefs/prefs.h"

namespace dunelark {
namespace {

namespace Prefs = engine::Prefs;
using engine::DateTime;
using keys::Form;
using keys::Type;

constexpr int kLastLevel = GameTestConstan::level_Rest4;
// The seconds to any date that is kept fit into an int.
constexpr double kFurthestDate = 50 * 365 * DateTime::kDay;

std::string Shown(const Prefs::Value& value) {
    if (const std::string* text = std::get_if<std::string>(&value)) return fmt::format("'{}'", *text);
    // A real shows that it is one, though it has no fraction.
    if (const double* real = std::get_if<double>(&value); real && *real == std::floor(*real) && std::abs(*real) < 1e15)
        return fmt::format("{:.1f}", *real);
    return std::visit([](const auto& number) { return fmt::format("{}", number); }, value);
}

// What was wrong with a key, and what it became.
struct Repaired {
    std::string why, became;
};

// Each key repaired is told in one line, once the level and its stars have settled each other.
std::map<std::string, Repaired, std::less<>>& Told() {
    static std::map<std::string, Repaired, std::less<>> told;
    return told;
}

void Tell(std::string_view key, std::string why, std::string became) {
    Told().insert_or_assign(std::string(key), Repaired{std::move(why), std::move(became)});
}

// What a key became in the end, for the same reason as before, or for `why` when it had none.
void Become(std::string_view key, std::string became, std::string_view why) {
    const auto told = Told().find(key);
    Tell(key, told == Told().end() ? std::string(why) : told->second.why, std::move(became));
}

void TellAll() {
    for (const auto& [key, repaired] : Told())
        engine::Log::Warning("The save's {} {}, and {}", key, repaired.why, repaired.became);
    Told().clear();
}

void Forget(std::string_view key, std::string_view why = "makes no sense") {
    Tell(key, std::string(why), "is dropped");
    Prefs::DeleteKey(key);
}

bool IsPast(Form form) {
    return form == Form::Moment || form == Form::Bestows;
}

// A date that the rules can count from, wherever it lies.
std::optional<DateTime> DateIn(const Prefs::Value& value) {
    const std::string* text = std::get_if<std::string>(&value);
    const std::optional<DateTime> date = text ? DateTime::Parse(*text) : std::nullopt;
    return date && std::abs(*date - DateTime::Now()) <= kFurthestDate ? date : std::nullopt;
}

bool IsAhead(DateTime date) {
    return date - DateTime::Now() > 0;
}

std::optional<double> NumberIn(const Prefs::Value& value) {
    double number = 0;
    if (const int* whole = std::get_if<int>(&value)) return *whole;
    if (const double* real = std::get_if<double>(&value)) {
        number = *real;
    } else {
        try {
            number = ParseDouble(std::get<std::string>(value));
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
    return std::isfinite(number) ? std::optional(number) : std::nullopt;
}

bool Within(double number, const Type& type) {
    return number >= type.least && number <= type.most;
}

bool MakesSense(const Prefs::Value& value, const Type& type) {
    switch (type.form) {
        case Form::Count: return std::holds_alternative<int>(value) && Within(std::get<int>(value), type);
        case Form::Real:
            return !std::holds_alternative<std::string>(value) && NumberIn(value) && Within(*NumberIn(value), type);
        case Form::Flag:
            return std::holds_alternative<std::string>(value) ||
                   (std::holds_alternative<int>(value) && Within(std::get<int>(value), type));
        case Form::Text: return std::holds_alternative<std::string>(value);
        case Form::Moment:
        case Form::Bestows: return DateIn(value) && !IsAhead(*DateIn(value));
        case Form::Refill:
        case Form::Deadline: return DateIn(value).has_value();
    }
    return false;
}

// A number kept in another form than the game writes is still the newest word on it.
bool TakeAsItStands(std::string_view key, const Prefs::Value& value, const Type& type) {
    const std::optional<double> number = NumberIn(value);
    if (!number || !Within(*number, type)) return false;
    const std::string why = fmt::format("holds {} in another form than the game writes", Shown(value));
    if (type.form == Form::Real) {
        Tell(key, why, fmt::format("is read as {}", *number));
        Prefs::Set(key, *number);
        return true;
    }
    if ((type.form != Form::Count && type.form != Form::Flag) || *number != std::floor(*number)) return false;
    Tell(key, why, fmt::format("is read as {}", int(*number)));
    Prefs::SetInt(key, int(*number));
    return true;
}

bool TakeSpare(std::string_view key, const Type& type) {
    const std::optional<Prefs::Value> spare = Prefs::GetSpare(key);
    if (!spare || !MakesSense(*spare, type)) return false;
    Tell(key, "makes no sense", fmt::format("the spare copy's {} is taken", Shown(*spare)));
    Prefs::Set(key, *spare);
    return true;
}

// A key that the spare copy lacks had not been written then.
bool SpareLacks(std::string_view key) {
    return Prefs::HasSpare() && !Prefs::GetSpare(key);
}

std::string_view NoSense(std::string_view key) {
    return SpareLacks(key) ? "makes no sense, as the spare copy holds none" : "makes no sense";
}

// What is left of a key that the file holds, however unreadable, when neither the value nor the spare copy answers.
void Rebuild(std::string_view key, const std::optional<Prefs::Value>& value, const Type& type) {
    const std::optional<double> number = value ? NumberIn(*value) : std::nullopt;
    if (type.form == Form::Moment || type.form == Form::Refill) {
        Tell(key, "cannot be read as a date", "is taken as now");
        Prefs::SetString(key, DateTime::Now().ToString());
    } else if (type.form == Form::Flag) {
        Tell(key, "makes no sense", "is set to 1, as its presence tells");
        Prefs::SetInt(key, 1);
    } else if (type.form == Form::Count && type.start != 0) {
        // Nothing tells what the player had, and a value rounded or brought within the range might leave no stock at
        // all: the starting stock is one that every player had.
        Tell(key, std::string(NoSense(key)), fmt::format("is dropped, so that the starting {} is read", type.start));
        Prefs::DeleteKey(key);
    } else if (type.form == Form::Count && type.nearest && number &&
               (Within(std::round(*number), type) || !SpareLacks(key))) {
        // A fraction is rounded, so that a wallet kept as 424.99997 is not a coin short.
        const int whole = int(std::clamp(std::round(*number), type.least, type.most));
        Tell(key, "makes no sense", fmt::format("is read as {}", whole));
        Prefs::SetInt(key, whole);
    } else {
        Forget(key, NoSense(key));
    }
}

// A date ahead of the clock was written by a clock that was wrong; counted from, it would hold a reward back for as
// long. The reward that such a date began has been had.
void RepairAhead(std::string_view key, const Type& type) {
    if (type.form == Form::Bestows) return Forget(key, "lies ahead of the clock, its reward having been had");
    Tell(key, "lies ahead of the clock", "is read as now");
    Prefs::SetString(key, DateTime::Now().ToString());
}

// In the order: the value as it stands, the spare copy's, a rebuilt one, none. Tells whether it was repaired.
bool Repair(const std::string& key, const Type& type) {
    const std::optional<Prefs::Value> value = Prefs::Get(key);
    if (value && MakesSense(*value, type)) return false;
    if (value && IsPast(type.form) && DateIn(*value)) {
        RepairAhead(key, type);
    } else if (!(value && TakeAsItStands(key, *value, type)) && !TakeSpare(key, type)) {
        Rebuild(key, value, type);
    }
    return true;
}

int StarsOf(int level) {
    return Prefs::GetInt(keys::Stars(level));
}

// The player had come one past the last level with a star, whatever the level itself said.
void RepairProgress(bool levelRepaired, const std::vector<int>& starsRepaired) {
    if (levelRepaired || !Prefs::HasKey(keys::kLevels)) {
        int reached = 1;
        for (int level = 1; level <= kLastLevel; ++level) {
            if (StarsOf(level) > 0) reached = std::min(level + 1, kLastLevel);
        }
        if (reached > Prefs::GetInt(keys::kLevels, 1)) {
            Become(keys::kLevels, fmt::format("is set to {}, one past the last level with a star", reached),
                   "is missing");
            Prefs::SetInt(keys::kLevels, reached);
        }
    }
    for (const int level : starsRepaired) {
        if (level >= Prefs::GetInt(keys::kLevels, 1) || StarsOf(level) > 0) continue;
        Become(keys::Stars(level), "is set to 1, as its level was won", "makes no sense");
        Prefs::SetInt(keys::Stars(level), 1);
    }
}

std::optional<int> StarredLevel(std::string_view key) {
    static const std::map<std::string, int, std::less<>> levels = [] {
        std::map<std::string, int, std::less<>> each;
        for (int level = 1; level <= kLastLevel; ++level) each.emplace(keys::Stars(level), level);
        return each;
    }();
    const auto found = levels.find(key);
    return found == levels.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace

void RepairSave() {
    std::set<std::string> held;
    for (const std::string& key : Prefs::Keys()) held.insert(key);
    for (const std::string& key : Prefs::UnreadableKeys()) held.insert(key);
    bool levelRepaired = false;
    std::vector<int> starsRepaired;
    for (const std::string& key : held) {
        // A key that the game does not read is left as it is, for a later build that may have written it.
        const std::optional<Type> type = keys::TypeOf(key);
        if (type && Repair(key, *type)) {
            levelRepaired |= key == keys::kLevels;
            if (const std::optional<int> level = StarredLevel(key)) starsRepaired.push_back(*level);
        }
    }
    RepairProgress(levelRepaired, starsRepaired);
    TellAll();
}

}  // namespace dunelark
