/*
 * Assembles the main shop window: a panel with three tab buttons, the coin, gem and booster tabs,
 * a wallet bar and the popup for a video's reward. ShopController sits on the root and receives
 * references to nearly every piece, which it needs to switch tabs and show rewards. The three tabs
 * start hidden, so one must be selected before the panel shows goods. The pack tabs are filled by
 * FillPackTab, and the booster list also needs the popups' parent for its question.
 */
#include "engine/animation/rig.h"
#include "scenes/kit/staging.h"
#include "scenes/shop/shop_screens.h"
#include "scenes/start/motion.h"
#include "shop/buy_bosster.h"
#include "shop/pack_tab.h"
#include "shop/shop_controller.h"

namespace dunelark {
namespace {

constexpr float kTabX = -556;

engine::Button& AddTabButton(Object& column, std::string name, engine::Sprite icon, std::string term, Vec2 at) {
    engine::Button& button = kit::BareButton(column, std::move(name), at, {120, 104});
    button.object().Add<engine::Image>("shop/tab");
    kit::Icon(button.object(), std::move(icon), {0, 14}, 60);
    kit::Label(button.object(), std::move(term), {0, -26}, {114, 28}, kit::kLabel.Sized(20));
    return button;
}

// Creates the tab buttons and leaves the controller what it needs to mark one as selected: each
// resting position, the shift for the chosen tab and the two backgrounds. Positions are set first
// because the buttons are placed from them.
void AddTabButtons(ShopController& shop, Object& panel) {
    Object& column = kit::Group(panel, "tabs", {0, 240});
    shop.gemTabAt = {kTabX, -70};
    shop.coinTabAt = {kTabX, -180};
    shop.boostTabAt = {kTabX, -290};
    shop.selectedTabShift = {10, -6};
    shop.btnGem = AddTabButton(column, "shop/tab/gem", "icons/gem", "shop.gems", shop.gemTabAt);
    shop.btnCoin = AddTabButton(column, "shop/tab/coin", "icons/coins", "shop.coins", shop.coinTabAt);
    shop.btnBoost = AddTabButton(column, "shop/tab/boost", "icons/boost-speed", "shop.boosters", shop.boostTabAt);
    kit::AddClick(shop.btnBoost->object());
    shop.spriteSelectBtn = "shop/tab-selected";
    shop.spriteDeselectBtn = "shop/tab";
}

// The tab type matters beyond the stored reference: FillPackTab asks the new tab for its first
// pack and picks the currency from the answer.
template <class Tab>
Tab& AddPackTab(ShopController& shop, Object& panel, std::string name) {
    auto& tab = kit::Group(panel, std::move(name)).Hidden().Add<Tab>();
    FillPackTab(tab, shop);
    return tab;
}

// Returns the hidden line and hands its amount text back through the last parameter.
Object& AddRewardLine(Object& group, engine::Sprite heap, Ref<engine::Text>& amount) {
    Object& line = kit::Group(group, "line").Hidden();
    Bob(kit::Icon(line, std::move(heap), {0, 150}, 210).object());
    amount = kit::Label(line, "", {0, 42}, {320, 84}, kit::kAmount.Sized(68));
    return line;
}

// The popup is a child of the shop itself, so it closes along with the window. Coins and gems each
// have a chest and a prize line in the same place, so just one pair should be visible at a time.
void AddVideoReward(ShopController& shop) {
    Object& popup = kit::Group(shop.object(), "shop/reward").Hidden();
    shop.PopupRewardIAP = popup;
    kit::Dusk(popup);
    AddShine(popup, {0, 60}, 860);
    shop.box = kit::Figure(popup, "chests/2", "open", {0, -76}, 1.45f);
    shop.gemBox = kit::Figure(popup, "chests/gems", "open", {0, -76}, 1.45f);
    shop.box->unscaled = shop.gemBox->unscaled = true;

    shop.groupReward = kit::Group(popup, "prize", {0, -65});
    shop.groupCoin = AddRewardLine(*shop.groupReward, "shop/coins-3", shop.txtNumCoinIAP);
    shop.groupGem = AddRewardLine(*shop.groupReward, "shop/gems-3", shop.txtNumGemIAP);

    engine::Button& ok = kit::TextButton(popup, "ok", "reward.ok", {0, -262}).button;
    ok.onClick.Connect(shop, &ShopController::CloseRewardIAP);
    shop.btnOK = ok.object().Hidden();
}

}  // namespace

ShopController& AddShopWindow(Object& popups) {
    const kit::PopupParts parts = kit::BarePopup(popups, "shop");
    auto& shop = parts.root.Add<ShopController>();

    Object& panel = kit::Box(parts.panel, "ui/panel", {40, -70}, kShopPanel).object();
    shop.imgBG = panel;
    AddTabButtons(shop, panel);
    shop.iapCoins = AddPackTab<IAPCoins>(shop, panel, "coin-tab");
    shop.iapGems = AddPackTab<IAPGems>(shop, panel, "gem-tab");
    shop.tabCoin = shop.iapCoins->object();
    shop.tabGem = shop.iapGems->object();
    kit::Ribbon(panel, "map.shop");
    kit::CloseButton(panel, "shop/close").onClick.Connect(shop, &ShopController::Close);
    shop.tabBoost = AddBoosterList(panel, popups).object().Hidden();

    // On a tall screen it would rest in view, so it also fades as it goes.
    shop._topbar = kit::Group(parts.panel, "wallet", {0, 450});
    // The opacity follows the bar's height: 0 at y = 450, where it starts, 0.5 at 375 and 1 from
    // 300 down. Whoever slides the bar gets the fade for free, but an alpha set by hand is
    // overwritten.
    shop._topbar->Add<Motion>(
        [](Object& bar, float) { bar.alpha = std::clamp((450 - bar.position.y) / 150, 0.0f, 1.0f); });
    const WalletIcons icons = AddWalletCounters(shop, *shop._topbar, "shop", {40, 0});
    // The bar was added after the panel and would cover it, so it is sent behind.
    shop._topbar->MoveToBack();
    shop.imgCoin = icons.coin;
    shop.imgGem = icons.gem;

    // This comes last so that the reward popup lies over the panel and its tabs.
    AddVideoReward(shop);
    return shop;
}

}  // namespace dunelark
