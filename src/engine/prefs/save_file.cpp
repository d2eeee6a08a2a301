#include "engine/prefs/save_file.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <sstream>

#include "engine/log.h"

namespace fs = std::filesystem;

namespace engine::Prefs {
namespace {

constexpr const char* kPut = "INSERT OR REPLACE INTO prefs(key, value) VALUES (?, ?)";
constexpr const char* kJournalEnding = "-journal";
constexpr const char* kSideFileEndings[] = {"-wal", "-shm", kJournalEnding};
constexpr const char* kPartialEnding = ".partial";
constexpr int kReadPatienceInMilliseconds = 2000;
constexpr int kPrimaryCode = 0xff;  // of the database's extended result codes
// Written, looked for and taken out again when the file is tried, so that a trigger that drops what it is given is
// caught too.
constexpr const char* kTrialKey = "\x01 trial of writing";

fs::path WithEnding(fs::path file, std::string_view ending) {
    return file += ending;
}

// The database says "disk I/O error" for a full disk, among others: the system's word for what failed names the
// reason, where there is one.
std::runtime_error WriteFailure(const fs::path& file, SQLite::Database& database, const SQLite::Exception& error) {
    const int code = error.getErrorCode() & kPrimaryCode;
    const int system = code == SQLITE_IOERR || code == SQLITE_CANTOPEN ? sqlite3_system_errno(database.getHandle()) : 0;
    return std::runtime_error(fmt::format("{}: {}", file.string(), system != 0 ? std::strerror(system) : error.what()));
}

void Put(SQLite::Statement& put, const std::string& key, const Held& value) {
    put.reset();
    put.bind(1, key);
    std::visit(
        [&](const auto& content) {
            using Content = std::decay_t<decltype(content)>;
            if constexpr (std::is_same_v<Content, Null>) {
                put.bind(2);
            } else if constexpr (std::is_same_v<Content, Blob>) {
                // An empty BLOB given no bytes at all would be bound as a NULL.
                put.bind(2, content.empty() ? "" : static_cast<const void*>(content.data()), int(content.size()));
            } else {
                put.bind(2, content);
            }
        },
        value);
    put.exec();
}

// Every value is kept as the file holds it, so that what the game does not read goes back as it came.
Held ToValue(const SQLite::Column& column) {
    if (column.isInteger()) {
        const std::int64_t whole = column.getInt64();
        if (whole >= INT_MIN && whole <= INT_MAX) return int(whole);
        return whole;
    }
    if (column.isFloat()) return column.getDouble();
    if (column.isText()) return column.getString();
    if (column.isBlob()) {
        const auto* bytes = static_cast<const unsigned char*>(column.getBlob());
        return column.getBytes() > 0 ? Blob(bytes, bytes + column.getBytes()) : Blob();
    }
    return Null();
}

// Nothing when the file is damaged.
std::optional<Rows> ReadRows(const fs::path& file, bool alone) try {
    SQLite::Database database(file.string(), SQLite::OPEN_READWRITE, kReadPatienceInMilliseconds);
    // A damaged file is kept as it was found.
    sqlite3_db_config(database.getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    if (alone) database.exec("PRAGMA locking_mode = EXCLUSIVE");
    if (database.execAndGet("PRAGMA integrity_check(1)").getString() != "ok") return std::nullopt;

    Rows rows;
    for (SQLite::Statement row(database, "SELECT key, value FROM prefs"); row.executeStep();) {
        rows.values[row.getColumn(0).getString()] = ToValue(row.getColumn(1));
    }
    return rows;
} catch (const SQLite::Exception& error) {
    const int code = error.getErrorCode();
    if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR) return std::nullopt;
    throw;
}

std::optional<Rows> ReadRows(const fs::path& file) {
    // The database would read a pipe or a device as it reads a file, and may wait on it for ever: it holds no save.
    if (const fs::file_status kind = fs::status(file); !fs::is_regular_file(kind) && !fs::is_directory(kind)) {
        return std::nullopt;
    }
    try {
        return ReadRows(file, false);
    } catch (const SQLite::Exception&) {
        // Reading alone needs no index file beside the log, for which a full disk has no room.
        return ReadRows(file, true);
    }
}

bool Holds(SQLite::Database& database, const char* key) {
    SQLite::Statement row(database, "SELECT 1 FROM prefs WHERE key = ?");
    row.bind(1, key);
    return row.executeStep();
}

// The file's own permissions keep the game from writing it, as a copy from a read-only medium keeps them, while the
// folder would take a new one. A read-only disk, or a folder that the game may not write, refuses a new file too.
bool OnlyItsPermissionsRefuse(const fs::path& file) {
    return access(file.c_str(), W_OK) != 0 && errno == EACCES && access(file.parent_path().c_str(), W_OK | X_OK) == 0;
}

// Whether the table, as something other than the game may have changed it (into a view, or with a trigger), or the
// file, by its permissions, will never take the values: a full, read-only or busy disk refuses them only for now.
// Changes nothing.
bool RefusesWrites(const fs::path& file, const Values& values) try {
    SQLite::Database database(file.string(), SQLite::OPEN_READWRITE, kReadPatienceInMilliseconds);
    const SQLite::Transaction trial(database);  // and never committed
    SQLite::Statement put(database, kPut);
    for (const auto& [key, value] : values) Put(put, key, value);
    Put(put, kTrialKey, 1);
    if (!Holds(database, kTrialKey)) return true;
    SQLite::Statement erase(database, "DELETE FROM prefs WHERE key = ?");
    erase.bind(1, kTrialKey);
    erase.exec();
    return Holds(database, kTrialKey);
} catch (const SQLite::Exception& error) {
    const int code = error.getErrorCode() & kPrimaryCode;
    if (code == SQLITE_READONLY) return OnlyItsPermissionsRefuse(file);
    return code == SQLITE_ERROR || code == SQLITE_CONSTRAINT || code == SQLITE_MISMATCH;
}

// The copy appears whole or not at all. It is begun under the file's partial name, which the next launch clears away
// after a kill.
void CopyWhole(const fs::path& file, const fs::path& copy) {
    const fs::path partial = WithEnding(file, kPartialEnding);
    try {
        fs::copy_file(file, partial, fs::copy_options::overwrite_existing);
        fs::rename(partial, copy);
    } catch (...) {
        std::error_code alreadyGone;
        fs::remove(partial, alreadyGone);
        throw;
    }
}

// Most often the folder, or one that holds it, is on a drive that is not mounted: a new player there could never be
// saved.
void RequireNoLinkToNothing(const fs::path& folder) {
    fs::path start = fs::absolute(folder);
    if (!start.has_filename()) start = start.parent_path();
    std::error_code unreadable;
    for (fs::path each = start; !fs::exists(each, unreadable) && each.has_relative_path(); each = each.parent_path()) {
        if (unreadable == std::errc::too_many_symbolic_link_levels) return;  // a loop, which is told of apart
        if (!fs::is_symlink(each, unreadable)) continue;
        const fs::path target = (each.parent_path() / fs::read_symlink(each)).lexically_normal();
        throw std::runtime_error(fmt::format("The save cannot be kept in {}: {} is a link to {}, which is not there",
                                             folder.string(), each == start ? "it" : each.string(), target.string()));
    }
}

// The folder, or one on the way to it, that the system will not go into.
std::optional<std::string> InTheWay(const fs::path& folder) {
    fs::path each;
    for (const fs::path& part : fs::absolute(folder)) {
        each /= part;
        std::error_code unreachable;
        const fs::file_status kind = fs::status(each, unreachable);
        if (unreachable == std::errc::too_many_symbolic_link_levels) {
            return fmt::format("{} is a link that leads round in a loop", each == folder ? "it" : each.string());
        }
        if (fs::exists(kind) && !fs::is_directory(kind)) {
            return fmt::format("{} is a file, not a folder", each == folder ? "it" : each.string());
        }
        if (!unreachable && access(each.c_str(), X_OK) != 0 && errno == EACCES) {
            return fmt::format("the game is not allowed into {}", each == folder ? "it" : each.string());
        }
    }
    return std::nullopt;
}

// The system cannot always say which folder stands in the way, and why; it is named wherever it can be found.
void RequireReachable(const fs::path& folder) {
    std::error_code unreachable;
    (void)fs::status(folder / "player.db", unreachable);
    if (!unreachable || unreachable == std::errc::no_such_file_or_directory) return;
    const std::optional<std::string> why = InTheWay(fs::absolute(folder).lexically_normal());
    throw std::runtime_error(
        fmt::format("The save cannot be kept in {}: {}", folder.string(), why.value_or(unreachable.message())));
}

// The database sees a path as the system does, from the root and without links.
void RequireShortEnoughPath(const fs::path& longestFile) {
    // It opens no file whose path, with room for its journal's ending, is longer than the system layer allows.
    const std::size_t longest = sqlite3_vfs_find(nullptr)->mxPathname - std::string_view(kJournalEnding).size();
    std::error_code unresolved;
    const fs::path seen = fs::weakly_canonical(fs::absolute(longestFile), unresolved);
    const std::size_t length = (unresolved ? fs::absolute(longestFile) : seen).native().size();
    if (length <= longest) return;
    const std::size_t name = longestFile.filename().native().size() + 1;
    throw std::runtime_error(fmt::format(
        "The save cannot be kept in {}: the database opens the save's files only in a folder whose path has at most {} "
        "characters, and this one has {}",
        longestFile.parent_path().string(), longest - name, length - name));
}

constexpr const char* kLockFileEnding = ".lock";
// A game writes its lock file the moment that it has made it: one that stays empty for longer was left by a kill.
constexpr double kSecondsToFillALockFile = 10;
constexpr int kRoundsOfTakingOver = 3;

std::string ReadWhole(const fs::path& file) {
    std::string content;
    if (FILE* stream = std::fopen(file.c_str(), "re")) {
        for (int each; (each = std::fgetc(stream)) != EOF;) content += char(each);
        std::fclose(stream);
    }
    return content;
}

std::string FirstLine(const fs::path& file) {
    const std::string content = ReadWhole(file);
    return content.substr(0, content.find('\n'));
}

// The fields of what the system tells of a process, from its state on; none when it is not there.
std::vector<std::string> StatusOf(pid_t process) {
    const std::string stat = ReadWhole(fmt::format("/proc/{}/stat", process));
    std::istringstream in(stat.substr(std::min(stat.rfind(')') + 1, stat.size())));
    return {std::istream_iterator<std::string>(in), {}};
}

// When the process began, in the system's ticks since it started: a later process that is given the same number
// began later.
std::string StartOf(pid_t process) {
    constexpr std::size_t kStart = 19;  // counted from the state, which follows the name
    const std::vector<std::string> status = StatusOf(process);
    return status.size() > kStart ? status[kStart] : "";
}

// This game, as its lock file names it: which process on which machine, since which start of the system.
struct Owner {
    std::string process, start, boot, host;

