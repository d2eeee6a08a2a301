#include "engine/animation/rig.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/staging.h"
#include "scenes/upgrades/upgrade_screens.h"
#include "upgrades/ui_reward_handle.h"

namespace dunelark {

namespace {

// Until it first opens, the chest stands a little small, so that it grows to its full size as it opens.
constexpr float kUnopenedScale = 0.8f;

}  // namespace

UIRewardHandle& AddRewardChest(Object& parent) {
    auto [root, panel, overlay, popup] = kit::BarePopup(parent, "chest");
    kit::Dusk(overlay.object());
    UIRewardHandle& chest = root.Add<UIRewardHandle>();
    chest.PopupRewardIAP = panel.Scaled(kUnopenedScale);

    kit::Rays(panel, {0, -20}, 860);
    kit::Label(kit::Box(panel, "ui/ribbon", {0, 270}, {560, 100}).object(), "upgrade.gift-title", {0, 11}, {420, 56},
               kit::kTitle.Sized(38));
    for (int tier = 1; tier <= UIRewardHandle::kTiers; ++tier) {
        engine::Rig& box = kit::Figure(panel, fmt::format("chests/{}", tier), "idle", {0, -56}, 1.6f);
        box.timeScale = 4.5f;  // the lid bursts open (0.9 s into its clip) as the coins finish rising, in 0.2 s
        chest.boxes.emplace_back(box);
    }

    chest.groupReward = kit::Group(kit::Group(panel, "mouth", {0, 82}), "reward", {0, UIRewardHandle::kRewardInsideY});
    chest.groupCoin = kit::Group(*chest.groupReward, "chest/coins");
    kit::Icon(*chest.groupCoin, "icons/coins", {-104, 0}, 116);
    chest.txtNumCoinIAP = kit::Label(*chest.groupCoin, "", {62, 0}, {210, 90}, kit::kAmount.Sized(68));

    chest.btnOK = kit::TextButton(root, "chest/claim", "reward.claim", {0, -256}, kit::Tone::Green, {280, 84}).button;
    chest.btnOK->onClick.Connect(chest, &UIRewardHandle::OnClickClaimButton);
    kit::Confetti(root);
    return chest;
}

}  // namespace dunelark
