#pragma once

#include "kitchen/packaged_kitchen.h"

namespace dunelark {

// The Seafood kitchen's set-up.
class LoadItemSeafood : public PackagedKitchenSetup {
public:
    static inline Ref<LoadItemSeafood> Instance;

    // Entries of LstFood, LockArray and looks.
    enum Entry {
        kFish,
        kFishPan,
        kVegetables,
        kSauce,
        kLobster,
        kLobsterPan,
        kLemon,
        kSalad,
        kCheese,
        kSoupPot,
        kSoupBowls
    };

    std::vector<Ref<Object>> LstCoke;  // the soup bowls
    std::vector<Ref<Object>> LstCoca;  // the places for glasses, one for each level of the machine
    Ref<engine::Image> imgNofireFish, imgNofireLobster;

    void UsingNofireBoost() override;

protected:
    void OnEnable() override;

    std::vector<NewFood> Foods() const override;
    void SetTutorial() override;

private:
    void ShowSoup();
    void ShowCoca();
};

}  // namespace dunelark
