#pragma once

#include "engine/fwd.h"

namespace dunelark {

// What the win and the lose popup have in common.
class ResultPopup : public engine::Component {
public:
    static constexpr Vec2 kBubbleRest{0, 25};

    Ref<engine::Text> txtLevel;

protected:
    // Pops up the bubble that holds a row's explanation, one at a time.
    void ShowInfoBubble(engine::Text& words);
    static void SilenceStations();
    // A restaurant is finished when it has nothing left to upgrade.
    static void NoteFinishedRestaurants();
    static bool IsRestaurantFinished();
    // The burger restaurant's upgrades open with level 5.
    static bool IsPastFirstLevels();

private:
    bool showBubbleInfo = false;
};

// The boosters chosen before a level last for that level.
void EndPreLevelBoosters();
// Starts the wait for the next heart, unless it is running.
void StartHeartRefill();
// The price of losing or quitting a level, unless hearts are infinite.
void ChargeHeart();

}  // namespace dunelark
