#pragma once

#include <fmt/core.h>

#include <string>

namespace dunelark {

// "29:59"; the minutes run past 59.
inline std::string MinutesAndSeconds(int seconds) {
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

// "29:59", or with an hour or more to go "01:29:59". Whole days are left out.
inline std::string CountdownText(int seconds) {
    const int hours = seconds / 3600 % 24;
    const std::string rest = MinutesAndSeconds(seconds % 3600);
    return hours > 0 ? fmt::format("{:02}:{}", hours, rest) : rest;
}

}  // namespace dunelark
