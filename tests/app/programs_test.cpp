/*
 * Runs the built game and its driver as child processes and judges them from outside, by exit
 * code, output and the files they leave. The fixture gives each test its own temporary folder, and
 * points the programs at a save folder inside it. Most tests hand the driver a script with one
 * command per line and read back one JSON answer per line, so an answer is found by the position
 * of its command. Others install the game under a prefix in the same folder and start it on a
 * virtual display, or read the installed files.
 */
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>

#include "support/process.h"

namespace fs = std::filesystem;
using nlohmann::json;
using support::Process;
using testing::HasSubstr;
using Words = std::vector<std::string>;

namespace {

// GoogleTest builds a new fixture object for each test, so no test sees the folder or the save of
// another. The helpers are const and keep no state between calls beyond the files on disk.
class Programs : public testing::Test {
protected:
    // The given options follow --save-dir, so whatever is started through here works on this
    // test's save.
    Words Command(const char* program, const Words& options = {}) const {
        Words command{support::BuildFolder() / program, "--save-dir", save};
        command.insert(command.end(), options.begin(), options.end());
        return command;
    }

    // A non-zero exit is recorded without ending the test, and the answers so far are still
    // returned. Callers therefore check the size first or index with at(), as a driver that
    // stopped early gives fewer answers than commands.
    std::vector<json> Drive(std::string_view script, const Words& options = {}) const {
        Process driver(Command("dunelark-driver", options), script);
        EXPECT_EQ(driver.Finish(), 0) << driver.Errors();
        std::vector<json> answers;
        std::istringstream lines(driver.Output());
        // A final newline adds no empty last line. Output that is not JSON makes parse throw,
        // which fails the test.
        for (std::string line; std::getline(lines, line);) answers.push_back(json::parse(line));
        return answers;
    }

    // A level row that holds no number where one is read, which would leave the loading screen at 0 % for good.
    std::string DamagedDatabase(const std::string& file) const {
        // The update is joined to the end of the SQL from Loosen, so it runs after it. kBreach
        // names this same table, row and column: change them together.
        return support::AlteredDatabase(
            file, support::Loosen("Gameplay1") + "update Gameplay1 set Star3 = null where LEVELS = 3");
    }
    // Maps each path to its file's whole content, so comparing two results shows a file that was
    // added, removed or altered, whatever order the folder lists them in. The iterator throws if
    // the save folder does not exist, so a run that creates it must come first.
    std::map<std::string, std::string> SaveFiles() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(save)) files[entry.path()] = support::ReadFile(entry.path());
        return files;
    }

    // Installs the built game as a packager would, and gives the prefix.
    fs::path Install() const {
        // The prefix lies in the test's own folder, so installing leaves the system's folders
        // alone.
        const fs::path prefix = folder / "usr";
        EXPECT_EQ(Process({"cmake", "--install", support::BuildFolder(), "--prefix", prefix}).Finish(), 0);
        return prefix;
    }

    // The upper end is 2^64 - 1, the largest unsigned 64-bit number.
    static constexpr const char* kSeedRange = "--seed takes a whole number from 0 to 18446744073709551615, not";
    // The ranges that the driver's commands name when they refuse a number, on a screen of 1280 by 720.
    static constexpr const char* kSeconds = "is not a length of time: it takes seconds from 0 to 1000000000";
    static constexpr const char* kOnScreen =
        "is not a point on the screen: it takes x from 0 to 1280 and y from 0 to 720";
    // A drag may end up to one whole screen beyond each edge: x from 0 - 1280 to 1280 + 1280, y
    // from 0 - 720 to 720 + 720.
    static constexpr const char* kDragEnd =
        "is not where a drag can end: it takes x from -1280 to 2560 and y from -720 to 1440";
    static constexpr const char* kNotches = "is not a turn of the wheel: it takes notches from -1000 to 1000";
    static constexpr const char* kLevels = "is not one of the playable levels: it takes a level from 1 to 70";
    static constexpr const char* kScenes = "is not a scene: it takes a build index from 0 to 10";
    static constexpr const char* kBreach = "table Gameplay1, row LEVELS 3, column 4 (Star3): it holds NULL";
    // Must stay above save, which is built from it: members are initialised in the order of their
    // declaration.
    const support::TempFolder folder;
    // Just a path at first. Tests of a refused launch rely on nothing being there until a program
    // creates it.
    const std::string save = folder / "save";
};

