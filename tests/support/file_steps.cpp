#include "support/file_steps.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

namespace support {
namespace {

bool linksRefused = false;
std::string killedIn;  // the folder, with its slash
int stepsBeforeKill = -1;

template <class Function>
Function* Real(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

void Step(const char* file) {
    if (stepsBeforeKill < 0 || !std::string_view(file).starts_with(killedIn)) return;
    if (stepsBeforeKill-- > 0) return;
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

KillBeforeStep::KillBeforeStep(const std::filesystem::path& folder, int step) {
    killedIn = (folder / "").string();
    stepsBeforeKill = step;
}

KillBeforeStep::~KillBeforeStep() {
    stepsBeforeKill = -1;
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
