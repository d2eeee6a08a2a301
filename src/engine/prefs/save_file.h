#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/prefs/prefs.h"

namespace engine::Prefs {

// A value as the file holds it. The game reads an int, a real or a text; an integer beyond an int, a NULL and a BLOB
// are kept as they came, for a later build that may have written them.
struct Null {
    bool operator==(const Null&) const = default;
};
using Blob = std::vector<unsigned char>;
using Held = std::variant<int, double, std::string, std::int64_t, Null, Blob>;
using Values = std::map<std::string, Held, std::less<>>;
using KeySet = std::set<std::string, std::less<>>;

// What a file holds, each value as it is held there.
struct Rows {
    Values values;
};

// player.db and its spare copy, in a folder that it keeps to itself for as long as it lives.
class SaveFile {
public:
    // Throws when another game has the folder, when there is no telling whether one has, or when the folder is not
    // one to keep the save in (below).
    explicit SaveFile(std::filesystem::path folder);
    ~SaveFile();

    // Throws, naming what stands in the way, when the save could never be kept in the folder: the folder or one that
    // holds it is a link to one that is not there or a loop of links, a file, or one that the game is not allowed
    // into, or its path is too long for the database. Reads only.
    static void RequireUsableFolder(const std::filesystem::path& folder);

    // What the file holds or, when it is damaged, what the spare copy does. What is not a plain file counts as
    // damaged, and so does a file that can be read but refuses to be written where a new one would not: what it holds
    // goes on in a new one. Throws when the file may be sound but
    // cannot be read (it is a link to a file that is not there, for one), because playing on would overwrite it.
    Rows Read();
    // What the spare copy holds; nothing when it is absent, damaged or cannot be read.
    std::optional<Values> ReadSpare() const;
    // Writes the `changed` keys as one transaction. When it throws, the file is as it was.
    void Write(const Values& values, const KeySet& changed);
    // What has been written outlives a power cut too, not only a kill, which is all that each Write outlives.
    void MakeDurable();
    // It is absent or damaged, so the next Write makes it anew.
    bool NeedsReplacing() const { return state_ != State::Sound; }
    // Once the file is durable, so that the copy never holds more than the file that the next launch copies.
    void KeepSpareCopy(const Values& values);

private:
    enum class State { Sound, Absent, Damaged };
    class Connection;
    class FolderLock;

    void Lock();
    void Connected(const std::function<void(Connection&)>& use);
    Rows ReadSpareCopy();
    void SetDamagedFileAside() const;
    static void WriteWhole(const std::filesystem::path& file, const Values& values);

    std::filesystem::path folder_, file_, spare_;
    State state_ = State::Absent;
    bool spareIsDamaged_ = false;  // then it goes aside with the file, before a new copy can replace it
    std::unique_ptr<FolderLock> lock_;
    std::unique_ptr<Connection> connection_;
};

}  // namespace engine::Prefs
