/*
 * Builds the popup where a player types a gift code, together with the reward stage that follows a
 * claim. One UIGiftCodeHandle on the popup's root receives references to the field, the buttons,
 * the refusal, the waiting cover and the reward parts. No click is connected here, so the buttons
 * get their effect through those references.
 */
#include "engine/animation/rig.h"
#include "engine/ui/text_field.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/staging.h"
#include "scenes/level/level_screens.h"
#include "scenes/services/service_screens.h"
#include "scenes/start/motion.h"
#include "services/ui_gift_code_handle.h"

namespace dunelark {

namespace {

// The mark lands at {218, -52} of the panel, on the field's own line near its right end; the words
// fall at -112, between the field and the claim button.
Object& AddRefusal(Object& panel) {
    Object& refusal = kit::Group(panel, "gift/invalid", {0, -112});
    kit::Icon(refusal, "level/mark-broken", {218, 60}, 44);
    kit::Label(refusal, "gift.invalid", {0, 0}, {540, 34}, kit::kBody.Sized(21).Filled(kit::kRed));
    return refusal;
}

// It covers the field and the claim button, and leaves the way out free.
Object& AddWaiting(Object& panel) {
    // Centred at -114 and 222 high, it spans -3 down to -225, which takes in the field at -52 and
    // the button at -178. If either moves, this box must follow.
    Object& cover = kit::Box(panel, "ui/well", {0, -114}, {550, 222}).object();
    cover.name = "gift/waiting";
    kit::Blocker(cover);
    kit::Figure(cover, "lark", "fly", {0, 0}, 1.6f).object().Add<Motion>([](Object& lark, float seconds) {
        lark.position.y = -16 + 8 * Motion::Wave(seconds, 0.9f);
    });
    kit::Label(cover, "Loading...", {0, -66}, {400, 40}, kit::kBody);
    return cover;
}

void AddReward(Object& root, UIGiftCodeHandle& gift) {
    Object& stage = kit::Dusk(root, "gift/reward");
    gift.boxGroup = stage;
    kit::Rays(stage, {0, -50}, 760);
    gift.box = kit::Figure(stage, "chests/3", "open", {0, -70}, 1.6f);
    gift.box->unscaled = true;

    // The amounts rest at x 20 of their parent.
    gift.groupReward = kit::Group(kit::Group(stage, "amounts", {-20, 110}), "lines");
    // With the outer group at 110, the coins stand at 154 and the gems at 66. Each line has its
    // own root, so one can be hidden without the other.
    const kit::CounterParts coins = kit::Amount(*gift.groupReward, "icons/coin", {0, 44});
    const kit::CounterParts gems = kit::Amount(*gift.groupReward, "icons/gem", {0, -44});
    gift.groupCoin = coins.root;
    gift.txtNumCoinIAP = coins.value;
    gift.groupGem = gems.root;
    gift.txtNumGemIAP = gems.value;

    gift.btnClaimReward = kit::TextButton(stage, "gift/ok", "reward.ok", {0, -270}).button;
    gift.btnOK = gift.btnClaimReward->object();
    // The cheer is a child of the button; its 270 undoes the button's -270, which centres the
    // confetti on the stage.
    kit::Confetti(kit::Group(*gift.btnOK, "cheer", {0, 270}).Sized(engine::kReferenceSize));
}

}  // namespace

Object& AddGiftCodePopup(Object& parent) {
    auto [root, panel, overlay, popup] = kit::PanelPopup(parent, "gift", {640, 560});
    auto& gift = root.Add<UIGiftCodeHandle>();
    panel.At({0, -16});
    AddShowpiece(panel, "rewards/gift-2", {0, 112});
    PerchLark(panel, "idle");
    kit::Ribbon(panel, "gift.title");
    gift.btnClose = kit::CloseButton(panel, "gift/close");
    gift.inputField = kit::Field(panel, "gift/code", "gift.placeholder", {0, -52}, 500);
    kit::AddClicks(panel, {"gift/code"});
    gift.btnClaim = kit::TextButton(panel, "gift/claim", "reward.claim", {0, -178}).button;
    gift.imgX = AddRefusal(panel);
    gift.imgBGLoading = AddWaiting(panel);
    AddReward(root, gift);
    return root;
}

}  // namespace dunelark
