#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The log, with fmt's placeholders: Log::Debug("start pos:{}", x).
namespace engine::Log {

enum class Level { Debug, Info, Warning, Error };

bool IsOn(Level level);
void SetLowestLevel(Level level);
void Write(Level level, std::string_view line);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    if (IsOn(Level::Debug)) Write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
// For a failure that the caller has dealt with; it is not counted among the Faults.
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace engine::Log

// The net under the player: what went wrong is logged and counted, and the game runs on. Tests expect none.
namespace engine::Faults {

// Logs and counts the exception being handled.
void ReportCurrentException();
// Runs a callback; an exception ends only that callback.
template <class Callback>
void Guard(Callback&& callback) {
    try {
        callback();
    } catch (...) {
        ReportCurrentException();
    }
}
// Notes a resource or term that was asked for and does not exist, once for each name.
void ReportMissing(std::string_view name);

const std::vector<std::string>& Errors();
const std::vector<std::string>& Missing();
void Clear();

}  // namespace engine::Faults
