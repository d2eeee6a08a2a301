// Short forms of what tools/soak does at length.

#include <SQLiteCpp/SQLiteCpp.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <regex>

#include "core/common.h"
#include "core/game_test_constan.h"
#include "core/game_test_setting.h"
#include "core/item_levels.h"
#include "core/keys.h"
#include "driver/ledger.h"
#include "support/file_steps.h"
#include "support/level_test.h"

namespace dunelark {
namespace {

namespace Prefs = engine::Prefs;
using driver::Ledger;
using driver::Skill;

class Unbreakable : public LevelTest {
protected:
    Unbreakable() { UseShippedDatabase(); }

    static void Reach(int level, int money) {
        SkipTutorials();
        Prefs::SetInt(keys::kLevels, level);
        for (int won = 1; won < level; ++won) Prefs::SetInt(keys::Stars(won), 2);
        for (const char* key : {keys::kCoins, keys::kGems}) Prefs::SetInt(key, money);
    }

    void WinNextLevel() { PlayCampaign(Ledger::Read().level, Skill::Expert); }

    // The value under the key as the file holds it, in SQL; "none" for no row.
    static std::string OnDisk(const std::string& key, const std::string& file) {
        const SQLite::Database save(file);
        SQLite::Statement row(save, "SELECT quote(value) FROM prefs WHERE key = ?");
        row.bind(1, key);
        return row.executeStep() ? row.getColumn(0).getString() : "none";
    }

    void Spoil(const std::string& file, const std::string& key, const char* value) {
        SQLite::Database save(file, SQLite::OPEN_READWRITE);
        save.exec(value ? fmt::format("INSERT OR REPLACE INTO prefs VALUES ('{}', {})", key, value)
                        : fmt::format("DELETE FROM prefs WHERE key = '{}'", key));
        ASSERT_EQ(save.getChanges(), 1);
    }

