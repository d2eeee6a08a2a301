// bench-game TRIAL LEVEL SAVE_FOLDER DATABASE: one trial of the whole game, which can be launched only once in a
// process.

#include <iostream>
#include <map>

#include "watched_game.h"

using namespace bench;
using driver::Skill;

namespace {

void RequireNoFaults(const driver::GameDriver& game) {
    if (game.State().errors > 0) throw std::runtime_error("the game logged an error");
}

// From an empty save until `level` is won, without a window. The other trials start from the saves it leaves.
void Undrawn(int level, const std::string& saveFolder, const std::string& database) {
    driver::GameDriver game;
    game.device.facts.saveFolder = saveFolder;
    game.device.facts.databaseFile = database;
    const double milliseconds = MillisecondsOf([&] {
        game.Launch();
        game.PlayCampaign(level, Skill::Expert);
    });
    Report("speed", game.SecondsRun() * 1000 / milliseconds);
    RequireNoFaults(game);
}

// Until the title has been drawn.
void Launch(int /*level*/, const std::string& saveFolder, const std::string& database) {
    WatchedGame game(saveFolder, database);
    double drawnAt = 0;
    do {
        game.Frame();
        drawnAt = Milliseconds();
    } while (!game.Shows("title/logo"));
    Report("ready", drawnAt);
}

// From the title over the map into the level, and on to its result.
void Level(int level, const std::string& saveFolder, const std::string& database) {
    WatchedGame game(saveFolder, database);
    game.isMeasured = [&] { return game.State().playing; };
    game.PlayCampaign(level, Skill::Expert);
    game.WaitFor("win/continue");
    Report("peak", PeakMemory());
    RequireNoFaults(game);
}

// From one end of the map to the other.
void Map(int /*level*/, const std::string& saveFolder, const std::string& database) {
    constexpr int kDrags = 16;
    constexpr Vec2 kLeft{200, 400}, kRight{1080, 400};
    WatchedGame game(saveFolder, database);
    game.WaitFor("title/play");
    game.Tap("title/play");
    for (int popups = 0; popups < 10 && !game.CanTap("map/settings"); ++popups) {
        game.Wait(4);
        for (const char* wayOut : {"claim", "close"}) {
            if (game.CanTap(wayOut)) game.Tap(wayOut);
        }
    }
    game.WaitFor("map/settings");
    game.isMeasured = [] { return true; };
    for (int i = 0; i < kDrags && !game.Shows("map/level/1"); ++i) game.Drag(kLeft, kRight, 0.5);
    for (int i = 0; i < 2 * kDrags && !game.Shows("map/level/150"); ++i) game.Drag(kRight, kLeft, 0.5);
    if (!game.Shows("map/level/150")) throw std::runtime_error("the map did not scroll to its end");
    Report("peak", PeakMemory());
    RequireNoFaults(game);
}

// The whole game in one sitting. A frame a second is drawn, which is enough to load what every screen shows.
void Sitting(int level, const std::string& saveFolder, const std::string& database) {
    WatchedGame game(saveFolder, database);
    game.drawEvery = 60;
    for (const auto& [name, won] : {std::pair("halfway", level / 2), std::pair("end", level)}) {
        game.PlayCampaign(won, Skill::Expert);
        game.WaitFor("win/continue");
        Report(name, Memory());
    }
    Report("peak", PeakMemory());
    RequireNoFaults(game);
}

}  // namespace

int main(int argc, char** argv) try {
    const std::map<std::string, void (*)(int, const std::string&, const std::string&)> trials{
        {"undrawn", Undrawn}, {"launch", Launch}, {"level", Level}, {"map", Map}, {"sitting", Sitting}};
    if (argc != 5 || !trials.contains(argv[1])) {
        throw std::runtime_error("usage: bench-game TRIAL LEVEL SAVE_FOLDER DATABASE");
    }
    trials.at(argv[1])(std::stoi(argv[2]), argv[3], argv[4]);
} catch (const std::exception& error) {
    std::cerr << error.what() << std::endl;
    return EXIT_FAILURE;
}
