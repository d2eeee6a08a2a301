/*
 * Runs the title screen up to the loading of the next scene. Start settles what depends on the
 * date, reads the stars from the save and connects the buttons; Play then fills the static
 * settings from the database and chooses the kitchen or the map. Apart from that path, GetAdParams
 * requests the ad configuration over HTTP, and ApplyAdParams writes the reply into
 * GameTestSetting. OnPlay reads startGameAd from there, so a reply that comes after the press has
 * no effect on it.
 */
#include "core/data_controller.h"

#include <nlohmann/json.hpp>

#include "core/audio_manage.h"
#include "core/connect_db.h"
#include "core/game_test_constan.h"
#include "core/game_test_setting.h"
#include "core/process_loading.h"
#include "core/settings.h"
#include "core/system_language.h"
#include "core/user_data_utils.h"
#include "engine/application.h"
#include "engine/text/localization.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "kitchen/manage_sprite.h"
#include "map/achievement_control.h"
#include "platform/http.h"
#include "platform/outside.h"
#include "shop/up_ltv_controller.h"

namespace dunelark {

namespace Application = engine::Application;
namespace Log = engine::Log;
namespace Prefs = engine::Prefs;
using engine::DateTime;

namespace {

constexpr Vec2 kVersionOnNotchedScreen{-150, 24};
constexpr platform::WebOverlay::Margins kWebMargins{60, 100, 200, 200}, kTabletWebMargins{180, 200, 250, 250};

// A new player goes to the kitchen without passing the map, so the restaurant, its sprites and the
// level are chosen here. Num_Levels and the 1 given to the three level loaders must name the same
// level.
void PrepareFirstLevel() {
    GameTestSetting::IDRestaurant = kBurgerRestaurant;
    ManageSprite::LoadSprite(kBurgerRestaurant);
    GameTestSetting::Num_Levels = 1;
    ConnectDB::LoadInfoGameplay(ConnectDB::LevelTable(kBurgerRestaurant), 1);
    ConnectDB::LoadCusNum(ConnectDB::OrderTable(kBurgerRestaurant), 1);
    ConnectDB::LoadTimeInitCus(1);
    ConnectDB::LoadUnlockFood();
    ConnectDB::LoadPriceFood();
}

struct AdParams {
    // Taken from the code inside the reply, not from the HTTP status.
    bool succeeded;
    std::string version;
    int adNumber, startAd, adType;
};

// Bad JSON, a missing field and a value of the wrong type all throw a kind of json::exception, so
// each ends as nullopt. A reply with a code other than 200 still yields parameters, with succeeded
// false, provided its data is complete.
std::optional<AdParams> ParseAdParams(const std::string& text) {
    try {
        const auto reply = nlohmann::json::parse(text);
        const auto& data = reply.at("data");
        return AdParams{reply.at("code") == 200, data.at("version"), data.at("adNumber"), data.at("startAd"),
                        data.at("adType")};
    } catch (const nlohmann::json::exception& error) {
        Log::Error("The ad configuration cannot be read: {}", error.what());
        return std::nullopt;
    }
}

}  // namespace

void DataController::OnEnable() {
    Instance = this;
    moreGameBg->SetActive(false);
    moreBtn->SetActive(false);
}

void DataController::Start() {
    OnCheckTimePlay();
    ConnectDB::InitStar();
    ShowVersion();
    CheckFreeSpin();

    playBtn->SetActive(true);
    loadingUI->SetActive(false);
    engine::tween::Scale(playBtn, 1.1f, 0.5f).Eased(engine::Ease::InOutSine).Yoyo();
    playBtn->onClick.Connect(*this, &DataController::OnPlay);
    ShowLogo();
    moreBtn->onClick.Connect(*this, &DataController::OpenWeb);
    AudioManage::PlayMusic(sounds::kMapMusic);
}

// Measures 24 hours from the last counted moment, not calendar days: after a count at 20:00, a
// start at 19:00 the next day adds nothing, and one at 20:00 does. With no stored date the day
// counts at once.
void DataController::OnCheckTimePlay() {
    const DateTime now = DateTime::Now();
    const std::optional<DateTime> counted = Prefs::GetDate(keys::kTimePlay);
    if (counted && now - *counted < DateTime::kDay) return;
    UserDataUtils::SetDate(keys::kTimePlay, now);
    AchievementControl::AddScoreAchiment(AchievementType::Type7, 1);
}

// The key is present while the free spin is used up. Unlike OnCheckTimePlay this goes by the
// calendar: a spin at 23:50 is renewed at 00:10. A key that yields no date is removed as well.
void DataController::CheckFreeSpin() {
    if (!Prefs::HasKey(keys::kFreeSpin)) return;
    const std::optional<DateTime> spun = Prefs::GetDate(keys::kFreeSpin);
    if (spun && DateTime::Now().CalendarDaysSince(*spun) == 0) return;
    UserDataUtils::DeleteKey(keys::kFreeSpin);
    // Cleared only along with a used spin; the early returns above leave it alone.
    Prefs::DeleteKey(keys::kAutoShowComingSoon);
}

void DataController::ShowVersion() {
    txtVersion->SetText(Application::System().version);
    if (GameTestSetting::isIphoneX) txtVersion->object().position = kVersionOnNotchedScreen;
}

void DataController::ShowLogo() {
    if (engine::Localization::CurrentLanguage().starts_with("Chinese")) return;
    title->sprite = title_en;
    // The sprite has just been replaced, and the image would otherwise keep the size set for the
    // former logo.
    title->SetNativeSize();
}

void DataController::OnPlay() {
    AudioManage::PlayButtonClick();
    // Hidden before anything else starts, so that a second press cannot start the game twice.
    playBtn->SetActive(false);
    loadingUI->SetActive(true);
    if (Application::System().IsPhone() && GameTestSetting::startGameAd == 1 && !Prefs::HasKey(keys::kNoAds)) {
        Log::Debug("Asking for the start interstitial");
        UpLtvController::Instance()->showInterstitial({}, "FirstOpenAd");
    }
    // Called straight after the ad request, without waiting for a result here. The event below is
    // logged only if StartGame returns, so a loader that throws leaves no entry.
    StartGame();
    GameTestSetting::OnLogEvent("开始游戏");
}

void DataController::StartGame() {
    GameTestSetting::isPlayGame = true;
    ConnectDB::LoadDataGame();
    // Only the presence of the key counts; a stored 0 still means a returning player.
    const bool firstRun = !Prefs::HasKey(keys::kLevels);
    if (firstRun) PrepareFirstLevel();
    _loading->StartLoading(firstRun ? GameTestConstan::id_burger : GameTestConstan::id_map);
}

void DataController::OpenWeb() {
    moreGameBg->SetActive(true);
    Log::Debug("isSceneIPAD={}", GameTestSetting::isSceneIPAD);
    Application::Platform().webOverlay().Show(GameTestSetting::isSceneIPAD ? kTabletWebMargins : kWebMargins);
}

void DataController::CloseWeb() {
    moreGameBg->SetActive(false);
    Application::Platform().webOverlay().Close();
    Log::Debug("close");
}

// The level comes from levelUlockTestbutton, which is 0 until something fills it, so that has to
// happen first.
void DataController::UnlockAllLevels() {
    if (txtUnlock) txtUnlock->SetText("OK");
    GameTestConstan::setMaxLevelPassed(levelUlockTestbutton, false);
    UserDataUtils::SetInt(keys::kTutorialMap, 1);
    GameTestSetting::isUnlockAll = true;
}

void DataController::GetAdParams() {
    const std::string& host = Settings::Current.adConfigHost;
    if (host.empty()) return;
    // The reply can arrive after this screen is gone, so the callback holds a Ref and tests it,
    // where a plain this could dangle.
    const auto onReply = [self = Ref<DataController>(this)](const platform::HttpReply& reply) {
        if (!reply.error.empty()) return Log::Error("The ad configuration did not arrive: {}", reply.error);
        if (self) self->ApplyAdParams(reply.body);
    };
    Application::Platform().http().Send({.url = host + "/ads/conf?game=dunelark"}, onReply);
}

void DataController::ApplyAdParams(const std::string& reply) {
    const std::optional<AdParams> params = ParseAdParams(reply);
    if (!params) return;
    const platform::System& system = Application::System();
    Log::Debug("Ad configuration for {}: version {}, adNumber {}, startAd {}, adType {}", system.version,
               params->version, params->adNumber, params->startAd, params->adType);

    // Does not depend on succeeded: a readable reply is enough.
    if (system.kind == platform::Kind::Ios && SystemLanguage::Current().script == SystemLanguage::Script::Simplified) {
        UpLtvController::Instance()->InitNetwork();
    }
    // An adNumber of 0 for this very version is how the server asks for a quiet game.
    const bool quiet = params->version == system.version && params->adNumber == 0;
    // Say the reply succeeded and names the running version. With adNumber 0 and startAd 1,
    // Ads_Num becomes 1, startGameAd 1 and showRecommend false. With adNumber 3, Ads_Num becomes
    // 3, startGameAd stays as it was and showRecommend is true.
    if (params->succeeded) {
        GameTestSetting::Ads_Num = params->adNumber == 0 ? 1 : params->adNumber;
        GameTestSetting::Ads_Type = params->adType;
        if (quiet) GameTestSetting::startGameAd = params->startAd;
    }
    // A reply with a failing code turns this off, while an unreadable one returned earlier and
    // left it unchanged.
    GameTestSetting::showRecommend = params->succeeded && !quiet;
    moreBtn->SetActive(false);
}

}  // namespace dunelark
