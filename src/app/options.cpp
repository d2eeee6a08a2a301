/*
 * Checks the text of two start options and throws std::invalid_argument, quoting the text, when
 * one cannot be used.
 */
#include "app/options.h"

#include <fmt/core.h>

#include <charconv>
#include <filesystem>
#include <stdexcept>

namespace dunelark {
namespace {

constexpr int kShortestSide = 120, kLongestSide = 8192;

// The whole text must be one number: "720p" stops before its end and fails. On failure side may
// still have changed.
bool ParseSide(std::string_view text, int& side) {
    const auto [end, error] = std::from_chars(text.begin(), text.end(), side);
    return error == std::errc{} && end == text.end() && side >= kShortestSide && side <= kLongestSide;
}

}  // namespace

void RequireFolderName(std::string_view saveFolder) {
    // What keeps the game out of a folder is for the save to tell.
    std::error_code unreachable;
    // A path that cannot be examined gets a status for which exists is false, so it passes here.
    const std::filesystem::file_status status = std::filesystem::status(saveFolder, unreachable);
    if (saveFolder.empty() || (exists(status) && !is_directory(status))) {
        throw std::invalid_argument(fmt::format("--save-dir takes a folder, not \"{}\"", saveFolder));
    }
}

platform::Vec2 ParseScreenSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    int width = 0, height = 0;
    // "1280x720x2" splits at the first x, and "720x2" is then refused as a side.
    if (cross == text.npos || !ParseSide(text.substr(0, cross), width) || !ParseSide(text.substr(cross + 1), height)) {
        throw std::invalid_argument(
            fmt::format("--screen takes a size like 1280x720, each side from {} to {}, not \"{}\"", kShortestSide,
                        kLongestSide, text));
    }
    return {width, height};
}

}  // namespace dunelark
