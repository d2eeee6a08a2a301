#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "driver/driver.h"

namespace dunelark {
class Game;
}

namespace driver {

enum class Skill {
    Expert,  // a tap every quarter of a second, planned for both hands
    Casual,  // slower, one customer at a time, and now and then a wrong tap
    Idle,    // follows tutorials and does nothing else
};
enum class Outcome { Won, Lost, Offer, Stuck };

struct PlayResult {
    Outcome outcome;
    int stars = 0;
};

struct LevelRecord {
    int level = 0, attempts = 0, stars = 0;
    double seconds = 0;      // of all attempts, with their banners and endings
    double openSeconds = 0;  // for how long the kitchen was open in the last attempt
};

struct CustomerState {
    std::optional<int> slot;  // none while it walks
    std::vector<int> wants;
    float patience = 1;
};

// How the game stands.
struct GameState {
    int scene = -1;  // its build index
    int level = 0;
    bool playing = false, paused = false;
    std::optional<int> tutorial{};  // its step
    int coins = 0, likes = 0, dishes = 0;
    // What each hand holds, left and right: a dish id, or one of these, which mean the same in every kitchen.
    static constexpr int kEmptyHand = -1, kNoDishYet = -2;
    std::array<int, 2> hands{kEmptyHand, kEmptyHand};
    std::vector<CustomerState> customers{};
    double seconds = 0;
    int errors = 0;
    std::vector<std::string> missing{};
};

// The whole game under the driver. A process can launch it once.
class GameDriver : public Driver {
public:
    GameDriver();
    ~GameDriver() override;

    // Starts the game on `device` and runs its first frame. Throws when the game refuses to start.
    void Launch();
    // As when the window is closed.
    void Quit();
    bool IsRunning() const { return game_ != nullptr; }

    GameState State() const;

    // Plays the running level, its tutorial too, until a result or an offer opens.
    PlayResult Play(Skill skill);
    // From wherever the game is, plays on until that level is won. Refused when it gets stuck on the way.
    std::vector<LevelRecord> PlayCampaign(int lastLevel, Skill skill);
    // Finds its way to the next level as a campaign does, and plays it once. No stars means that it was lost.
    LevelRecord Attempt(Skill skill);

private:
    void Behave(double seconds, bool lazily) override;
    bool Reads(std::string_view key) const override;

    std::unique_ptr<dunelark::Game> game_;
};

}  // namespace driver
