#pragma once

#include <array>
#include <string>

#include "kitchen/kitchen_setup.h"

// What the Seafood restaurant and the SteakHouse share. Their pictures come in content packages, and their bars
// serve only a customer who has been given the slot.
namespace dunelark {

class ClockManage;

using PackageSprites = engine::Sprite (*)(std::string_view name);

// A picture of a package; "{}" in its name stands for the item's upgrade level.
SpriteSource Packaged(PackageSprites package, std::string name);
SpriteSource Packaged(PackageSprites package, std::string name, const ItemLevel& item);

// Serves at a bar slot. A lesson's visit to the first slot does so whether or not that is locked, and ends the
// lesson: then the result is true.
bool ServeAtLockedBar(CharacterObject& chef, Station& bar, int slot);

class PackagedKitchenSetup : public KitchenSetup {
public:
    std::array<Ref<engine::Image>, 2> LstBg;  // behind the customers, and in front of them
    Ref<ClockManage> drinkMachine;

protected:
    void StartMachines() override;

    // The backgrounds are looked up once, and then `kept` for the rest of the run.
    void ShowBackgrounds(std::vector<engine::Sprite>& kept, PackageSprites package, std::string_view restaurant);
    // The eight lessons from `firstLevel` on. The fifth and the sixth show a side dish, and need no customer.
    static void BeginLessonFrom(int firstLevel, int fifthStep, int sixthStep);
};

}  // namespace dunelark