    const std::string saveFile = saveFolder / "player.db";
    const std::string spareFile = saveFile + ".backup";
};

// Each key repaired is told in one line, which says what it became: a number that it was left holding, among others.
void ExpectOneLineOfRepair(const std::string& log, const std::string& key, const std::string& kept) {
    const std::regex line("The save's " + key + " [^\n]*");
    const auto lines = std::distance(std::sregex_iterator(log.begin(), log.end(), line), std::sregex_iterator());
    EXPECT_EQ(lines, 1) << log;
    if (kept.find_first_not_of("0123456789") != std::string::npos) return;
    EXPECT_TRUE(std::regex_search(log, std::regex("The save's " + key + " [^\n]*\\b" + kept + "\\b"))) << log;
}

struct Romp {
    const char* name;
    int level, money;
    platform::Kind platform;
    engine::Vec2 screen;
};

class AfterTheMonkey : public Unbreakable, public testing::WithParamInterface<Romp> {};

TEST_P(AfterTheMonkey, TheAutoplayerFindsItsWayOn) {
    if (GetParam().level > 1) Reach(GetParam().level, GetParam().money);
    device.facts.kind = GetParam().platform;
    device.window().size = GetParam().screen;
    Launch();
    Monkey(400);
    EXPECT_GT(std::ranges::count_if(MonkeyTaps(), [](const auto& button) { return button.second > 0; }), 15);
    WinNextLevel();
}

const Romp kRomps[] = {
    {"NewPlayer", 1, 0, platform::Kind::Desktop, {1280, 720}},
    {"Broke", 7, 0, platform::Kind::Ios, {1024, 768}},
    {"Rich", 45, 500'000, platform::Kind::Android, {1680, 720}},
};
INSTANTIATE_TEST_SUITE_P(Unbreakable, AfterTheMonkey, testing::ValuesIn(kRomps),
                         [](const auto& each) { return each.param.name; });

void ExpectNothingLost(const Ledger& before, const Ledger& now) {
    EXPECT_GE(now.level, before.level);
    EXPECT_GE(now.upgrades, before.upgrades);
    EXPECT_GE(now.coins, before.coins);
    EXPECT_GE(now.gems, before.gems);
    EXPECT_THAT(now.stars, testing::Each(testing::Gt(0)));
    for (std::size_t level = 0; level < before.stars.size(); ++level)
        EXPECT_GE(now.stars.at(level), before.stars[level]);
}

// Each launch dies just after a frame that changed the wallet or the level, which is when there is most to lose.
TEST_F(Unbreakable, KillsLoseNoLevelNoStarAndNoHalfOfAPurchase) {
    struct Kill {};
    const auto standing = [] { return std::pair(Prefs::GetInt(keys::kCoins), Prefs::GetInt(keys::kLevels)); };
    Reach(8, 400);
    for (int kill = 0; kill < 12; ++kill) {
        const auto left = standing();
        EarlierLaunchKilled([&] {
            ASSERT_EQ(standing(), left);
            const Ledger before = Ledger::Read();
            afterFrame = [&] {
                if (standing() != left) throw Kill{};
            };
            EXPECT_THROW(PlayCampaign(30, Skill::Expert), Kill);
            const Ledger now = Ledger::Read();
            ExpectNothingLost(before, now);
            EXPECT_TRUE(now.upgrades == before.upgrades || now.coins == before.coins) << "an upgrade was not paid for";
        });
        EXPECT_NE(standing(), left) << "the last frame was not saved";
    }
    Launch();
    EXPECT_GT(Ledger::Read().upgrades, 0);
    EXPECT_GT(Ledger::Read().level, 9);
    WinNextLevel();
}

TEST_F(Unbreakable, ASpinThatWasPaidForGivesItsPrizeOnceThoughTheGameIsKilled) {
    const auto openMap = [&] {
        WaitAndTap("title/play");
        WaitFor("map/wheel");
    };
    Reach(7, 0);
    for (const char* today : {keys::kFreeSpin, keys::kTimeLogin})
        Prefs::SetString(today, engine::DateTime(device.clock().seconds).ToString());
    EarlierLaunchKilled([&] {
        openMap();
        Common::SpinPack3 = 100;  // the coins
        Common::SpinPack4 = Common::SpinPack5 = Common::SpinPack6 = Common::SpinPack7 = Common::SpinPack8 = 0;
        GameTestConstan::SetCoin(Common::SpinWheelCoins);
        Tap("map/wheel");
        WaitAndTap("wheel/spin");
        EXPECT_EQ(GameTestConstan::GetCoin(), 0);
    });
    for (int launch = 0; launch < 2; ++launch) {
        EarlierLaunch([&] {
            openMap();
            EXPECT_EQ(GameTestConstan::GetCoin(), Common::SpinRewardPack3);
        });
    }
}

TEST_F(Unbreakable, ATruncatedSaveComesBackFromItsSpareCopy) {
    EarlierLaunch([&] { PlayCampaign(2, Skill::Expert); });
    Prefs::DeleteAll();
    Prefs::Close();
    std::filesystem::resize_file(saveFile, std::filesystem::file_size(saveFile) / 2);
    Launch();
    EXPECT_EQ(Ledger::Read().level, 3);
    WinNextLevel();
}

// A win that shows is on the disk itself, and not only where the system keeps what it has yet to write there.
TEST_F(Unbreakable, AWinOutlivesAPowerCutOnceItShows) {
    Reach(8, 400);
    EarlierLaunch([] {});
    const support::PowerCut cut(saveFolder.Path());
    Launch();
    std::string leftAtTheWin;
    afterFrame = [&] {
        if (!leftAtTheWin.empty() || Prefs::GetInt(keys::kLevels) == 8) return;
        const support::TempFolder left;
        cut.LeaveIn(left.Path());
        const std::string file = left / "player.db";
        leftAtTheWin = OnDisk(keys::kLevels, file) + " " + OnDisk(keys::Stars(8), file);
    };
    WinNextLevel();
    afterFrame = nullptr;
    EXPECT_EQ(leftAtTheWin, fmt::format("9 {}", Prefs::GetInt(keys::Stars(8))));
}

TEST_F(Unbreakable, OnAFullDiskPlayGoesOnAndIsSavedOnceThereIsRoom) {
    EarlierLaunchKilled([&] {
        {
            const support::FullDisk full;
            PlayCampaign(2, Skill::Expert);
        }
        Wait(2);
    });
    EXPECT_EQ(Prefs::GetInt(keys::kLevels), 3);
}

// While it lives, nothing in the folder can be written. Permissions do not stop root, so a process that is root must
// first hand the folder to nobody and become nobody, which it cannot undo.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::filesystem::path folder) : folder_(std::move(folder)) {
        AllowWriting(std::filesystem::perm_options::remove);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ~ReadOnlyFolder() { AllowWriting(std::filesystem::perm_options::add); }

    // Nobody may be unable to reach the game's own files, as when root has built the game in a private home: so they
    // are copied into `copies`, a folder that outlives the process, and the game plays from there.
    static void BecomeNobody(const std::filesystem::path& folder, const std::filesystem::path& copies,
                             platform::System& game) {
        namespace fs = std::filesystem;
        constexpr uid_t kNobody = 65534;
        if (geteuid() != 0) return;
        fs::copy(game.assetFolder, copies / "assets", fs::copy_options::recursive);
        fs::copy_file(game.databaseFile, copies / "game.db");
        game.assetFolder = copies / "assets";
        game.databaseFile = copies / "game.db";
        std::vector<fs::path> paths = Within(folder);
        paths.push_back(copies);
        paths.insert(paths.end(), fs::recursive_directory_iterator(copies), {});
        for (const fs::path& each : paths) ASSERT_EQ(chown(each.c_str(), kNobody, -1), 0);
        ASSERT_EQ(setuid(kNobody), 0);
    }

private:
    static std::vector<std::filesystem::path> Within(const std::filesystem::path& folder) {
        std::vector<std::filesystem::path> paths{folder};
        for (const auto& file : std::filesystem::directory_iterator(folder)) paths.push_back(file.path());
        return paths;
    }
    void AllowWriting(std::filesystem::perm_options change) const {
        for (const std::filesystem::path& each : Within(folder_))
            std::filesystem::permissions(each, std::filesystem::perms::owner_write, change);
    }

    std::filesystem::path folder_;
};

// Counts the times that the player is told that the save cannot be written, while it lives.
class SaveWarningWatch {
public:
    explicit SaveWarningWatch(driver::Driver& game) : game_(game) {
        game.afterFrame = [this] {
            if (++frame_ % kFramesBetweenLooks != 0) return;
            const bool now = game_.ShowsText("Progress can't be saved right now");
            told_ += now && !telling_;
            telling_ = now;
        };
    }
    SaveWarningWatch(const SaveWarningWatch&) = delete;
    ~SaveWarningWatch() { game_.afterFrame = nullptr; }

