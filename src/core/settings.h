#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dunelark {

// What differs from one publisher of the game to the next: hosts, ids and addresses. All of it is optional, and with
// none of it set the game makes no network request.
struct Settings {
    static constexpr const char* kFileName = "settings.json";

    std::string adConfigHost;  // with its scheme
    std::string interstitialAdUnit, rewardedAdUnit, appOpenAdUnit;
    std::string spreadsheetUrl, spreadsheetPassword;
    std::string feedbackAddress;
    std::string appStoreHost;  // with its scheme
    std::string recommendedApp;
    std::vector<std::string> moreGamesAndroid, moreGamesIos;  // app ids

    static Settings Current;

    // Both throw, naming the key that is unknown or has a bad value. A file that does not exist gives the defaults.
    static Settings Parse(std::string_view json);
    static Settings Load(const std::string& file);
};

inline Settings Settings::Current;

}  // namespace dunelark
