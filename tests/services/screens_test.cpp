/*
 * Drives the service screens through taps and direct calls, and checks what they show, store and
 * open. Screens that play does not lead to are brought up with Reveal, the others through the
 * map's own buttons. Links are not followed: the device's URL opener notes them in order, and the
 * tests compare that list as a whole, so one link too many fails as well.
 */
#include "core/connect_db.h"
#include "core/notification_center.h"
#include "engine/ui/text.h"
#include "map/ui_map_handle.h"
#include "scenes/services/service_screens.h"
#include "services/more_games.h"
#include "services/scene_sync_data_controller.h"
#include "services/social.h"
#include "services/ui_no_internet_handle.h"
#include "services/update_notices.h"
#include "services_fixture.h"

using namespace dunelark;
using testing::ElementsAre;
namespace Prefs = engine::Prefs;
namespace Scenes = engine::Scenes;

namespace {

using ServiceScreens = ServicesTest;

TEST_F(ServiceScreens, TheSyncWarningLeadsToBothProgressesAndAChoiceIsOnlyAnnounced) {
    // Each value tests a way of reading: coins that are no number show as 0, gems given as a
    // string show as 7, and the level is a plain number. The cloud's time has sixteen digits, of
    // which the first fourteen make up the date and time shown and the last two are dropped. The
    // local time has thirteen, too few for that, and its label stays empty.
    Prefs::SetString(keys::kSyncDataCloud, R"({"PlayerCoins":"abc","PlayerGems1":"7","Levels":40})");
    Prefs::SetString(keys::kSyncLastTime, "2026031012000");
    Prefs::SetString(keys::kSyncLastTimeCloud, "2026031012304599");
    StartLevel(2);
    Reveal<WarningSynData>();
    Tap("sync-warning/ok");
    WaitFor("sync/local/choose");

    const auto sync = Scenes::FindComponent<SceneSyncDataController>();
    const auto shown = [](const UserProgressInfo& card) {
        return std::vector{card.lbLevelMax->GetText(), card.lbCoin->GetText(), card.lbGem->GetText(),
                           card.lbLastTimeActive->GetText()};
    };
    EXPECT_THAT(shown(*sync->cloud), ElementsAre("40", "0", "7", "2026/03/10 12:30:45"));
    EXPECT_THAT(shown(*sync->local),
                ElementsAre(std::to_string(Player::getMaxLevelPassed()), std::to_string(Player::GetCoin()),
                            std::to_string(Player::GetGem()), ""));

    std::vector<std::string> choices;
    // The observer must be in place before the tap, since it can only note messages that are sent
    // afterwards.
    NotificationCenter::Instance()->AddObserver(
        sync->local, notifications::kOnChoiceAProgress,
        [&](const auto& message) { choices.push_back(message.data.at("type")); });
    Tap("sync/local/choose");
    EXPECT_THAT(choices, ElementsAre("LOCAL"));
    EXPECT_FALSE(CanTap("sync/local/choose"));
    EXPECT_TRUE(CanTap("sync/cloud/choose"));

    // A lone space holds no cloud progress to choose from, so the update leaves for the map.
    Prefs::SetString(keys::kSyncDataCloud, " ");
    sync->UpdateUISync();
    WaitForScene(Player::id_map);
}

class MoreGames : public ServicesTest,
                  public testing::WithParamInterface<std::pair<platform::Kind, std::vector<std::string>>> {};

// The device and the settings are fixed before the map opens. The tile is tapped before the
// recommendation, which is the order of the links in kStores. Each list names two games, so there
// must be no third tile.
TEST_P(MoreGames, ATileAndTheRecommendationOpenThisDevicesStore) {
    device.facts.kind = GetParam().first;
    WriteSettings(R"({"more_games_android": ["a.one", "a.two"], "more_games_ios": ["11", "22"],
                      "app_store_host": "https://store.example.org", "recommended_app": "33"})");
    OpenMap();
    WaitAndTap("map/more");
    WaitAndTap("more/game/2/get");
    Tap("more/recommended");
    EXPECT_EQ(device.urlOpener().opened, GetParam().second);
    EXPECT_FALSE(Shows("more/game/3"));
}