    static Owner This() {
        char host[256] = {};
        gethostname(host, sizeof host - 1);
        return {std::to_string(getpid()), StartOf(getpid()), FirstLine("/proc/sys/kernel/random/boot_id"), host};
    }
    static std::optional<Owner> From(const std::string& text) {
        Owner owner;
        std::istringstream fields(text);
        if (!(fields >> owner.process >> owner.start >> owner.boot >> owner.host)) return std::nullopt;
        return owner;
    }
    std::string Text() const { return fmt::format("{} {} {} {}\n", process, start, boot, host); }
};

enum class Holder { Running, Gone, Elsewhere };

Holder HolderOf(const Owner& owner, const Owner& self) {
    if (owner.host != self.host) return Holder::Elsewhere;
    if (owner.boot != self.boot) return Holder::Gone;  // the machine has started again since
    const pid_t process = std::atoi(owner.process.c_str());
    if (process <= 0 || (kill(process, 0) != 0 && errno == ESRCH)) return Holder::Gone;
    const std::vector<std::string> status = StatusOf(process);
    if (status.empty()) return Holder::Running;  // there is no telling more
    // A game that was killed may linger until its parent takes note; its number may since have gone to another.
    const bool ended = status[0] == "Z" || status[0] == "X";
    return ended || StartOf(process) != owner.start ? Holder::Gone : Holder::Running;
}

// What a lock file that another game made, or left, tells.
Holder HolderOf(const std::string& content, const fs::path& file, const Owner& self) {
    if (const std::optional<Owner> owner = Owner::From(content)) return HolderOf(*owner, self);
    std::error_code gone;
    const auto age = fs::file_time_type::clock::now() - fs::last_write_time(file, gone);
    return !gone && age < std::chrono::duration<double>(kSecondsToFillALockFile) ? Holder::Running : Holder::Gone;
}

std::runtime_error AlreadyRunning(const fs::path& folder) {
    return std::runtime_error(
        fmt::format("The game is already running with the save in {}. Close it first.", folder.string()));
}

}  // namespace

// Two games on one save would write over each other's progress. The system's lock on the folder tells best, and is let
// go however the game ends. Where the folder cannot be opened for it (its owner may enter it but not list it), or the
// file system keeps no such locks, a lock file tells instead: it names the game that made it, so that one that a kill
// left behind is taken over.
class SaveFile::FolderLock {
public:
    // Throws when another game has the folder, and when there is no telling whether one has.
    explicit FolderLock(const fs::path& folder) {
        descriptor_.number = open(folder.c_str(), O_RDONLY | O_CLOEXEC);
        int refused = errno;
        if (descriptor_.number >= 0) refused = flock(descriptor_.number, LOCK_EX | LOCK_NB) == 0 ? 0 : errno;
        if (refused == 0) return;
        if (refused == EWOULDBLOCK) throw AlreadyRunning(folder);
        const std::string unlockable = std::strerror(refused);
        file_ = WithEnding(folder / "player.db", kLockFileEnding);
        if (const std::optional<std::string> trouble = TakeFile(folder)) {
            file_.clear();
            throw std::runtime_error(fmt::format(
                "The save cannot be kept in {}: the game cannot tell whether another game is using it, since the "
                "system does not lock the folder ({}) and {}",
                folder.string(), unlockable, *trouble));
        }
    }
    FolderLock(const FolderLock&) = delete;
    ~FolderLock() {
        if (!file_.empty() && ReadWhole(file_) == self_.Text()) unlink(file_.c_str());
    }

private:
    // Why not, when no file could be made.
    std::optional<std::string> TakeFile(const fs::path& folder) {
        for (int round = 0; round < kRoundsOfTakingOver; ++round) {
            const int made = open(file_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
            if (made >= 0) return Fill(made);
            if (errno != EEXIST) return fmt::format("no lock file can be made there ({})", std::strerror(errno));
            const std::string found = ReadWhole(file_);
            const Holder holder = HolderOf(found, file_, self_);
            if (holder == Holder::Running) throw AlreadyRunning(folder);
            if (holder == Holder::Elsewhere) {
                throw std::runtime_error(fmt::format(
                    "The save in {} may be in use by the game on {}. Close it there first; if it is not running, "
                    "remove {}.",
                    folder.string(), Owner::From(found)->host, file_.string()));
            }
            TakeOver(found, folder);
        }
        throw AlreadyRunning(folder);
    }

    std::optional<std::string> Fill(int made) {
        const std::string text = self_.Text();
        const bool written = write(made, text.data(), text.size()) == ssize_t(text.size());
        if (close(made) == 0 && written) return std::nullopt;
        const std::string why = std::strerror(errno);
        unlink(file_.c_str());
        return fmt::format("the lock file {} cannot be written ({})", file_.string(), why);
    }

    // Only one game can move the file aside; should it turn out to be the lock of a game that came in between, it goes
    // back.
    void TakeOver(const std::string& found, const fs::path& folder) const {
        const fs::path aside = WithEnding(file_, fmt::format(".gone-{}", self_.process));
        if (rename(file_.c_str(), aside.c_str()) != 0) return;
        if (ReadWhole(aside) != found) {
            rename(aside.c_str(), file_.c_str());
            throw AlreadyRunning(folder);
        }
        unlink(aside.c_str());
        Log::Warning("The save in {} was left locked by a game that has ended; the lock is taken over",
                     folder.string());
    }

    // The system lets go of its lock when this closes, or when the game ends, however it ends.
    struct Descriptor {
        int number = -1;
        Descriptor() = default;
        Descriptor(const Descriptor&) = delete;
        ~Descriptor() {
            if (number >= 0) close(number);
        }
    };

    const Owner self_ = Owner::This();
    Descriptor descriptor_;
    fs::path file_;  // empty while the system's lock holds
};

// With a write-ahead log a commit is one append, which outlives a kill and does not wait for the disk.
class SaveFile::Connection {
public:
    explicit Connection(const fs::path& file) : file_(file), database_(file.string(), SQLite::OPEN_READWRITE) {
        Telling([&] { database_.exec("PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL"); });
    }
    // At rest the save is one plain file, which can be read even from a read-only disk.
    ~Connection() { database_.tryExec("PRAGMA journal_mode = DELETE"); }

