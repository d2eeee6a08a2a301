/*
 * Runs the spreadsheet client, and the screens that use it, against a local server, checking both
 * what the game makes of each reply and what the server was sent. Tests of the bare client go
 * through Ask, which connects a callback and waits for one reply. Tests of the screens call
 * UseServer, act on the interface and then wait in AwaitReplies. TakeRequests hands over the
 * recorded requests and empties the record, so a call whose result is dropped is there to clear it
 * for the next check.
 */
#include "core/process_loading.h"
#include "engine/ui/text_field.h"
#include "services/save_gg.h"
#include "services/setting_controler.h"
#include "services/ui_gift_code_handle.h"
#include "services_fixture.h"
#include "support/process.h"

using namespace dunelark;
using Json = Loopback::Json;
using Reply = SpreadsheetLink::Reply;
using testing::IsEmpty;
namespace Prefs = engine::Prefs;

namespace {

class Spreadsheet : public ServicesTest {
protected:
    // The optional tells "no reply yet" apart from a reply whose fields are all empty. The short
    // default limit keeps the cases that run into it quick.
    Reply Ask(const std::string& url, float timeoutSeconds = 0.3f) {
        std::optional<Reply> reply;
        device.spreadsheet().Connect(
            {url, "open sesame", [&](const Reply& arrived) { reply = arrived; }, timeoutSeconds});
        device.spreadsheet().GetSheet("A");
        WaitUntil([&] { return reply.has_value(); });
        return *reply;
    }
};

TEST_F(Spreadsheet, EveryRequestGetsAReplyAndNoFailurePassesForSuccess) {
    server.Start();
    Launch();
    server.AnswerRows("A", R"([{"n":1}])");
    const Reply good = Ask(server.Url("/sheets"));
    EXPECT_EQ(good.error, "");
    EXPECT_EQ(good.sheets, std::vector<std::string>{"A"});
    EXPECT_EQ(good.rows, std::vector<std::string>{R"([{"n":1}])"});
    // Without this the successful request above would still be on record and fail the emptiness
    // check after the loop.
    server.TakeRequests();

    // An empty address has to produce an error reply as well; if the callback were skipped, Ask
    // would have nothing to return.
    for (const std::string& url : {server.Url("/silent"), server.Url("/moved"), std::string()})
        EXPECT_NE(Ask(url).error, "") << url;
    EXPECT_THAT(server.TakeRequests(), IsEmpty()) << "the password followed a redirect";

    // Each pair is wrong in one way: a bad status with a well-formed body, a body that is not
    // JSON, JSON without an object at the top, and rows that are a number. The second body is the
    // password itself, so an error message that quoted the body would be caught. The last names
    // sheet "A", so the sheets list must stay empty even when part of the reply could be read.
    const std::pair<int, const char*> failures[] = {
        {500, R"({"sheets":[]})"}, {200, "open sesame"}, {200, "[]"}, {200, R"({"sheets":[{"name":"A","rows":3}]})"}};
    for (const auto& [status, body] : failures) {
        server.Answer(status, body);
        const Reply reply = Ask(server.Url("/sheets"));
        EXPECT_NE(reply.error, "") << body;
        EXPECT_THAT(reply.error, testing::Not(testing::HasSubstr("sesame")));
        EXPECT_THAT(reply.sheets, IsEmpty());
    }
}

TEST_F(Spreadsheet, ThePasswordNeverReachesAServerWhoseCertificateNobodyVouchesFor) {
    const std::string certificate = saveFolder / "certificate.pem", key = saveFolder / "key.pem";
    support::Process openssl({"openssl", "req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256",
                              "-nodes", "-subj", "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-out",
                              certificate, "-keyout", key});
    ASSERT_EQ(openssl.Finish(), 0) << openssl.Errors();

    // Atomic because the handler runs on the server's threads while the test reads the count on
    // its own.
    std::atomic<int> requests = 0;
    httplib::SSLServer impostor(certificate.c_str(), key.c_str());
    impostor.Post("/sheets", [&](const auto&, auto& reply) {
        ++requests;
        reply.set_content(R"({"sheets":[]})", "application/json");
    });
    const std::string host = "https://127.0.0.1:" + std::to_string(impostor.bind_to_any_port("127.0.0.1"));
    Launch();
    // When the jthread is destroyed it requests a stop and joins. The stop callback turns that
    // request into impostor.stop(), without which listen_after_bind would not return and the join
    // would hang, also when an ASSERT leaves the test early. Being declared after impostor, the
    // thread is gone before the server is destroyed.
    const std::jthread listening([&](std::stop_token ending) {
        const std::stop_callback stop(ending, [&] { impostor.stop(); });
        impostor.listen_after_bind();
    });

    // A client that accepts this certificate as its authority must get through, which rules out a
    // broken server as the cause of the failure below. This is the one request counted at the end,
    // so a count of 1 means that Ask's request did not reach the handler.
    httplib::Client trusting(host);
    trusting.set_ca_cert_path(certificate);
    ASSERT_TRUE(trusting.Post("/sheets")) << "the server does not work even for one who trusts it";
    EXPECT_THAT(Ask(host + "/sheets", /*timeoutSeconds=*/10).error, testing::HasSubstr("certificate"));
    EXPECT_EQ(requests, 1);
}

TEST_F(Spreadsheet, ThePasswordIsNeverLoggedWhateverTheServerSays) {
    // Lowered to Debug so that the most talkative messages are captured too; a leak at that level
    // would otherwise be filtered out unnoticed.
    engine::Log::SetLowestLevel(engine::Log::Level::Debug);
    testing::internal::CaptureStderr();
    UseServer();
    OpenMap();
    Reveal<UIGiftCodeHandle>().inputField->SetText("SUNNYDAY");
    // The password is planted in an error body, in malformed JSON, in rows of the wrong type and
    // in the fields of a well-formed row, since each takes a different way through the parsing and
    // its messages.
    const std::pair<int, std::string> answers[] = {
        {500, "open sesame"},
        {200, "{open sesame"},
        {200, R"({"sheets":[{"name":"GiftCode","rows":"open sesame"}]})"},
        {200, R"({"sheets":[{"name":"GiftCode","rows":[{"code":"open sesame","state":"open sesame"}]}]})"},
    };
    for (const auto& [status, body] : answers) {
        server.Answer(status, body);
        WaitAndTap("gift/claim");
        AwaitReplies();
        // Here the password text is the subscriber's email, so logging of outgoing data is covered
        // as well as logging of replies.
        DataAnanlytics::OnSaveUserData({"open sesame", 1, 2, 3, "pc", "KM", ""}, true);
        AwaitReplies();
    }
    // The save screen sends nothing without a user id, so one is set first, and it too is the
    // password text.
    Prefs::SetString(keys::kUserId, "open sesame");
    engine::Scenes::Load(Player::id_scene_SyncData);
    WaitForScene(Player::id_scene_SyncData);
    Reveal<SaveGG>();
    Tap("save/local/choose");
    AwaitReplies();

    const std::string log = testing::internal::GetCapturedStderr();
    // Shows that the capture worked; an empty log would pass the next check without proving
    // anything.
    EXPECT_THAT(log, testing::HasSubstr("A spreadsheet request failed: status 500"));
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("sesame")));
}

