#pragma once

#include <filesystem>

// Faults of the file system, in this process and in the copies of it that it forks, while they live. They come from
// stand-ins for the system's calls that link, rename, remove and lock files, which pass straight through otherwise.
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

}  // namespace support
