/*
 * Fills in a description of this computer from the environment and the kernel, and provides the
 * local time and the opening of links. DescribeDesktop starts from DescribeInstallation and then
 * overwrites what depends on the machine or its user.
 */
#include "platform/sdl/desktop.h"

#include <SDL.h>
#include <fmt/core.h>
#include <sys/utsname.h>

#include <ctime>
#include <fstream>

namespace platform {
namespace {

// An unset variable reads as empty, since a string cannot be made from null.
std::string Variable(const char* name) {
    const char* value = SDL_getenv(name);
    return value ? value : "";
}

std::string DataFolder() {
    const std::string chosen = Variable("XDG_DATA_HOME");
    return (chosen.empty() ? Variable("HOME") + "/.local/share" : chosen) + "/dunelark";
}

// "fr_FR" out of "fr_FR.UTF-8".
std::string Locale() {
    // The first usable value wins. "C.UTF-8" is cut to "C" and passed over, and when none is left
    // the default of System stands.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string value = Variable(name);
        std::string locale = value.substr(0, value.find_first_of(".@"));
        if (!locale.empty() && locale != "C" && locale != "POSIX") return locale;
    }
    return System{}.locale;
}

// The machine's own id is not for passing on, so this one is derived from it.
std::string DeviceId(const std::string& hostName) {
    // Stays empty when the file cannot be read; the id then rests on the host name alone.
    std::string machine;
    std::ifstream("/etc/machine-id") >> machine;
    return fmt::format("{:016x}", std::hash<std::string>{}("dunelark" + machine + hostName));
}

}  // namespace

System DescribeDesktop() {
    utsname computer{};
    uname(&computer);
    System system = DescribeInstallation();
    system.locale = Locale();
    system.deviceId = DeviceId(computer.nodename);
    system.deviceName = computer.nodename;
    system.deviceModel = computer.machine;
    system.operatingSystem = std::string(computer.sysname) + " " + computer.release;
    system.saveFolder = DataFolder();
    return system;
}

double SystemClock::LocalSeconds() const {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    tm local{};
    // Fills in the offset from UTC, summer time included: two hours east adds 7200 seconds.
    localtime_r(&now.tv_sec, &local);
    return double(now.tv_sec + local.tm_gmtoff) + double(now.tv_nsec) * 1e-9;
}

void SystemUrlOpener::Open(const std::string& url) {
    const bool isLink = url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
    if (!isLink || SDL_OpenURL(url.c_str()) != 0) fmt::print(stderr, "The link {} cannot be opened\n", url);
}

}  // namespace platform
