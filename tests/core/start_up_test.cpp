/*
 * Launches the game on a simulated device and checks what start-up decides from the save, the
 * clock, the locale, the screen, the asset files and the ad server's reply. Tests prepare
 * preferences and device facts before launching wherever the launch itself reads them, then
 * advance the game with frames, waits and taps. EarlierLaunch wraps a complete run whose save the
 * next launch finds. The later tests go straight to a bare scene and build loading screens or the
 * arrival cover on its canvas.
 */
#include <httplib.h>

#include <set>
#include <thread>

#include "core/audio_manage.h"
#include "core/boot.h"
#include "core/data_controller.h"
#include "core/game_test_constan.h"
#include "core/game_test_setting.h"
#include "engine/text/localization.h"
#include "engine/time/time.h"
#include "scenes/kit/kit.h"
#include "scenes/start/loading_screen.h"
#include "support/play_test.h"

namespace dunelark {
namespace {

namespace Prefs = engine::Prefs;
namespace Scenes = engine::Scenes;
using Setting = GameTestSetting;
using testing::ElementsAre;

// The start scene, with bare scenes in place of the map and the first kitchen.
class StartUp : public PlayTest {
protected:
    // The map and the kitchen are registered after the launch, and each stores its own root in
    // canvas when it loads. Until one of them has been loaded, canvas is empty, so tests that
    // build on it call GoTo first.
    void Start() {
        Launch();
        for (int scene : {GameTestConstan::id_map, GameTestConstan::id_burger}) {
            Scenes::Register(scene, [this](Object& root) { canvas = kit::RootCanvas(root); });
        }
    }
    void GoTo(int scene) {
        Scenes::Load(scene);
        Frame();
    }
    // What is read off fresh loading screens, over many draws.
    std::set<std::string> Drawn(LoadingPlace place, const std::function<std::string()>& read) {
        std::set<std::string> seen;
        // Enough draws to meet every entry almost surely: were 11 texts drawn evenly, a given one
        // would be missed 80 times running with a chance of (10/11)^80, about 1 in 2000.
        for (int draw = 0; draw < 80; ++draw) {
            ProcessLoading& loader = BuildLoadingScreen(*canvas, place);
            loader.SetActive(true);
            Wait(0.1);
            seen.insert(read());
            // The old screen goes, and a frame passes, before the next is built, because read
            // finds its text by name and must not meet two screens.
            loader.object().Destroy();
            Frame();
        }
        return seen;
    }

