#include "support/file_steps.h"

#include <dlfcn.h>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <string>

#include "support/harness.h"

namespace support {
namespace {

bool linksRefused = false;
int lockError = 0;
std::string killedIn;  // the folder, with its slash
// The steps still let through, or negative when no kill is planned. With 2, two steps pass and the
// process ends before the third; with 0 it ends before the first.
int stepsBeforeKill = -1;
std::string killTold;

// Of the power cut that is watched: its folder, and each file's name with its bytes as last synced.
PowerCut* powerCut = nullptr;
std::filesystem::path cutFolder;
std::map<std::string, std::string> synced;

// The name of a file in the watched folder; nothing for any other file.
std::optional<std::string> Watched(const std::filesystem::path& file) {
    if (!powerCut) return std::nullopt;
    std::error_code unresolved;
    // Only the folder is resolved, because the file itself may not exist: a rename's target before
    // the call, or a removed file after it.
    const std::filesystem::path folder = std::filesystem::weakly_canonical(file.parent_path(), unresolved);
    if (unresolved || folder != cutFolder) return std::nullopt;
    return file.filename().string();
}

std::optional<std::string> WatchedDescriptor(int descriptor) {
    if (!powerCut) return std::nullopt;
    std::error_code closed;
    // On Linux this link names the file behind an open descriptor, which is all that a sync is
    // given.
    const auto file = std::filesystem::read_symlink(fmt::format("/proc/self/fd/{}", descriptor), closed);
    return closed ? std::nullopt : Watched(file);
}

void Synced(int descriptor) {
    if (const std::optional<std::string> name = WatchedDescriptor(descriptor)) {
        // Reads the file anew by its name, since the descriptor may be open for writing only.
        synced[*name] = ReadFile(cutFolder / *name);
    }
}

// The caller of a stand-in reads errno as the system's call left it.
class KeepsErrno {
public:
    KeepsErrno() = default;
    KeepsErrno(const KeepsErrno&) = delete;
    ~KeepsErrno() { errno = kept_; }

private:
    const int kept_ = errno;
};

template <class Function>
Function* Real(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

void Step(const char* file) {
    // Compares the path as the caller wrote it, without resolving it, so the folder must be given
    // in the same form. Its closing slash keeps `save` from matching `saves`.
    if (stepsBeforeKill < 0 || !std::string_view(file).starts_with(killedIn)) return;
    if (stepsBeforeKill-- > 0) return;
    if (!killTold.empty()) std::ofstream(killTold) << file;
    // _exit skips the usual flushing, so buffered output, such as a failure's message, is written
    // out first.
    std::fflush(nullptr);
    // The exit status tells the parent process whether a check had failed before the kill.
    _exit(testing::Test::HasFailure() ? 1 : 0);
}

}  // namespace

NoHardLinks::NoHardLinks() {
    linksRefused = true;
}

NoHardLinks::~NoHardLinks() {
    linksRefused = false;
}

NoFileLocks::NoFileLocks(int error) {
    lockError = error;
}

NoFileLocks::~NoFileLocks() {
    lockError = 0;
}

KillBeforeStep::KillBeforeStep(const std::filesystem::path& folder, int step, const std::filesystem::path& told) {
    // Joining with an empty name adds the closing slash that Step relies on.
    killedIn = (folder / "").string();
    stepsBeforeKill = step;
    killTold = told;
}

KillBeforeStep::~KillBeforeStep() {
    stepsBeforeKill = -1;
    killTold.clear();
}

PowerCut::PowerCut(const std::filesystem::path& folder) {
    cutFolder = std::filesystem::canonical(folder);
    synced.clear();
    for (const auto& file : std::filesystem::directory_iterator(cutFolder)) {
        if (file.is_regular_file()) synced[file.path().filename()] = ReadFile(file.path());
    }
    powerCut = this;
}

PowerCut::~PowerCut() {
    powerCut = nullptr;
    synced.clear();
}

void PowerCut::LeaveIn(const std::filesystem::path& copy) const {
    for (const auto& [name, bytes] : synced) WriteFile(copy / name, bytes);
}

}  // namespace support

extern "C" {

int fsync(int descriptor) {
    static auto* const real = support::Real<int(int)>("fsync");
    const int done = real(descriptor);
    const support::KeepsErrno keeps;
    // A sync that failed promises nothing, so the bytes from the last good one stay.
    if (done == 0) support::Synced(descriptor);
    return done;
}

int fdatasync(int descriptor) {
    static auto* const real = support::Real<int(int)>("fdatasync");
    const int done = real(descriptor);
    const support::KeepsErrno keeps;
    if (done == 0) support::Synced(descriptor);
    return done;
}

int link(const char* from, const char* to) noexcept {
    static auto* const real = support::Real<int(const char*, const char*)>("link");
    // Comes before the refusal, so a link that is refused still counts as a step.
    support::Step(from);
    if (!support::linksRefused) return real(from, to);
    errno = EPERM;
    return -1;
}

int flock(int descriptor, int operation) noexcept {
    static auto* const real = support::Real<int(int, int)>("flock");
    if (support::lockError == 0) return real(descriptor, operation);
    errno = support::lockError;
    return -1;
}

int rename(const char* from, const char* to) noexcept {
    static auto* const real = support::Real<int(const char*, const char*)>("rename");
    support::Step(from);
    const std::optional<std::string> watched = support::Watched(from), renamed = support::Watched(to);
    // Runs before the real rename, so the callback can call LeaveIn and see the folder as a power
    // cut at this moment would leave it.
    if (watched && support::powerCut->beforeRename) support::powerCut->beforeRename(from, to);
    const int done = real(from, to);
    const support::KeepsErrno keeps;
    // The recorded bytes move to the new name only if both names are in the folder and the rename
    // succeeded; the old content of the target is replaced, as on the disk.
    if (done == 0 && watched && renamed) {
        // A file that was never synced is left empty.
        support::synced[*renamed] = support::synced[*watched];
        support::synced.erase(*watched);
    }
    return done;
}

int unlink(const char* file) noexcept {
    static auto* const real = support::Real<int(const char*)>("unlink");
    support::Step(file);
    const int done = real(file);
    const support::KeepsErrno keeps;
    if (const std::optional<std::string> watched = support::Watched(file); done == 0 && watched) {
        support::synced.erase(*watched);
    }
    return done;
}

int remove(const char* file) noexcept {
    static auto* const real = support::Real<int(const char*)>("remove");
    support::Step(file);
    const int done = real(file);
    const support::KeepsErrno keeps;
    if (const std::optional<std::string> watched = support::Watched(file); done == 0 && watched) {
        support::synced.erase(*watched);
    }
    return done;
}

}  // extern "C"
