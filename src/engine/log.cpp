/*
 * Sends lines to stderr through one spdlog logger and keeps two lists of what went wrong for
 * others to read. Faults report through Log, so a raised lowest level can hide a fault's line
 * while its entry is still kept. Both lists last until Clear.
 */
#include "engine/log.h"

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <array>

namespace engine::Log {

namespace {

Level lowestLevel = Level::Info;

spdlog::logger MakeLogger() {
    spdlog::logger logger("dunelark", std::make_shared<spdlog::sinks::stderr_sink_mt>());
    // spdlog starts a logger at info, which would drop debug lines; with this, IsOn alone decides
    // what gets out.
    logger.set_level(spdlog::level::debug);
    logger.set_pattern("%T %l: %v");
    return logger;
}

}  // namespace

bool IsOn(Level level) {
    return level >= lowestLevel;
}

void SetLowestLevel(Level level) {
    lowestLevel = level;
}

void Write(Level level, std::string_view line) {
    // Indexed by the number of the Level, so the order must match the enum; at() throws for a
    // value past Error.
    static constexpr std::array kLevels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                        spdlog::level::err};
    static spdlog::logger logger = MakeLogger();
    if (IsOn(level)) logger.log(kLevels.at(static_cast<std::size_t>(level)), line);
}

}  // namespace engine::Log

namespace engine::Faults {

namespace {

// A fault that strikes in every frame must not eat a player's memory or disk.
constexpr std::size_t kMostErrorsKept = 1000;

std::vector<std::string> errors;
std::vector<std::string> missing;

// Rethrows to learn the type, so it must run while an exception is being handled; with none, the
// bare throw ends the program.
std::string DescribeCurrentException() {
    try {
        throw;
    } catch (const std::exception& exception) {
        return exception.what();
    } catch (...) {
        return "an unknown exception";
    }
}

}  // namespace

void ReportCurrentException() {
    // Once the list is full, a further error is neither kept nor logged.
    if (errors.size() >= kMostErrorsKept) return;
    errors.push_back(DescribeCurrentException());
    Log::Write(Log::Level::Error, errors.back());
}

void ReportMissing(std::string_view name) {
    if (std::ranges::find(missing, name) != missing.end()) return;
    missing.emplace_back(name);
    Log::Warning("missing: {}", name);
}

const std::vector<std::string>& Errors() {
    return errors;
}

const std::vector<std::string>& Missing() {
    return missing;
}

void Clear() {
    errors.clear();
    missing.clear();
}

}  // namespace engine::Faults