    Ref<Object> canvas;
};

TEST_F(StartUp, ANewPlayerIsTakenToLevelOnePastARisingBar) {
    Start();
    Wait(1);
    EXPECT_TRUE(IsSounding("music/map"));
    EXPECT_EQ(SpriteOf("title/logo"), "title/logo");
    Tap("title/play");
    EXPECT_FALSE(CanTap("title/play"));

    std::vector<int> percents;
    WaitUntil([&] {
        // This check comes first because the percent text belongs to the start scene and cannot be
        // read once the kitchen is active.
        if (Scenes::ActiveIndex() != GameTestConstan::id_start) return true;
        // Asks for the start again on each pass while the load is running. A restart would throw
        // the percentage back and break the sorted order checked below.
        if (DataController::Instance->_loading->IsLoading()) DataController::Instance->StartGame();
        percents.push_back(std::stoi(TextOf("percent")));
        return false;
    });
    EXPECT_TRUE(std::ranges::is_sorted(percents)) << "asking again must not start the load over";
    EXPECT_EQ(percents.back(), 100);
    // One percentage is taken per frame, so their number times the frame length is the loading
    // time in seconds.
    EXPECT_NEAR(percents.size() * kFrame, 1.6, 0.2);

    EXPECT_EQ(Scenes::ActiveIndex(), GameTestConstan::id_burger);
    EXPECT_EQ(std::tuple(Setting::IDRestaurant, Setting::Num_Levels, Setting::isPlayGame), std::tuple(1, 1, true));
    EXPECT_GT(Setting::Max_Cus, 0);
    // Reaching the first kitchen must not store a level: the stored key is what sends the next
    // launch to the map, as the following test shows with a level of 1.
    EXPECT_FALSE(Prefs::HasKey("Levels"));
    EXPECT_TRUE(device.analytics().events.empty());
}

TEST_F(StartUp, AReturningPlayerOnAPhoneReachesTheMapBehindTheAd) {
    Prefs::SetInt("Levels", 1);
    device.facts.kind = platform::Kind::Android;
    Start();
    // The ad is reported as loaded before the tap on play, so that there is one to show on the way
    // to the map.
    device.ads().Send(platform::Ad::Format::Interstitial, platform::AdEvent::Kind::Loaded);
    WaitAndTap("title/play");
    WaitForScene(GameTestConstan::id_map);
    EXPECT_THAT(device.ads().shown, ElementsAre(platform::Ad::Format::Interstitial));
    EXPECT_THAT(device.analytics().events, ElementsAre("开始游戏"));
}

TEST_F(StartUp, OnceLevelOneIsLeftEveryLaunchOpensTheMap) {
    // Starts level one and gives it up by the pause menu. That is enough to open the map from then
    // on, and it costs one of the five hearts.
    EarlierLaunch([&] {
        for (const char* button : {"title/play", "hud/pause", "pause/quit", "confirm/yes"}) WaitAndTap(button);
    });
    // Uses Launch, not Start, because the real map with its level buttons is needed here.
    Launch();
    WaitAndTap("title/play");
    WaitForScene(GameTestConstan::id_map);
    WaitUntil([&] { return Shows("map/level/1"); });
    EXPECT_EQ(GameTestConstan::GetHeart(), 4);
}

TEST_F(StartUp, ANewVersionForgetsTheOldDatabase) {
    device.facts.version = "1.2.3";
    // Against 1.2.3, a stored 1.2 counts as the same version and is left as it is. A stored 1.3
    // counts as another one: the key is rewritten and VersionDB is dropped.
    for (const auto& [stored, isNew] : {std::pair("1.2", false), std::pair("1.3", true)}) {
        Prefs::SetString("CurrentVersion", stored);
        Prefs::SetInt("VersionDB", 7);
        EarlierLaunch([] {});
        EXPECT_EQ(Prefs::GetString("CurrentVersion"), isNew ? "1.2.3" : stored);
        EXPECT_EQ(Prefs::HasKey("VersionDB"), !isNew);
    }
}

TEST_F(StartUp, TheScreensShapeSetsTheLayoutFlags) {
    // Width over height decides: 1.33 and 1.7 are tablets, 1.78 and 2.0 are neither, 2.33 is tall.
    // A safe area that starts 20 in from the left makes the screen tall whatever its ratio, so the
    // last case is both.
    const struct {
        Vec2 size;
        float notch;
        bool tablet, tall;
    } cases[] = {{{1024, 768}, 0, true, false},  {{1700, 1000}, 0, true, false}, {{1280, 720}, 0, false, false},
                 {{1440, 720}, 0, false, false}, {{1680, 720}, 0, false, true},  {{1024, 768}, 20, true, true}};
    for (const auto& each : cases) {
        device.window().size = each.size;
        device.window().safeArea = engine::Rect{{each.notch, 0}, each.size};
        EarlierLaunch([&] {
            EXPECT_EQ(std::tuple(Setting::isSceneIPAD, Setting::isIpad, Setting::isIphoneX),
                      std::tuple(each.tablet, each.tablet, each.tall))
                << each.size.x;
            EXPECT_TRUE(CanTap("title/play"));
        });
    }
}

TEST_F(StartUp, ThePlayersLanguageWinsOverTheDevices) {
    // A locale without a translation falls back to English. For Chinese the script outweighs the
    // region: zh-Hans-HK is simplified, while zh_TW is traditional.
    const std::pair<const char*, const char*> cases[] = {
        {"pt_BR.UTF-8", "Portuguese"}, {"nl_NL", "English"},      {"C", "English"},
        {"zh_CN", "Chinese"},          {"zh-Hans-HK", "Chinese"}, {"zh_TW", "Chinese (Traditional)"}};
    Start();
    GoTo(GameTestConstan::id_map);
    for (const auto& [locale, language] : cases) {
        device.facts.locale = locale;
        BootSetup::SetLanguage();
        EXPECT_EQ(engine::Localization::CurrentLanguage(), language);
    }
    // The device still reports zh_TW here, so only the stored choice can lead to Japanese.
    Prefs::SetString("SetCurrentLanguage", "Japanese");
    BootSetup::SetLanguage();
    EXPECT_EQ(engine::Localization::CurrentLanguage(), "Japanese");
    BootSetup::OnSetDefaultLanguage("English");

    EXPECT_THAT(engine::Faults::Errors(), testing::IsEmpty());
    engine::Faults::Clear();  // whether the translations are complete is not the question here
}

// The game cannot start without its art index and its words. When one of them is damaged, the message names the
// file, and the save is not opened, let alone repaired.
TEST_F(StartUp, ADamagedArtIndexOrWordListStopsTheLaunchAndNamesTheFile) {
    // The text in named must appear in the error. An index that parses but has a bad entry is
    // reported by that entry's quoted key, the other cases by their file.
    const struct {
        const char* file;
        const char* content;
        const char* named;
    } cases[] = {
        {"art/index.json", R"({"title/logo": )", "art/index.json"},
        {"art/index.json", R"({"title/logo": {"size": "large", "file": "logo.png"}})", "\"title/logo\""},
        {"locale/languages.json", R"([{"name": "English", "ownName": "English", "code": 1}])", "locale/languages.json"},
        {"locale/en.json", R"({"play": "Play", "level": 7})", "locale/en.json"},
        {"locale/fr.json", R"({"play": ["Jouer"]})", "locale/fr.json"},
    };
    for (const auto& [file, content, named] : cases) {
        const support::TempFolder assets;
        for (const std::string folder : {"art", "locale"}) std::filesystem::create_directory(assets / folder);
        support::WriteFile(assets / "art/index.json", "{}");
        support::WriteFile(assets / "locale/languages.json",
                           R"([{"name": "English", "ownName": "English", "code": "en"},
                                                                 {"name": "French", "ownName": "Français", "code": "fr"}])");
        for (const char* words : {"locale/en.json", "locale/fr.json"}) support::WriteFile(assets / words, "{}");
        // Written last, over one file of an otherwise valid set, so that the launch can fail for
        // this file alone.
        support::WriteFile(assets / file, content);
        device.facts.assetFolder = assets.Path();
        // The failing launch runs in a child process, which keeps its half-built state out of the
        // next case. The save folder is on disk, so the parent can still check that nothing was
        // written to it.
        support::InChildProcess([&] {
            EXPECT_THAT([&] { Launch(); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(named)));
        });
        EXPECT_TRUE(std::filesystem::is_empty(saveFolder.Path())) << named;
    }
}

TEST_F(StartUp, VideoCountsBelongToOneWholeDate) {
    const auto launchExpecting = [&](const char* clock, int count) {
        SetClock(clock);
        EarlierLaunch(
            [&] { EXPECT_EQ(std::pair(Setting::WatchAds, Setting::WatchAdsShop), std::pair(count, count)) << clock; });
    };
    Prefs::SetString("DayWatchAds", "2026-03-05 09:00:00");
    Prefs::SetInt("CountWatchAds", 4);
    Prefs::SetInt("CountWatchAdsShop", 4);
    launchExpecting("2026-03-05 23:00:00", 4);
    // The same day of the month in another month is a new date, so both counts start over.
    launchExpecting("2026-04-05 08:00:00", 0);
    // Shows that the zeros were saved along with the new date: had only the date been stored, this
    // launch would read the old 4 again.
    launchExpecting("2026-04-05 09:00:00", 0);
}

TEST_F(StartUp, DaysPlayedAndTheFreeSpinFollowTheClock) {
    // A day played needs 24 full hours, so 23 hours count 0, 25 count 1, and a whole year still
    // adds just 1. The spin goes by the calendar date instead: any other date frees it, even one
    // in the future, and so does the same day a year earlier.
    const struct {
        const char* stamp;
        int daysCounted;
        bool spinIsFree;
    } cases[] = {{"2026-03-10 00:10:00", 0, false},
                 {"2026-03-09 02:00:00", 0, true},
                 {"2026-03-09 00:00:00", 1, true},
                 {"2025-03-10 00:10:00", 1, true},
                 {"2026-03-12 00:00:00", 0, true}};
    Start();
    SetClock("2026-03-10 01:00:00");
    for (const auto& each : cases) {
        SCOPED_TRACE(each.stamp);
        for (const char* key : {"TIME_PLAY", "FreeSpin", "Auto_show_comingsoon"}) Prefs::SetString(key, each.stamp);
        Prefs::SetInt("ScoreType7", 0);
        DataController::OnCheckTimePlay();
        DataController::CheckFreeSpin();
        EXPECT_EQ(Prefs::GetInt("ScoreType7"), each.daysCounted);
        // A missing FreeSpin key is what marks the spin as free, and the coming-soon stamp is
        // removed under the same condition.
        EXPECT_EQ(Prefs::HasKey("FreeSpin"), !each.spinIsFree);
        EXPECT_EQ(Prefs::HasKey("Auto_show_comingsoon"), !each.spinIsFree);
    }
}

// Without a spare copy, as now: so the day's free spin, once spun, is not free again.
TEST_F(StartUp, UnreadableDatesAreTakenAsNow) {
    for (const char* key : {"TIME_PLAY", "FreeSpin", "DayWatchAds"}) Prefs::SetString(key, "10/03/2026 1:00 PM");
    Start();
    // GetDate yields a value only for a readable date, so all three must have been rewritten.
    // FreeSpin in particular has to stay stored, since its absence would mean a free spin.
    EXPECT_TRUE(Prefs::GetDate("TIME_PLAY") && Prefs::GetDate("DayWatchAds") && Prefs::GetDate("FreeSpin"));
    WaitAndTap("title/play");
    WaitForScene(GameTestConstan::id_burger);
}

TEST_F(StartUp, UnlockingAllNeverTakesProgressAway) {
    Prefs::SetInt("Levels", 20);
    Start();
    // The stored level becomes the larger of the two: 0 leaves 20 alone, 45 raises it.
    for (const auto& [unlocked, reached] : {std::pair(0, 20), std::pair(45, 45)}) {
        DataController::levelUlockTestbutton = unlocked;
        DataController::Instance->UnlockAllLevels();
        EXPECT_EQ(Prefs::GetInt("Levels"), reached);
    }
}

TEST_F(StartUp, TheAdServersReplyIsTakenWholeOrNotAtAll) {
    const auto reply = [](int code, const std::string& version, int adNumber) {
        return fmt::format(R"({{"code":{},"data":{{"version":"{}","adNumber":{},"startAd":0,"adType":2}}}})", code,
                           version, adNumber);
    };
    // Ads_Num, Ads_Type, startGameAd and showRecommend.
    const std::pair<std::string, std::tuple<int, int, int, bool>> cases[] = {
        {reply(200, device.facts.version, 0), {1, 2, 0, false}},
        {reply(200, "0.1", 3), {3, 2, 1, true}},
        {reply(500, "0.1", 3), {1, 1, 1, false}},
        {R"({"code":200,"data":{"version":"0.1","adNumber":3}})", {1, 1, 1, true}},
        {"<html>", {1, 1, 1, true}},
    };
    httplib::Server server;
    // Counts on the server's thread and is read on the test's, hence atomic. It also picks the
    // reply, which keeps replies and cases in step because the loop lets each request finish
    // before the next.
    std::atomic<std::size_t> served = 0;
    server.Get("/ads/conf", [&](const httplib::Request& request, httplib::Response& response) {
        EXPECT_EQ(request.get_param_value("game"), "dunelark");
        response.set_content(cases[served++].first, "application/json");
    });
    // The port is bound before the launch so that the settings can name it.
    WriteSettings(fmt::format(R"({{"ad_config_host": "http://127.0.0.1:{}"}})", server.bind_to_any_port("127.0.0.1")));
    Start();
    // One request per connection, so that no idle connection is kept open when the server is
    // stopped.
    server.set_keep_alive_max_count(1);
    std::thread serving([&] { server.listen_after_bind(); });

    for (const auto& [body, expected] : cases) {
        // A tuple of references: assigning to it resets the four settings themselves, and
        // comparing it later reads their current values.
        auto actual = std::tie(Setting::Ads_Num, Setting::Ads_Type, Setting::startGameAd, Setting::showRecommend);
        actual = std::tuple(1, 1, 1, true);
        DataController::Instance->GetAdParams();
        while (device.http().IsBusy()) Frame();
        EXPECT_EQ(actual, expected) << body;
    }
    // Stopping makes listen_after_bind return, so the thread can be joined. It must be joined
    // before it is destroyed, and before the objects it refers to go out of scope.
    server.stop();
    serving.join();
    EXPECT_EQ(served, std::size(cases));
}

TEST_F(StartUp, LeavingTheGameSilencesItAndComingBackRespectsTheSwitches) {
    // Switches off the sounds only: the music still plays, while the click below must stay
    // unheard.
    Prefs::SetInt("SoundVol", 0);
    Start();
    int resumed = 0;
    AudioManage::onResumed.ConnectForever([&] { ++resumed; });

    Suspend();
    EXPECT_EQ(engine::Time::Scale(), 0);
    EXPECT_FALSE(IsSounding("music/map"));
    Resume();
    EXPECT_EQ(std::pair(engine::Time::Scale(), resumed), std::pair(1.0f, 1));
    EXPECT_TRUE(IsSounding("music/map"));
    AudioManage::PlayButtonClick();
    EXPECT_EQ(TimesHeard("click"), 0);

    // Silence asked for by the game itself outlasts a suspend and resume, and ends only with
    // PlayAllAudio.
    Setting::StopAllAudio();
    Suspend();
    Resume();
    EXPECT_FALSE(IsSounding("music/map")) << "a popup had silenced it";
    Setting::PlayAllAudio();
    EXPECT_TRUE(IsSounding("music/map"));

    Setting::StopAllAudio();
    Suspend();
    // Asking for audio while suspended is remembered but not heard until Resume.
    Setting::PlayAllAudio();
    EXPECT_FALSE(IsSounding("music/map")) << "the map opened while the game was away";
    Resume();
    EXPECT_TRUE(IsSounding("music/map"));

    AudioManage::SettingSound(true);
    AudioManage::PlayButtonClick();
    // One, not two: the click made while sounds were off is not played late.
    EXPECT_EQ(TimesHeard("click"), 1);
}

TEST_F(StartUp, TheMapGivesNoTipAboutALockedBooster) {
    Start();
    GoTo(GameTestConstan::id_map);
    Prefs::SetInt("Levels", 8);
    // At level 8 this booster, due at 9, is still locked, while the one due at 8 is already open.
    // So the map leaves out a single tip, Tip5, and draws from 10. The kitchen's screen draws from
    // all 11.
    Setting::LevBossterNofire = 9;
    Setting::LevBossterPrice = 8;
    const auto tip = [&] { return TextOf("tip"); };
    const std::set<std::string> onMap = Drawn(LoadingPlace::Map, tip);
    EXPECT_EQ(onMap.size(), 10U);
    EXPECT_FALSE(onMap.contains(engine::Localization::Translate("Tip5")));
    EXPECT_EQ(Drawn(LoadingPlace::Kitchen, tip).size(), 11U);
}

TEST_F(StartUp, TheLoadingScreenShowsOnlyDishesThatHaveHadTheirDebut) {
    constexpr int kMap = GameTestConstan::id_map, kKitchen = GameTestConstan::id_burger;
    // The count depends on the scene being left as well as the level: at level 4 the kitchen still
    // gives the one dish known at level 3, and the map gives two. The second restaurant counts its
    // own dishes from one again.
    const struct {
        int scene, restaurant, level;
        std::size_t dishes;
    } journey[] = {{kMap, 1, 3, 1},  {kKitchen, 1, 4, 1}, {kMap, 1, 4, 2},  {kMap, 1, 18, 3}, {kMap, 1, 25, 5},
                   {kMap, 2, 33, 1}, {kMap, 2, 36, 4},    {kMap, 2, 42, 6}, {kMap, 2, 44, 7}};
    Start();
    for (const auto& step : journey) {
        GoTo(step.scene);
        Setting::IDRestaurant = step.restaurant;
        Prefs::SetInt("Levels", step.level);
        EXPECT_EQ(Drawn(LoadingPlace::Map, [&] { return TextOf("recipe"); }).size(), step.dishes) << step.level;
    }
}

TEST_F(StartUp, TheArrivalCoverGoesAndHandsOver) {
    Start();
    GoTo(GameTestConstan::id_burger);
    kit::TextButton(*canvas, "under", "title.play", {0, 0});
    Object& banner = canvas->AddChild("banner").Hidden();
    BuildArrivalCover(*canvas, banner).SetActive(true);
    // Early on, the cover blocks the button beneath and the banner is still hidden. By 0.8 seconds
    // in total both must have changed.
    Wait(0.2);
    EXPECT_FALSE(CanTap("under") || banner.IsActive());
    Wait(0.6);
    EXPECT_TRUE(CanTap("under") && banner.IsActive());
}

}  // namespace
}  // namespace dunelark