// The value of a key in a desktop entry.
std::string EntryValue(const std::string& entry, const std::string& key) {
    // The newline before and the equals sign after make the whole key match, so "Icon" finds
    // neither "Icon[de]" nor a longer key that ends in "Icon". A key on the very first line would
    // be missed, but a desktop entry has its group header above its keys.
    const std::size_t start = entry.find("\n" + key + "=");
    if (start == std::string::npos) return "";
    // The 2 stands for the newline and the equals sign: with "Exec" found at 20, the value starts
    // at 20 + 4 + 2 = 26.
    const std::size_t value = start + key.size() + 2;
    // If the last line has no newline, find gives npos and the count becomes huge, which substr
    // cuts down to the end of the text.
    return entry.substr(value, entry.find('\n', value) - value);
}

// A PNG starts with an 8-byte signature, then the length and the type of its header chunk, 4 bytes
// each. The width is therefore at byte 16 and the height at byte 20, both with the high byte
// first.
std::pair<std::uint32_t, std::uint32_t> PngSize(const std::string& png) {
    const auto word = [&](std::size_t at) {
        std::uint32_t value = 0;
        // The cast keeps a byte of 0x80 or more from being extended with sign bits where char is
        // signed. Bytes 00 00 01 00 give 256. Bytes past the end are skipped, so an empty file has
        // size 0 by 0 and fails the comparison instead of being read out of bounds.
        for (std::size_t i = at; i < at + 4 && i < png.size(); ++i) value = value << 8 | std::uint8_t(png[i]);
        return value;
    };
    return {word(16), word(20)};
}

TEST_F(Programs, TheDriverAnswersEachLineAndABadOneChangesNothing) {
    // Each bad line, and what its error must say: a number is refused with the range that the command takes.
    const struct {
        std::string line, says;
    } bad[] = {{"", ""},
               {"dance", ""},
               {"wait", ""},
               {"wait soon", kSeconds},
               {"wait -1", kSeconds},
               {"wait nan", kSeconds},
               {"wait 1e309", kSeconds},
               {"wait 0x10", kSeconds},
               {"wait 1 2", ""},
               {"skip 1e99", kSeconds},
               {"skip nan", kSeconds},
               {"monkey inf", kSeconds},
               {"tap", ""},
               {"tap nothing", ""},
               {"tap 5000 5", kOnScreen},
               {"tap 1e39 5", kOnScreen},
               {"hold title/play x", kSeconds},
               {"drag 1 2 3", ""},
               {"drag 1 2 3 x", kDragEnd},
               {"drag 1 2 2561 5", kDragEnd},
               {"wheel 0 0 99999999999", kNotches},
               {"wheel 0 0 -1000.5", kNotches},
               {"key hyper", ""},
               {"\xFF\xFE", ""},
               {"shot /no/such/folder.png", ""},
               {"campaign 0 expert", kLevels},
               {"campaign -1 expert", kLevels},
               {"campaign 71 expert", kLevels},
               {"campaign 999 expert", kLevels},
               {"campaign 5.5 expert", kLevels},
               {"campaign 99999999999999999999 expert", kLevels},
               {"dev-scene 77", kScenes},
               {"dev-scene 1.5", kScenes}};
    // Waiting for the title first gives a settled state to record before the bad lines, for
    // comparison with the one taken after them.
    std::string script = "await title/play\nstate\n";
    for (const auto& each : bad) script += each.line + "\n";
    const std::vector<json> answers = Drive(script + "state\nget absent\nget Levels\n");

    // The 5 others are await and state before the bad lines, and state and two gets after them.
    // This has to be an ASSERT, as the indexing below would run past a shorter vector.
    ASSERT_EQ(answers.size(), std::size(bad) + 5);
    for (std::size_t i = 0; i < std::size(bad); ++i) {
        // A const json may be indexed just with a key that it holds, so "error" is looked at after
        // "ok" has proved false. The next line uses value() with a default for the same reason.
        EXPECT_TRUE(answers[i + 2]["ok"] == false && answers[i + 2]["error"] != "") << bad[i].line;
        EXPECT_THAT(answers[i + 2].value("error", ""), HasSubstr(bad[i].says)) << bad[i].line;
    }
    EXPECT_EQ(answers[1]["scene"], 0);
    EXPECT_EQ(answers[std::size(bad) + 2], answers[1]);
    // A get of an unset name succeeds with null. That Levels is still null shows that the refused
    // campaign lines stored no progress.
    for (std::size_t i : {std::size(bad) + 3, std::size(bad) + 4})
        EXPECT_EQ(answers[i], json::parse(R"({"ok": true, "value": null})"));
}

