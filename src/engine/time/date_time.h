#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A moment on the local wall clock. Subtracting two gives seconds.
class DateTime {
public:
    static constexpr double kMinute = 60, kHour = 60 * kMinute, kDay = 24 * kHour;

    DateTime() = default;
    explicit DateTime(double localSeconds) : seconds_(localSeconds) {}
    static DateTime Now();

    // "YYYY-MM-DD HH:MM:SS", with a fraction where there is one, of as many digits as it takes to read back the same
    // moment. Anything else does not parse.
    static std::optional<DateTime> Parse(std::string_view text);
    std::string ToString() const;

    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;  // from 1
    int Hour() const;
    int Minute() const;
    int Second() const;
    DateTime Midnight() const;  // the start of its day
    // How many midnights lie between the two; negative when `earlier` is later.
    int CalendarDaysSince(DateTime earlier) const;

    double LocalSeconds() const { return seconds_; }
    DateTime operator+(double seconds) const { return DateTime(seconds_ + seconds); }
    DateTime operator-(double seconds) const { return DateTime(seconds_ - seconds); }
    double operator-(DateTime other) const { return seconds_ - other.seconds_; }
    auto operator<=>(const DateTime&) const = default;

private:
    double seconds_ = 0;
};

}  // namespace engine
