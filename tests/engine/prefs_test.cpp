#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <fmt/ranges.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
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

constexpr uid_t kNobody = 65534;
// A launch that has not answered by then hangs: its process ends, and the test fails.
constexpr unsigned kWatchdogSeconds = 10;
constexpr auto kUnlisted = fs::perms::owner_write | fs::perms::owner_exec;
constexpr auto kReadOnly = fs::perms::owner_read | fs::perms::owner_exec;

// Permissions do not stop root, so a process that is root hands the save's folder to nobody, and each game plays as
// nobody, which it cannot undo. A link is handed over, not what it leads to.
void HandToNobody(const fs::path& folder) {
    if (geteuid() != 0) return;
    ASSERT_EQ(chown(folder.c_str(), kNobody, -1), 0);
    for (const auto& entry : fs::directory_iterator(folder)) ASSERT_EQ(lchown(entry.path().c_str(), kNobody, -1), 0);
}

bool PlayAsNobody() {
    return geteuid() != 0 || setuid(kNobody) == 0;
}

void BecomeNobody(const fs::path& folder) {
    HandToNobody(folder);
    ASSERT_TRUE(PlayAsNobody());
}

// A lock file as earlier builds wrote one: the process, when it began, since which start of the system, on which
// machine.
std::string EarlierBuildsLockFile(pid_t process, const std::string& started, const std::string& boot,
                                  const std::string& host = "") {
    char here[256] = {};
    gethostname(here, sizeof here - 1);
    return fmt::format("{} {} {} {}\n", process, started, boot, host.empty() ? here : host);
}

// As a game that was killed left it before the machine started again.
const std::string kEarlierBuildsStaleLockFile = EarlierBuildsLockFile(1, "1", "an-earlier-start-of-the-system");

// The kind of a file, its size, when it was last written, and what it holds or leads to.
std::string Described(const fs::path& file) {
    struct stat found {};
    if (lstat(file.c_str(), &found) != 0) return "absent";
    std::string described = fmt::format("mode {:o}, {} bytes, written at {}.{}", found.st_mode, found.st_size,
                                        found.st_mtim.tv_sec, found.st_mtim.tv_nsec);
    if (S_ISLNK(found.st_mode)) described += ", to " + fs::read_symlink(file).string();
    constexpr off_t kLongestRead = 1 << 16;
    if (S_ISREG(found.st_mode) && found.st_size < kLongestRead) described += ": " + support::ReadFile(file);
    return described;
}

// One of several games launched on one save.
struct Game {
    bool asNobody = false;
    int lockError = 0;  // that the system's lock gives this game, if it refuses it
    // The first process of a set of its own, which sees only its own processes, as sandboxes run a game.
    bool firstOfItsOwn = false;
};

std::vector<Game> Alike(int count, const Game& game) {
    return std::vector<Game>(count, game);
}

// The rest of this process runs as the first of a set of processes of its own, which sees only them, in /proc too, as
// sandboxes run a game; false where the system refuses. A new set takes in only the children to come, so the one that
// is forked here plays, and this one ends as it ends.
bool BecomeFirstOfItsOwn() {
    if (unshare(CLONE_NEWPID | CLONE_NEWNS) != 0) return false;
    const pid_t first = fork();
    if (first > 0) {
        int status = -1;
        waitpid(first, &status, 0);
        _exit(WIFEXITED(status) ? WEXITSTATUS(status) : 1);
    }
    alarm(kWatchdogSeconds);
    return first == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           mount("proc", "/proc", "proc", MS_NOSUID | MS_NODEV | MS_NOEXEC, nullptr) == 0;
}

constexpr int kFirstGamesCoins = 100;
constexpr const char* kRan = "ran";
constexpr const char* kNoSetOfItsOwn = "no set of its own";

class SaveOfSeveralGames : public Save {
protected:
    // Launches the games, each in a process of its own: at one moment, or each once the one before has answered. Each
    // that runs saves its number, from kFirstGamesCoins on, as the coins, and holds the save until every game has
    // answered. What each answered: that it ran, or why it was refused.
    std::vector<std::string> Launch(const std::vector<Game>& games, bool atOnce) {
        int release[2];
        EXPECT_EQ(pipe(release), 0);
        std::vector<int> starts, answers;  // the ends of this process, one of each for each game
        std::vector<std::string> answered;
        std::vector<pid_t> launched;
        for (int number = 0; number < std::ssize(games); ++number) {
            int start[2], answer[2];
            EXPECT_EQ(pipe(start) | pipe(answer), 0);
            std::fflush(nullptr);
            const pid_t game = fork();
            if (game == 0) {
                for (const int unused : starts) close(unused);
                for (const int unused : {start[1], answer[0], release[1]}) close(unused);
                alarm(kWatchdogSeconds);
                Play(games[number], number, start[0], release[0], answer[1]);
                _exit(0);
            }
            launched.push_back(game);
            close(start[0]);
            close(answer[1]);
            answers.push_back(answer[0]);
            starts.push_back(start[1]);
            if (atOnce) continue;
            close(std::exchange(starts.back(), -1));  // and it goes
            answered.push_back(Answer(answers.back()));
        }
        for (const int start : starts) close(start);  // and they go
        for (std::size_t each = answered.size(); each < games.size(); ++each) answered.push_back(Answer(answers[each]));
        close(release[1]);
        for (const pid_t game : launched) waitpid(game, nullptr, 0);
        for (const int answer : answers) close(answer);
        return answered;
    }

private:
    // One line, or nothing when the game ended without an answer.
    static std::string Answer(int answers) {
        std::string line;
        for (char byte; read(answers, &byte, 1) == 1 && byte != '\n';) line += byte;
        return line;
    }

