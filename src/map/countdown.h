#pragma once

#include <fmt/core.h>

#include <string>

namespace dunelark {

// "29:59"; the minutes run past 59.
inline std::string MinutesAndSeconds(int seconds) {
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

// "00:29:59"; the hours run past 23.
inline std::string HoursMinutesAndSeconds(int seconds) {
    return fmt::format("{:02}:{}", seconds / 3600, MinutesAndSeconds(seconds % 3600));
}

// "29:59", or with an hour or more to go "01:29:59". Whole days are left out.
inline std::string CountdownText(int seconds) {
    seconds %= 24 * 3600;
    return seconds >= 3600 ? HoursMinutesAndSeconds(seconds) : MinutesAndSeconds(seconds);
}

}  // namespace dunelark