// Each end of a range is taken: the longest and shortest times, a turn of the wheel as far as either way goes, the
// first and the last scene, and the first and the last playable level, past which the campaign has already won.
TEST_F(Programs, TheDriverTakesANumberAtEitherEndOfItsRange) {
    // Order counts: Levels is set to 71, one past the last playable level, before the two campaign
    // lines run. In the film lines, / binds tighter than +, so the path is complete before it is
    // appended.
    const std::string lines[] = {"skip 0",
                                 "skip 1000000000",
                                 "film 0 1000000000 " + folder / "film",
                                 "film 1000000000 0 " + folder / "film",
                                 "wheel 0 0 -1000",
                                 "wheel 0 0 1000",
                                 "dev-set Levels 71",
                                 "campaign 1 expert",
                                 "campaign 70 expert",
                                 "dev-scene 10",
                                 "dev-scene 0"};
    std::string script = "await title/play\n";
    for (const std::string& line : lines) script += line + "\n";
    const std::vector<json> answers = Drive(script);
    // The extra answer belongs to await, which is why line i is answered at i + 1.
    ASSERT_EQ(answers.size(), std::size(lines) + 1);
    for (std::size_t i = 0; i < std::size(lines); ++i) EXPECT_EQ(answers[i + 1]["ok"], true) << lines[i];
}

TEST_F(Programs, TheSameSeedAndCommandsGiveTheSameGameWhetherOrNotItIsDrawn) {
    const auto play = [&](const std::string& seed, const std::string& between) {
        // Without this, the second run would start from the progress that the first one saved, and
        // the same seed could give another game.
        fs::remove_all(save);
        std::vector<json> answers =
            Drive(fmt::format("monkey 20\n{}\nmonkey 20\nstate\nui\n", between), {"--seed", seed});
        // Answer 3 is that of state, after monkey, the command in between, and monkey again.
        EXPECT_EQ(answers.at(3)["errors"], 0);
        return json(answers).dump();
    };
    const std::string first = play("5", "wait 0");
    // The dump holds the answer to the command in between as well, so shot has to answer exactly
    // as "wait 0" does.
    EXPECT_TRUE(play("5", "shot " + folder / "shot.png") == first);
    EXPECT_TRUE(support::ReadFile(folder / "shot.png").starts_with("\x89PNG"));
    // The counter-check: if the seed were ignored, the comparison above would pass for nothing.
    EXPECT_TRUE(play("6", "wait 0") != first);
}

TEST_F(Programs, ABadLaunchSaysWhyAndLeavesNoSave) {
    support::WriteFile(folder / "junk.db", "junk");
    support::WriteFile(folder / "empty.db", "");
    const std::string damaged = DamagedDatabase(folder / "damaged.db");
    // This changes the environment of the whole test process. XDG_RUNTIME_DIR goes too because
    // Wayland clients look there for a default socket when WAYLAND_DISPLAY is unset, and
    // SDL_VIDEODRIVER because it can choose a driver that needs no display.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"})
        unsetenv(variable);
    struct Case {
        const char* program;
        Words options;
        const char* message;
    };
    for (const auto& [program, options, message] : {
             Case{"dunelark", {}, "no display"},
             Case{"dunelark", {"--screen", "0x720"}, "--screen"},
             Case{"dunelark", {"--seed", "1"}, "--seed"},
             Case{"dunelark-driver", {"--screen", "1280x720x2"}, "--screen"},
             Case{"dunelark-driver", {"--clock", "noon"}, "not a date"},
             Case{"dunelark-driver", {"--platform", "toaster"}, "--platform"},
             Case{"dunelark-driver", {"--seed", "-1"}, kSeedRange},
             Case{"dunelark-driver", {"--seed", "99999999999999999999999"}, kSeedRange},
             Case{"dunelark-driver", {"--seed", "0x10"}, kSeedRange},
             Case{"dunelark-driver", {"--database", folder / "absent.db"}, "missing or damaged"},
             Case{"dunelark-driver", {"--database", folder / "junk.db"}, "missing or damaged"},
             Case{"dunelark-driver", {"--database", folder / "empty.db"}, "missing or damaged (it holds no table)"},
             Case{"dunelark-driver", {"--database", damaged}, kBreach},
         }) {
        Process launch(Command(program, options));
        EXPECT_GT(launch.Finish(), 0) << message;
        EXPECT_THAT(launch.Errors(), HasSubstr(message));
        // The save is not cleared between cases, so once one launch creates it, the later cases
        // fail here too. The first failure is the one to look at.
        EXPECT_FALSE(fs::exists(save)) << message;
    }
}

