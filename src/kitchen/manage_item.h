#pragma once

#include "kitchen/packaged_kitchen.h"

namespace dunelark {

// The SteakHouse kitchen's set-up. A scene has one: a second removes itself.
class ManageItem : public PackagedKitchenSetup {
public:
    static inline Ref<ManageItem> Instance;

    // Entries of LstFood, LockArray and looks.
    enum Entry {
        kSteak,
        kAsparagus,
        kCorn,
        kSauce,
        kChicken,
        kPotato,
        kLettuce,
        kChili,
        kCake,
        kSoupPot,
        kSoupBowls,
        kChickenOven
    };

    // An oven's upper deck is shut until its first upgrade.
    struct Oven {
        Ref<Object> upperDoor;
        std::array<Ref<engine::Image>, 2> covers;  // of the no-burn booster, by deck
    };
    Oven steakOven, chickenOven;

    void UsingNofireBoost() override;

protected:
    void Awake() override;
    void OnEnable() override;

    std::vector<NewFood> Foods() const override;
    void SetTutorial() override;

private:
    void CheckUnlockPan();
};

}  // namespace dunelark
