/*
 * Turns the command line into the settings of a simulated device, launches the game on it, and
 * then answers each input line with one output line until the input ends or the output fails. All
 * settings go in before the launch, because the game is built from them.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <csignal>
#include <iostream>
#include <limits>

#include "app/options.h"
#include "driver/commands.h"
#include "engine/log.h"

namespace {

// In decimal only: the option parser would read "010" as octal and a number too large as the largest one.
std::uint64_t ParseSeed(std::string_view text) {
    // from_chars takes no leading space or sign for an unsigned number and reports overflow, so "
    // 1", "+1", "-1" and 18446744073709551616 are refused. "12x" fails because the reading stops
    // before the end, while "010" is ten.
    std::uint64_t seed = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), seed);
    if (text.empty() || error != std::errc{} || end != text.end()) {
        throw std::invalid_argument(fmt::format("--seed takes a whole number from 0 to {}, not \"{}\"",
                                                std::numeric_limits<std::uint64_t>::max(), text));
    }
    return seed;
}

}  // namespace

int main(int argc, char** argv) try {
    // With these signals ignored, a write past the file size limit or into a closed pipe fails
    // with an error instead of ending the process. The command loop can then notice a dead output
    // and still quit the game.
    std::signal(SIGXFSZ, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);

    const std::map<std::string, platform::Kind> platforms{
        {"desktop", platform::Kind::Desktop}, {"android", platform::Kind::Android}, {"ios", platform::Kind::Ios}};
    driver::GameDriver driver;
    // A reference, so the options below write straight into the device that the game will start
    // on.
    platform::System& system = driver.device.facts;
    std::string seed = std::to_string(driver.seed), clock = "2026-03-10 12:00:00", screen = "1280x720",
                platformName = "desktop";
    bool verbose = false;

    CLI::App options("Plays Dunelark without a display: a command per line in, a line of JSON out.", "dunelark-driver");
    options.set_version_flag("--version", "Dunelark " + system.version);
    options.add_option("--save-dir", system.saveFolder, "The folder of the save and the settings")->required();
    options.add_option("--seed", seed, "The seed of all chance")->capture_default_str();
    options.add_option("--clock", clock, "The wall clock at the launch")->capture_default_str();
    options.add_option("--screen", screen, "The screen's size")->capture_default_str();
    options.add_option("--platform", platformName, "What the game believes it runs on")
        ->check(CLI::IsMember(platforms));
    options.add_option("--locale", system.locale, "The system's language")->capture_default_str();
    // The callback runs only when the option is given, which tells a named database from the
    // default.
    options.add_option("--database", system.databaseFile, "Another configuration database")
        ->each([&](const std::string&) { system.databaseNamed = true; });
    options.add_flag("--verbose", verbose, "Log the debug lines too");
    CLI11_PARSE(options, argc, argv);

    dunelark::RequireFolderName(system.saveFolder);
    driver.seed = ParseSeed(seed);
    system.kind = platforms.at(platformName);
    driver.device.window().size = dunelark::ParseScreenSize(screen);
    driver.SetClock(clock);
    if (verbose) engine::Log::SetLowestLevel(engine::Log::Level::Debug);

    driver.Launch();
    for (std::string line; std::cout && std::getline(std::cin, line);) {
        // endl flushes each answer; a caller that waits for it before sending its next command
        // would otherwise hang.
        std::cout << driver::Execute(driver, line) << std::endl;
    }
    driver.Quit();
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::cerr << error.what() << std::endl;
    return EXIT_FAILURE;
}
