#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/fwd.h"
#include "engine/signal.h"
#include "engine/tween/tween.h"

namespace dunelark {

class InfoUpgrade;
class ItemHandle;
class UIRewardHandle;
struct Catalogue;

// A restaurant's upgrade screen: the list, the detail panel, a wallet of its own and the chests. It opens when it is
// activated, recommends an item, and on closing sends the player on.
class UpgradeScreen : public engine::Component {
public:
    struct Gift {
        Ref<Object> goal, button, taken;  // one shows: before it is earned, until it is claimed, and after
    };

    // A screen has made its recommendation: the item's id, or 0 when it has none.
    static inline engine::Signal<int> onRecommended;
    // The one that is open, if any.
    static Ref<UpgradeScreen> Current() { return current_; }

    const Catalogue& catalogue;

    Ref<Object> frame;  // holds the next two
    Ref<Object> imgBG, _topbar;
    Ref<engine::Text> txtCoins, txtGems;
    Ref<engine::ScrollView> _scroll;
    std::vector<Ref<ItemHandle>> LstItemHandle;  // by id - 1
    Ref<InfoUpgrade> info;
    Ref<engine::Image> imgProgress;
    Ref<engine::Text> txtProgress;
    std::vector<Gift> gifts;  // by tier - 1; the burger restaurant has none
    Ref<UIRewardHandle> uiRewardHandle;

    int index = 0;              // the recommended item; 0 for none
    bool isClosePopup = false;  // further taps on close are ignored

    ItemHandle& Entry(int id) const { return *LstItemHandle.at(std::size_t(id - 1)); }

    void CheckRecomend();
    // Counts from what the wallet shows to what it holds.
    void ResetBalance();
    void OnUpdateData();  // the same, from the Seafood on
    // The share of upgrades bought, and the chests that it has earned.
    void OnUpdateProgress();
    void OnClickGiftButton(int typeReward);

    void HighlightOnly(int id);

    void OnClickCloseButton();
    // Leads nowhere. With `keepTopBarAway` the map's bar stays hidden, for the shop that comes next.
    void HidePopup(bool keepTopBarAway);

protected:
    explicit UpgradeScreen(int restaurant);

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    engine::Routine Arrive();
    void ShowWalletBar();
    void LeaveAfterWin();
    void OnShowSBR();
    void showAdsGameWin();

    static inline Ref<UpgradeScreen> current_;
    engine::Tween slide_, settle_, scroll_, coinCount_, gemCount_;
};

template <int kRestaurant>
class UpgradeScreenOf final : public UpgradeScreen {
public:
    static inline Ref<UpgradeScreenOf> Instance;  // while it is enabled

    UpgradeScreenOf() : UpgradeScreen(kRestaurant) {}

protected:
    void OnEnable() override {
        Instance = this;
        UpgradeScreen::OnEnable();
    }
    void OnDisable() override {
        Instance = {};
        UpgradeScreen::OnDisable();
    }
};

using UIUpgradeHandle = UpgradeScreenOf<1>;
using UIUpgradeBBQ = UpgradeScreenOf<2>;
using UIUpgradeSeafood = UpgradeScreenOf<3>;
using UIUpgradeSteakHouse = UpgradeScreenOf<4>;

// The upgrade screens that a scene holds, in the order of the restaurants' ids. A level scene builds only its own
// restaurant's.
using UpgradeScreens = std::array<Ref<Object>, 4>;
// The screen of `restaurant` among them; none for an id that is no restaurant's.
std::optional<Ref<Object>> UpgradeScreenFor(const UpgradeScreens& screens, int restaurant);

}  // namespace dunelark