// A launch that stops at the data file or the settings must not have opened the save, let alone repaired it.
TEST_F(Programs, ABadLaunchLeavesAnEarlierSaveAsItWas) {
    Drive("await title/play\ndev-set Levels 7\nwait 0.1\n");
    const auto before = SaveFiles();
    // Guards the comparisons below, which would prove little if the first run had saved nothing.
    ASSERT_TRUE(before.contains(save + "/player.db"));
    support::WriteFile(folder / "junk.db", "junk");

    // A null settings pointer means that the case runs without a settings file. The two cases that
    // have one expect the error to name the refused key in its quotes.
    const struct {
        const char* settings;
        Words options;
        const char* message;
    } cases[] = {
        {nullptr, {"--database", folder / "absent.db"}, "missing or damaged"},
        {nullptr, {"--database", folder / "junk.db"}, "missing or damaged"},
        {nullptr, {"--database", DamagedDatabase(folder / "damaged.db")}, kBreach},
        {R"({"spreadsheet_pasword": "x"})", {}, "\"spreadsheet_pasword\""},
        {R"({"feedback_address": 7})", {}, "\"feedback_address\""},
    };
    for (const auto& [settings, options, message] : cases) {
        if (settings) support::WriteFile(save + "/settings.json", settings);
        // The command is there to be left unanswered: empty output below shows that the driver
        // stopped before it served any.
        Process launch(Command("dunelark-driver", options), "get Levels\n");
        EXPECT_GT(launch.Finish(), 0) << message;
        EXPECT_THAT(launch.Errors(), HasSubstr(message));
        EXPECT_EQ(launch.Output(), "") << message;
        // The file is the test's own, so it must go before the folder is compared, and before the
        // next case starts.
        if (settings) fs::remove(save + "/settings.json");
        EXPECT_TRUE(SaveFiles() == before) << message;
    }
}

// The player's own installation with a damaged database, in a real window.
TEST_F(Programs, TheWindowTellsOfADamagedDatabaseAndLeavesTheSaveAsItWas) {
    Drive("await title/play\ndev-set Levels 7\nwait 0.1\n");
    const auto before = SaveFiles();
    const fs::path prefix = Install();
    // Replaces the installed data file in place. The game below gets no --database option, so it
    // has to come upon this file by itself.
    DamagedDatabase(prefix / "share/dunelark/Dunelark.db");

    // Declared before the game so that it is destroyed after it: locals go in reverse order, and
    // the window needs its display until the end.
    const support::VirtualDisplay display;
    Process game({prefix / "bin/dunelark", "--save-dir", save});
    // xdotool fails while no window matches, so the search is repeated until the window is up.
    EXPECT_TRUE(support::Eventually([] { return Process({"xdotool", "search", "--name", "Dunelark"}).Finish() == 0; }));
    // A game that played on would never end by itself.
    ASSERT_TRUE(support::Eventually([&] { return game.Errors().find(kBreach) != std::string::npos; }));
    EXPECT_EQ(game.Finish(), 1);
    EXPECT_TRUE(SaveFiles() == before);
}

TEST_F(Programs, APhoneLaunchesIntoAFolderThatDoesNotExistYet) {
    EXPECT_EQ(Drive("await title/play\n", {"--platform", "android"}).at(0)["ok"], true);
}

