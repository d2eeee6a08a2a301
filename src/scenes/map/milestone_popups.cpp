/*
 * Builds the popups that announce or hand out something on the map. Two of them, the
 * congratulation and the coming-soon form, hold a page and a chest in one panel: the page shows
 * first, while chest, prizes and claim button start switched off for their popup class to turn on.
 * BuildMilestonePopups makes the social reward and the conversion at once, but hands the others
 * over as functions that build them when called.
 */
#include "engine/animation/rig.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/text_field.h"
#include "map/manage_level.h"
#include "map/pop_up_convert31.h"
#include "map/ui_coming_soon_handle.h"
#include "map/ui_congratulation_handle.h"
#include "map/ui_map_handle.h"
#include "map/ui_restaurant_info.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/staging.h"
#include "scenes/map/map_screens.h"

namespace dunelark {

namespace {

// A cream panel within a popup that has a second page.
Object& AddPage(Object& parent, std::string titleTerm, Vec2 size) {
    Object& page = kit::Box(parent, "ui/panel", {0, -14}, size).object();
    kit::Ribbon(page, std::move(titleTerm), 540);
    return page;
}

// The dusk and the rays go in first, so that the chest lies in front of them. Whatever joins the
// stage later, such as the prizes, comes in front of the chest.
engine::Rig& AddChest(Object& stage, std::string_view rig, Vec2 at) {
    kit::Dusk(stage);
    kit::Rays(stage, {0, 0}, 1000);
    return kit::Figure(stage, rig, "open", at, 1.5f);
}

// An icon over a number, as it leaves a chest.
engine::Text& AddPrize(Object& group, engine::Sprite icon, float x) {
    kit::Icon(group, "ui/glow", {x, 70}, 260);
    kit::Icon(group, std::move(icon), {x, 84}, 130);
    // Left blank: the caller or the popup's class sets the amount.
    return kit::Label(group, "", {x, -6}, {220, 64}, kit::kAmount.Sized(50));
}

engine::Button& AddClaimButton(Object& parent, std::string name) {
    return kit::TextButton(parent, std::move(name), "reward.claim", {0, -270}).button;
}

UICongratulationHandle& Congratulation(Object& parent) {
    const kit::PopupParts parts = kit::BarePopup(parent, "congratulation");
    auto& popup = parts.root.Add<UICongratulationHandle>();
    kit::Confetti(parts.root);
    // The confetti was added to the root after the panel and would otherwise cover it.
    parts.panel.MoveToFront();

    Object& page = AddPage(parts.panel, "congratulation.title", {720, 570});
    popup.announcement = page;
    kit::Rays(page, {0, 130}, 280);
    kit::Sparkles(page, {0, 130}, {320, 150});
    kit::Icon(page, "icons/trophy", {0, 134}, 160);
    kit::Figure(page, "chef", "cheer", {-480, -300}, 1.6f);
    kit::Label(page, "congratulation.words", {0, -2}, {590, 96}, kit::kBody);
    popup.TextCoins = kit::Amount(page, "icons/coin", {-140, -98}).value;
    popup.TextGems = kit::Amount(page, "icons/gem", {140, -98}).value;
    popup.btnOK = kit::TextButton(page, "congratulation/ok", "reward.ok", {0, -192}).button;

    // The stage, the prizes in it and the claim button are each switched off on their own, so
    // showing the chest does not yet show the other two. The button stands in the stage and not
    // among the prizes, hence its own SetActive below.
    Object& stage = kit::Group(parts.panel, "chest").Hidden();
    popup.ObjReward = stage;
    AddChest(stage, "chests/3", {0, -90});
    kit::Confetti(stage);
    popup.groupReward = kit::Group(stage, "prizes", {0, -60}).Hidden();
    popup.txtRewardCoin = AddPrize(*popup.groupReward, "icons/coins", -130);
    popup.txtRewardGem = AddPrize(*popup.groupReward, "icons/gem", 130);
    popup.btnClam = AddClaimButton(stage, "congratulation/claim");
    kit::AddClick(popup.btnClam->object());
    popup.btnClam->SetActive(false);
    popup.btnClam->onClick.Connect(popup, &UICongratulationHandle::OnClickCloseButton);
    return popup;
}

void AddSubscriptionForm(UIComingSoonHandle& popup, Object& page) {
    kit::Icon(page, "icons/mail", {-240, 150}, 110);
    // This promise and the prize that ComingSoon shows both take their number from kRewardGems, so
    // they stay equal when it changes.
    kit::Label(page, "", {70, 150}, {470, 130}, kit::kBody)
        .SetTerm("subscribe.words", {std::to_string(UIComingSoonHandle::kRewardGems)});
    popup.inputField = kit::Field(page, "coming-soon/email", "subscribe.address", {0, 30}, 600);

    // The touch area of 72 is wider than the box of 54 drawn in it, and the tick starts hidden.
    popup.toggleAccept = kit::BareButton(page, "coming-soon/accept", {-268, -54}, {72, 72});
    kit::Box(popup.toggleAccept->object(), "ui/field", {0, 0}, {54, 54});
    engine::Image& tick = kit::Icon(popup.toggleAccept->object(), "icons/check", {3, 3}, 52);
    tick.color = kit::kGreen;
    popup.acceptTick = tick.object().Hidden();
    kit::Label(page, "subscribe.terms", {38, -54}, {520, 64}, kit::kBody.Sized(20).Aligned(engine::Align::Left));

    popup.imgCheck =
        kit::Label(page, "subscribe.warning", {0, -116}, {610, 50}, kit::kBody.Sized(20).Filled(kit::kRed)).object();
    popup.imgCheck->name = "coming-soon/warning";
    popup.btnSubcribe =
        kit::TextButton(page, "coming-soon/subscribe", "subscribe.button", {0, -188}, kit::Tone::Green, {300, 76})
            .button;
    popup.btnClose = kit::CloseButton(page, "coming-soon/close");
    // These names must match the ones given to the field and the tick box above.
    kit::AddClicks(page, {"coming-soon/email", "coming-soon/accept"});
}

Object& ComingSoon(Object& parent) {
    const kit::PopupParts parts = kit::BarePopup(parent, "coming-soon");
    auto& popup = parts.root.Add<UIComingSoonHandle>();
    // The form has to be set before the next call, which fills the page it refers to.
    popup.form = AddPage(parts.panel, "map.coming-soon", {720, 560});
    AddSubscriptionForm(popup, *popup.form);

    popup.boxGroup = kit::Group(parts.panel, "chest").Scaled(0.7f).Hidden();
    AddChest(*popup.boxGroup, "chests/gems", {0, -110});
    popup.groupReward = kit::Group(*popup.boxGroup, "prizes", {0, -65}).Hidden();
    AddPrize(*popup.groupReward, "icons/gem", 0).SetText(fmt::format("+{}", UIComingSoonHandle::kRewardGems));
    popup.btnClaim = AddClaimButton(*popup.boxGroup, "coming-soon/claim");
    popup.btnClaim->SetActive(false);
    return parts.root;
}

Object& SocialReward(Object& parent) {
    const kit::PopupParts parts = kit::BarePopup(parent, "social-reward");
    auto& popup = parts.root.Add<RewardFB>();
    popup.box = AddChest(parts.panel, "chests/gems", {0, -70});
    popup.groupReward = kit::Group(parts.panel, "prizes").Hidden();
    popup.groupGem = kit::Group(*popup.groupReward, "gems");
    popup.numberGem = AddPrize(*popup.groupGem, "icons/gem", 0);
    // This claim button belongs to the prizes, so hiding the group hides it too and it needs no
    // switch of its own, unlike those of the two popups above.
    AddClaimButton(*popup.groupReward, "social-reward/claim").onClick.Connect(popup, &RewardFB::Claim);
    kit::AddClicks(parts.panel, {"social-reward/claim"});
    return parts.root;
}

Object& LockedRestaurant(Object& parent) {
    const kit::PopupParts parts = kit::PanelPopup(parent, "locked", {600, 540});
    auto& popup = parts.root.Add<UIRestaurantInfo>();
    Object& panel = parts.panel;
    // Title, picture and words start empty, to be filled in through these bindings for the
    // restaurant at hand.
    popup.txtRestaurant = kit::Ribbon(panel, "");
    popup.imgRestaurant = kit::Icon(panel, {}, {0, 76}, 320);
    kit::Icon(panel, "icons/lock", {140, -8}, 84);
    popup.txtContent = kit::Label(panel, "", {0, -96}, {500, 56}, kit::kBody.Sized(30));
    popup.btnOK = kit::TextButton(panel, "locked/ok", "reward.ok", {0, -176}).button;
    kit::CloseButton(panel, "locked/close").onClick.Connect(popup, &UIRestaurantInfo::ClosedPopup);
    kit::AddClicks(panel, {"locked/close"});
    return parts.root;
}

// Nothing that a player does opens it.
void AddConversion(Object& parent) {
    const kit::PopupParts parts = kit::PanelPopup(parent, "conversion", {680, 440});
    auto& popup = parts.root.Add<PopUpConvert31>();
    kit::Ribbon(parts.panel, "convert.title");
    kit::Label(parts.panel, "convert.words", {0, 92}, {570, 110}, kit::kBody);
    popup.coinsConvert = kit::Amount(parts.panel, "icons/coin", {-140, -20}).value;
    popup.gemsConvert = kit::Amount(parts.panel, "icons/gem", {140, -20}).value;
    kit::TextButton(parts.panel, "conversion/convert", "convert.button", {0, -124})
        .button.onClick.Connect(popup, &PopUpConvert31::clickConvert);
    kit::AddClicks(parts.panel, {"conversion/convert"});
}

}  // namespace

void BuildMilestonePopups(MapScene& map) {
    // Made late, the congratulation would otherwise lie over the offer that opens after it.
    const Ref<Object> place = map.popups.AddChild("milestones").Stretched();
    // The empty place fixes the depth from the start: whatever joins popups after it lies further
    // in front, however late the lambda runs. It is captured by value, since the lambda outlives
    // this function. Each call builds a new popup.
    map.levels.congratulationPopup = [place]() -> UICongratulationHandle& { return Congratulation(*place); };
    // Stored as functions that take the parent, so nothing of these two popups is built until they
    // are called.
    map.hub.comingSoonPopup = ComingSoon;
    map.hub.restaurantInfoPopup = LockedRestaurant;
    map.hub._rewardFB = SocialReward(map.popups);
    AddConversion(map.popups);
}

}  // namespace dunelark
