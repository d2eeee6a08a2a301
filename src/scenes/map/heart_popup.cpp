/*
 * Builds the popup that offers a heart for gems or for a video. Two components share it:
 * PopupHeart handles the video button, while TopBarMap handles the purchase and holds the comment.
 * `map.topBar` must exist by then, and AddVideoButton must run before the bar copies `btnWatch`.
 */
#include "map/popup_heart.h"
#include "map/top_bar_map.h"
#include "scenes/kit/kit.h"
#include "scenes/map/map_screens.h"
#include "scenes/start/motion.h"

namespace dunelark {

namespace {

void AddBeatingHeart(Object& panel, Vec2 at) {
    kit::Rays(panel, at, 270);
    kit::Sparkles(panel, at, {300, 140});
    Object& heart = kit::Icon(panel, "icons/heart", at, 150).object();
    kit::Label(heart, "", {0, 6}, {90, 60}, kit::kTitle.Sized(50)).SetText("+1");
    // Negative values of the wave are cut to 0, so the heart rests at its own size between beats;
    // a wave of 1 gives 1.07. The "+1" is its child and beats along.
    heart.Add<Motion>(
        [](Object& each, float seconds) { each.Scaled(1 + 0.07f * std::max(Motion::Wave(seconds, 0.9f), 0.0f)); });
}

void AddVideoButton(PopupHeart& popup, Object& panel, Vec2 at) {
    const kit::PricedButton watch =
        kit::IconButton(panel, "heart/watch", "icons/video", "WatchAds", at, kit::Tone::Blue);
    // Mirrors the icon to the other side of the button's middle.
    watch.icon.object().position.x *= -1;
    watch.label.object().size.x -= 10;
    watch.button.dimsWhenOff = false;
    watch.button.onClick.Connect(popup, &PopupHeart::WatchAdsHeart);
    popup.btnWatch = watch.button;
    popup.imgbtnWatch = watch.face;
    popup.txtTime = watch.label;
    popup.video = watch.icon.object();
    popup.SprActive = "ui/button-blue";
    popup.SprDeActive = "ui/button-grey";
}

}  // namespace

void BuildHeartPopup(MapScene& map) {
    const kit::PopupParts parts = kit::PanelPopup(map.popups, "heart", {660, 510});
    auto& popup = parts.root.Add<PopupHeart>();
    Object& panel = parts.panel;
    AddBeatingHeart(panel, {0, 92});
    kit::Ribbon(panel, "heart.title");
    popup.btnClose = kit::CloseButton(panel, "heart/close");
    AddVideoButton(popup, panel, {140, -158});

    TopBarMap& bar = *map.topBar;
    const kit::PricedButton buy = kit::IconButton(panel, "heart/buy", "icons/gem", "", {-140, -158});
    // The label takes its number from the constant, so the price shown follows it.
    buy.label.SetNumber(TopBarMap::kHeartPrice);
    buy.button.onClick.Connect(bar, &TopBarMap::BuyHeartForGems);
    bar.btnBuy = buy.button;
    bar.btnWatchHeart = popup.btnWatch;
    bar.txtCommentHeart = kit::Label(panel, "", {0, -54}, {550, 104}, kit::kBody);
    bar.popupHeart = popup;
}

}  // namespace dunelark