TEST_F(Spreadsheet, ASubscriberIsOneRowWhateverWasTyped) {
    UseServer();
    Launch();
    // The email contains a quote followed by what looks like another JSON field. Pasted in
    // unescaped it would give a second level of 9; the request must keep it as one string and the
    // level at 70.
    DataAnanlytics::OnSaveUserData({"a\",\"level\":9@b.org", 70, 5, 3, "pc", "KM", ""}, true);
    AwaitReplies();
    EXPECT_EQ(server.TakeRequests(), std::vector<Json>{Json::parse(R"({"sheet":"UserInfo",
        "row":{"email":"a\",\"level\":9@b.org","level":70,"coins":5,"gems":3,"device":"pc","typeUser":"KM","version":""},
        "action":"create_row","password":"open sesame"})")});
}

TEST_F(Spreadsheet, TheSaveScreenNeedsAnIdToSaveAndLoadsAllOrNothing) {
    UseServer();
    Launch();
    WaitFor("title/play");
    engine::Scenes::Load(Player::id_scene_SyncData);
    WaitForScene(Player::id_scene_SyncData);
    // The first round has no user id and must send nothing. The id is stored at the end of that
    // round, so the second sends 19 updates, each addressed to id 42.
    for (const std::size_t updates : {0u, 19u}) {
        Reveal<SaveGG>();
        Tap("save/local/choose");
        AwaitReplies();
        const std::vector<Json> sent = server.TakeRequests();
        EXPECT_EQ(sent.size(), updates);
        for (const Json& each : sent) EXPECT_EQ(each["where"], (Json{{"field", "fbID"}, {"value", "42"}}));
        Prefs::SetString(keys::kUserId, "42");
    }

    // These 18 values are valid from the start, which leaves coffeeTemp as the only one that can
    // spoil the load.
    for (const std::string name :
         {"Num_Level", "coins", "gems", "heart", "panBurger", "panHotdog", "machineCoffee", "machinePotato",
          "bunBurger", "meat", "lectuce", "tomato", "bunHotdog", "sausage", "kectchup", "potato", "cupcake", "snack"})
        Prefs::SetString(name + "Temp", "2");
    SaveGG& screen = Reveal<SaveGG>();
    // In the first pass coffeeTemp is "two", so Meat_Up stays at 1 although its own value is fine.
    // In the second it is "2", the whole set loads and Meat_Up becomes 2.
    for (const int expected : {1, 2}) {
        Prefs::SetString("coffeeTemp", expected == 1 ? "two" : "2");
        Tap("save/cloud/choose");
        EXPECT_EQ(Game::Meat_Up.Get(), expected);
        EXPECT_EQ(screen.Loading->IsActive(), expected == 2);
    }
}

// Open has to run before Claim, because it fills in gift and notes the coin balance that later
// checks compare against.
class GiftCode : public ServicesTest {
protected:
    // The gem amount is a string while the coin amount is a number, and the row has no state; it
    // must still pay both.
    static constexpr const char* kOurs =
        R"({"code":"SUNNYDAY","amountCoin":500,"amountGem":"5","deviceID":"headless-device"})";
    static constexpr const char* kTheirs = R"({"code":"SUNNYDAY","amountCoin":9,"state":0,"deviceID":"other"})";

    void Open() {
        OpenMap();
        gift = Reveal<UIGiftCodeHandle>();
        coins = Player::GetCoin();
    }
    void Claim(const std::string& code) {
        gift->inputField->SetText(code);
        WaitAndTap("gift/claim");
        AwaitReplies();
    }

    engine::Ref<UIGiftCodeHandle> gift;
    int coins = 0;
};

TEST_F(GiftCode, PaysThisDevicesRowOnceHoweverOftenItIsClaimed) {
    UseServer();
    Open();
    const int gems = Player::GetGem();
    // The other device's row comes first, so taking the first match would pay 9 coins instead of
    // 500.
    server.AnswerRows("GiftCode", fmt::format("[{},{}]", kTheirs, kOurs));
    Tap("gift/code");
    Type("SUNNYDAY");
    // Two presses fall while the lookup is under way and a third after its reply. Only two
    // requests may result: the lookup, and the update that sets state to "1".
    gift->OnClickClaimButton();
    gift->OnClickClaimButton();
    AwaitReplies();
    gift->OnClickClaimButton();
    WaitFor("gift/ok");

    EXPECT_EQ(Player::GetCoin(), coins + 500);
    EXPECT_EQ(Player::GetGem(), gems + 5);
    EXPECT_TRUE(ShowsText("+500"));
    const std::vector<Json> sent = server.TakeRequests();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1]["where"]["value"], "SUNNYDAY");
    EXPECT_EQ(sent[1]["set"], (Json{{"field", "state"}, {"value", "1"}}));

    // The player already owns the coins here, but the counter on the map keeps the old figure
    // until the reward is acknowledged.
    EXPECT_EQ(TextOf("map/coins"), std::to_string(coins));
    Tap("gift/ok");
    EXPECT_EQ(TextOf("map/coins"), std::to_string(coins + 500));
    EXPECT_FALSE(Shows("gift"));
}

