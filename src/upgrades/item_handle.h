#pragma once

#include <string>

#include "engine/fwd.h"
#include "engine/tween/tween.h"

namespace dunelark {

class UpgradeScreen;
struct Catalogue;
struct UpgradeOffer;

// One entry of an upgrade list, in any restaurant: a closed box, the item's next look, or its best.
class ItemHandle : public engine::Component {
public:
    ItemHandle(const Catalogue& catalogue, int itemId) : id(itemId), catalogue_(catalogue) {}

    const int id;
    float indexScroll = 1;  // where the list shows it; 1 is the top

    Ref<UpgradeScreen> screen;
    Ref<engine::Rig> _selectEffect, ObjLockItem;
    Ref<Object> objUnlockItem, objBest, ObjRecomemend;
    Ref<engine::Image> imgItem, imgStar;
    Ref<engine::Text> txtUnlockAt;

    // A tap selects it, or says when it opens.
    void OnTap();
    void OnClickUpgradeButton();
    void OnShowLock();

    // For the recommendation. LoadUnlockUpgrade sets the two numbers to those of the next level.
    int indexRecomed = 0;  // lower comes first; 0 is never
    int levelUnlock = 0;
    bool isUpFull = false;

    void LoadUnlockUpgrade();
    int CheckRank() const;  // the next level, or 0 at the top

    void OnUpgradeSuccess();
    void OnUpdateProgress() const;
    void OnPlayEffectUpgrade();

protected:
    void OnEnable() override { OnSetItemData(); }
    void OnDisable() override;

private:
    struct Values {
        int value = 0, burnTime = 0;
    };

    int Level() const;
    UpgradeOffer Offer() const;
    void OnSetItemData();
    void OnLoadItemData();
    void OnShowUnlockItem();
    void OnShowFullItem();
    void ShowLook(int level);
    engine::Routine playUnbox();
    void OnPlayEffect();

    const Catalogue& catalogue_;
    std::string itemName;
    int coinPrice = 0, gemPrice = 0;
    Values itemData, itemDataUpgrade;
    engine::Tween growth_;
};

using ItemBBQHandle = ItemHandle;
using ItemSeafoodHandle = ItemHandle;
using ItemSteakHouse = ItemHandle;

}  // namespace dunelark
