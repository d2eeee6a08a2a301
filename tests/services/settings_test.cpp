/*
 * Works the settings popup as a player would, by taps from the map, and checks what is stored,
 * heard, drawn and sent out. Preferences and settings files are written before the map opens, so
 * the popup meets them from the start. The language tests either use the shipped German or put a
 * marked copy of the English texts in its place, which makes an untranslated label stand out.
 * Reviews and mails end at the test device, which counts or notes them.
 */
#include <cctype>

#include "core/sounds.h"
#include "engine/application.h"
#include "engine/text/localization.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "level/level_controller.h"
#include "platform/renderer.h"
#include "services/setting_controler.h"
#include "services/setting_language.h"
#include "services_fixture.h"

using namespace dunelark;
using testing::HasSubstr;
namespace Localization = engine::Localization;
namespace Prefs = engine::Prefs;

namespace {

class SettingsPopup : public ServicesTest {
protected:
    // A German in which every text is the English one behind a mark.
    void UseMarkedGerman() {
        const std::string shipped = support::SourceFolder() / "assets/locale/";
        Loopback::Json terms = Loopback::Json::parse(support::ReadFile(shipped + "en.json"));
        // Each term must be a string, or get throws. "Play" becomes "§Play", so a label that
        // missed the change lacks the mark.
        for (auto& text : terms) text = "§" + text.get<std::string>();
        std::filesystem::create_directory(saveFolder / "locale");
        for (const std::string file : {"en.json", "languages.json"})
            std::filesystem::copy(shipped + file, saveFolder / ("locale/" + file));
        support::WriteFile(saveFolder / "locale/de.json", terms.dump());
        // Loads from the save folder in place of the shipped files, so the folder needs the list
        // of languages and the English texts beside the new German ones.
        Localization::Load(saveFolder.Path());
    }