    static void Tell(int answers, const std::string& answer) {
        const std::string line = answer + '\n';
        EXPECT_EQ(write(answers, line.data(), line.size()), std::ssize(line));
    }

    void Play(const Game& game, int number, int start, int release, int answers) {
        if (game.firstOfItsOwn && !BecomeFirstOfItsOwn()) return Tell(answers, kNoSetOfItsOwn);
        umask(022);  // as a player's session has it, so that a game of another user may open the lock file
        if (game.asNobody && !PlayAsNobody()) return Tell(answers, "not nobody");
        std::optional<support::NoFileLocks> noLocks;
        if (game.lockError != 0) noLocks.emplace(game.lockError);
        char nothing;
        EXPECT_EQ(read(start, &nothing, 1), 0);
        try {
            Open();
            Prefs::SetInt("coins", kFirstGamesCoins + number);
            Frame();
        } catch (const std::exception& refused) {
            return Tell(answers, refused.what());
        }
        Tell(answers, kRan);
        EXPECT_EQ(read(release, &nothing, 1), 0);
        Prefs::Close();
    }
};

// However the games come to the save, at once or in turn, as one user or two, where the system's lock on a file is
// refused to one of them, and whichever process numbers they have.
TEST_F(SaveOfSeveralGames, ExactlyOneRunsAndNothingThatItSavedIsWrittenOver) {
    const Game nobody{.asNobody = true}, sandboxed{.asNobody = true, .firstOfItsOwn = true};
    const struct {
        const char* name;
        std::vector<Game> games;
        bool unlisted = false;  // the folder may be entered but not listed
        bool earlier = false;   // over a lock file that a game of an earlier build left when it was killed
        bool inTurn = false;    // each launched once the one before has answered
    } cases[] = {
        {"two", Alike(2, {})},
        {"three", Alike(3, {}), false, true},
        {"two, the first refused the system's lock", {{.lockError = ENOLCK}, {}}},
        {"three, the second refused it", {{}, {.lockError = EOPNOTSUPP}, {}}, false, true},
        {"two in a folder that may be entered but not listed", Alike(2, nobody), true},
        {"three there", Alike(3, nobody), true, true},
        {"the player's there and one started as root", {nobody, {}}, true},
        {"the player's there and then one started as root", {nobody, {}}, true, false, true},
        {"one started as root there and then the player's", {{}, nobody}, true, false, true},
        {"two there, each the first process of its own", Alike(2, sandboxed), true},
        {"three such", Alike(3, sandboxed), true, true},
        {"two such in turn", Alike(2, sandboxed), true, false, true},
    };
    LeaveSaveWithCoins(1);
    const std::string lock = file + ".lock";
    bool refusedASetOfItsOwn = false;
    for (const auto& [name, games, unlisted, earlier, inTurn] : cases) {
        SCOPED_TRACE(name);
        fs::remove(lock);
        if (earlier) support::WriteFile(lock, kEarlierBuildsStaleLockFile);
        HandToNobody(saveFolder.Path());
        fs::permissions(saveFolder.Path(), unlisted ? kUnlisted : fs::perms::owner_all);
        const std::vector<std::string> answers = Launch(games, !inTurn);
        fs::permissions(saveFolder.Path(), fs::perms::owner_all);
        if (std::ranges::count(answers, kNoSetOfItsOwn) > 0) {
            refusedASetOfItsOwn = true;
            continue;
        }

        EXPECT_EQ(std::ranges::count(answers, kRan), 1) << fmt::format("{}", fmt::join(answers, "\n"));
        const int ran = int(std::ranges::find(answers, kRan) - answers.begin());
        for (int number = 0; number < std::ssize(games); ++number) {
            if (number == ran) continue;
            EXPECT_THAT(answers[number], HasSubstr(games[number].lockError != 0 ? "takes no lock" : "already running"));
        }
        const std::string saved = std::to_string(kFirstGamesCoins + ran);
        EXPECT_EQ(CoinsOnDisk(), saved);
        EXPECT_EQ(
            SQLite::Database(file + ".backup").execAndGet("SELECT value FROM prefs WHERE key = 'coins'").getString(),
            saved);
        EXPECT_EQ(support::ReadFile(lock), earlier ? kEarlierBuildsStaleLockFile : "");
    }
    if (refusedASetOfItsOwn) GTEST_SKIP() << "The system gives no process a set of its own here";
}

