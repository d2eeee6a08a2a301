#include "engine/prefs/save_file.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <climits>

#include "engine/log.h"

namespace fs = std::filesystem;

namespace engine::Prefs {
namespace {

constexpr const char* kPut = "INSERT OR REPLACE INTO prefs(key, value) VALUES (?, ?)";
constexpr const char* kJournalEnding = "-journal";
constexpr const char* kSideFileEndings[] = {"-wal", "-shm", kJournalEnding};
constexpr const char* kPartialEnding = ".partial";
constexpr int kReadPatienceInMilliseconds = 2000;
// Written, looked for and taken out again when the file is tried, so that a trigger that drops what it is given is
// caught too.
constexpr const char* kTrialKey = "\x01 trial of writing";

fs::path WithEnding(fs::path file, std::string_view ending) {
    return file += ending;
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
std::optional<Held> ToValue(const SQLite::Column& column) {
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
        std::string key = row.getColumn(0).getString();
        if (auto value = ToValue(row.getColumn(1))) {
            rows.values[std::move(key)] = std::move(*value);
        } else {
            rows.unreadable.insert(std::move(key));
        }
    }
    return rows;
} catch (const SQLite::Exception& error) {
    const int code = error.getErrorCode();
    if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR) return std::nullopt;
    throw;
}

std::optional<Rows> ReadRows(const fs::path& file) {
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

// Whether the table, as something other than the game may have changed it (into a view, or with a trigger), will
// never take the values: a full, read-only or busy disk refuses them only for now. Changes nothing.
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
    const int code = error.getErrorCode();
    return code == SQLITE_ERROR || code == SQLITE_CONSTRAINT || code == SQLITE_MISMATCH;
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

}  // namespace

// The system lets go of the lock when the game ends, however it ends.
class SaveFile::FolderLock {
public:
    explicit FolderLock(const fs::path& folder) : descriptor_(open(folder.c_str(), O_RDONLY | O_CLOEXEC)) {}
    FolderLock(const FolderLock&) = delete;
    ~FolderLock() { close(descriptor_); }

    bool IsAnothers() const { return flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK; }

private:
    int descriptor_;
};

// With a write-ahead log a commit is one append, which outlives a kill and does not wait for the disk.
class SaveFile::Connection {
public:
    explicit Connection(const fs::path& file) : database_(file.string(), SQLite::OPEN_READWRITE) {
        database_.exec("PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL");
    }
    // At rest the save is one plain file, which can be read even from a read-only disk.
    ~Connection() { database_.tryExec("PRAGMA journal_mode = DELETE"); }

    void Write(const Values& values, const KeySet& changed) {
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
    }

private:
    SQLite::Database database_;
};

SaveFile::SaveFile(fs::path folder)
    : folder_(std::move(folder)), file_(folder_ / "player.db"), spare_(folder_ / "player.db.backup") {
    RequireShortEnoughPath(WithEnding(spare_, kPartialEnding));
    std::error_code triedAgainOnWriting;
    fs::create_directories(folder_, triedAgainOnWriting);
    if (fs::is_directory(folder_)) Lock();
}

SaveFile::~SaveFile() = default;

void SaveFile::Lock() {
    auto lock = std::make_unique<FolderLock>(folder_);
    if (lock->IsAnothers()) {
        throw std::runtime_error(
            fmt::format("The game is already running with the save in {}. Close it first.", folder_.string()));
    }
    lock_ = std::move(lock);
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
    // A connection that failed is dropped: it may have been opened while the disk was read-only.
    auto connection = connection_ ? std::move(connection_) : std::make_unique<Connection>(file_);
    connection->Write(values, changed);
    connection_ = std::move(connection);
}

// The file also keeps its own name until it is replaced, so that a kill in between does not look like a new player.
void SaveFile::SetDamagedFileAside() const {
    fs::path aside;
    for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
        aside = WithEnding(file_, fmt::format(".damaged-{}", number));
    }
    std::error_code hasNoLinks;
    fs::create_hard_link(file_, aside, hasNoLinks);
    if (hasNoLinks) fs::rename(file_, aside);
    for (const char* ending : kSideFileEndings) {
        if (fs::exists(WithEnding(file_, ending))) fs::rename(WithEnding(file_, ending), WithEnding(aside, ending));
    }
    Log::Warning("The damaged save is kept as {}", aside.string());
    if (spareIsDamaged_ && fs::exists(spare_)) {
        fs::rename(spare_, WithEnding(aside, ".backup"));
        Log::Warning("Its damaged spare copy is kept as {}", WithEnding(aside, ".backup").string());
    }
}

void SaveFile::KeepSpareCopy(const Values& values) const try {
    if (state_ == State::Sound) WriteWhole(spare_, values);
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
            database.exec("PRAGMA journal_mode = MEMORY");
            SQLite::Transaction transaction(database);
            database.exec("CREATE TABLE prefs(key TEXT PRIMARY KEY, value)");
            SQLite::Statement put(database, kPut);
            for (const auto& [key, value] : values) Put(put, key, value);
            transaction.commit();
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
