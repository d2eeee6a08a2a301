#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "support/process.h"

namespace fs = std::filesystem;
using nlohmann::json;
using support::Process;
using testing::HasSubstr;
using Words = std::vector<std::string>;

namespace {

class Programs : public testing::Test {
protected:
    Words Command(const char* program, const Words& options = {}) const {
        Words command{support::BuildFolder() / program, "--save-dir", save};
        command.insert(command.end(), options.begin(), options.end());
        return command;
    }

    std::vector<json> Drive(std::string_view script, const Words& options = {}) const {
        Process driver(Command("dunelark-driver", options), script);
        EXPECT_EQ(driver.Finish(), 0) << driver.Errors();
        std::vector<json> answers;
        std::istringstream lines(driver.Output());
        for (std::string line; std::getline(lines, line);) answers.push_back(json::parse(line));
        return answers;
    }

    const support::TempFolder folder;
    const std::string save = folder / "save";
};

TEST_F(Programs, TheDriverAnswersEachLineAndABadOneChangesNothing) {
    const Words bad{"",
                    "dance",
                    "wait",
                    "wait soon",
                    "wait -1",
                    "wait nan",
                    "wait 1 2",
                    "skip 1e99",
                    "tap",
                    "tap nothing",
                    "tap 5000 5",
                    "hold title/play x",
                    "drag 1 2 3",
                    "key hyper",
                    "\xFF\xFE",
                    "shot /no/such/folder.png",
                    "campaign 71 expert",
                    "campaign 999 expert",
                    "dev-scene 77"};
    std::string script = "await title/play\nstate\n";
    for (const std::string& line : bad) script += line + "\n";
    const std::vector<json> answers = Drive(script + "state\nget absent\nget Levels\n");

    ASSERT_EQ(answers.size(), bad.size() + 5);
    for (std::size_t i = 0; i < bad.size(); ++i) {
        EXPECT_TRUE(answers[i + 2]["ok"] == false && answers[i + 2]["error"] != "") << bad[i];
    }
    EXPECT_EQ(answers[1]["scene"], 0);
    EXPECT_EQ(answers[bad.size() + 2], answers[1]);
    for (std::size_t i : {bad.size() + 3, bad.size() + 4})
        EXPECT_EQ(answers[i], json::parse(R"({"ok": true, "value": null})"));
}

TEST_F(Programs, TheSameSeedAndCommandsGiveTheSameGameWhetherOrNotItIsDrawn) {
    const auto play = [&](const std::string& seed, const std::string& between) {
        fs::remove_all(save);
        std::vector<json> answers =
            Drive(fmt::format("monkey 20\n{}\nmonkey 20\nstate\nui\n", between), {"--seed", seed});
        EXPECT_EQ(answers.at(3)["errors"], 0);
        return json(answers).dump();
    };
    const std::string first = play("5", "wait 0");
    EXPECT_TRUE(play("5", "shot " + folder / "shot.png") == first);
    EXPECT_TRUE(support::ReadFile(folder / "shot.png").starts_with("\x89PNG"));
    EXPECT_TRUE(play("6", "wait 0") != first);
}

TEST_F(Programs, ABadLaunchSaysWhyAndLeavesNoSave) {
    support::WriteFile(folder / "junk.db", "junk");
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
             Case{"dunelark-driver", {"--seed", "-1"}, "--seed"},
             Case{"dunelark-driver", {"--database", folder / "absent.db"}, "missing or damaged"},
             Case{"dunelark-driver", {"--database", folder / "junk.db"}, "missing or damaged"},
         }) {
        Process launch(Command(program, options));
        EXPECT_GT(launch.Finish(), 0) << message;
        EXPECT_THAT(launch.Errors(), HasSubstr(message));
        EXPECT_FALSE(fs::exists(save)) << message;
    }
}

// A launch that stops at the data file or the settings must not have opened the save, let alone repaired it.
TEST_F(Programs, ABadLaunchLeavesAnEarlierSaveAsItWas) {
    Drive("await title/play\ndev-set Levels 7\nwait 0.1\n");
    const auto snapshot = [&] {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(save)) files[entry.path()] = support::ReadFile(entry.path());
        return files;
    };
    const auto before = snapshot();
    ASSERT_TRUE(before.contains(save + "/player.db"));
    support::WriteFile(folder / "junk.db", "junk");

    const struct {
        const char* settings;
        Words options;
        const char* message;
    } cases[] = {
        {nullptr, {"--database", folder / "absent.db"}, "missing or damaged"},
        {nullptr, {"--database", folder / "junk.db"}, "missing or damaged"},
        {R"({"spreadsheet_pasword": "x"})", {}, "\"spreadsheet_pasword\""},
        {R"({"feedback_address": 7})", {}, "\"feedback_address\""},
    };
    for (const auto& [settings, options, message] : cases) {
        if (settings) support::WriteFile(save + "/settings.json", settings);
        Process launch(Command("dunelark-driver", options), "get Levels\n");
        EXPECT_GT(launch.Finish(), 0) << message;
        EXPECT_THAT(launch.Errors(), HasSubstr(message));
        EXPECT_EQ(launch.Output(), "") << message;
        if (settings) fs::remove(save + "/settings.json");
        EXPECT_TRUE(snapshot() == before) << message;
    }
}

TEST_F(Programs, APhoneLaunchesIntoAFolderThatDoesNotExistYet) {
    EXPECT_EQ(Drive("await title/play\n", {"--platform", "android"}).at(0)["ok"], true);
}

TEST_F(Programs, TheInstalledGameFindsItsAssetsAndKeepsItsSaveToItself) {
    ASSERT_EQ(Process({"cmake", "--install", support::BuildFolder(), "--prefix", folder / "usr"}).Finish(), 0);
    const support::VirtualDisplay display;
    fs::current_path("/");
    Process game({folder / "usr/bin/dunelark", "--save-dir", save, "--screen", "640x360"});
    ASSERT_TRUE(support::Eventually([&] { return fs::exists(save + "/player.db-wal"); })) << game.Errors();

    Process second(Command("dunelark", {"--screen", "640x360"}));
    EXPECT_EQ(second.Finish(), 1);
    EXPECT_THAT(second.Errors(), HasSubstr("already running"));

    EXPECT_EQ(game.Stop(), 0);
    EXPECT_THAT(game.Errors(), testing::Not(testing::AnyOf(HasSubstr("missing"), HasSubstr("error"))));
    EXPECT_NE(Drive("get CurrentVersion\n").at(0)["value"], nullptr);
}

}  // namespace