TEST_F(GiftCode, AnyOtherAnswerPaysNothingAndLetsThePlayerTryAgain) {
    UseServer();
    Open();
    // Seven characters that take two bytes each in UTF-8; the code is refused on the spot, without
    // a request.
    Claim("ééééééé");
    EXPECT_TRUE(Shows("gift/invalid"));
    EXPECT_THAT(server.TakeRequests(), IsEmpty());

    // The invalid flag says whether the notice must appear. It does for an empty result and for a
    // row of this device whose state is "1" or "used", but not for another device's row, a reply
    // for another sheet or unreadable rows.
    const struct {
        const char* sheet;
        std::string rows;
        bool invalid;
    } answers[] = {
        {"GiftCode", fmt::format("[{}]", kTheirs), false},
        {"GiftCode", "[]", true},  // and not the row before it again
        {"GiftCode", R"([{"amountCoin":5,"state":"1","deviceID":"headless-device"}])", true},
        {"GiftCode", R"([{"amountCoin":5,"state":"used","deviceID":"headless-device"}])", true},
        {"UserInfo", fmt::format("[{}]", kOurs), false},
        {"GiftCode", "oops", false},
    };
    for (const auto& [sheet, rows, invalid] : answers) {
        server.AnswerRows(sheet, rows);
        Claim("SUNNYDAY");
        // Exactly one request per claim shows both that the popup accepts a new try after each
        // refusal and that no row was marked as used.
        EXPECT_EQ(server.TakeRequests().size(), 1u) << rows;
        EXPECT_EQ(Shows("gift/invalid"), invalid) << rows;
        EXPECT_FALSE(Shows("gift/waiting")) << rows;
        EXPECT_EQ(Player::GetCoin(), coins) << rows;
    }
}

