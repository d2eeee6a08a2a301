#pragma once

#include <filesystem>
#include <functional>

// Faults of the file system, in this process and in the copies of it that it forks, while they live. They come from
// stand-ins for the system's calls that link, rename, remove, lock and sync files, which pass straight through
// otherwise.
namespace support {

// The system refuses to make a hard link, as FAT and exFAT drives and some network shares do.
class NoHardLinks {
public:
    NoHardLinks();
    NoHardLinks(const NoHardLinks&) = delete;
    ~NoHardLinks();
};

// The system takes no lock on a file, and says `error`: ENOLCK where the file system has no lock manager, EINVAL or
// EOPNOTSUPP where it keeps no such locks.
class NoFileLocks {
public:
    explicit NoFileLocks(int error);
    NoFileLocks(const NoFileLocks&) = delete;
    ~NoFileLocks();
};

// The process dies without tidying up, as if it were killed, just before the `step`-th time (from 0) that it links,
// renames or removes a file in `folder`. Then it leaves the file `told`, where one is given, naming that file.
class KillBeforeStep {
public:
    KillBeforeStep(const std::filesystem::path& folder, int step, const std::filesystem::path& told = {});
    KillBeforeStep(const KillBeforeStep&) = delete;
    ~KillBeforeStep();
};

// What the files of `folder` would be after a power cut: each as it was when it was last synced, or else as it was when
// this began, which takes the disk to have been synced then. It follows the files, while it lives, through the calls
// of this process that sync, rename and remove them, and takes a rename or a removal to reach the disk at once.
class PowerCut {
public:
    explicit PowerCut(const std::filesystem::path& folder);
    PowerCut(const PowerCut&) = delete;
    ~PowerCut();

    // Writes into `copy` the files that a power cut now would leave.
    void LeaveIn(const std::filesystem::path& copy) const;

    // Called just before a file of the folder is renamed.
    std::function<void(const std::filesystem::path& from, const std::filesystem::path& to)> beforeRename;
};

}  // namespace support