TEST_F(Programs, TheInstalledGameFindsItsAssetsAndKeepsItsSaveToItself) {
    const fs::path prefix = Install();
    const support::VirtualDisplay display;
    // From here, a path relative to the folder where the tests started no longer leads to the
    // assets.
    fs::current_path("/");
    Process game({prefix / "bin/dunelark", "--save-dir", save, "--screen", "640x360"});
    // SQLite keeps this write-ahead log beside a database that is in use, so its presence tells
    // that the game has opened its save. The checks that follow need the game to be that far.
    ASSERT_TRUE(support::Eventually([&] { return fs::exists(save + "/player.db-wal"); })) << game.Errors();

    // The window shows the game's icon, and names itself as the desktop entry expects.
    Process window({"xprop", "-name", "Dunelark", "-notype", "_NET_WM_ICON", "WM_CLASS"});
    EXPECT_EQ(window.Finish(), 0) << window.Errors();
    EXPECT_THAT(window.Output(), HasSubstr("Icon (64 x 64)"));
    const std::string entry = support::ReadFile(prefix / "share/applications/org.dunelark.Dunelark.desktop");
    // The added quotes make the whole class name match, not a part of a longer one.
    EXPECT_THAT(window.Output(), HasSubstr('"' + EntryValue(entry, "StartupWMClass") + '"'));

    // Uses the same save folder through Command, and must start while the first game still runs,
    // hence before Stop.
    Process second(Command("dunelark", {"--screen", "640x360"}));
    EXPECT_EQ(second.Finish(), 1);
    EXPECT_THAT(second.Errors(), HasSubstr("already running"));

    EXPECT_EQ(game.Stop(), 0);
    EXPECT_THAT(game.Errors(), testing::Not(testing::AnyOf(HasSubstr("missing"), HasSubstr("error"))));
    // The driver opens the same save, so it has to wait for the game to stop. An unset name would
    // give null, so a value here was stored by the game.
    EXPECT_NE(Drive("get CurrentVersion\n").at(0)["value"], nullptr);
}

// A menu entry that the desktop accepts, an icon in every size that icon themes keep, and a page for software
// centres that names this version. The validators run offline: the screenshot's address is not fetched.
TEST_F(Programs, TheInstalledGameIsKnownToTheDesktop) {
    const fs::path prefix = Install(), share = prefix / "share";
    const fs::path entryFile = share / "applications/org.dunelark.Dunelark.desktop";
    const fs::path metainfoFile = share / "metainfo/org.dunelark.Dunelark.metainfo.xml";
    // The entry's validator passes what it only hints at, such as a menu category that no menu shows.
    Process entryValidator({"desktop-file-validate", entryFile});
    EXPECT_EQ(entryValidator.Finish(), 0);
    EXPECT_EQ(entryValidator.Output() + entryValidator.Errors(), "");
    Process metainfoValidator({"appstreamcli", "validate", "--no-net", "--strict", metainfoFile});
    EXPECT_EQ(metainfoValidator.Finish(), 0) << metainfoValidator.Output() << metainfoValidator.Errors();

    const std::string entry = support::ReadFile(entryFile);
    // The whole value is taken as a file name, so an Exec line with arguments would fail here.
    EXPECT_TRUE(fs::exists(prefix / "bin" / EntryValue(entry, "Exec")));
    const std::string icon = EntryValue(entry, "Icon");
    for (const std::uint32_t side : {16, 24, 32, 48, 64, 128, 256, 512}) {
        const std::string size = fmt::format("{0}x{0}", side);
        const std::string png = support::ReadFile(share / "icons/hicolor" / size / "apps" / (icon + ".png"));
        // The size comes from the image itself, as an icon of the wrong size could lie in the
        // right folder.
        EXPECT_EQ(PngSize(png), std::pair(side, side)) << size;
    }
    EXPECT_THAT(support::ReadFile(share / "icons/hicolor/scalable/apps" / (icon + ".svg")), HasSubstr("<svg"));

    Process version({prefix / "bin/dunelark", "--version"});
    ASSERT_EQ(version.Finish(), 0);
    const std::string metainfo = support::ReadFile(metainfoFile);
    std::smatch release;
    // The search stops at the first release in the file, so this version must be listed first. The
    // match points into metainfo, which has to outlive it. The raw string needs its "re" delimiter
    // because the pattern itself contains a parenthesis followed by a quote.
    ASSERT_TRUE(std::regex_search(metainfo, release, std::regex(R"re(<release version="([^"]+)")re")));
    EXPECT_EQ(version.Output(), fmt::format("Dunelark {}\n", release[1].str()));
    // The angle brackets require the entry's file name to be the full text of an element.
    EXPECT_THAT(metainfo, HasSubstr(fmt::format(">{}<", entryFile.filename().string())));
}

}  // namespace
