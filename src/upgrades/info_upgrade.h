#pragma once

#include <array>

#include "engine/fwd.h"

namespace dunelark {

class UpgradeScreen;

// What an item's next level changes, and what it costs.
struct UpgradeOffer {
    enum class Measure { Price, CookTime, BurnTime, Slots };
    struct Change {
        Measure measure = Measure::Price;
        int current = 0, next = 0;
    };

    int id = 0, level = 1;
    int coins = 0, gems = 0;
    Change first{}, second{};  // without a second, its `current` is 0
    int burnTime = 0;          // a pan's next, whichever change is shown
};

// The panel beside an upgrade list: it shows the selected item and sells its next level.
class InfoUpgrade : public engine::Component {
public:
    struct Row {
        Ref<Object> root, ObjInfo;
        Ref<engine::Image> imgType, imgProgress;
        Ref<engine::Text> txtTitle, txtCur, txtUp, txtGain, txtMax;
    };

    static inline Ref<InfoUpgrade> Instance;  // the last one enabled

    Ref<UpgradeScreen> screen;
    Ref<Object> ObjHint, ObjLock, ObjUnlock, ObjBest;
    Ref<engine::Text> txtLock;
    Ref<engine::Image> imgItem, imgNow, imgStarNow, imgStarNext;
    Ref<Object> ObjNow;  // the present look, beside the next
    std::array<Row, 2> rows;
    Ref<Object> ObjNote;  // in place of a second row
    Ref<Object> ObjPrice, ObjCoins, ObjGems;
    Ref<engine::Text> txtCoins, txtGems;
    Ref<engine::Button> btnUpgrade;
    Ref<Object> ObjBought;  // celebrates while it is shown

    int IDItem() const { return offer_.id; }  // 0 before anything is selected

    void ShowLockItem(int levelUnlock);
    void ShowUnlockItem(const UpgradeOffer& offer);

    void OnClickUpgradeButton();
    bool OnCheckUpgradePrice() const;

protected:
    void OnEnable() override;

private:
    void ShowView(const Ref<Object>& view);
    void ShowPrice();
    void ShowUpgradeFull();
    void OnSetItemData();

    void Buy();
    void OnUpgradeSuccess();
    void OnUpdateProgress(int level);
    engine::Routine FollowUp(int id);
    void OnShowPopupIAP();

    UpgradeOffer offer_;
};

}  // namespace dunelark