// While one game runs a second is refused, and writes nothing over what the first saved; one that ends without a word,
// as a kill ends it, leaves the next launch free. So it is too where the folder may be entered but not listed.
TEST_F(Save, InAFolderThatMayBeEnteredButNotListedASecondGameIsStillRefused) {
    LeaveSaveWithCoins(1);
    const auto secondGameIsRefused = [&] {
        const auto before = support::ReadFile(file) + support::ReadFile(file + ".backup");
        support::InChildProcess(
            [&] { EXPECT_THAT([&] { Open(); }, ThrowsMessage<std::runtime_error>(HasSubstr("already running"))); });
        EXPECT_EQ(support::ReadFile(file) + support::ReadFile(file + ".backup"), before);
    };
    support::InChildProcess([&] {
        BecomeNobody(saveFolder.Path());
        fs::permissions(saveFolder.Path(), kUnlisted);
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
        EXPECT_TRUE(fs::is_regular_file(file + ".lock")) << "the lock file is kept for the next game";
    });
    fs::permissions(saveFolder.Path(), fs::perms::owner_all);
}

// Whatever lies where the lock file is kept is answered at once. A plain file that the game may open is locked as it
// is, whoever made it and whatever it holds. Where nothing can be made no game can write, so none needs the lock. A
// file of any other kind, or one that the game may not open, is named, and nothing of the player's is touched.
TEST_F(Save, WhateverLiesWhereTheLockFileIsKeptIsAnsweredAtOnce) {
    const std::string boot = support::ReadFile("/proc/sys/kernel/random/boot_id").substr(0, 36);
    const std::string stat = support::ReadFile("/proc/self/stat");
    std::istringstream fields(stat.substr(stat.rfind(')') + 1));
    const std::vector<std::string> status{std::istream_iterator<std::string>(fields), {}};
    const std::string started = status.at(19);  // in the system's ticks

    const support::TempFolder elsewhere;
    const std::string lock = file + ".lock", nowhere = elsewhere / "lock";
    const auto otherThanPlain = [&](const char* kind) {
        return fmt::format(
            "The save cannot be kept in {}: {} is {}, where the game keeps the plain file that tells whether another "
            "game is using the save. Remove it.",
            saveFolder.Path().string(), lock, kind);
    };
    const std::string unreadable = fmt::format(
        "The save cannot be kept in {}: the file {}, which tells whether another game is using the save, cannot be "
        "opened (Permission denied). If no game is using the save, remove it.",
        saveFolder.Path().string(), lock);
    const auto holding = [&](const std::string& content, fs::perms perms = fs::perms(0644)) {
        return [&, content, perms] {
            support::WriteFile(lock, content);
            fs::permissions(lock, perms);
        };
    };
    const struct {
        const char* name;
        std::function<void()> plant;
        fs::perms folder;  // as the game finds it
        std::string says;  // when the launch is refused; nothing when the game plays
    } cases[] = {
        {"a pipe", [&] { ASSERT_EQ(mkfifo(lock.c_str(), 0644), 0); }, kUnlisted, otherThanPlain("a pipe")},
        {"a link to a device", [&] { fs::create_symlink("/dev/zero", lock); }, kUnlisted, otherThanPlain("a link")},
        {"a link to nothing", [&] { fs::create_symlink(nowhere, lock); }, kUnlisted, otherThanPlain("a link")},
        {"a folder", [&] { fs::create_directory(lock); }, kUnlisted, otherThanPlain("a folder")},
        {"a file of 1 GB",
         [&] {
             support::WriteFile(lock, "");
             fs::resize_file(lock, std::uintmax_t(1) << 30);
         },
         kUnlisted, ""},
        {"junk text", holding("the game on junk\n"), kUnlisted, ""},
        {"junk bytes", holding(std::string("\xff\x00\x01\n\x80", 5)), kUnlisted, ""},
        {"an earlier build's, of a game that runs", holding(EarlierBuildsLockFile(getpid(), started, boot)), kUnlisted,
         ""},
        {"an earlier build's, of a game on another machine",
         holding(EarlierBuildsLockFile(1, "1", boot, "another-machine")), kUnlisted, ""},
        {"an earlier build's, just made", holding(""), kUnlisted, ""},
        {"nothing, in a folder where nothing can be made", [] {}, kReadOnly, ""},
        {"a plain file there", holding(""), kReadOnly, ""},
        {"a file that the game may not read", holding("", fs::perms::owner_write), fs::perms::owner_all, unreadable},
        {"such a file where nothing can be made", holding("", fs::perms::owner_write), kReadOnly, unreadable},
    };
    LeaveSaveWithCoins(1);
    for (const auto& [name, plant, folder, says] : cases) {
        SCOPED_TRACE(name);
        fs::remove_all(lock);
        plant();
        const std::string planted = Described(lock);
        HandToNobody(saveFolder.Path());
        fs::permissions(saveFolder.Path(), folder);
        support::InChildProcess([&] {
            alarm(kWatchdogSeconds);
            ASSERT_TRUE(PlayAsNobody());
            if (says.empty()) {
                Open();
                EXPECT_EQ(Prefs::GetInt("coins"), 1);
                Prefs::Close();
            } else {
                EXPECT_THAT([&] { Open(); }, ThrowsMessage<std::runtime_error>(HasSubstr(says)));
            }
        });
        fs::permissions(saveFolder.Path(), fs::perms::owner_all);
        EXPECT_EQ(Described(lock), planted);
        EXPECT_EQ(CoinsOnDisk(), "1");
    }
    EXPECT_TRUE(fs::is_empty(elsewhere.Path()));
}

