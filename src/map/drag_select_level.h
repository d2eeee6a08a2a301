#pragma once

#include "engine/fwd.h"

namespace dunelark {

// One level's button on the map: done, current or locked.
class DragSelectLevel : public engine::Component {
public:
    int idLevel = 0;
    int numberStar = 0;
    bool unlock = false;         // it answers a tap
    bool isTutorialMap = false;  // it never takes the current level's look

    Ref<engine::Rig> imageButton;
    Ref<engine::Text> txtLevel;
    Ref<engine::Image> star;
    Ref<engine::Button> btnClick;

    // The first level of the BBQ, the Seafood or the SteakHouse.
    static bool IsEntrance(int level);
    static int RestaurantOf(int level);
    static void SetIDRestaurant(int level);

    void UpdateLayoutUI();
    void ShowStars(int stars);
    void Focus();
    // Loads the level and opens its pre-level screen; without a heart, offers one.
    void ClickButton();

    // An entrance wears a padlock, with its number underneath, until the player has come to it.
    void ShowEntranceShut();
    void PlayEntranceUnlock();
    void ShowEntranceOpen();

protected:
    void Awake() override { UpdateLayoutUI(); }
};

}  // namespace dunelark