    void Write(const Values& values, const KeySet& changed) {
        Telling([&] {
            SQLite::Transaction transaction(database_);
            SQLite::Statement put(database_, kPut), erase(database_, "DELETE FROM prefs WHERE key = ?");
            for (const std::string& key : changed) {
                if (const auto found = values.find(key); found != values.end()) {
                    Put(put, key, found->second);
                } else {
                    erase.reset();
                    erase.bind(1, key);
                    erase.exec();
                }
            }
            transaction.commit();
        });
    }

    // The database syncs the log before it plays the log into the file, and the file after.
    void MakeDurable() {
        Telling([&] { database_.exec("PRAGMA wal_checkpoint(PASSIVE)"); });
    }

private:
    // What fails is told with the file's name and, where the system gives one, its reason.
    template <class Step>
    void Telling(const Step& step) {
        try {
            step();
        } catch (const SQLite::Exception& error) {
            throw WriteFailure(file_, database_, error);
        }
    }

    fs::path file_;
    SQLite::Database database_;
};

SaveFile::SaveFile(fs::path folder)
    : folder_(std::move(folder)), file_(folder_ / "player.db"), spare_(folder_ / "player.db.backup") {
    RequireUsableFolder(folder_);
    std::error_code triedAgainOnWriting;
    fs::create_directories(folder_, triedAgainOnWriting);
    if (fs::is_directory(folder_)) Lock();
}

SaveFile::~SaveFile() = default;

void SaveFile::RequireUsableFolder(const fs::path& folder) {
    RequireNoLinkToNothing(folder);
    RequireReachable(folder);
    RequireShortEnoughPath(WithEnding(folder / "player.db.backup", kPartialEnding));
}

void SaveFile::Lock() {
    lock_ = std::make_unique<FolderLock>(folder_);
    // What a game that was killed had begun to write whole is of no use.
    std::error_code alreadyGone;
    for (const fs::path& file : {file_, spare_}) fs::remove(WithEnding(file, kPartialEnding), alreadyGone);
}

Rows SaveFile::Read() try {
    // Most often on a drive that is not mounted. A new player there would replace the link, and then the spare copy.
    if (fs::is_symlink(file_) && !fs::exists(file_)) {
        const fs::path target = (fs::absolute(folder_) / fs::read_symlink(file_)).lexically_normal();
        throw std::runtime_error(fmt::format("it is a link to {}, which is not there", target.string()));
    }
    if (!fs::exists(file_)) return {};
    if (std::optional<Rows> rows = ReadRows(file_)) {
        state_ = RefusesWrites(file_, rows->values) ? State::Damaged : State::Sound;
        if (state_ == State::Damaged) {
            Log::Warning("The save {} can be read but refuses to be written; it goes on in a new file", file_.string());
        }
        return *rows;
    }
    state_ = State::Damaged;
    return ReadSpareCopy();
} catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("The save {} cannot be read: {}", file_.string(), error.what()));
}

