/*
 * Checks the small helpers that other code leans on. The first tests call plain functions with
 * fixed input: text and JSON picking, version comparison, tables kept in a flat list, and the
 * settings parser. Those on the `Utilities` fixture need a running engine, because they write
 * files, wait for time to pass, or load scenes and let a frame run before looking at what
 * survived. The last one posts messages while observers are being removed.
 */
#include "core/game_support_test_ui.h"
#include "core/game_test_constan.h"
#include "core/json_helper.h"
#include "core/my_utils.h"
#include "core/notification_center.h"
#include "core/settings.h"
#include "core/trell_func.h"
#include "engine/ui/text.h"
#include "support/engine_test.h"

namespace dunelark {
namespace {

using namespace TrellFunc;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(Texts, AreFormattedAndPickedApart) {
    // The five jsonParseTo cases below search this text. In the "backfind2" one the search steps
    // back from "Bo" over two `"id":` marks, past Bo's own, and so gives Ann's "1".
    const std::string json = R"([{"id":"1","name":"Ann"},{"id":"2","name":"Bo"}])";
    // 119.6 seconds are rounded to 120 before they are split, which gives "02:00" and not "01:59".
    // getItem counts from 0 and counts empty pieces, so "b" is piece 2 of "a,,b"; past the last
    // piece it returns the text "NULL". subStringOjya leaves out its end index, and a start beyond
    // the text gives an empty string.
    const std::pair<std::string, std::string> cases[] = {
        {GameTestConstan::convertTime(125), "02:05"},
        {GameTestConstan::convertTime(119.6f), "02:00"},
        {getItem("a,,b", ",", 2), "b"},
        {getItem("a,b", ",", 2), "NULL"},
        {subStringOjya("lark", 1, 3), "ar"},
        {subStringOjya("lark", 9, 12), ""},
        {unicodeDec(R"(caf\u00e9\n\.\ud83c\udf54)"), "café\n.🍔"},
        {dictToString({{"a", "1"}, {"b", "2"}}), "a=1&b=2"},
        {dictToOGobj({}), "{}"},
        {dictToOGobj({{"a", R"(","b":"\)"}}), R"({"a":"\",\"b\":\"\\"})"},
        {jsonParseTo(json, "forward", R"("name":)", 2, "", 0, "", 1), "Bo"},
        {jsonParseTo(json, "back", R"(,"name")", 1, "", 0, "", 1), "1"},
        {jsonParseTo(json, "backfind", "Bo", 1, "", 0, R"("id":)", 1), "2"},
        {jsonParseTo(json, "backfind2", "Bo", 1, "", 0, R"("id":)", 2), "1"},
        {jsonParseTo(json, "", "{", 2, ",", 1, ":", 1), "Bo"},
        {JsonHelper::ToJson(JsonHelper::FromJson<int>(R"({ "Items": [1, 2] })")), R"({"Items":[1,2]})"},
    };
    for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(Texts, VersionsCompareByTheirNumbers) {
    // True means that the second version is the later one. Parts compare as numbers, so 10 is
    // above 2, and an extra part makes a version later even if it is 0. Equal versions give false.
    const std::tuple<const char*, const char*, bool> cases[] = {
        {"1.2", "1.10", true}, {"1.2", "1.2.0", true}, {"1.2.0", "1.2", false},
        {"2.0", "1.9", false}, {"1.2", "1.2", false},
    };
    for (const auto& [from, to, later] : cases)
        EXPECT_EQ(GameTestConstan::compareString(from, to), later) << from << " " << to;
    EXPECT_ANY_THROW(GameTestConstan::compareString("1.2", "1.x"));
}

TEST(Texts, AFlatTableCountsRowsFromZeroAndColumnsFromOne) {
    // With 2 columns, row 2 and column 1 is index 2 * 2 + 0 = 4, so "e" goes on the end. Row 1 and
    // column 2 is index 3, where "D" replaces "d". Removing row 0 drops "a" and "b". Index 3 is
    // then past the three cells left, and reading it throws.
    Table table{"a", "b", "c", "d"};
    insertTable(table, 2, 2, 1, "e");
    replaceTable(table, 2, 1, 2, "D");
    removeTable(table, 2, 0);
    EXPECT_THAT(table, ElementsAre("c", "D", "e"));
    EXPECT_ANY_THROW(getTable(table, 2, 1, 2));
}

TEST(SettingsFile, NamesWhatIsWrongAndNeverRepeatsAValue) {
    const Settings good = Settings::Parse(R"({"ad_config_host": "https://a.test:8443", "more_games_ios": ["1", "2"]})");
    EXPECT_EQ(good.adConfigHost, "https://a.test:8443");
    EXPECT_THAT(good.moreGamesIos, ElementsAre("1", "2"));

    // Each text breaks a different rule: an unknown key, a wrong type, a URL scheme that is not
    // accepted, a list given as a string, a string left open, and a top level that is no object. A
    // syntax error is located by its line, the others by the key or the expected shape.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"pasword": "hunter2"})", "pasword"},
        {R"({"spreadsheet_password": ["hunter2"]})", "spreadsheet_password"},
        {R"({"spreadsheet_url": "file:///hunter2"})", "spreadsheet_url"},
        {R"({"more_games_android": "hunter2"})", "more_games_android"},
        {"{\n\"spreadsheet_password\": \"hunter2\n}", "line 2"},
        {"[]", "JSON object"},
    };
    for (const auto& [text, named] : cases) {
        EXPECT_THAT([text = text] { Settings::Parse(text); },
                    testing::ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(named), Not(HasSubstr("hunter2")))));
    }
}

using Utilities = EngineTest;

TEST_F(Utilities, APictureIsCachedUnderItsDigestAndNoFileLeavesItsFolder) {
    // Two pixels of four bytes each. The second is half transparent, so a cache that lost the
    // alpha would fail the comparison.
    const platform::Bitmap picture{2, 1, {255, 0, 0, 255, 0, 0, 255, 128}};
    EXPECT_FALSE(MyUtils::LoadImageCache("a"));
    MyUtils::CacheImage(picture, "a");
    EXPECT_TRUE(std::filesystem::exists(saveFolder / "CachedImages/0cc175b9c0f1b6a831c399e269772661"));
    EXPECT_EQ(MyUtils::LoadImageCache("a").value().pixels, picture.pixels);

    MyUtils::SaveStringToFile("crème", "note");
    EXPECT_EQ(MyUtils::ReadStringFromFile("note"), "crème");
    // A name that climbs out of the folder throws, whatever the text to be saved.
    EXPECT_ANY_THROW(MyUtils::SaveStringToFile("", "../player.db"));
}

TEST_F(Utilities, ACountUpEndsOnTheExactNumber) {
    auto& text = canvas().AddChild("count").Add<engine::Text>();
    int finished = 0;
    // 20,000,001 is above 2^24, where a float holds only even whole numbers. An end value that
    // passed through a float would show 20000000.
    GameSupportTestUI::OnPlayCountEffect(0, 20'000'001, 1, text, "+", [&] { ++finished; });
    Wait(1.1);
    EXPECT_EQ(text.GetText(), "+20000001");
    EXPECT_EQ(finished, 1);
}

// A type used by this test alone, so nothing else can have created its instance beforehand.
class Lighthouse : public Singleton<Lighthouse> {};

TEST_F(Utilities, AScenesSingletonGoesWithItAndACreatedOneStays) {
    const Ref<Lighthouse> placed = canvas().AddChild("placed").Add<Lighthouse>();
    EXPECT_EQ(Lighthouse::Instance(), placed);

    engine::Scenes::Load(kEmptyScene);
    Frame();
    EXPECT_FALSE(Lighthouse::Existing());
    // With none left, Instance() makes one on an object named after the type.
    const Ref<Lighthouse> created = Lighthouse::Instance();
    EXPECT_EQ(created->object().name, "Lighthouse (Singleton)");

    engine::Scenes::Load(kEmptyScene);
    Frame();
    // Addresses are compared because Instance() would make a new one if the first had gone, and a
    // mere check that one exists would still pass.
    EXPECT_EQ(&*Lighthouse::Instance(), &*created);
}

TEST_F(Utilities, AMessageReachesThoseWhoHadRegisteredWhenItWasPosted) {
    const Ref<NotificationCenter> hub = NotificationCenter::Instance();
    auto& first = canvas().AddChild("first").Add<engine::Component>();
    auto& second = canvas().AddChild("second").Add<engine::Component>();
    auto& gone = canvas().AddChild("gone").Add<engine::Component>();
    std::string heard;
    // This removes `second` while the message is still being delivered. `second` hears "high" all
    // the same, since it was registered when that was posted, but not "low".
    hub->AddObserver(first, "tide", [&](const auto& note) {
        heard += note.data.at("is");
        hub->RemoveObserver(second, "tide");
    });
    // A second registration of the same observer for the same name adds nothing, so " twice" is
    // absent from what is heard.
    hub->AddObserver(first, "tide", [&](const auto&) { heard += " twice"; });
    hub->AddObserver(gone, "tide", [&](const auto&) { heard += " gone"; });
    hub->AddObserver(second, "tide", [&](const auto&) { heard += " second "; });
    gone.object().Destroy();
    Frame();

    hub->PostNotification({}, "tide", {{"is", "high"}});
    hub->PostNotification({}, "tide", {{"is", "low"}});
    EXPECT_EQ(heard, "high second low");
}

}  // namespace
}  // namespace dunelark