    void ChooseGerman() {
        for (const char* name : {"map/settings", "settings/language", "language/de"}) WaitAndTap(name);
    }
};

TEST_F(SettingsPopup, SwitchesAreStoredAndHeardAndTheHiddenButtonsStayHidden) {
    Prefs::SetInt(keys::kMusicVol, 0);
    OpenMap();
    WaitAndTap("map/settings");
    WaitAndTap("settings/music");
    EXPECT_EQ(Prefs::GetInt(keys::kMusicVol), 1);
    EXPECT_TRUE(IsSounding(sounds::kMapMusic));
    WaitAndTap("settings/music");
    EXPECT_FALSE(IsSounding(sounds::kMapMusic));

    WaitAndTap("settings/sound");
    // The fallback of 1 makes a missing key fail: 0 can only come from a stored value.
    EXPECT_EQ(Prefs::GetInt(keys::kSoundVol, 1), 0);
    // Counted after the sound went off, so closing and reopening the popup must not add a click.
    const int clicks = TimesHeard(sounds::kClick);
    WaitAndTap("settings/close");
    WaitAndTap("map/settings");
    WaitFor("settings/sound");
    EXPECT_EQ(TimesHeard(sounds::kClick), clicks);
    EXPECT_EQ(SettingControler::Instance->imgSettingSound->sprite.Name(), "switch-off");
    for (const char* name : {"settings/rate", "settings/restore", "settings/gift"}) EXPECT_FALSE(Shows(name)) << name;
}

// Sound is off from the start and music is switched off here: either way the switch lies on pink.
TEST_F(SettingsPopup, ASwitchThatIsOffLiesOnPink) {
    Prefs::SetInt(keys::kSoundVol, 0);
    OpenMap();
    WaitAndTap("map/settings");
    WaitAndTap("settings/music");
    Wait(0.5);
    const platform::Bitmap shot = engine::Application::Screenshot();
    const std::vector<driver::UiItem> items = Ui();
    for (const std::string name : {"settings/sound", "settings/music"}) {
        const auto track = std::ranges::find_if(items, [&](const driver::UiItem& item) {
            return item.path.find(name) != std::string::npos && item.sprite.value_or("").ends_with("switch-off");
        });
        // Has to be an ASSERT, as the next lines read through the iterator.
        ASSERT_NE(track, items.end()) << name;
        // Right of the knob, clear of the mark that stands for off.
        const Vec2 at = track->rect.min + track->rect.Size() * Vec2{0.88f, 0.5f};
        const int x = int(at.x), y = int(at.y);
        // Rows follow one another with four bytes to a pixel: in a shot 1280 wide, x 10 and y 2
        // start at byte (2 * 1280 + 10) * 4 = 10280.
        const std::uint8_t* pixel = &shot.pixels.at((y * shot.width + x) * 4);
        const auto isIcing = [&](std::uint32_t rgb) {
            for (int channel = 0; channel < 3; ++channel) {
                // The shifts 16, 8 and 0 pick red, green and blue in turn. Each may be off by 12:
                // for 0xFF9DBB a green of 0x9D, or 157, allows 145 to 169.
                if (std::abs(pixel[channel] - int(rgb >> (16 - 8 * channel) & 0xFF)) > 12) return false;
            }
            return true;
        };
        EXPECT_TRUE(isIcing(0xFF9DBB) || isIcing(0xEC6C98))
            << name << ": " << int(pixel[0]) << " " << int(pixel[1]) << " " << int(pixel[2]);
    }
}

TEST_F(SettingsPopup, ALanguageReachesEveryLabelOfTheMapAtOnceEvenOnScreensSeenBefore) {
    OpenMap();
    UseMarkedGerman();
    // Opens and closes two more screens first, so that their labels were already filled in English
    // when the language changes.
    for (const char* name : {"map/level/12", "prelevel/close", "map/upgrade", "upgrade/close"}) WaitAndTap(name);
    ChooseGerman();

    for (const Ref<engine::Text>& label : engine::Scenes::Root().GetAll<engine::Text>()) {
        const std::string &text = label->GetText(), path = label->object().Path();
        // Labels with fewer than two letters, such as prices and counts, have nothing to
        // translate. The unsigned char keeps isalpha defined for the bytes of "§", which may be
        // negative as plain char.
        const bool hasWords = std::ranges::count_if(text, [](unsigned char each) { return std::isalpha(each); }) > 1;
        if (hasWords && path.find("/language/") == path.npos) {
            EXPECT_THAT(text, HasSubstr("§")) << path;
        }
    }
    // The language is stored by its name, while the buttons and the marks below go by its code,
    // de.
    EXPECT_EQ(Prefs::GetString(keys::kLanguage), "German");

    WaitAndTap("language/close");
    WaitAndTap("settings/language");
    WaitFor("language/de");
    for (const Localization::Language& each : Localization::Languages())
        EXPECT_EQ(Shows("language/" + each.code + "/chosen"), each.code == "de") << each.name;
}

TEST_F(SettingsPopup, TheChosenLanguageIsThereAfterARestart) {
    // The choice is made in a launch of its own, so the popup opened below can know it only from
    // what was saved.
    EarlierLaunch([&] {
        LeaveTitle();
        ChooseGerman();
    });
    OpenMap();
    WaitAndTap("map/settings");
    WaitFor("settings/language");
    EXPECT_TRUE(ShowsText("Sprache"));
}

TEST_F(SettingsPopup, TheFeedbackMailCarriesThePlayersDetailsOnlyAsData) {
    WriteSettings(R"({"feedback_address": "kitchen@example.org"})");
    // Characters with a meaning in a mail link. The & has to arrive as %26, or it would end the
    // body and begin another field; é becomes its two UTF-8 bytes, %C3%A9.
    Prefs::SetString(keys::kSyncUserName, "a+b&cc=é");
    OpenMap();
    WaitAndTap("map/settings");
    WaitAndTap("settings/feedback");

    const std::string mail = device.urlOpener().opened.at(0);
    EXPECT_THAT(mail, testing::StartsWith("mailto:kitchen@example.org?subject=Dunelark%20FeedBack&body=%20%0A"));
    EXPECT_THAT(mail, HasSubstr("%5BUserID%3A%5D0%20--%20a%2Bb%26cc%3D%C3%A9%20--%20%0A%5BUser%3A%5DKM%0A"));
    EXPECT_THAT(mail, HasSubstr("Current%20Level%3A%5D12%0A"));
}

TEST_F(SettingsPopup, RatingLaunchesTheReviewUnlessTheStoreRefusesAndAPageVisitPaysOnce) {
    OpenMap();
    WaitAndTap("map/settings");
    SettingControler& settings = *SettingControler::Instance;
    // The refusal comes first because launches is a running count: it stays at 0, then goes to 1.
    for (const bool refuses : {true, false}) {
        device.review().refuses = refuses;
        settings.RateUs();
        EXPECT_EQ(device.review().launches, refuses ? 0 : 1);
    }

    const int gems = Player::GetGem();
    // Set by hand in place of a visit to the page. The first return to the game pays 3 gems and
    // the second nothing, so the sum is 3 and not 6.
    settings.fbPageOpened = true;
    for (int visit = 0; visit < 2; ++visit) {
        Suspend();
        Resume();
    }
    EXPECT_EQ(Player::GetGem(), gems + 3);
}

TEST_F(SettingsPopup, TheComingSoonNoteRisesAndHidesItself) {
    OpenMap();
    Object& note = engine::Scenes::Root().AddChild("note").Add<ComingSoonLanguage>().object();
    Wait(1);
    EXPECT_EQ(note.LocalPosition(), Vec2(65, 90));
    Wait(1.2);
    // The note is switched off but not destroyed, so the reference is still good 2.2 seconds after
    // it was made.
    EXPECT_FALSE(note.IsActiveSelf());
}

TEST_F(ServicesTest, EveryWinOfTheFifthLevelAsksForAReviewAndNoOtherDoes) {
    // The second number is the total so far, not the reviews of that level. Level 5 comes twice to
    // show that a repeated win asks again, while 4 and 6 leave the total as it was.
    for (const auto& [level, reviewsSoFar] : {std::pair{4, 0}, {5, 1}, {6, 1}, {5, 2}}) {
        StartLevel(level);
        LevelController::Current()->TestButton(LevelController::kTestWin);
        WaitFor("win/continue");
        Wait(1);
        EXPECT_EQ(device.review().launches, reviewsSoFar) << level;
    }
}

}  // namespace
