#pragma once

#include <string>

namespace dunelark {

// Tries an address. Both calls block until there is an answer or the request's time is up.
struct CheckInternet {
    static constexpr std::size_t kSampleSize = 80;

    // The body's beginning, padded with zero bytes to kSampleSize. Empty unless the status is from 200 to 298.
    static std::string GetHtmlFromUri(const std::string& url);
    static bool IsConnected(const std::string& url) { return !GetHtmlFromUri(url).empty(); }
};

}  // namespace dunelark
