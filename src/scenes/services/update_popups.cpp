/*
 * Builds two popups under one parent: the notice that a new version exists, and the thanks with a
 * reward after an update. Neither is returned to the caller, so CheckNewVersion and ThanksUpdate
 * on their roots are what drives them. Both get references to the texts they fill, and the clicks
 * are connected here.
 */
#include "engine/ui/scroll_view.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/staging.h"
#include "scenes/level/level_screens.h"
#include "scenes/services/services.h"
#include "services/update_notices.h"

namespace dunelark {

namespace {

void AddUpdateNotice(Object& parent) {
    auto [root, panel, overlay, popup] = kit::PanelPopup(parent, "update", {660, 520});
    auto& notice = root.Add<CheckNewVersion>();
    PerchLark(panel, "sing");
    notice.Title = kit::Ribbon(panel, "update.title");

    Object& well = kit::Box(panel, "ui/well", {0, 44}, {560, 280}).object();
    // In a well 560 wide the icon runs from -256 to -116 and the news from -102 to 258, so a
    // change to one width squeezes the other.
    kit::Icon(well, "icon/256", {-186, 0}, 140);
    notice.scrollContent = kit::ScrollList(well, "update/news", {78, 0}, {360, 256}, {360, 300});
    // The label goes into the list's content, not the list, so that it moves when scrolled. At 300
    // high it exceeds the visible 256, which leaves 44 to scroll.
    notice.txtContent = kit::Label(*notice.scrollContent->content, "", {0, 0}, {350, 300},
                                   kit::kBody.Sized(23).Aligned(engine::Align::Left));

    engine::Button& later =
        kit::TextButton(panel, "update/later", "update.later", {-140, -160}, kit::Tone::Blue).button;
    later.onClick.Connect(notice, &CheckNewVersion::ClickLater);
    // The notice keeps the buttons' objects, so it can show or hide each apart from its click.
    notice.btnLater = later.object();
    engine::Button& ok = kit::TextButton(panel, "update/ok", "reward.ok", {140, -160}).button;
    ok.onClick.Connect(notice, &CheckNewVersion::OnClick);
    notice.btnOK = ok.object();
    kit::AddClicks(panel, {"update/later", "update/ok"});
}

void AddThanks(Object& parent) {
    auto [root, panel, overlay, popup] = kit::PanelPopup(parent, "thanks", {640, 560});
    auto& thanks = root.Add<ThanksUpdate>();
    panel.At({0, -16});
    AddShowpiece(panel, "icons/coins", {0, 122});
    PerchLark(panel, "sing");
    kit::Ribbon(panel, "update.thanks");
    // Both this text and the amount below are made without their final words; the component writes
    // them through these references.
    thanks.textContent = kit::Label(panel, "", {0, -8}, {530, 70}, kit::kBody);
    thanks.numberReward = kit::Amount(panel, "icons/coin", {0, -88}).value;
    kit::TextButton(panel, "thanks/claim", "reward.claim", {0, -180})
        .button.onClick.Connect(thanks, &ThanksUpdate::RewardThanks);
    kit::AddClicks(panel, {"thanks/claim"});
}

}  // namespace

void AddUpdateNotices(Object& parent) {
    AddUpdateNotice(parent);
    AddThanks(parent);
}

}  // namespace dunelark