TEST_F(GiftCode, TheSettingsShowTheirButtonOnlyWhileACodeWaitsForThisDevice) {
    UseServer();
    OpenMap();
    WaitAndTap("map/settings");
    SpreadsheetLink::onReply.Connect(SettingControler::Instance, UIGiftCodeHandle::OnCallBackCheckGiftCode);
    // The order matters: the first row makes the button appear, and the second must take it away
    // again.
    for (const char* row : {kOurs, kTheirs}) {
        server.AnswerRows("GiftCode", fmt::format("[{}]", row));
        DataAnanlytics::OnCheckGiftCode("headless-device", true);
        AwaitReplies();
        Wait(1);
        EXPECT_EQ(Shows("settings/gift"), row == kOurs);
    }
}

TEST_F(GiftCode, ClosingDuringALookupLeavesTheCodeToBeClaimedLater) {
    UseServer();
    Open();
    server.AnswerRows("GiftCode", fmt::format("[{}]", kOurs));
    gift->inputField->SetText("SUNNYDAY");
    gift->OnClickClaimButton();
    // Closes while the lookup is still unanswered. The late reply must not pay, and the second
    // claim below must then pay in full.
    gift->OnClickCloseButton();
    Wait(1);
    AwaitReplies();
    EXPECT_EQ(Player::GetCoin(), coins);

    Reveal<UIGiftCodeHandle>();
    Claim("SUNNYDAY");
    EXPECT_EQ(Player::GetCoin(), coins + 500);
}

}  // namespace
