#include "support/file_steps.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <string>

namespace support {
namespace {

bool linksRefused = false;
int lockError = 0;
std::string killedIn;  // the folder, with its slash
int stepsBeforeKill = -1;
std::string killTold;

template <class Function>
Function* Real(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

void Step(const char* file) {
    if (stepsBeforeKill < 0 || !std::string_view(file).starts_with(killedIn)) return;
    if (stepsBeforeKill-- > 0) return;
    if (!killTold.empty()) std::ofstream(killTold) << file;
    std::fflush(nullptr);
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
    killedIn = (folder / "").string();
    stepsBeforeKill = step;
    killTold = told;
}

KillBeforeStep::~KillBeforeStep() {
    stepsBeforeKill = -1;
    killTold.clear();
}

}  // namespace support

extern "C" {

int link(const char* from, const char* to) noexcept {
    static auto* const real = support::Real<int(const char*, const char*)>("link");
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
    return real(from, to);
}

int unlink(const char* file) noexcept {
    static auto* const real = support::Real<int(const char*)>("unlink");
    support::Step(file);
    return real(file);
}

int remove(const char* file) noexcept {
    static auto* const real = support::Real<int(const char*)>("remove");
    support::Step(file);
    return real(file);
}

}  // extern "C"
