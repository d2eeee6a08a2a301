/*
 * Builds the achievements popup and the map button that opens it. BuildAchievements makes the
 * window and an empty scroll list, then gives AchievementControl the AddRow function and the row
 * height, so the rows are made through the control and not here. Each row wires its own claim
 * button to its AchievementItem, while the map button goes through AchievementData, which holds
 * the popup and the count badge.
 */
#include "scenes/rewards/rewards.h"

#include "engine/application.h"
#include "engine/ui/scroll_view.h"
#include "map/achievement_control.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/staging.h"
#include "scenes/map/map_scene.h"

namespace dunelark {

namespace {

constexpr Vec2 kRowSize{840, 122};
// The row plus a gap of 8, so 130. The scroll content and the control both take this value, which
// keeps the rows and the scrolling range in agreement.
constexpr float kRowHeight = kRowSize.y + 8;

// Fills an object made by the caller. AddRow stores this function in gemIcon, so no gems are
// created until a row calls it.
void BuildRisingGems(Object& root) {
    kit::Icon(root, "icons/gem", {-30, 20}, 56);
    root.Add<RewardGemAchi>().label = kit::Label(root, "", {34, 20}, {70, 40}, kit::kAmount.Sized(32));
}

// Makes one row and returns it with its references set. `number` goes into both the object's name
// and the badge's picture: 3 gives "award/3" and "badges/3", so a picture must exist for each
// number passed in.
AchievementItem& AddRow(Object& list, int number) {
    constexpr auto kLeft = engine::Align::Left;
    Object& card = kit::Group(list, fmt::format("award/{}", number)).Sized(kRowSize);
    card.Add<engine::Image>("ui/card");
    auto& row = card.Add<AchievementItem>();
    kit::Icon(card, fmt::format("badges/{}", number), {-352, 2}, 104);
    row.txtName = kit::Label(card, "", {-136, 34}, {300, 32}, kit::kBody.Sized(26).Filled(kit::kTeal).Aligned(kLeft));
    row.star = kit::Stars(card, {72, 35}, 32);
    row.txtContent = kit::Label(card, "", {-81, 3}, {410, 30}, kit::kBody.Sized(20).Aligned(kLeft));
    row.process = kit::ProgressBar(card, {-81, -31}, {410, 26});
    row.txtProcess = kit::Label(card, "", {-81, -31}, {300, 24}, kit::kLabel.Sized(18));

    row.imglaze = kit::Icon(card, "icons/gem", {180, 20}, 52).object();
    row.txtReward = kit::Label(card, "", {180, -26}, {80, 34}, kit::kAmount.Sized(26));
    const kit::LabelledButton claim =
        kit::TextButton(card, "claim", "reward.claim", {318, 0}, kit::Tone::Green, {170, 76});
    row.btnClaim = claim.button;
    row.txtClaim = claim.label;
    // The row carries a green and a grey picture for the claim button's two states, so the
    // button's own dimming is turned off and does not add to the grey.
    row.btnClaim->dimsWhenOff = false;
    row.btnClaim->onClick.Connect(row, &AchievementItem::ClickBtnClaim);
    row.btnClaimEnable = "ui/button-green";
    row.btnClaimDisable = "ui/button-grey";
    row.gemIcon = BuildRisingGems;
    return row;
}

// Only phones have an achievement service of their own.
void AddServiceButton(Object& panel) {
    engine::Button& button = kit::RoundButton(panel, "awards/service", "icons/trophy", {22, -22});
    button.object().Anchored(engine::Anchor::TopLeft);
    button.onClick.Connect(button.object().Add<GGAchievement>(), &GGAchievement::onClickGGPlayAchievement);
}

}  // namespace

void BuildAchievements(MapScene& map) {
    const kit::PopupParts parts = kit::PanelPopup(map.popups, "awards", {940, 610});
    parts.panel.At({0, -28});
    auto& list = parts.root.Add<AchievementControl>();
    list.frame = kit::Group(parts.root, "frame");
    // The panel moves into a group of its own, so a change to list.frame affects the whole window
    // but not the rest of the popup's root.
    parts.panel.SetParent(*list.frame);
    // The content is as tall as the rows together: ten achievements would need 1300, seen through
    // a window 480 high.
    list.scrollAchievement = kit::ScrollList(parts.panel, "awards/list", {0, -14}, {kRowSize.x + 10, 480},
                                             {kRowSize.x + 10, kRowHeight * AchievementControl::kCount});
    kit::SinkList(*list.scrollAchievement);
    list.gridView = list.scrollAchievement->content;
    list.rowHeight = kRowHeight;
    list.addRow = AddRow;
    kit::Ribbon(parts.panel, "awards.title", 520);
    kit::CloseButton(parts.panel, "awards/close").onClick.Connect(list, &AchievementControl::ClosedPopup);
    if (engine::Application::System().IsPhone()) AddServiceButton(parts.panel);

    engine::Button& button =
        kit::SideButton(map.right, "map/awards", "icons/trophy", "awards.button", side_place::kAchievements);
    auto& data = button.object().Add<AchievementData>();
    data.achievementPopup = list;
    data.txtAchie = kit::Badge(button.object(), {30, 30});
    // Hides the badge that holds the text, not just the text, so no empty badge is left on the
    // button.
    data.numClaim = data.txtAchie->object().Parent()->Hidden();
    button.onClick.Connect(data, &AchievementData::ClickButton);
}

}  // namespace dunelark