// Where the file system takes no lock on a file, there is no telling whether another game is using the save: the game
// stops, names the folder and the reason, and writes nothing.
TEST_F(Save, WhereTheSystemTakesNoLockOnAFileTheGameStops) {
    const struct {
        const char* name;
        int lockError;
        fs::perms folder;
    } cases[] = {{"no lock manager, in a folder where nothing can be made", ENOLCK, kReadOnly},
                 {"locks refused", EINVAL, fs::perms::owner_all},
                 {"no such locks, in a folder that may be entered but not listed", EOPNOTSUPP, kUnlisted}};
    LeaveSaveWithCoins(1);
    for (const auto& [name, lockError, folder] : cases) {
        SCOPED_TRACE(name);
        HandToNobody(saveFolder.Path());
        fs::permissions(saveFolder.Path(), folder);
        support::InChildProcess([&] {
            const support::NoFileLocks noLocks(lockError);
            ASSERT_TRUE(PlayAsNobody());
            const std::string why = fmt::format(
                "The save cannot be kept in {}: the system takes no lock on a file there ({}), so there is no telling "
                "whether another game is using it. Choose another folder with --save-dir.",
                saveFolder.Path().string(), std::strerror(lockError));
            EXPECT_THAT([&] { Open(); }, ThrowsMessage<std::runtime_error>(HasSubstr(why)));
        });
        fs::permissions(saveFolder.Path(), fs::perms::owner_all);
        EXPECT_EQ(CoinsOnDisk(), "1");
    }
}

// A game killed at any step of its launch, its play or its quit leaves the next launch free at once, and nothing
// behind but the save: the lock file stays as it was.
TEST_F(Save, AGameKilledAtAnyStepLeavesTheNextLaunchFree) {
    const struct {
        const char* name;
        fs::perms folder;
    } cases[] = {{"a folder", fs::perms::owner_all}, {"a folder that may be entered but not listed", kUnlisted}};
    LeaveSaveWithCoins(1);
    const std::string lock = file + ".lock";
    support::WriteFile(lock, kEarlierBuildsStaleLockFile);
    for (const auto& [name, folder] : cases) {
        int step = 0;
        for (bool finished = false; !finished; ++step) {
            SCOPED_TRACE(fmt::format("{}, killed before step {}", name, step));
            const support::TempFolder report;
            fs::permissions(report.Path(), fs::perms::all);
            HandToNobody(saveFolder.Path());
            fs::permissions(saveFolder.Path(), folder);
            support::InChildProcess([&] {
                ASSERT_TRUE(PlayAsNobody());
                const support::KillBeforeStep kill(saveFolder.Path(), step, report / "killed");
                Open();
                Prefs::SetInt("coins", step);
                Frame();
                Prefs::Close();
                support::WriteFile(report / "finished", "");
            });
            support::InChildProcess([&] {
                alarm(kWatchdogSeconds);
                ASSERT_TRUE(PlayAsNobody());
                Open();
                Prefs::Close();
            });
            fs::permissions(saveFolder.Path(), fs::perms::owner_all);
            finished = fs::exists(report / "finished");
            ASSERT_NE(fs::exists(report / "killed"), finished);
            EXPECT_EQ(support::ReadFile(lock), kEarlierBuildsStaleLockFile);
            for (const auto& entry : fs::directory_iterator(saveFolder.Path())) {
                const std::string named = entry.path().filename();
                EXPECT_TRUE(named == "player.db.lock" || !named.starts_with("player.db.lock")) << named;
            }
        }
        EXPECT_GT(step, 1) << "no launch was killed";
    }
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
