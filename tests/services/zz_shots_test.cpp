/*
 * Walks through the service screens, saves a picture of each state and fails where an interface
 * item overflows. Test A uses the default window, B a narrower shape of 1024 by 768 and C a wide
 * one of 1680 by 720. The picture letters run on from one test to the next, so none overwrites
 * another's file.
 */
#include "engine/ui/text_field.h"
#include "map/ui_map_handle.h"
#include "scenes/services/service_screens.h"
#include "services/more_games.h"
#include "services/save_gg.h"
#include "services/scene_sync_data_controller.h"
#include "services/setting_controler.h"
#include "services/social.h"
#include "services/ui_gift_code_handle.h"
#include "services/update_notices.h"
#include "services_fixture.h"
using namespace dunelark;
struct Shots : ServicesTest {
    // The expectation is not fatal, so one overflowing item does not stop the later pictures; its
    // path is printed to find it.
    void S(std::string n) {
        Shot("/tmp/scratch/services/s_" + n + ".png");
        for (auto& i : Ui()) EXPECT_FALSE(i.overflow) << i.path;
    }
};
TEST_F(Shots, A) {
    UseServer();
    Launch();
    WaitFor("title/play");
    Game::textThanks = "Thank you for updating! Here is a little something.";
    Game::coinThanks = 250;
    auto& t = Reveal<ThanksUpdate>();
    S("a");
    // Each popup is switched off before the next is revealed, so that it does not end up in the
    // following picture.
    t.SetActive(false);
    auto& n = Reveal<CheckNewVersion>();
    n.ShowInfo("Version 2", "A new restaurant has opened down the coast, with forty levels and nine dishes.", "no");
    S("b");
    n.SetActive(false);
    LeaveTitle();
    auto& g = Reveal<UIGiftCodeHandle>();
    g.inputField->SetText("SUN");
    Tap("gift/claim");
    Wait(.5);
    S("c");
    g.inputField->SetText("SUNNYDAY");
    server.AnswerRows("GiftCode", R"([{"amountCoin":500,"amountGem":5,"deviceID":"headless-device"}])");
    // No wait follows, so picture d shows the popup while the lookup is still unanswered; e shows
    // the reward.
    g.OnClickClaimButton();
    S("d");
    WaitFor("gift/ok");
    Wait(1);
    S("e");
    Tap("gift/ok");
    WaitAndTap("map/more");
    Wait(1.2);
    S("f");
    Tap("more/close");
    Wait(.5);
    Game::LstAppName = {"One", "Two", "Three", "Four", "Five"};
    // Reusing the names as links gives both lists the same five entries.
    Game::LstLinkGoodglePlay = Game::LstAppName;
    auto& l = Reveal<MorgameManage>();
    S("g");
    l.SetActive(false);
    UIMapHandle::Instance->OnInitUINoInternet();
    Wait(1.2);
    S("h");
    Tap("no-internet/ok");
    Wait(.5);
    Object& p = *UIMapHandle::Instance->canvas;
    // The three rows are placed 100 units apart on the map's own canvas, so that a single picture
    // shows them all.
    AddFriendRow(p, "f", {0, 100}).ShowInfo("Sam", "1");
    Frame();
    Tap("f/check");
    AddLeaderRow(p, "l", {0, 0}).AssignValues("Ada", "900", "1", "icons/star");
    AddFriendScoreRow(p, "r", {0, -100}).AssignValues("Bo", "450", "7");
    S("i");
    // Stored before the scene loads, so that the value is already there when its screens start.
    engine::Prefs::SetString(keys::kSyncLastTimeCloud, "20260310123045");
    engine::Scenes::Load(10);
    Wait(2);
    S("j");
    Reveal<SaveGG>();
    S("k");
}
TEST_F(Shots, B) {
    // The window size and the settings have to be in place before the map is opened.
    device.window().size = {1024, 768};
    WriteSettings(R"({"more_games_android":["a","b","c","d"],"recommended_app":"3"})");
    OpenMap();
    WaitAndTap("map/more");
    Wait(1.2);
    S("l");
    Tap("more/close");
    WaitAndTap("map/settings");
    Wait(1.2);
    auto& s = *SettingControler::Instance;
    // Both buttons and the gift code button are forced on to photograph the settings at their
    // fullest.
    s.btnRateUs->SetActive(true);
    s.btnRestore->SetActive(true);
    s.OnShowGiftCodeButton();
    S("m");
    Tap("settings/language");
    Wait(1.2);
    S("n");
}
TEST_F(Shots, C) {
    device.window().size = {1680, 720};
    StartLevel(2);
    Reveal<WarningSynData>();
    S("o");
}
