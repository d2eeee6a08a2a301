/*
 * Reads the publisher's settings from JSON and refuses what it does not know. Load hands the
 * file's text to Parse, ParseObject turns that into one object, and Apply looks each name up in
 * kKeys and stores the checked value through a member pointer. The first refusal throws, so a
 * caller gets complete Settings or none. Nothing here sets Settings::Current.
 */
#include "core/settings.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>

namespace dunelark {
namespace {

using Json = nlohmann::json;

struct Form {
    const char* pattern;
    const char* description;
};

constexpr Form kAnyText{".*", "a text of one line"};
// No slash may follow the scheme's own, so a host with a trailing slash or a path is refused.
// Colons and brackets let a port or an IPv6 address through.
constexpr Form kHost{R"(https?://[\w.:\[\]-]+)", "a host such as \"https://example.org\""};
constexpr Form kUrl{R"(https?://\S+)", "an address that starts with https:// or http://"};
constexpr Form kMailAddress{R"([\w.+-]+@[\w.-]+)", "a mail address"};
constexpr Form kAppId{R"([\w.-]+)", "an app id of letters, digits and dots"};

// Either text or list is set, never both: Apply takes a null text to mean a list, and then follows
// list without a test.
struct Key {
    std::string_view name;
    Form form;
    std::string Settings::*text;
    std::vector<std::string> Settings::*list = nullptr;
};

constexpr Key kKeys[] = {
    {"ad_config_host", kHost, &Settings::adConfigHost},
    {"interstitial_ad_unit", kAnyText, &Settings::interstitialAdUnit},
    {"rewarded_ad_unit", kAnyText, &Settings::rewardedAdUnit},
    {"app_open_ad_unit", kAnyText, &Settings::appOpenAdUnit},
    {"spreadsheet_url", kUrl, &Settings::spreadsheetUrl},
    {"spreadsheet_password", kAnyText, &Settings::spreadsheetPassword},
    {"feedback_address", kMailAddress, &Settings::feedbackAddress},
    {"app_store_host", kHost, &Settings::appStoreHost},
    {"recommended_app", kAppId, &Settings::recommendedApp},
    {"more_games_android", kAppId, nullptr, &Settings::moreGamesAndroid},
    {"more_games_ios", kAppId, nullptr, &Settings::moreGamesIos},
};

constexpr std::size_t kLongestValue = 2000;

// No message repeats a value: it might be the password.
template <class... Args>
[[noreturn]] void Refuse(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(
        fmt::format("{}: {}", Settings::kFileName, fmt::format(format, std::forward<Args>(args)...)));
}

std::string CheckedText(const Key& key, const Json& value) {
    if (value.is_string()) {
        std::string text = value;
        // An empty text passes under each form. The length is tested before the pattern because
        // std::regex can recurse for each character and run out of stack on a long text.
        if (text.empty() || (text.size() <= kLongestValue && std::regex_match(text, std::regex(key.form.pattern))))
            return text;
    }
    Refuse("{}\"{}\" must be {}.", key.list ? "each entry of " : "", key.name, key.form.description);
}

void Apply(Settings& settings, const std::string& name, const Json& value) {
    const auto key = std::ranges::find(kKeys, name, &Key::name);
    if (key == std::end(kKeys)) Refuse("there is no setting called \"{}\".", name);
    if (key->text) {
        settings.*key->text = CheckedText(*key, value);
        return;
    }
    if (!value.is_array()) Refuse("\"{}\" must be a list.", name);
    for (const Json& each : value) (settings.*key->list).push_back(CheckedText(*key, each));
}

Json ParseObject(std::string_view text) {
    try {
        Json json = Json::parse(text);
        if (json.is_object()) return json;
    } catch (const Json::parse_error& error) {
        const std::string_view read = text.substr(0, error.byte - 1);
        Refuse("line {} is not valid JSON.", std::ranges::count(read, '\n') + 1);
    }
    Refuse("the file must hold one JSON object.");
}

}  // namespace

Settings Settings::Parse(std::string_view json) {
    const Json object = ParseObject(json);
    Settings settings;
    for (const auto& [name, value] : object.items()) Apply(settings, name, value);
    return settings;
}

Settings Settings::Load(const std::string& file) {
    if (!std::filesystem::exists(file)) return {};
    std::ifstream stream(file);
    // On Linux a directory can be opened as a stream without an error, hence the second test.
    if (!stream || !std::filesystem::is_regular_file(file)) Refuse("the file cannot be read.");
    return Parse(std::string(std::istreambuf_iterator<char>(stream), {}));
}

}  // namespace dunelark