    int Told() const { return told_; }

private:
    static constexpr int kFramesBetweenLooks = 5;  // the toast stays for more than a second
    driver::Driver& game_;
    int told_ = 0, frame_ = 0;
    bool telling_ = false;
};

struct SaveTrouble {
    const char* name;
    std::function<std::shared_ptr<void>(const std::filesystem::path& saveFolder)> begin;  // it lasts as long as that
};

class WhenTheSaveCannotBeWritten : public Unbreakable, public testing::WithParamInterface<SaveTrouble> {};

// From the launch on: the player is told once, plays on, and the progress is saved once it can be.
TEST_P(WhenTheSaveCannotBeWritten, ThePlayerIsToldOnceAndTheProgressIsSavedWhenItCanBe) {
    Reach(7, 400);
    EarlierLaunch([] {});
    const support::TempFolder gameCopies;
    support::InChildProcess([&] {
        ReadOnlyFolder::BecomeNobody(saveFolder.Path(), gameCopies.Path(), device.facts);
        {
            const std::shared_ptr<void> trouble = GetParam().begin(saveFolder.Path());
            Launch();
            const SaveWarningWatch watch(*this);
            PlayCampaign(7, Skill::Expert);
            Wait(3);
            EXPECT_EQ(watch.Told(), 1);
        }
        Wait(3);
        support::ExpectNoFaults();
    });
    // What the killed game left on the disk.
    Prefs::Open(saveFolder.Path());
    Prefs::Close();
    EXPECT_EQ(Prefs::GetInt(keys::kLevels), 8);
}

const SaveTrouble kSaveTroubles[] = {
    {"FullDisk", [](const auto&) { return std::make_shared<support::FullDisk>(); }},
    {"ReadOnlyFolder", [](const auto& folder) { return std::make_shared<ReadOnlyFolder>(folder); }},
};
INSTANTIATE_TEST_SUITE_P(Unbreakable, WhenTheSaveCannotBeWritten, testing::ValuesIn(kSaveTroubles),
                         [](const auto& each) { return each.param.name; });

// Three spells of a full disk in one launch: the player is told of the first, not of the second, which comes a few
// seconds after the save has worked again, and once more of the third, which comes after a minute of saving.
TEST_F(Unbreakable, OnAFullDiskThePlayerIsToldAgainOnlyAfterTheSaveHasWorkedForAMinute) {
    Reach(7, 400);
    EarlierLaunchKilled([&] {
        const SaveWarningWatch watch(*this);
        const struct {
            int level, told;
            double workingSeconds;  // after it
        } spells[] = {{7, 1, 5}, {8, 1, 61}, {9, 2, 3}};
        for (const auto& [level, told, workingSeconds] : spells) {
            {
                const support::FullDisk full;
                PlayCampaign(level, Skill::Expert);
                Wait(3);
            }
            EXPECT_EQ(watch.Told(), told) << "by the spell at level " << level;
            Wait(workingSeconds);
        }
    });
    EXPECT_EQ(Prefs::GetInt(keys::kLevels), 10);
}

// A disk that fills up for a few seconds at a time and then has room again for a while, from frame to frame while
// it lives, so that the save's writes fail and succeed in turn.
class DiskThatFillsAndEmpties {
public:
    explicit DiskThatFillsAndEmpties(driver::Driver& game) : game_(game), earlier_(game.afterFrame) {
        game.afterFrame = [this] {
            if (earlier_) earlier_();
            const bool fillsNow = ++frame_ % (kFullFrames + kRoomFrames) < kFullFrames;
            if (fillsNow && !full_) full_.emplace();
            if (!fillsNow) full_.reset();
        };
    }
    DiskThatFillsAndEmpties(const DiskThatFillsAndEmpties&) = delete;
    ~DiskThatFillsAndEmpties() { game_.afterFrame = earlier_; }

private:
    static constexpr long kFullFrames = 5 * 60, kRoomFrames = 2 * 60;
    driver::Driver& game_;
    std::function<void()> earlier_;
    std::optional<support::FullDisk> full_;
    long frame_ = 0;
};

std::vector<std::string> PartialFiles(const std::filesystem::path& folder) {
    std::vector<std::string> partial;
    for (const auto& file : std::filesystem::directory_iterator(folder))
        if (file.path().extension() == ".partial") partial.push_back(file.path().filename());
    return partial;
}

// Writes that fail and succeed in turn are one spell of trouble, and leave nothing half written.
TEST_F(Unbreakable, OnADiskThatKeepsFillingUpThePlayerIsToldOnce) {
    Reach(7, 400);
    Launch();
    const SaveWarningWatch watch(*this);
    {
        const DiskThatFillsAndEmpties disk(*this);
        for (const double until = SecondsRun() + 70; SecondsRun() < until;) WinNextLevel();
    }
    EXPECT_EQ(watch.Told(), 1);
    Wait(2);
    {
        // With nothing left to write, the spare copy is made at the end.
        const support::FullDisk full;
        Quit();
    }
    EXPECT_THAT(PartialFiles(saveFolder.Path()), testing::IsEmpty());
}

// A save that the game cannot go on using as it finds it, and what the player then does about it.
struct UnusableSave {
    const char* name;
    // Spoils the save in the folder, and gives what a launch that it stops must name: nothing when play goes on.
    std::function<std::string(const std::filesystem::path& folder)> spoil;
    std::function<void(const std::filesystem::path& folder)> mend = {};
    bool nobodys = false;  // permissions do not stop root, so the launch that meets them is nobody's
};

class AnUnusableSave : public Unbreakable, public testing::WithParamInterface<UnusableSave> {
protected:
    // As after a launch that was killed: the spare copy is of an earlier one.
    Ledger LeaveLevel26WithASpareCopyFromLevel21() {
        Reach(21, 33);
        EarlierLaunch([] {});
        const std::string spare = support::ReadFile(saveFile);
        Reach(26, 764);
        Ledger ledger;
        EarlierLaunch([&] { ledger = Ledger::Read(); });
        support::WriteFile(saveFile + ".backup", spare);
        return ledger;
    }
    std::map<std::string, std::string> SaveFiles() const {
        // A folder that is not there differs from an empty one.
        std::error_code unreachable;
        if (!std::filesystem::is_directory(saveFolder.Path(), unreachable)) return {{"", "no folder"}};
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(saveFolder.Path()))
            if (!entry.is_directory()) files[entry.path()] = support::ReadFile(entry.path());
        return files;
    }
};

TEST_P(AnUnusableSave, KeepsAllThatThePlayerHad) {
    const Ledger before = LeaveLevel26WithASpareCopyFromLevel21();
    const std::string refusal = GetParam().spoil(saveFolder.Path());
    const support::TempFolder gameCopies;
    const auto asNobody = [&] {
        if (GetParam().nobodys) ReadOnlyFolder::BecomeNobody(saveFolder.Path(), gameCopies.Path(), device.facts);
    };
    if (!refusal.empty()) {
        const auto files = SaveFiles();
        support::InChildProcess([&] {
            asNobody();
            EXPECT_THAT([&] { Launch(); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(refusal)));
        });
        EXPECT_TRUE(SaveFiles() == files) << "the launch wrote to the save folder";
        GetParam().mend(saveFolder.Path());
    }
    const auto playOn = [&] {
        EarlierLaunch([&] {
            EXPECT_EQ(Ledger::Read().level, 26);
            ExpectNothingLost(before, Ledger::Read());
            WinNextLevel();
        });
    };
    if (refusal.empty() && GetParam().nobodys) {
        support::InChildProcess([&] {
            asNobody();
            playOn();
        });
        // As nobody's launch left it.
        Prefs::Open(saveFolder.Path());
        Prefs::Close();
    } else {
        playOn();
    }
    EXPECT_EQ(Prefs::GetInt(keys::kLevels), 27);
    EXPECT_EQ(std::filesystem::exists(saveFile + ".damaged-1"), refusal.empty());
}

// The table's rows take values no more, for good; the game sets the file aside and goes on in a new one.
std::function<std::string(const std::filesystem::path&)> SchemaChange(const char* changes) {
    return [changes](const std::filesystem::path& folder) {
        SQLite::Database(folder / "player.db", SQLite::OPEN_READWRITE).exec(changes);
        return std::string();
    };
}

const UnusableSave kUnusableSaves[] = {
    {"TableReplacedByAView",
     SchemaChange("ALTER TABLE prefs RENAME TO kept; CREATE VIEW prefs AS SELECT key, value FROM kept")},
    {"TriggerThatRefusesInserts",
     SchemaChange("CREATE TRIGGER refuse BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'read only'); END")},
    {"TriggerThatDropsInserts",
     SchemaChange("CREATE TRIGGER drop_all BEFORE INSERT ON prefs BEGIN SELECT RAISE(IGNORE); END")},
    // As a copy from a read-only medium keeps it, in a folder that the game may write.
    {"FileThatMayNotBeWritten",
     [](const std::filesystem::path& folder) {
         std::filesystem::permissions(folder / "player.db", std::filesystem::perms::owner_write,
                                      std::filesystem::perm_options::remove);
         return std::string();
     },
     {},
     true},
    {"LinkToADriveThatIsNotMounted",
     [](const std::filesystem::path& folder) {
         std::filesystem::create_directory(folder / "drive");
         std::filesystem::rename(folder / "player.db", folder / "drive/player.db");
         std::filesystem::create_symlink(folder / "drive/player.db", folder / "player.db");
         std::filesystem::rename(folder / "drive", folder / "unmounted");
         return (folder / "drive/player.db").string();
     },
     [](const std::filesystem::path& folder) { std::filesystem::rename(folder / "unmounted", folder / "drive"); }},
    {"FolderLinkToADriveThatIsNotMounted",
     [](const std::filesystem::path& folder) {
         std::filesystem::rename(folder, folder.string() + "-unmounted");
         std::filesystem::create_symlink(folder.string() + "-drive", folder);
         return folder.string() + "-drive, which is not there";
     },
     // The player puts the folder back in the link's place.
     [](const std::filesystem::path& folder) {
         std::filesystem::remove(folder);
         std::filesystem::rename(folder.string() + "-unmounted", folder);
     }},
    {"FolderLinkInALoop",
     [](const std::filesystem::path& folder) {
         std::filesystem::rename(folder, folder.string() + "-aside");
         std::filesystem::create_symlink(folder.string() + "-loop", folder);
         std::filesystem::create_symlink(folder, folder.string() + "-loop");
         return folder.string() + ": it is a link that leads round in a loop";
     },
     [](const std::filesystem::path& folder) {
         std::filesystem::remove(folder.string() + "-loop");
         std::filesystem::remove(folder);
         std::filesystem::rename(folder.string() + "-aside", folder);
     }},
    {"FolderThatMayNotBeEntered",
     [](const std::filesystem::path& folder) {
         std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
         return folder.string() + ": the game is not allowed into it";
     },
     [](const std::filesystem::path& folder) {
         std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
     },
     true},
};
INSTANTIATE_TEST_SUITE_P(Unbreakable, AnUnusableSave, testing::ValuesIn(kUnusableSaves),
                         [](const auto& each) { return each.param.name; });

// On a drive without hard links (FAT, exFAT, some network shares), the damaged file must still keep its own name until
// the new one replaces it: else the next launch would find no save and start a new player, whose quit then writes over
// the spare copy.
using UnbreakableWithoutHardLinks = AnUnusableSave;
TEST_F(UnbreakableWithoutHardLinks, NeitherAFullDiskNorAKillAtAnyStepLosesTheSpareCopysProgress) {
    LeaveLevel26WithASpareCopyFromLevel21();
    std::filesystem::resize_file(saveFile, 4096);
    const auto damaged = SaveFiles();
    const auto putBack = [&] {
        for (const auto& entry : std::filesystem::directory_iterator(saveFolder.Path()))
            std::filesystem::remove_all(entry);
        for (const auto& [file, bytes] : damaged) support::WriteFile(file, bytes);
    };
    const auto expectTheSparesProgress = [&](const std::string& after) {
        EXPECT_GE(std::atoi(OnDisk(keys::kLevels, spareFile).c_str()), 21) << after;
        EarlierLaunch([&] { EXPECT_GE(Ledger::Read().level, 21) << after; });
        EXPECT_GE(std::atoi(OnDisk(keys::kLevels, spareFile).c_str()), 21) << after;
    };
    const support::NoHardLinks noLinks;

    support::InChildProcess([&] {
        const support::FullDisk full;
        Launch();
        EXPECT_EQ(Ledger::Read().level, 21);
        WinNextLevel();
        Quit();
    });
    expectTheSparesProgress("a full disk");

    int step = 0;
    for (bool finished = false; !finished; ++step) {
        putBack();
        const support::TempFolder report;
        support::InChildProcess([&] {
            const support::KillBeforeStep kill(saveFolder.Path(), step, report / "killed");
            Launch();
            Quit();
            support::WriteFile(report / "finished", "");
        });
        finished = std::filesystem::exists(report / "finished");
        const bool killed = std::filesystem::exists(report / "killed");
        ASSERT_NE(killed, finished) << "the launch before step " << step << " neither ended nor was killed";
        expectTheSparesProgress(fmt::format("a kill before step {} ({})", step, support::ReadFile(report / "killed")));
    }
    EXPECT_GT(step, 1) << "no launch was killed";
}

TEST_F(Unbreakable, TheSameSeedAndCommandsGiveTheSameSave) {
    const support::TempFolder copies;
    for (const char* name : {"first", "second", "other seed"}) {
        support::InChildProcess([&] {
            seed = std::string_view(name) == "other seed" ? 8 : 7;
            device.facts.saveFolder = copies / name;
            Launch();
            PlayCampaign(2, Skill::Casual);
            Monkey(100);
            Quit();
        });
    }
    const auto saved = [&](const std::string& name) { return support::ReadFile(copies / (name + "/player.db")); };
    EXPECT_TRUE(saved("first") == saved("second"));
    EXPECT_TRUE(saved("first") != saved("other seed"));
}

class JunkInEveryKey : public Unbreakable, public testing::WithParamInterface<Prefs::Value> {};

TEST_P(JunkInEveryKey, LeavesAPlayableGame) {
    Reach(7, 1000);
    EarlierLaunch([&] { WinNextLevel(); });
    std::vector<std::string> names = Prefs::Keys();
    const std::string header = support::ReadFile(support::SourceFolder() / "src/core/keys.h");
    const std::regex named(R"re(\* k\w+ = "(.+?)")re");
    for (std::sregex_iterator each(header.begin(), header.end(), named), end; each != end; ++each)
        names.push_back(each->str(1));
    for (const auto& [key, level] : GameTestSetting::GetUpgradeState()) names.push_back(key);
    for (const std::string& key : names) {
        if (const int* number = std::get_if<int>(&GetParam())) Prefs::SetInt(key, *number);
        if (const double* number = std::get_if<double>(&GetParam())) Prefs::SetFloat(key, float(*number));
        if (const std::string* text = std::get_if<std::string>(&GetParam())) Prefs::SetString(key, *text);
    }
    Launch();
    Monkey(60);
    WinNextLevel();
}

// A row of player.db that something other than the game has spoilt, and what the player must find there after all.
struct Spoilt {
    const char* name;
    const char* key;
    const char* value;  // in SQL, so that it may be of any type; none deletes the row
    bool spareAnswers;  // else the spare copy is gone too
    const char* kept;   // as the file then holds it; "none" for no row
    // The spare copy is of a launch before the key was first written, as after a game that was killed.
    bool spareLacksTheKey = false;
    // The spare copy is spoilt too: it holds this under the key (in SQL), or with kCutShort it is cut to half its
    // length, so that it cannot be read at all.
    const char* spareHolds = nullptr;
};
constexpr const char* kCutShort = "cut short";

class SpoiltSave : public Unbreakable, public testing::WithParamInterface<Spoilt> {
protected:
    void SpoilAsTheRowSays() {
        const Spoilt& spoilt = GetParam();
        Spoil(saveFile, spoilt.key, spoilt.value);
        if (!spoilt.spareAnswers) std::filesystem::remove(spareFile);
        if (spoilt.spareLacksTheKey) Spoil(spareFile, spoilt.key, nullptr);
        if (!spoilt.spareHolds) return;
        if (std::string_view(spoilt.spareHolds) == kCutShort) {
            std::filesystem::resize_file(spareFile, std::filesystem::file_size(spareFile) / 2);
        } else {
            Spoil(spareFile, spoilt.key, spoilt.spareHolds);
        }
    }
};

using SpoiltValue = SpoiltSave;

TEST_P(SpoiltValue, IsTakenFromTheSpareCopyOrReadAsItsWholeNumberAndLogged) {
    const Spoilt& spoilt = GetParam();
    Reach(9, 425);
    Prefs::SetInt(keys::kBoostTimer, 7);
    Prefs::SetInt(keys::OutfitBought(15), 1);
    ItemLevels::Meat_Up.Set(2);
    EarlierLaunch([] {});
    SpoilAsTheRowSays();

    testing::internal::CaptureStderr();
    Launch();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(OnDisk(spoilt.key, saveFile), spoilt.kept);
    EXPECT_EQ(std::to_string(Prefs::GetInt(spoilt.key)), Prefs::HasKey(spoilt.key) ? spoilt.kept : "0");
    ExpectOneLineOfRepair(log, spoilt.key, spoilt.kept);
}

const std::string kBoughtOutfit = keys::OutfitBought(15);
const Spoilt kSpoilt[] = {
    {"LevelNull", keys::kLevels, "NULL", true, "9"},
    {"LevelBlobAndNoSpare", keys::kLevels, "x'ff00'", false, "9"},
    {"LevelAbsentAndNoSpare", keys::kLevels, nullptr, false, "9"},
    {"LevelReal", keys::kLevels, "9.0", false, "9"},
    {"LevelText", keys::kLevels, "'junk'", true, "9"},
    {"CoinsReal", keys::kCoins, "425.0", false, "425"},
    {"CoinsRealBeyondAFloat", keys::kCoins, "123456789.0", false, "123456789"},
    {"GemsRealBeyondAFloat", keys::kGems, "16777217.0", false, "16777217"},
    {"CoinsRealIsRoundedNotCut", keys::kCoins, "424.7", false, "425"},
    {"CoinsNumericText", keys::kCoins, "'425'", false, "425"},
    {"CoinsText", keys::kCoins, "'lots'", true, "425"},
    {"CoinsBlob", keys::kCoins, "x'ff00'", true, "425"},
    {"CoinsNull", keys::kCoins, "NULL", true, "425"},
    {"CoinsBelowZero", keys::kCoins, "-1", true, "425"},
    {"CoinsRealThatTheSpareCopyLacks", keys::kCoins, "425.0", true, "425", true},
    {"CoinsTextThatTheSpareCopyLacks", keys::kCoins, "'lots'", true, "none", true},
    {"LevelRealThatTheSpareCopyLacksIsRebuilt", keys::kLevels, "5.0", true, "9", true},
    {"GemsNullAndNoSpare", keys::kGems, "NULL", false, "none"},
    {"StockBlob", keys::kBoostTimer, "x'00'", true, "7"},
    {"StockReal", keys::kBoostTimer, "7.0", false, "7"},
    {"StockNeverBoughtBelowZero", keys::kBoostPrice, "-1", true, "none"},
    // Where no copy answers, the starting stock is read, rather than one rounded or brought within its range.
    {"StockBelowZeroAndNoSpare", keys::kBoostTimer, "-1", false, "none"},
    {"StockFractionAboveTheStartAndNoSpare", keys::kBoostTimer, "5.6", false, "none"},
    {"StockOfTheLargestIntAndNoSpare", keys::kBoostTimer, "2147483647", false, "none"},
    {"StockHugeAndNoSpare", keys::kBoostTimer, "1e300", false, "none"},
    {"StockBelowZeroAndASpareCutShort", keys::kBoostTimer, "-1", true, "none", false, kCutShort},
    {"HeartsFractionAndNoSpare", keys::kHearts, "0.25", false, "none"},
    {"HeartsOfTheSmallestIntAndNoSpare", keys::kHearts, "-2147483648", false, "none"},
    {"ItemLevelText", ItemLevels::Meat_Up.key, "'high'", true, "2"},
    {"ItemLevelReal", ItemLevels::Meat_Up.key, "2.0", false, "2"},
    {"BoughtOutfitNull", kBoughtOutfit.c_str(), "NULL", true, "1"},
    {"BoughtOutfitBlobAndNoSpare", kBoughtOutfit.c_str(), "x'00'", false, "1"},
    {"BoughtOutfitNullAndNoSpare", kBoughtOutfit.c_str(), "NULL", false, "1"},
};
INSTANTIATE_TEST_SUITE_P(Unbreakable, SpoiltValue, testing::ValuesIn(kSpoilt),
                         [](const auto& each) { return each.param.name; });

// A level-26 save whose spare copy is of level 21, as after a game that was killed five levels after its launch. The
// spare copy's dates are of 68 minutes before this launch, when the player had 3 hearts.
class OlderSpareCopy : public SpoiltSave {
protected:
    void SetUp() override {
        Reach(21, 33);
        Prefs::SetInt(keys::OutfitBought(14), 1);
        Prefs::SetInt(keys::kHearts, 3);
        for (const char* date : {keys::kTimeHeartBar, keys::kTimeLogin, keys::kFreeSpin, keys::kCupcakeReceiveTime})
            Prefs::SetString(date, engine::DateTime(device.clock().seconds).ToString());
        EarlierLaunch([] {});
        const support::TempFolder aside;
        std::filesystem::copy_file(saveFile, aside / "21");
        Reach(26, 764);
        EarlierLaunch([] {});
        std::filesystem::copy_file(aside / "21", spareFile, std::filesystem::copy_options::overwrite_existing);
        Skip(68 * engine::DateTime::kMinute);
    }

