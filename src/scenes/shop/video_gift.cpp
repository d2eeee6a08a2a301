// The map's video button, and the gift behind it.
#include "engine/animation/rig.h"
#include "map/top_bar_map.h"
#include "map/ui_map_handle.h"
#include "scenes/map/map_scene.h"
#include "scenes/shop/shop_screens.h"
#include "shop/popup_watch_video.h"

namespace dunelark {
namespace {

// Puts two things in the same place at the map's side: the live video button and a hidden grey
// copy with a text for the waiting time. The hub keeps both, so that one can replace the other.
// The top bar must exist by now, since the click is connected to it.
void AddVideoButton(MapScene& map) {
    engine::Button& button = kit::SideButton(map.right, "map/video", "icons/video", "video.button", side_place::kVideo);
    button.onClick.Connect(*map.topBar, &TopBarMap::ShowVideoAds);
    kit::Picture(button.object(), "shop/gem-bubble").object().Add<WatchVideoBubble>();
    map.hub.btnVideo = button;

    // This copy is a plain icon without a click handler, so pressing it starts no video.
    Object& resting = kit::Icon(map.right, "ui/round-grey", side_place::kVideo, 80).object().Hidden();
    resting.name = "map/video-resting";
    kit::Icon(resting, "icons/video", {0, 2}, 52).color = Color{}.WithAlpha(0.55f);
    map.hub.btnVideoDeActive = resting;
    map.hub.txtTimeVideo = kit::Label(resting, "", {0, -44}, {112, 26}, kit::kLabel.Sized(19));
}

// Builds the gem reward that the popup shows.
void AddGift(PopupWatchVideo& popup, Object& panel) {
    Object& reward = kit::Group(panel, "reward", {0, 62});
    popup.groupReward = reward;
    AddShine(reward, {0, 0}, 340);
    // The outer group carries the offset of -95 and the inner one rests at its origin. The gift
    // can then be moved or scaled from zero without losing its place in the panel.
    popup.groupGem = kit::Group(kit::Group(reward, "place", {-95, 0}), "video/gift");
    Bob(kit::Icon(*popup.groupGem, "shop/gems-3", {0, 26}, 230).object());
    popup.numberGem = kit::Label(*popup.groupGem, "", {0, -84}, {200, 76}, kit::kAmount.Sized(62));
}

// Adds the claim button and the button for watching a video, with a times-two sticker beside the
// latter. The popup keeps the parts separately, so it can show or hide them one by one.
void AddGiftButtons(PopupWatchVideo& popup, Object& panel) {
    Object& row = kit::Group(panel, "buttons", {0, 22});
    engine::Button& claim = kit::BareButton(row, "video/claim", {0, 0}, kit::kButtonSize);
    claim.onClick.Connect(popup, &PopupWatchVideo::Close);
    popup.Button_claim = claim.object();
    // The claim button is bare and gets its looks from here. Each call lays a full-size box with
    // its own label over the button, so one button, with one click handler, can appear in two
    // colours.
    const auto look = [&claim](engine::Sprite face) -> Object& {
        Object& box = kit::Box(claim.object(), std::move(face), {0, 0}, kit::kButtonSize).object();
        kit::Label(box, "reward.claim", {0, 5}, {214, 56}, kit::kLabel.Sized(31));
        return box;
    };
    popup.Claim = look("ui/button-blue");
    // The green face is added second and covers the blue one while both are visible.
    popup.claim_OK = look("ui/button-green");

    engine::Button& watch = kit::IconButton(row, "video/watch", "icons/video", "WatchAds", {135, -202.3f}).button;
    watch.onClick.Connect(popup, &PopupWatchVideo::Continue);
    popup.Button_watch = watch.object();
    popup.groupBoost = kit::Picture(row, "shop/sticker", {252, -166}).object();
    kit::Label(*popup.groupBoost, "win.times-two", {0, 0}, {48, 34}, kit::kLabel.Sized(25));
    popup.groupBoost->rotation = -12;
}

Object& AddGiftPopup(Object& popups) {
    const kit::PopupParts parts = kit::PanelPopup(popups, "video", {660, 550});
    auto& popup = parts.root.Add<PopupWatchVideo>();
    AddGift(popup, parts.panel);
    kit::Ribbon(parts.panel, "video.title");
    // What is kept here is the object of the label, not its text: the popup can hide the words or
    // move them, but their content is fixed.
    popup.groupCongrat = kit::Label(parts.panel, "video.words", {0, -88}, {540, 56}, kit::kBody).object();
    AddGiftButtons(popup, parts.panel);
    kit::Figure(parts.panel, "lark", "sing", {276, 266}, 1.3f);
    kit::Confetti(parts.root);
    // The confetti was added to the root after the panel and would fall in front of it; raising
    // the panel keeps the gift and its buttons readable.
    parts.panel.MoveToFront();
    return parts.root;
}

// A smaller popup with a single video button. Both the button and its label are handed to WatchAd,
// so it can change the wording as well as the state of the button.
Object& AddWatchPanel(Object& popups) {
    const kit::PopupParts parts = kit::PanelPopup(popups, "watch", {540, 400});
    auto& panel = parts.root.Add<WatchAd>();
    AddShine(parts.panel, {0, 44}, 240);
    Bob(kit::Icon(parts.panel, "icons/video", {0, 44}, 130).object());
    kit::Ribbon(parts.panel, "shop.free-title", 420);
    const kit::LabelledButton watch = kit::TextButton(parts.panel, "watch/video", "WatchAds", {0, -104});
    watch.button.onClick.Connect(panel, &WatchAd::WatchVideo);
    panel.btnWatch = watch.button;
    panel.txtWatch = watch.label;
    kit::CloseButton(parts.panel, "watch/close").onClick.Connect(panel, &WatchAd::Closed);
    return parts.root;
}

}  // namespace

// Needs the map's top bar in place: the video button calls it, and both popups are stored there.
// The gift popup is added first, so the watch panel lies in front of it.
void BuildVideoGift(MapScene& map) {
    AddVideoButton(map);
    map.topBar->popupVideo = AddGiftPopup(map.popups);
    map.topBar->popupVideoFree = AddWatchPanel(map.popups);
}

}  // namespace dunelark