Rows SaveFile::ReadSpareCopy() {
    const std::optional<Rows> spare = fs::exists(spare_) ? ReadRows(spare_) : std::nullopt;
    spareIsDamaged_ = !spare && fs::exists(spare_);
    Log::Warning("The save {} is damaged; {}", file_.string(),
                 spare ? "the copy from the last good launch is restored" : "there is no good copy to restore");
    return spare.value_or(Rows{});
}

std::optional<Values> SaveFile::ReadSpare() const try {
    const std::optional<Rows> spare = fs::exists(spare_) ? ReadRows(spare_) : std::nullopt;
    return spare ? std::optional(spare->values) : std::nullopt;
} catch (const std::exception& error) {
    Log::Warning("The spare copy {} cannot be read: {}", spare_.string(), error.what());
    return std::nullopt;
}

void SaveFile::Write(const Values& values, const KeySet& changed) {
    if (!lock_) {
        fs::create_directories(folder_);
        if (fs::exists(file_)) throw std::runtime_error("another save has appeared in its place");
        Lock();
    }
    if (state_ == State::Damaged) SetDamagedFileAside();
    if (state_ != State::Sound) {
        state_ = State::Absent;
        WriteWhole(file_, values);
        state_ = State::Sound;
        return;
    }
    Connected([&](Connection& connection) { connection.Write(values, changed); });
}

