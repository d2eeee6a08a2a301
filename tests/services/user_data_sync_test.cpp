/*
 * Checks which local writes become pending for synchronisation, how a device id is chosen, and how
 * server data is written over the stored preferences. The tests use no server: they call the
 * functions directly and compare the task's static collections with what Prefs holds afterwards.
 * The last test covers the parsing of a user record's text fields.
 */
#include "core/user_data_utils.h"
#include "services/api_user_data_model.h"
#include "services/user_data_sync_task.h"
#include "support/engine_test.h"

namespace dunelark {
namespace {

namespace Prefs = engine::Prefs;
using Sync = UserDataSyncTask;
using testing::ElementsAre;

using UserDataSync = EngineTest;

TEST_F(UserDataSync, TheLastWriteIsPendingAndUndoesOneDeletion) {
    Sync::StartTracking();
    // The device id is the task's own key, so writing it must not count as a change to send.
    UserDataUtils::SetString("SYNC_DEVICE_ID", "mine");
    EXPECT_FALSE(Sync::IsNeedSync());

    UserDataUtils::SetInt("PlayerCoins", 1);
    // Each deletion adds an entry, so two leave the key listed twice. The write that follows
    // removes one of them and makes 3 the pending value.
    UserDataUtils::DeleteKey("PlayerCoins");
    UserDataUtils::DeleteKey("PlayerCoins");
    EXPECT_TRUE(Sync::DataNeedSync.empty());
    UserDataUtils::SetInt("PlayerCoins", 3);
    EXPECT_THAT(Sync::KeyNeedDelSync, ElementsAre("PlayerCoins"));
    EXPECT_EQ(Sync::DataNeedSync, (Sync::Values{{"PlayerCoins", 3}}));
    EXPECT_EQ(Sync::GetAllDataSync(), Sync::DataNeedSync);
}

TEST_F(UserDataSync, AUselessDeviceIdIsReplacedOnce) {
    device.facts.deviceId = "abc123";
    EXPECT_EQ(Sync::GetUserName(), "abc123");
    EXPECT_FALSE(Prefs::HasKey("SYNC_DEVICE_ID"));

    // This id is treated as no id at all. The generated replacement must be stored, or the second
    // call would return a different one.
    device.facts.deviceId = "AndroidDefault";
    const std::string id = Sync::GetDeviceID();
    EXPECT_THAT(id, testing::MatchesRegex("ANDROID[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_EQ(Sync::GetDeviceID(), id);
}

TEST_F(UserDataSync, ServerDataReplacesProgressButNotWhatBelongsToTheDevice) {
    Prefs::SetInt("PlayerHeart", 2);
    Prefs::SetInt("SYNC_USER_ID", 7);
    // PlayerHeart disappears because the server did not send it: progress is replaced, not merged.
    // Types follow the key, so Money 5 becomes 5.0 and the string "2.5" a float, while true is
    // stored as "True". SYNC_USER_ID stays 7 and the other two device entries are dropped.
    Sync::ForceUseDataFromServer(R"({"Levels": 12, "Money": 5, "TimeCookFish": "2.5", "share": 12.0, "flag": true,
                                     "SYNC_USER_ID": 9, "SYNC_USERNAME": "x", "PATH_DATABASE1.0.0": "other.db"})",
                                 1);
    Sync::Values stored;
    for (const std::string& key : Prefs::Keys()) stored[key] = *Prefs::Get(key);
    stored.erase("LIST_KEY_IN_GAME");
    EXPECT_EQ(stored, (Sync::Values{{"Levels", 12},
                                    {"Money", 5.0f},
                                    {"TimeCookFish", 2.5f},
                                    {"share", 12.0f},
                                    {"flag", "True"},
                                    {"SYNC_USER_ID", 7}}));
}

TEST_F(UserDataSync, BadServerDataChangesNothing) {
    Prefs::SetInt("Levels", 20);
    // The last two start with a valid Levels of 1, so finding 20 afterwards proves that nothing is
    // written before everything is accepted. 3000000000 does not fit a 32-bit int.
    for (const char* bad :
         {"{", "[1]", R"({"Levels": 1, "PlayerCoins": 3000000000})", R"({"Levels": 1, "Money": "lots"})"}) {
        EXPECT_ANY_THROW(Sync::ForceUseDataFromServer(bad, 1)) << bad;
    }
    Sync::ForceUseDataFromServer("null", 1);
    EXPECT_EQ(Prefs::GetInt("Levels"), 20);
}

TEST(UserRecord, GivesWhatCanBeParsed) {
    // Reading stops at the first bad element, so the 1 after "x" is lost too.
    EXPECT_THAT((APIUserDataModel{.levelStarPassed = R"([3, 2, "x", 1])"}.ListLevelStarPassed()), ElementsAre(3, 2));
    EXPECT_EQ(APIUserDataModel{.upgrade_list = R"({"Meat": 2})"}.UpgradeListDict().at("Meat"), 2);
    EXPECT_TRUE(APIUserDataModel{.upgrade_list = "{"}.UpgradeListDict().empty());
}

}  // namespace
}  // namespace dunelark
