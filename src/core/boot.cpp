/*
 * Prepares a launch: it picks the language, sorts the screen by shape, sets the frame rate, and
 * brings the day's video counts up to date. The components work from their OnEnable and Start
 * hooks and leave their results in the preferences and in GameTestSetting, while StartGame waits
 * to be called and then shows the map. LoadData relies on its OnEnable having stored a date before
 * its Start compares it with today.
 */
#include "core/boot.h"

#include <algorithm>
#include <map>

#include "core/connect_db.h"
#include "core/game_test_constan.h"
#include "core/game_test_setting.h"
#include "core/process_loading.h"
#include "core/system_language.h"
#include "core/user_data_utils.h"
#include "engine/application.h"
#include "engine/text/localization.h"
#include "engine/ui/canvas.h"
#include "platform/window.h"

namespace dunelark {

namespace Prefs = engine::Prefs;
using engine::DateTime;

namespace {

constexpr int kFramesPerSecond = 60;
// The longer side over the shorter.
constexpr float kWidestTablet = 1.7f, kWidestOrdinaryScreen = 2;

std::string_view GameLanguageFor(const SystemLanguage& system) {
    static const std::map<std::string, std::string_view> languages = {
        {"zh", "Chinese"},  {"fr", "French"},  {"de", "German"},     {"id", "Indonesian"}, {"it", "Italian"},
        {"ja", "Japanese"}, {"ko", "Korean"},  {"pt", "Portuguese"}, {"ru", "Russian"},    {"es", "Spanish"},
        {"th", "Thai"},     {"tr", "Turkish"}, {"vi", "Vietnamese"},
    };
    // The script is asked before the code, since "zh" alone would give "Chinese" for both scripts.
    // A code that is not in the table, such as "nl", gives "English".
    if (system.script == SystemLanguage::Script::Traditional) return "Chinese (Traditional)";
    return languages.contains(system.code) ? languages.at(system.code) : "English";
}

}  // namespace

void BootSetup::SetLanguage() {
    const std::string chosen = Prefs::GetString(keys::kLanguage);
    engine::Log::Debug("Stored language: {}", chosen);
    if (!chosen.empty()) return OnSetDefaultLanguage(chosen);

    const SystemLanguage system = SystemLanguage::Current();
    engine::Log::Debug("System language: {}", system.code);
    OnSetDefaultLanguage(GameLanguageFor(system));
}

void BootSetup::OnSetDefaultLanguage(std::string_view lang) {
    engine::Localization::SetLanguage(lang);
    engine::Log::Debug("Language: {}", lang);
}

void BootSetup::OnCheckIPADDevice() {
    const Vec2 screen = engine::Screen::Size();
    const float ratio = std::max(screen.x, screen.y) / std::min(screen.x, screen.y);
    GameTestSetting::isSceneIPAD = GameTestSetting::isIpad = IsTabletShape(screen);
    // Either sign is enough. A screen of 2400 by 1080 has a ratio of 2.22 and counts by shape
    // alone; one of 1920 by 1080, at 1.78, counts only when its safe area differs in size from the
    // screen.
    GameTestSetting::isIphoneX = ratio > kWidestOrdinaryScreen || engine::Screen::SafeArea().Size() != screen;
}

bool BootSetup::IsTabletShape(Vec2 screen) {
    return std::max(screen.x, screen.y) / std::min(screen.x, screen.y) <= kWidestTablet;
}

void GameInitSetting::Start() {
    engine::Application::Platform().window().SetTargetFrameRate(kFramesPerSecond);
}

void SetData::Start() {
    UserDataUtils::SetString(keys::kDeviceModel, engine::Application::System().deviceModel);
    ConnectDB::LoadInfoCombo();
}

void SetData::StartGame() {
    if (!Prefs::HasKey(keys::kLevels)) UserDataUtils::SetInt(keys::kLevels, 1);
    GameTestSetting::Num_Levels = GameTestConstan::getMaxLevelPassed();
    _loading->Show(GameTestConstan::id_map);
}

void LoadData::OnEnable() {
    // Only a missing date is filled in. Overwriting an older one would make CheckDayVideoAds see
    // the same day and keep the old counts.
    if (!Prefs::GetDate(keys::kDayWatchAds)) UserDataUtils::SetDate(keys::kDayWatchAds, DateTime::Now());
}

void LoadData::CheckDayVideoAds() {
    const DateTime now = DateTime::Now();
    // Calendar days count, not spans of 24 hours: from 23:50 to 00:10 is one day, and the counts
    // start again. With no stored date the difference is 0 and they stay.
    if (now.CalendarDaysSince(Prefs::GetDate(keys::kDayWatchAds).value_or(now)) != 0) {
        UserDataUtils::SetDate(keys::kDayWatchAds, now);
        UserDataUtils::SetInt(keys::kCountWatchAds, 0);
        UserDataUtils::SetInt(keys::kCountWatchAdsShop, 0);
    }
    GameTestSetting::WatchAds = Prefs::GetInt(keys::kCountWatchAds);
    GameTestSetting::WatchAdsShop = Prefs::GetInt(keys::kCountWatchAdsShop);
}

}  // namespace dunelark
