#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <climits>
#include <csignal>
#include <cstring>
#include <iterator>
#include <regex>
#include <sstream>

#include "support/engine_test.h"
#include "support/file_steps.h"

namespace fs = std::filesystem;
namespace Prefs = engine::Prefs;
using support::FullDisk;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

class Save : public EngineTest {
protected:
    void Open() { Prefs::Open(saveFolder.Path()); }
    void Reopen() {
        Prefs::Close();
        Open();
    }
    void LeaveSaveWithCoins(int coins) {
        Open();
        Prefs::SetInt("coins", coins);
        Prefs::SetString("padding", std::string(20'000, 'x'));
        Prefs::Close();
    }
    // As another program sees it.
    std::string Query(const std::string& sql) { return SQLite::Database(file).execAndGet(sql).getString(); }
    std::string CoinsOnDisk() { return Query("SELECT value FROM prefs WHERE key = 'coins'"); }

    const std::string file = saveFolder / "player.db";
};

TEST_F(Save, KeepsEachValueWithItsType) {
    Open();
    Prefs::SetInt("int", -5);
    Prefs::SetFloat("float", 2);
    Prefs::SetString("digits", "12");
    Prefs::SetString("empty", "");
    Prefs::SetString("'); DROP TABLE prefs; --", "é'\"");
    Prefs::SetInt("deleted", 1);
    Frame();
    Prefs::DeleteKey("deleted");
    Reopen();

    EXPECT_EQ(Query("SELECT group_concat(typeof(value)) FROM (SELECT value FROM prefs ORDER BY key)"),
              "text,text,text,real,integer");
    EXPECT_EQ(Prefs::GetInt("int"), -5);
    EXPECT_EQ(Prefs::GetFloat("float"), 2);
    EXPECT_EQ(Prefs::GetString("empty", "absent"), "");
    EXPECT_EQ(Prefs::GetString("'); DROP TABLE prefs; --"), "é'\"");
    EXPECT_EQ(Prefs::GetInt("digits", 7), 7);
    EXPECT_EQ(Prefs::GetInt("float", 7), 7);
    EXPECT_FALSE(Prefs::GetDate("digits"));
    EXPECT_FALSE(Prefs::HasKey("deleted"));
}

// A value that the game does not read, as a later build may have written it, goes back as it came: with the writes of
// a launch, into the spare copy at its quit, and into a file that is written whole again from that copy. What the game
// reads of it is exact where it can be.
TEST_F(Save, KeepsEachValueAsTheFileHoldsIt) {
    const std::pair<const char*, const char*> held[] = {
        {"below zero", "-5"},
        {"beyond an int", "5000000000"},
        {"real below zero", "-2.5"},
        {"huge real", "1e30"},
        {"a tenth", "0.1"},
        {"count kept as a real", "123456789.0"},
        {"far ahead", "'2099-06-01 12:00:00'"},
        {"blob", "x'00ff'"},
        {"empty blob", "x''"},
        {"null", "NULL"},
    };
    LeaveSaveWithCoins(1);
    {
        SQLite::Database save(file, SQLite::OPEN_READWRITE);
        for (const auto& [key, value] : held) save.exec(fmt::format("INSERT INTO prefs VALUES ('{}', {})", key, value));
    }
    const auto rows = [](const std::string& in) {
        return SQLite::Database(in)
            .execAndGet(
                "SELECT group_concat(key || ' ' || typeof(value) || ' ' || quote(value), ', ') FROM "
                "(SELECT * FROM prefs WHERE key NOT IN ('coins', 'padding') ORDER BY key)")
            .getString();
    };
    const std::string asWritten = rows(file);

    Open();
    EXPECT_EQ(Prefs::GetInt("beyond an int"), INT_MAX);
    EXPECT_EQ(Prefs::GetFloat("a tenth"), 0.1f);
    EXPECT_EQ(Prefs::Get("count kept as a real"), Prefs::Value(123456789.0));
    EXPECT_FALSE(Prefs::HasKey("blob") || Prefs::HasKey("null"));
    EXPECT_TRUE(Prefs::HeldUnreadable("empty blob"));
    Prefs::SetInt("coins", 2);
    Frame();
    Prefs::Close();
    EXPECT_EQ(rows(file), asWritten);
    EXPECT_EQ(rows(file + ".backup"), asWritten);

    support::WriteFile(file, "damaged");
    Open();
    Prefs::Close();
    EXPECT_EQ(CoinsOnDisk(), "2");
    EXPECT_EQ(rows(file), asWritten);
}

TEST_F(Save, IsWrittenAtTheEndOfTheFrame) {
    LeaveSaveWithCoins(1);
    Open();
    Prefs::SetInt("coins", 2);
    EXPECT_EQ(CoinsOnDisk(), "1");
    Frame();
    EXPECT_EQ(CoinsOnDisk(), "2");
}

TEST_F(Save, AKillAtAnyMomentLeavesTheLastWholeFrame) {
    for (int round = 0; round < 25; ++round) {
        int channel[2];
        ASSERT_EQ(pipe(channel), 0);
        const pid_t game = fork();
        if (game == 0) {
            for (Open();;) {
                const int bought = Prefs::GetInt("bought") + 1;
                Prefs::SetInt("bought", bought);
                Prefs::SetInt("coins", -bought);
                Frame();
                if (write(channel[1], &bought, sizeof bought) < 0) _exit(1);
            }
        }
        close(channel[1]);
        // Every other kill waits for a first frame; the rest may fall within the launch.
        int finished = Prefs::GetInt("bought");
        if (round % 2 == 1) {
            ASSERT_GT(read(channel[0], &finished, sizeof finished), 0);
        }
        usleep(round * 400);
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);
        while (read(channel[0], &finished, sizeof finished) > 0) {
        }
        close(channel[0]);

        Open();
        Prefs::Close();
        ASSERT_GE(Prefs::GetInt("bought"), finished);
        ASSERT_EQ(Prefs::GetInt("coins"), -Prefs::GetInt("bought"));
    }
    EXPECT_FALSE(fs::exists(file + ".damaged-1"));
}

// Each row as the file holds it, in SQL and cut short; "none" for no file.
std::string Rows(const fs::path& file) {
    if (!fs::exists(file)) return "none";
    return SQLite::Database(file.string(), SQLite::OPEN_READWRITE)
        .execAndGet(
            "SELECT group_concat(key || ' ' || substr(quote(value), 1, 20) || ' ' || length(value), ', ') FROM "
            "(SELECT * FROM prefs ORDER BY key)")
        .getString();
}

// The next launch copies player.db over the spare copy, which must therefore never hold more than what a power cut
// leaves of player.db: the copy goes in place only once the file and its log are on the disk.
TEST_F(Save, APowerCutNeverLeavesTheSpareCopyAheadOfTheFile) {
    const struct {
        const char* name;
        bool afterAKill;  // else after a quit
    } cases[] = {{"a launch and a quit", false}, {"a launch after a kill", true}};
    for (const auto& [name, afterAKill] : cases) {
        SCOPED_TRACE(name);
        LeaveSaveWithCoins(1);
        support::PowerCut cut(saveFolder.Path());
        int copies = 0;
        cut.beforeRename = [&](const fs::path& from, const fs::path& to) {
            if (to.filename() != "player.db.backup") return;
            ++copies;
            const support::TempFolder left;
            cut.LeaveIn(left.Path());
            EXPECT_EQ(Rows(left / "player.db"), Rows(from));
        };
        if (afterAKill) {
            support::InChildProcess([&] {
                Open();
                Prefs::SetInt("coins", 2);
                Frame();
            });
        }
        Open();
        Prefs::SetInt("coins", 3);
        Frame();
        Prefs::SetInt("coins", 4);
        Prefs::Close();
        EXPECT_EQ(copies, 2);
    }
}

TEST_F(Save, ADamagedFileIsSetAsideAndTheLastGoodOneRestored) {
    LeaveSaveWithCoins(40);
    const std::string good = support::ReadFile(file);
    const std::string damages[] = {"", "not a database at all", good.substr(0, good.size() / 2),
                                   good.substr(0, 4096) + std::string(good.size() - 4096, '\x5A')};
    int count = 0;
    for (const std::string& damaged : damages) {
        support::WriteFile(file, damaged);
        Open();
        EXPECT_EQ(Prefs::GetInt("coins"), 40);
        EXPECT_EQ(CoinsOnDisk(), "40");
        Prefs::Close();
        const std::string aside = fmt::format("{}.damaged-{}", file, ++count);
        EXPECT_TRUE(fs::exists(aside) && support::ReadFile(aside) == damaged) << aside;
    }

    // Neither read nor waited on.
    fs::remove(file);
    ASSERT_EQ(mkfifo(file.c_str(), 0644), 0);
    Open();
    EXPECT_EQ(Prefs::GetInt("coins"), 40);
    Prefs::Close();
    EXPECT_EQ(CoinsOnDisk(), "40");
    EXPECT_TRUE(fs::is_fifo(fmt::format("{}.damaged-{}", file, ++count)));

    support::WriteFile(file, "junk");
    support::WriteFile(file + ".backup", "junk too");
    Open();
    EXPECT_FALSE(Prefs::HasKey("coins"));
    Prefs::Close();
    const std::string aside = fmt::format("{}.damaged-{}", file, ++count);
    EXPECT_EQ(support::ReadFile(aside), "junk");
    EXPECT_EQ(support::ReadFile(aside + ".backup"), "junk too");
}

// What is logged while `body` runs. It goes through a pipe, which a full disk does not stop.
std::string LoggedMeanwhile(const std::function<void()>& body) {
    int ends[2];
    if (pipe2(ends, O_NONBLOCK) != 0) throw std::runtime_error("no pipe for the log");
    std::fflush(stderr);
    const int kept = dup(STDERR_FILENO);
    dup2(ends[1], STDERR_FILENO);
    close(ends[1]);
    body();
    std::fflush(stderr);
    dup2(kept, STDERR_FILENO);
    close(kept);
    std::string logged;
    char bytes[4096];
    for (ssize_t count; (count = read(ends[0], bytes, sizeof bytes)) > 0;) logged.append(bytes, count);
    close(ends[0]);
    return logged;
}

TEST_F(Save, OnAFullDiskPlayGoesOnAndTheWriteIsTriedAgain) {
    LeaveSaveWithCoins(1);
    for (const int coins : {2, 3}) {
        {
            const FullDisk full;
            if (coins == 2) Open();
            Prefs::SetInt("coins", coins);
            const std::string logged = LoggedMeanwhile([&] { Wait(3); });
            // Where the system tells why, as it does for the first write of a launch, the log names the file and the
            // reason: the database's own words for it are "disk I/O error".
            if (coins == 2) {
                EXPECT_THAT(logged, HasSubstr(fmt::format("{}: {}", file, std::strerror(EFBIG))));
            }
        }
        EXPECT_EQ(Prefs::GetInt("coins"), coins);
        EXPECT_EQ(CoinsOnDisk(), std::to_string(coins - 1));
        Wait(1.1);
        EXPECT_EQ(CoinsOnDisk(), std::to_string(coins));
    }
}

TEST_F(Save, WhatAKillLeftIsReadOnAFullDiskToo) {
    support::InChildProcess([&] {
        Open();
        Prefs::SetInt("coins", 9);
        Frame();
    });
    {
        const FullDisk full;
        Open();
    }
    EXPECT_EQ(Prefs::GetInt("coins"), 9);
}

TEST_F(Save, OnAReadOnlyDiskPlayGoesOnAndTheWriteIsTriedAgain) {
    LeaveSaveWithCoins(1);
    support::InChildProcess([&] {
        // Permissions do not stop root.
        constexpr uid_t kNobody = 65534;
        if (geteuid() == 0) {
            ASSERT_EQ(chown(saveFolder.Path().c_str(), kNobody, -1) | chown(file.c_str(), kNobody, -1), 0);
            ASSERT_EQ(setuid(kNobody), 0);
        }
        const auto allowWriting = [&](fs::perm_options change) {
            for (const fs::path& path : {saveFolder.Path(), fs::path(file)}) {
                fs::permissions(path, fs::perms::owner_write, change);
            }
        };
        allowWriting(fs::perm_options::remove);
        Open();
        Prefs::SetInt("coins", Prefs::GetInt("coins") + 1);
        Wait(3);
        EXPECT_EQ(CoinsOnDisk(), "1");
        allowWriting(fs::perm_options::add);
        Wait(1.1);
        EXPECT_EQ(CoinsOnDisk(), "2");
    });
}

TEST_F(Save, ASecondGameIsRefusedUntilTheFirstHasEnded) {
    Open();
    support::InChildProcess(
        [&] { EXPECT_THAT([&] { Open(); }, ThrowsMessage<std::runtime_error>(HasSubstr("already running"))); });
    Prefs::Close();
    support::InChildProcess([&] { Open(); });
}

// Permissions do not stop root, so a process that is root hands the save's folder to nobody and becomes nobody, which
// it cannot undo.
void BecomeNobody(const fs::path& folder) {
    constexpr uid_t kNobody = 65534;
    if (geteuid() != 0) return;
    ASSERT_EQ(chown(folder.c_str(), kNobody, -1), 0);
    for (const auto& entry : fs::directory_iterator(folder)) ASSERT_EQ(chown(entry.path().c_str(), kNobody, -1), 0);
    ASSERT_EQ(setuid(kNobody), 0);
}

// Where the system will not lock the folder, a lock file tells: while one game runs a second is refused, and writes
// nothing over what the first saved; one that a kill left behind is taken over, so that it blocks no later launch.
TEST_F(Save, WhereTheFolderCannotBeLockedASecondGameIsStillRefused) {
    const struct {
        const char* name;
        int lockError;  // of the system's lock; 0 when it is the folder that cannot be opened for it
    } cases[] = {{"no lock manager", ENOLCK},
                 {"locks refused", EINVAL},
                 {"no such locks", EOPNOTSUPP},
                 {"a folder that may be entered but not listed", 0}};
    LeaveSaveWithCoins(1);
    for (const auto& [name, lockError] : cases) {
        SCOPED_TRACE(name);
        const auto secondGameIsRefused = [&] {
            const auto before = support::ReadFile(file) + support::ReadFile(file + ".backup");
            support::InChildProcess(
                [&] { EXPECT_THAT([&] { Open(); }, ThrowsMessage<std::runtime_error>(HasSubstr("already running"))); });
            EXPECT_EQ(support::ReadFile(file) + support::ReadFile(file + ".backup"), before);
        };
        support::InChildProcess([&] {
            std::optional<support::NoFileLocks> noLocks;
            if (lockError != 0) noLocks.emplace(lockError);
            if (lockError == 0) {
                BecomeNobody(saveFolder.Path());
                fs::permissions(saveFolder.Path(), fs::perms::owner_write | fs::perms::owner_exec);
            }
            Open();
            Prefs::SetInt("coins", 2);
            Frame();
            secondGameIsRefused();
            EXPECT_EQ(CoinsOnDisk(), "2");
            Prefs::Close();

            support::InChildProcess([&] {
                Open();
                Prefs::SetInt("coins", 3);
                Frame();
            });
            Open();
            EXPECT_EQ(Prefs::GetInt("coins"), 3);
            secondGameIsRefused();
            Prefs::Close();
            EXPECT_FALSE(fs::exists(file + ".lock"));
        });
        fs::permissions(saveFolder.Path(), fs::perms::owner_all);
    }
}

// A lock file that another game made, or left behind, as found beside the save of a folder that cannot be locked.
TEST_F(Save, ALockFileIsTakenOverOnlyWhenItsGameHasSurelyEnded) {
    const std::string boot = support::ReadFile("/proc/sys/kernel/random/boot_id").substr(0, 36);
    char host[256] = {};
    gethostname(host, sizeof host - 1);
    const std::string stat = support::ReadFile("/proc/self/stat");
    std::istringstream fields(stat.substr(stat.rfind(')') + 1));
    const std::vector<std::string> status{std::istream_iterator<std::string>(fields), {}};
    const std::string started = status.at(19);  // in the system's ticks
    const pid_t ended = fork();
    if (ended == 0) _exit(0);
    waitpid(ended, nullptr, 0);

    const std::string refused = "already running";
    const struct {
        const char* name;
        std::string content;
        int age;           // in seconds
        std::string says;  // when the launch is refused; nothing when the lock is taken over
    } cases[] = {
        {"of a game that was killed", fmt::format("{} {} {} {}\n", ended, started, boot, host), 0, ""},
        {"of a number since given to another process", fmt::format("1 999999999999 {} {}\n", boot, host), 0, ""},
        {"of this machine before it started again", fmt::format("{} {} other-boot {}\n", getpid(), started, host), 0,
         ""},
        {"left empty by a kill", "", 60, ""},
        {"of a game that runs", fmt::format("{} {} {} {}\n", getpid(), started, boot, host), 0, refused},
        {"just made by a game that is starting", "", 0, refused},
        {"of a game on another machine", fmt::format("1 1 {} another-machine\n", boot), 0,
         "may be in use by the game on another-machine. Close it there first; if it is not running, remove " + file +
             ".lock"},
    };
    const support::NoFileLocks noLocks(ENOLCK);
    for (const auto& [name, content, age, says] : cases) {
        SCOPED_TRACE(name);
        support::WriteFile(file + ".lock", content);
        fs::last_write_time(file + ".lock", fs::file_time_type::clock::now() - std::chrono::seconds(age));
        if (says.empty()) {
            Open();
            Prefs::Close();
            EXPECT_FALSE(fs::exists(file + ".lock"));
        } else {
            EXPECT_THAT([&] { Open(); }, ThrowsMessage<std::runtime_error>(HasSubstr(says)));
            EXPECT_EQ(support::ReadFile(file + ".lock"), content);
        }
    }
}

// Failing all, the player is told which folder and why, and nothing is written.
TEST_F(Save, WhereNeitherTheFolderNorALockFileTellsTheGameStops) {
    LeaveSaveWithCoins(1);
    support::InChildProcess([&] {
        const support::NoFileLocks noLocks(ENOLCK);
        BecomeNobody(saveFolder.Path());
        fs::permissions(saveFolder.Path(), fs::perms::owner_read | fs::perms::owner_exec);
        const std::string why = fmt::format(
            "The save cannot be kept in {}: the game cannot tell whether another game is using it, since the system "
            "does not lock the folder (No locks available) and no lock file can be made there (Permission denied)",
            saveFolder.Path().string());
        EXPECT_THAT([&] { Open(); }, ThrowsMessage<std::runtime_error>(HasSubstr(why)));
    });
    fs::permissions(saveFolder.Path(), fs::perms::owner_all);
    EXPECT_EQ(CoinsOnDisk(), "1");
}

// As on a drive that is not mounted: a new player there could never be saved.
TEST_F(Save, AFolderReachedThroughALinkToNothingIsRefusedAndNothingIsMade) {
    fs::create_directory_symlink("unmounted", saveFolder / "drive");
    const struct {
        const char* folder;
        std::string link;  // as the message names it
    } cases[] = {{"drive", "it"}, {"drive/games/dunelark/", saveFolder / "drive"}};
    for (const auto& [folder, link] : cases) {
        const std::string named = fmt::format("{} is a link to {}, which is not there", link, saveFolder / "unmounted");
        EXPECT_THAT([&] { Prefs::Open(saveFolder / folder); }, ThrowsMessage<std::runtime_error>(HasSubstr(named)));
    }
    EXPECT_FALSE(fs::exists(saveFolder / "unmounted"));
}

TEST_F(Save, AFileWhereAFolderShouldBeIsNamed) {
    const struct {
        const char* folder;
        fs::perms mode;  // of the file "file"
        std::string named;
    } cases[] = {
        {"file", fs::perms::owner_read | fs::perms::owner_write, "it"},
        {"file/games/dunelark", fs::perms::owner_read | fs::perms::owner_write, saveFolder / "file"},
        {"file/games/dunelark", fs::perms::owner_all, saveFolder / "file"},
    };
    for (const auto& [folder, mode, named] : cases) {
        support::WriteFile(saveFolder / "file", "");
        fs::permissions(saveFolder / "file", mode);
        const std::string says =
            fmt::format("The save cannot be kept in {}: {} is a file, not a folder", saveFolder / folder, named);
        EXPECT_THAT([&] { Prefs::Open(saveFolder / folder); }, ThrowsMessage<std::runtime_error>(HasSubstr(says)));
    }
}

// A folder under `folder` whose path has `length` characters.
fs::path FolderOfLength(fs::path folder, std::size_t length) {
    constexpr std::size_t kLongestPart = 201, kPart = 150;  // with its slash: the system takes no longer a name
    for (std::size_t left = length - folder.native().size(); left > 0;) {
        const std::size_t part = left > kLongestPart ? kPart : left;
        folder /= std::string(part - 1, 'f');
        left -= part;
    }
    return folder;
}

// The game would play on and never save, or save without a spare copy.
TEST_F(Save, AFolderWithTooLongAPathForTheDatabaseIsRefused) {
    const fs::path base = fs::canonical(saveFolder.Path());
    const fs::path tooLong = FolderOfLength(base, 600);
    std::string message;
    try {
        Prefs::Open(tooLong);
    } catch (const std::runtime_error& error) {
        message = error.what();
    }
    EXPECT_FALSE(fs::exists(tooLong));
    std::smatch longest;
    ASSERT_TRUE(std::regex_search(message, longest, std::regex("at most (\\d+) characters, and this one has 600")))
        << message;

    const fs::path justTooLong = FolderOfLength(base, std::stoul(longest[1]) + 1);
    EXPECT_THROW(Prefs::Open(justTooLong), std::runtime_error);
    fs::create_directories(justTooLong);
    EXPECT_THROW(
        SQLite::Database(justTooLong / "player.db.backup.partial", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE),
        SQLite::Exception)
        << "the database opens every file of the save there";

    const fs::path longestTaken = FolderOfLength(base, std::stoul(longest[1]));
    Prefs::Open(longestTaken);
    Prefs::SetInt("coins", 1);
    Prefs::Close();
    EXPECT_TRUE(fs::exists(longestTaken / "player.db") && fs::exists(longestTaken / "player.db.backup"));
}

}  // namespace
