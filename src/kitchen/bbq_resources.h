#pragma once

#include "kitchen/kitchen_setup.h"

namespace dunelark {

class ClockManage;

// The BBQ kitchen's set-up. It also draws the stations at their upgrade levels, and celebrates new upgrades.
class BBQResources : public KitchenSetup {
public:
    static inline Ref<BBQResources> Instance;

    // Entries of LstFood, LockArray, looks, LstItemIcon and LstUpgradeEffect; not every station is in each.
    enum Entry {
        kMeat,
        kMeatGrill,
        kCorn,
        kChili,
        kSauce,
        kShrimp,
        kShrimpGrill,
        kCucumber,
        kLemon,
        kSoup,
        kSoupBowls,
        kCheese,
        kBeer,
        kEntries
    };

    Ref<ClockManage> _clockBeer;
    std::vector<Ref<engine::Image>> LstItemIcon;
    std::vector<Ref<Object>> LstUpgradeEffect;  // each hides itself
    Ref<engine::Image> imgNofireMeat, imgNofireShirmp;

    void UsingNofireBoost() override;

protected:
    void Awake() override { Instance = this; }
    void OnEnable() override;
    void Start() override;

    std::vector<NewFood> Foods() const override;
    void StartMachines() override;
    void SetTutorial() override;

private:
    void LoadItemSprite();
    void SetEffectUpgrade();
};

}  // namespace dunelark
