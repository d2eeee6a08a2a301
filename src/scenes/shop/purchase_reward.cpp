/*
 * Lays out the reward screen shown after a purchase: a chest in front of a shine, the goods and a
 * claim button. The goods come in two arrangements, a small group with one large heap and a full
 * group with coins, gems and a tray of boosters. Both groups start hidden, as do the screen and
 * the claim button, and GroupRewardIAP holds references to them all. The tray is arranged afresh
 * while it runs, so boosters can be switched on or off without any further layout call.
 */
#include "effects/coin_gem_effect.h"
#include "engine/animation/rig.h"
#include "scenes/kit/staging.h"
#include "scenes/shop/shop_screens.h"
#include "scenes/start/motion.h"
#include "shop/group_reward_iap.h"

namespace dunelark {
namespace {

// Returns the heap's effect together with its amount text. The text scales with the heap: at size
// 200 it sits 92 below the centre in type of size 46.
GroupRewardIAP::Money AddMoney(Object& group, std::string name, engine::Sprite heap, Vec2 at, float size) {
    Object& icon = kit::Icon(group, std::move(heap), at, size).object();
    icon.name = std::move(name);
    return {icon.Add<CoinGemEffect>(),
            kit::Label(icon, "", {0, -size * 0.46f}, {260, 70}, kit::kAmount.Sized(size * 0.23f))};
}

// Centres whichever boosters the pack holds, six to a row.
void ArrangeShown(Object& tray, float /*seconds*/) {
    // Eight shown boosters give a full row of six, from x = -350 to 350, and a second row of two
    // at x = -70 and 70, 136 lower. With none shown the loop does nothing.
    constexpr int kPerRow = 6;
    std::vector<Ref<Object>> shown = tray.Children();
    // This filters a local list of references; the tray keeps its hidden cards.
    std::erase_if(shown, [](const Ref<Object>& each) { return !each->IsActiveSelf(); });
    const int count = static_cast<int>(shown.size());
    for (int i = 0; i < count; ++i) {
        const int row = i / kPerRow, inRow = std::min(kPerRow, count - row * kPerRow);
        shown[i]->At({140 * (i % kPerRow) - 70 * (inRow - 1), -136 * row});
    }
}

void AddFullGroup(GroupRewardIAP& panel) {
    Object& group = kit::Group(*panel.stage, "full").Hidden();
    group.Add<ScaleBoxGroupIAP>();
    panel.groupFull = group;
    panel.iCon_Coins = AddMoney(group, "coins", "shop/coins-5", {-140, -50}, 200);
    panel.iCon_Gems = AddMoney(group, "gems", "shop/gems-5", {140, -50}, 200);

    Object& tray = kit::Group(group, "boosters", {0, -256});
    tray.Add<Motion>(ArrangeShown);
    // Slot i of the panel belongs to booster i of kShopBoosters, so the panel needs at least as
    // many slots.
    for (std::size_t i = 0; i < kShopBoosters.size(); ++i) {
        Object& card = kit::Box(tray, "ui/card", {0, 0}, Vec2{126}).object();
        kit::Icon(card, kShopBoosters[i].icon, {0, 8}, 88);
        panel.boosters[i] = {card, kit::Label(card, "", {26, -36}, {64, 34}, kit::kAmount.Sized(28))};
    }
}

}  // namespace

Object& AddPurchaseReward(Object& popups) {
    Object& root = kit::Group(popups, "purchase").Hidden();
    auto& panel = root.Add<GroupRewardIAP>();
    kit::Dusk(root);
    Object& stage = kit::Group(root, "stage");
    // The stage must be stored before AddFullGroup runs, because that function takes its parent
    // from the panel.
    panel.stage = stage;
    AddShine(stage, {0, -30}, 900);
    panel.box = kit::Figure(stage, "chests/3", "idle", {0, -70}, 1.7f);
    panel.box->unscaled = true;

    panel.groupSmall = kit::Group(stage, "small").Hidden().Add<ScaleBoxGroupIAP>().object();
    // Coins and gems share one spot in the small group, so it suits a purchase of a single
    // currency; the full group sets them side by side.
    panel.coinsSmall = AddMoney(*panel.groupSmall, "coins", "shop/coins-4", {0, 0}, 280);
    panel.gemsSmall = AddMoney(*panel.groupSmall, "gems", "shop/gems-4", {0, 0}, 280);
    AddFullGroup(panel);

    engine::Button& claim = kit::TextButton(stage, "purchase/claim", "reward.claim", {0, -330}).button;
    claim.onClick.Connect(panel, &GroupRewardIAP::Claim_IAP);
    panel.ClaimBtn = claim.object().Hidden();
    return root;
}

}  // namespace dunelark