// The second tile gives the first link, the recommended app the second. The desktop takes its tile
// from the Android list, which is why a.two ends up behind "id" in a store page's path, and its
// recommendation opens nothing.
const MoreGames::ParamType kStores[] = {
    {platform::Kind::Android, {"market://details?id=a.two", "market://details?id=33"}},
    {platform::Kind::Ios, {"https://store.example.org/cn/app/id22", "https://store.example.org/cn/app/id33"}},
    {platform::Kind::Desktop, {"https://store.example.org/cn/app/ida.two"}},
};
INSTANTIATE_TEST_SUITE_P(Stores, MoreGames, testing::ValuesIn(kStores));

TEST_F(ServiceScreens, TheListOfGamesIsMadeAfreshAndTheNoInternetPopupGoesForGood) {
    OpenMap();
    ConnectDB::LoadMorgame();
    // The second opening shows that old rows are cleared: rows that were merely added would make
    // four children.
    for (int opening = 0; opening < 2; ++opening) {
        EXPECT_EQ(Reveal<MorgameManage>().LstItem->Children().size(), 2u);
        Tap("app/2");
        Tap("more-list/close");
        Wait(0.5);
    }
    EXPECT_THAT(device.urlOpener().opened, ElementsAre("https://example.org/2", "https://example.org/2"));

    UIMapHandle::Instance->OnInitUINoInternetBundle();
    WaitAndTap("no-internet/ok");
    Wait(0.5);
    // GetAll also finds screens that are not shown, as Reveal relies on, so an empty result means
    // the popup is removed and not just hidden.
    EXPECT_THAT(Scenes::Root().GetAll<UINoInternetHandle>(), testing::IsEmpty());
}

TEST_F(ServiceScreens, TheThanksPayNothingAndOnlyAnOptionalUpdateCanBePutOff) {
    Launch();
    WaitFor("title/play");
    ConnectDB::LoadThanksUpdate();
    const int coins = Player::GetCoin();
    ThanksUpdate& thanks = Reveal<ThanksUpdate>();
    Tap("thanks/claim");
    EXPECT_TRUE(ShowsText("250"));
    // The 250 is on the screen, yet the coins are the same as before the tap.
    EXPECT_EQ(Player::GetCoin(), coins);
    thanks.SetActive(false);

    CheckNewVersion& notice = Reveal<CheckNewVersion>();
    // The case of the last argument matters: "YES" takes the later button away, "yes" leaves it
    // there.
    notice.ShowInfo("News", "More dishes", "YES");
    EXPECT_FALSE(Shows("update/later"));
    notice.ShowInfo("News", "More dishes", "yes");
    Tap("update/later");
    Wait(0.5);
    EXPECT_FALSE(Shows("update"));
    EXPECT_TRUE(Game::isPlayGame);
}

TEST_F(ServiceScreens, FriendsWhoShareANameKeepBothListsInStep) {
    OpenMap();
    Object& page = *UIMapHandle::Instance->canvas;
    const char* const names[] = {"Sam", "Kim", "Sam"};
    for (int i = 0; i < 3; ++i)
        AddFriendRow(page, fmt::format("friend/{}", i), {0, 100 * i}).ShowInfo(names[i], std::to_string(i));
    Frame();
    // The third friend is ticked and unticked again. Taking the first "Sam" out of the names would
    // leave Kim, Sam beside the ids 0, 1, so the removal has to go by place. Asking again for
    // friend 0, who is already listed, must not add a second entry.
    for (const int i : {0, 1, 2, 2}) Tap(fmt::format("friend/{}/check", i));
    page.Find("friend/0")->Get<FriendsInfo>()->ChangeListAsk(true);
    EXPECT_THAT(Game::LstIDFriends, ElementsAre("0", "1"));
    EXPECT_THAT(Game::LstNameFriends, ElementsAre("Sam", "Kim"));

    AddLeaderRow(page, "leader", {0, -100}).AssignValues("Ada", "900", "1", "icons/star");
    AddFriendScoreRow(page, "rival", {0, -200}).AssignValues("Bo", "450", "7");
    EXPECT_EQ(TextOf("rank") + TextOf("leader/name") + TextOf("rival/name"), "1AdaBo");
    EXPECT_EQ(SpriteOf("leader/avatar"), "icons/star");
}

}  // namespace