    // The row's `kept`: "spare" for the spare copy's value, "now" for the launch's moment, "same" for the spoilt value
    // as it stands, in the file and in the spare copy that the launch made.
    void ExpectKept(const Spoilt& spoilt, const std::string& spare) {
        const std::string held = OnDisk(spoilt.key, saveFile), kept = spoilt.kept;
        if (kept == "same") {
            SQLite::Database any(":memory:", SQLite::OPEN_READWRITE);
            EXPECT_EQ(held, any.execAndGet(fmt::format("SELECT quote({})", spoilt.value)).getString());
            EXPECT_EQ(OnDisk(spoilt.key, spareFile), held);
            return;
        }
        if (kept != "now") {
            EXPECT_EQ(held, kept == "spare" ? spare : kept);
            return;
        }
        const auto date = engine::DateTime::Parse(held.substr(1, held.size() - 2));
        ASSERT_TRUE(date) << held;
        EXPECT_NEAR(*date - engine::DateTime::Now(), 0, engine::DateTime::kMinute);
    }
};

// Nothing that the player had is lost: a number in another form is the newest word, the spare copy answers for what
// cannot be read, and the stars for a level. No date holds a reward back, and none gives one twice. What makes sense,
// and what the game does not read, stands untold.
TEST_P(OlderSpareCopy, KeepsTheNewestValueThatCanBeReadAndLogsTheRepair) {
    const Spoilt& spoilt = GetParam();
    SpoilAsTheRowSays();
    const std::string spare = spoilt.spareAnswers ? OnDisk(spoilt.key, spareFile) : "none";

    testing::internal::CaptureStderr();
    Launch();
    const std::string log = testing::internal::GetCapturedStderr();
    ExpectKept(spoilt, spare);
    if (std::string_view(spoilt.kept) == "same") {
        EXPECT_THAT(log, testing::Not(testing::HasSubstr(fmt::format("The save's {} ", spoilt.key))));
    } else {
        ExpectOneLineOfRepair(log, spoilt.key, spoilt.kept);
    }
}

const std::string kOutfit14 = keys::OutfitBought(14), kStar5 = keys::Stars(5), kStar23 = keys::Stars(23),
                  kStar26 = keys::Stars(26);
constexpr const char* kYearsAhead = "'2031-06-01 12:00:00'";
constexpr const char* kLaterBuildsKey = "SeasonPassPoints";  // which this build does not read
const Spoilt kSpoiltWithAnOlderSpare[] = {
    // A level opened beyond the last star, as the testers' unlocking leaves it: neither the spare copy nor the stars
    // would give it.
    {"LevelReal", keys::kLevels, "27.0", true, "27"},
    {"LevelNumericText", keys::kLevels, "'27'", true, "27"},
    {"LevelTextIsTheSparesRaisedByTheStars", keys::kLevels, "'junk'", true, "26"},
    {"CoinsReal", keys::kCoins, "764.0", true, "764"},
    {"CoinsNumericText", keys::kCoins, "'764'", true, "764"},
    {"BoughtOutfitBelowZero", kOutfit14.c_str(), "-3.5", true, "1"},
    {"BoughtOutfitHuge", kOutfit14.c_str(), "1e300", true, "1"},
    {"BoughtOutfitRealAndNoSpare", kOutfit14.c_str(), "-3.5", false, "1"},
    {"TutorialMapTakesTheSparesText", keys::kTutorialMap, "-3.5", true, "spare"},
    {"TutorialMapKeepsItsNumber", keys::kTutorialMap, "1.0", true, "1"},
    {"TutorialSpeedHuge", keys::kTutorialSpeed, "1e300", true, "spare"},
    {"TimeLoginReal", keys::kTimeLogin, "-3.5", true, "spare"},
    {"TimeLoginUnreadableAndNoSpare", keys::kTimeLogin, "'abc'", false, "now"},
    {"StarTextThatTheSpareLacks", kStar5.c_str(), "'junk'", true, "1", true},
    {"StarTextAndNoSpare", kStar5.c_str(), "'junk'", false, "1"},
    {"StarOfALevelWonSinceTheSpare", kStar23.c_str(), "-3.5", true, "1"},
    {"StarOfTheLevelStillToPlay", kStar26.c_str(), "'junk'", true, "none"},
    // The starting stock, which a spare copy without the key tells of, is not rounded away.
    {"StockFractionThatTheSpareLacks", keys::kBoostSeconds, "0.25", true, "none"},
    {"ChanceStockFractionThatTheSpareLacks", keys::kBoostChance, "0.25", true, "none"},
    {"HeartsFractionThatTheSpareLacks", keys::kHearts, "0.25", true, "none", true},
    {"HeartsFractionThatTheSpareHolds", keys::kHearts, "0.25", true, "spare"},
    // Nor where the spare copy holds junk too; and no hearts left is a sound value.
    {"HeartsBelowZeroAndTextInTheSpare", keys::kHearts, "-1", true, "none", false, "'x'"},
    {"HeartsFractionAndAFractionInTheSpare", keys::kHearts, "0.25", true, "none", false, "0.25"},
    {"StockFractionAndTextInTheSpare", keys::kBoostSeconds, "0.25", true, "none", false, "'lots'"},
    {"HeartsNoneLeft", keys::kHearts, "0", true, "same"},
    // A number of the real form, kept as a text, is read exactly, never through a float.
    {"MoneyNumericTextBeyondAFloat", keys::kMoney, "'123456789'", true, "123456789.0"},
    {"CookTimeNumericTextBeyondAFloat", "TimeCookBurger", "'16777217'", true, "16777217.0"},
    {"OutfitTipsNumericText", keys::kOutfitTips, "'0.1'", true, "0.1"},
    {"HeartClockText", keys::kTimeHeartBar, "'abc'", true, "spare"},
    {"HeartClockEmpty", keys::kTimeHeartBar, "''", true, "spare"},
    {"HeartClockReal", keys::kTimeHeartBar, "425.0", true, "spare"},
    {"HeartClockUnreadableAndNoSpare", keys::kTimeHeartBar, "'abc'", false, "now"},
    {"DailyBonusAhead", keys::kTimeLogin, kYearsAhead, true, "now"},
    {"FreeSpinAhead", keys::kFreeSpin, kYearsAhead, true, "now"},
    {"InfiniteHeartsAheadWereHad", keys::kImmortalHeart, kYearsAhead, true, "none"},
    // Wallets that the shop and play may well fill, up to the largest count.
    {"GemsOfAShopPack", keys::kGems, "1500", true, "same"},
    {"CoinsOfAWellOffPlayer", keys::kCoins, "123456", true, "same"},
    {"GemsOfTheLargestCount", keys::kGems, "999999999", true, "same"},
    {"CoinsOfTheLargestCount", keys::kCoins, "999999999", true, "same"},
    // What a later build keeps under a key of its own is left for it, whatever this build would make of it.
    {"LaterBuildsNumberBelowZero", kLaterBuildsKey, "-5", true, "same"},
    {"LaterBuildsNumberBeyondAnInt", kLaterBuildsKey, "5000000000", true, "same"},
    {"LaterBuildsRealBelowZero", kLaterBuildsKey, "-2.5", true, "same"},
    {"LaterBuildsHugeReal", kLaterBuildsKey, "1e30", true, "same"},
    {"LaterBuildsDateFarAhead", kLaterBuildsKey, "'2099-06-01 12:00:00'", true, "same"},
    {"LaterBuildsBlob", kLaterBuildsKey, "x'00ff'", true, "same"},
    {"LaterBuildsNull", kLaterBuildsKey, "NULL", true, "same"},
    // A later build's key whose name looks like one of a family that this build reads only some members of.
    {"LaterBuildsScore", "ScoreSeasonPass", "'gold'", true, "same"},
    {"LaterBuildsAchievement", "ScoreType15", "-5", true, "same"},
    {"LaterBuildsTiers", "LevelDoneWeekly", "'2026-03-01'", true, "same"},
    {"LaterBuildsDatabase", "PATH_DATABASE2.0.0", "7", true, "same"},
    {"LaterBuildsUnboxing", "Unlocked: Pizza oven9", "x'00ff'", true, "same"},
    {"LaterBuildsUnlockMark", "key5open9", "2.5", true, "same"},
    {"UnboxingOfAnItemOfThisBuild", "Unlocked: Burger pan1", "x'00ff'", true, "1"},
    // The same of every family: a level, an outfit, a food, a lesson beyond those that this build has.
    {"LaterBuildsStarOfALaterLevel", "numberStar500", "'gold'", true, "same"},
    {"LaterBuildsOutfit", "IS_BOUGHT_CHARACTER_BURGER19", "2.5", true, "same"},
    {"LaterBuildsSeafoodFood", "SNewItem8", "NULL", true, "same"},
    {"LaterBuildsLesson", "Tutorial99", "x'00ff'", true, "same"},
    {"LessonOfThisBuild", "Tutorial118", "x'00ff'", true, "spare"},
};
INSTANTIATE_TEST_SUITE_P(Unbreakable, OlderSpareCopy, testing::ValuesIn(kSpoiltWithAnOlderSpare),
                         [](const auto& each) { return each.param.name; });

// The refill goes on from the spare copy's stamp: two hearts have come in the 68 minutes.
using UnbreakableWithAnOlderSpareCopy = OlderSpareCopy;
TEST_F(UnbreakableWithAnOlderSpareCopy, HeartsGoOnFromTheSpareCopysClockWhenTheirOwnCannotBeRead) {
    Spoil(saveFile, keys::kTimeHeartBar, "'abc'");
    Launch();
    WaitAndTap("title/play");
    WaitForScene(GameTestConstan::id_map);
    Wait(3);
    EXPECT_EQ(GameTestConstan::GetHeart(), GameTestConstan::maxHeart);
}

// A clock set back ends the waits for hearts and for the truck at once, by the rules that read their stamps: so those
// stamps stand, and the hearts that the player waited for are all there.
TEST_F(UnbreakableWithAnOlderSpareCopy, AHeartClockOrATruckAheadOfTheClockEndsItsWaitAtOnce) {
    for (const char* key : {keys::kTimeHeartBar, keys::kCupcakeReceiveTime}) Spoil(saveFile, key, kYearsAhead);
    testing::internal::CaptureStderr();
    Launch();
    const std::string log = testing::internal::GetCapturedStderr();
    for (const char* key : {keys::kTimeHeartBar, keys::kCupcakeReceiveTime}) {
        EXPECT_EQ(OnDisk(key, saveFile), kYearsAhead) << key;
        EXPECT_THAT(log, testing::Not(testing::HasSubstr(fmt::format("The save's {} ", key))));
    }
    WaitAndTap("title/play");
    WaitForScene(GameTestConstan::id_map);
    Wait(3);
    EXPECT_EQ(GameTestConstan::GetHeart(), GameTestConstan::maxHeart);
}

// A later build with more levels left the player at level 180, with stars to 179. This build plays on as from its own
// last level, and neither its launch nor a level won in it takes the later build's progress back, in either file.
TEST_F(Unbreakable, ALaterBuildsLevelIsPlayedAsTheLastAndKept) {
    constexpr int kLaterBuildsLevel = 180, kWon = 7;
    Reach(kLaterBuildsLevel, 1000);
    Prefs::DeleteKey(keys::Stars(kWon));  // so that its win shows in the files
    EarlierLaunch([] {});
    testing::internal::CaptureStderr();
    EarlierLaunch([&] {
        WaitAndTap("title/play");
        WaitForScene(GameTestConstan::id_map);
        EXPECT_EQ(Ledger::Read().level, GameTestConstan::level_Rest4);
        EXPECT_TRUE(Shows("coming-soon")) << "as at the last level";
        StartLevel(kWon);
        ASSERT_EQ(Play(Skill::Expert).outcome, driver::Outcome::Won);
        WaitAndTap("win/continue");
        WaitForScene(GameTestConstan::id_map);
    });
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::Not(testing::HasSubstr("The save's Levels ")));
    for (const std::string& file : {saveFile, spareFile}) {
        EXPECT_EQ(OnDisk(keys::kLevels, file), std::to_string(kLaterBuildsLevel)) << file;
        EXPECT_EQ(OnDisk(keys::Stars(kLaterBuildsLevel - 1), file), "2") << file;
        EXPECT_NE(OnDisk(keys::Stars(kWon), file), "none") << file;
    }
}

const Prefs::Value kJunk[] = {
    0, 7, INT_MIN, INT_MAX, -0.5f, INFINITY, "", "[{\xFF%s", "0001-01-01 00:00:00", "9999-12-31 23:59:59"};
INSTANTIATE_TEST_SUITE_P(Unbreakable, JunkInEveryKey, testing::ValuesIn(kJunk));

}  // namespace
}  // namespace dunelark
