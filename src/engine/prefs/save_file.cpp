#include "engine/prefs/save_file.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>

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

constexpr const char* kLockFileName = "player.db.lock";
// Never through a link, and never waiting on a pipe or a device of that name; read access is enough for the lock, so
// that a file made by another user, or by the player as root, locks for the player too.
constexpr int kLockFileOpening = O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
constexpr mode_t kLockFileMode = 0644;

std::runtime_error AlreadyRunning(const fs::path& folder) {
    return std::runtime_error(
        fmt::format("The game is already running with the save in {}. Close it first.", folder.string()));
}

// What a file of the folder is, when it is not a plain one.
std::optional<std::string_view> OtherThanPlain(mode_t mode) {
    if (S_ISREG(mode)) return std::nullopt;
    if (S_ISLNK(mode)) return "a link";
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a pipe";
    if (S_ISSOCK(mode)) return "a socket";
    return "a device";
}

}  // namespace

// Two games on one save would write over each other's progress. Each holds the system's lock on one file of the folder
// for as long as it plays, and the system lets go of it however the game ends. So the file tells nothing by itself: it
// is never read, moved or removed, and whatever a game that was killed, or an earlier build, left there is just a
// plain file to lock.
class SaveFile::FolderLock {
public:
    // Throws when another game has the folder, and when there is no telling whether one has.
    explicit FolderLock(const fs::path& folder) : file_(folder / kLockFileName) {
        descriptor_.number = open(file_.c_str(), kLockFileOpening | O_CREAT, kLockFileMode);
        if (descriptor_.number < 0 && (errno == EROFS || errno == EACCES || errno == EPERM)) {
            // No game can write in a folder where nothing can be made, so none needs the lock there.
            descriptor_.number = open(file_.c_str(), kLockFileOpening);
            if (descriptor_.number < 0 && errno == ENOENT) return;
        }
        RequirePlainFile(folder, errno);
        if (flock(descriptor_.number, LOCK_EX | LOCK_NB) == 0) return;
        const int unlocked = errno;
        if (unlocked == EWOULDBLOCK) throw AlreadyRunning(folder);
        throw std::runtime_error(fmt::format(
            "The save cannot be kept in {}: the system takes no lock on a file there ({}), so there is no telling "
            "whether another game is using it. Choose another folder with --save-dir.",
            folder.string(), std::strerror(unlocked)));
    }
    FolderLock(const FolderLock&) = delete;

private:
    // Throws unless the file was opened, and is a plain file; `unopened` says why it was not.
    void RequirePlainFile(const fs::path& folder, int unopened) const {
        struct stat found {};
        const bool there =
            descriptor_.number >= 0 ? fstat(descriptor_.number, &found) == 0 : lstat(file_.c_str(), &found) == 0;
        if (const auto kind = there ? OtherThanPlain(found.st_mode) : std::nullopt) {
            throw std::runtime_error(fmt::format(
                "The save cannot be kept in {}: {} is {}, where the game keeps the plain file that tells whether "
                "another game is using the save. Remove it.",
                folder.string(), file_.string(), *kind));
        }
        if (descriptor_.number >= 0) return;
        throw std::runtime_error(fmt::format(
            "The save cannot be kept in {}: the file {}, which tells whether another game is using the save, cannot "
            "be {} ({}){}",
            folder.string(), file_.string(), there ? "opened" : "made", std::strerror(unopened),
            there ? ". If no game is using the save, remove it." : ""));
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

    fs::path file_;
    Descriptor descriptor_;  // none where nothing can be made in the folder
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