void SaveFile::MakeDurable() {
    if (state_ == State::Sound) Connected([](Connection& connection) { connection.MakeDurable(); });
}

// A connection that failed is dropped: it may have been opened while the disk was read-only.
void SaveFile::Connected(const std::function<void(Connection&)>& use) {
    auto connection = connection_ ? std::move(connection_) : std::make_unique<Connection>(file_);
    use(*connection);
    connection_ = std::move(connection);
}

// The file also keeps its own name until it is replaced, so that a kill in between, or a disk that stays full, does not
// look like a new player. Where the drive makes no hard links (FAT, exFAT, some shares), a copy goes aside.
void SaveFile::SetDamagedFileAside() const {
    fs::path aside;
    for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
        aside = WithEnding(file_, fmt::format(".damaged-{}", number));
    }
    std::error_code hasNoLinks;
    fs::create_hard_link(file_, aside, hasNoLinks);
    if (hasNoLinks) CopyWhole(file_, aside);
    for (const char* ending : kSideFileEndings) {
        if (fs::exists(WithEnding(file_, ending))) fs::rename(WithEnding(file_, ending), WithEnding(aside, ending));
    }
    Log::Warning("The damaged save is kept as {}", aside.string());
    if (spareIsDamaged_ && fs::exists(spare_)) {
        fs::rename(spare_, WithEnding(aside, ".backup"));
        Log::Warning("Its damaged spare copy is kept as {}", WithEnding(aside, ".backup").string());
    }
}

