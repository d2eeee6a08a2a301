/*
 * Holds a moment as one count of local seconds from the start of 1970 and derives calendar fields,
 * text and day arithmetic from it. The fields come from splitting the count into a day number and
 * a second within that day; no time zone or clock change is applied, so a day has 86400 seconds
 * throughout. ToString tests its candidates with Parse, so the two must keep agreeing on the
 * format.
 */
#include "engine/time/date_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>

#include "engine/application.h"
#include "platform/clock.h"

namespace engine {

namespace {

namespace chrono = std::chrono;

// A 0 stands for any digit; the other characters must match exactly.
constexpr std::string_view kShape = "0000-00-00 00:00:00";
constexpr int kFractionDigits = 9;  // far finer than a double holds of a moment in this century

// Rounds down rather than towards zero, so a moment before 1970 falls in the right day: -1 is day
// -1, second 86399.
int DayNumber(double seconds) {
    return static_cast<int>(std::floor(seconds / DateTime::kDay));
}

int SecondOfDay(double seconds) {
    return static_cast<int>(seconds - DayNumber(seconds) * DateTime::kDay);
}

chrono::year_month_day Calendar(double seconds) {
    return chrono::sys_days(chrono::days(DayNumber(seconds)));
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool HasDateShape(std::string_view text) {
    const auto fits = [](char c, char shape) { return shape == '0' ? IsDigit(c) : c == shape; };
    if (!std::ranges::equal(text.substr(0, kShape.size()), kShape, fits)) return false;
    // The match above proves the text is long enough for this cut. A lone "." is refused.
    const std::string_view fraction = text.substr(kShape.size());
    return fraction.empty() ||
           (fraction.size() > 1 && fraction[0] == '.' && std::ranges::all_of(fraction.substr(1), IsDigit));
}

// Expects digits already checked by HasDateShape, so the result of the conversion is not examined.
template <class Number>
Number Read(std::string_view digits) {
    Number number{};
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return number;
}

}  // namespace

DateTime DateTime::Now() {
    return DateTime(Application::Platform().clock().LocalSeconds());
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    if (!HasDateShape(text)) return std::nullopt;
    const auto date =
        chrono::year(Read<int>(text.substr(0, 4))) / Read<int>(text.substr(5, 2)) / Read<int>(text.substr(8, 2));
    const int hour = Read<int>(text.substr(11, 2));
    const int minute = Read<int>(text.substr(14, 2));
    const auto second = Read<double>(text.substr(17));
    // The shape admits dates such as 2023-02-30 and hours such as 25; they are turned away here.
    if (!date.ok() || hour >= 24 || minute >= 60 || second >= 60) return std::nullopt;
    const auto days = static_cast<double>(chrono::sys_days(date).time_since_epoch().count());
    return DateTime(days * kDay + hour * kHour + minute * kMinute + second);
}

// The fewest digits of the fraction that read back as this very moment, so that a stamp moved on by whole seconds
// keeps its fraction as it was written.
std::string DateTime::ToString() const {
    std::string whole =
        fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", Year(), Month(), Day(), Hour(), Minute(), Second());
    const double fraction = seconds_ - std::floor(seconds_);
    if (fraction == 0) return whole;
    long long scale = 1;
    for (int digits = 1; digits <= kFractionDigits; ++digits) {
        scale *= 10;
        const long long units = std::llround(fraction * scale);
        // Rounding reached the next whole second, as 0.96 does with one digit, so more digits are
        // tried instead of carrying over.
        if (units == scale) continue;
        std::string text = fmt::format("{}.{:0{}}", whole, units, digits);
        // For 0.25, one digit gives ".3", which reads back differently; two give ".25", which
        // matches.
        if (Parse(text) == *this) return text;
    }
    // Cut, not rounded: a stamp read back must never lie in the future.
    return fmt::format("{}.{:0{}}", whole, static_cast<long long>(fraction * scale), kFractionDigits);
}

int DateTime::Year() const {
    return static_cast<int>(Calendar(seconds_).year());
}
int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(Calendar(seconds_).month()));
}
int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(Calendar(seconds_).day()));
}
int DateTime::Hour() const {
    return SecondOfDay(seconds_) / 3600;
}
// Second 5025 of a day is 01:23:45: 5025 / 60 is 83 whole minutes, and 83 % 60 leaves 23.
int DateTime::Minute() const {
    return SecondOfDay(seconds_) / 60 % 60;
}
int DateTime::Second() const {
    return SecondOfDay(seconds_) % 60;
}

// 1 January differs from itself by 0 days, hence the added 1.
int DateTime::DayOfYear() const {
    const chrono::sys_days newYear = Calendar(seconds_).year() / chrono::January / 1;
    return DayNumber(seconds_) - static_cast<int>(newYear.time_since_epoch().count()) + 1;
}

DateTime DateTime::Midnight() const {
    return DateTime(DayNumber(seconds_) * kDay);
}

// Compares dates, not elapsed time: from 23:59 to 00:01 counts as 1.
int DateTime::CalendarDaysSince(DateTime earlier) const {
    return DayNumber(seconds_) - DayNumber(earlier.seconds_);
}

}  // namespace engine