void SaveFile::KeepSpareCopy(const Values& values) try {
    if (state_ != State::Sound) return;
    // Else a power cut could leave the copy holding more than the file, which the next launch copies over it.
    MakeDurable();
    WriteWhole(spare_, values);
} catch (const std::exception& error) {
    Log::Warning("No spare copy of the save was made: {}", error.what());
}

// The file appears whole or not at all, and what was begun of it goes when it fails: on a disk that stays full it
// would be left for good.
void SaveFile::WriteWhole(const fs::path& file, const Values& values) {
    const fs::path partial = WithEnding(file, kPartialEnding);
    fs::remove(partial);
    try {
        {
            SQLite::Database database(partial.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
            try {
                database.exec("PRAGMA journal_mode = MEMORY");
                SQLite::Transaction transaction(database);
                database.exec("CREATE TABLE prefs(key TEXT PRIMARY KEY, value)");
                SQLite::Statement put(database, kPut);
                for (const auto& [key, value] : values) Put(put, key, value);
                transaction.commit();
            } catch (const SQLite::Exception& error) {
                throw WriteFailure(file, database, error);
            }
        }
        // The log of a file that is gone would be played into the new one.
        for (const char* ending : kSideFileEndings) fs::remove(WithEnding(file, ending));
        fs::rename(partial, file);
    } catch (...) {
        std::error_code alreadyGone;
        fs::remove(partial, alreadyGone);
        throw;
    }
}

}  // namespace engine::Prefs
