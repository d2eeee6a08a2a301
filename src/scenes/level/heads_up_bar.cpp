/*
 * Builds the bar along the top of a level and wires it to one TopBar component, which receives the
 * parts as fields. The alarm's dimmers are made first so that they lie behind the budget, combo,
 * goal and condition. The shop buttons are the exception in placement: they hang on a second
 * parent but still report to the same TopBar. Parts that wait for an event start hidden, off their
 * shown place or fully transparent.
 */
#include "engine/animation/rig.h"
#include "engine/ui/canvas.h"
#include "level/top_bar.h"
#include "scenes/kit/kit.h"
#include "scenes/layers.h"
#include "scenes/level/level_interface.h"
#include "scenes/level/level_screens.h"

namespace dunelark {
namespace {

using engine::Image;
namespace Anchor = engine::Anchor;

constexpr float kRowY = TopBar::kPanelShownY;  // from the top of the screen

// The panel and the notice share a corner and both start at the hidden height, so neither shows
// until the bar moves it.
void AddBudget(Object& hud, TopBar& bar) {
    Object& corner = kit::Group(hud, "budget", {98, 0}).Anchored(Anchor::TopLeft);

    Object& panel = kit::Group(corner, "panel", {0, TopBar::kPanelHiddenY});
    bar.imgType = panel;
    kit::Box(panel, "ui/counter", {4, -1}, {168, 58});
    bar.timeBGProgress = kit::Box(panel, "ui/bar-track", {22, -31}, {112, 24});
    Object& timeBar = bar.timeBGProgress->object();
    // The size of 180 at a scale of 0.62 comes to about 112, the width asked for above. The fill
    // inside takes the unscaled size, since it inherits the scale.
    timeBar.Sized({180, 24}).Scaled(0.62f);
    bar.timeProgress = kit::Box(timeBar, "ui/bar-gold", {0, 0}, timeBar.size);
    bar.timeProgress->fill = Image::Fill::FromLeft;
    bar.IconTypeLevel = kit::Icon(panel, {}, {-56, 0}, 68);
    // The bar nudges the counter down; this lifts it back to the middle of the pill.
    bar.txtCUS_NUM = kit::Label(kit::Group(panel, "left", {0, 6}), "", {0, 0}, {96, 42});

    Object& notice = kit::Group(corner, "notice", {0, TopBar::kPanelHiddenY});
    bar.ObjClose = notice;
    kit::Picture(notice, "level/notice", {0, 10});
    bar.Close_txt = kit::Label(notice, "", {0, -2}, {146, 40}, kit::kLabel.Sized(28));
}

void AddGoal(Object& row, TopBar& bar) {
    constexpr Vec2 kTrack{392, 24};
    constexpr float kTrackLeft = -222;

    Object& goal = kit::Group(row, "goal", {30, kRowY});
    kit::Box(goal, "ui/counter", {8, -1}, {584, 58});
    // The bar is placed by its centre, which is -222 + 196 = -26, so that its left edge falls on
    // kTrackLeft.
    bar.imgCoin = kit::ProgressBar(goal, {kTrackLeft + kTrack.x / 2, 1}, kTrack);
    bar.imgCoin->fillAmount = 0;
    for (std::size_t i = 0; i < bar.imgStars.size(); ++i) {
        // A star stands where the fill reaches its share of the track: a share of 0.5 would put it
        // at -222 + 196 = -26. kStarFills needs an entry for each star.
        bar.imgStars[i] = kit::Icon(goal, "icons/star-empty", {kTrackLeft + kTrack.x * TopBar::kStarFills[i], 3}, 46);
    }
    bar.txtCoins = kit::Label(goal, "", {238, 1}, {100, 40}, kit::kLabel.Sized(25));
    bar.bgLike = kit::Icon(goal, "ui/round-gold", {-264, 0}, 70);
    bar.iconCoins = kit::Icon(goal, {}, {-264, 1}, 56);
}

void AddCombo(Object& row, TopBar& bar) {
    Object& combo = kit::Group(row, "combo", {-364, kRowY});
    // 180 at a scale of 0.84 is about 151, so the pill keeps its width but gets smaller corners
    // and height.
    kit::Box(combo, "ui/counter", {10, -1}, {150, 52}).object().Sized({180, 52}).Scaled(0.84f);
    for (int step = 0; step < TopBar::kLongestCombo; ++step) {
        const Vec2 at{-20 + 21 * float(step), 1};
        kit::Picture(combo, "level/combo-off", at);
        // The lit lamp lies over the unlit one, and its index in the list is its step in the
        // combo. The lamps stand 21 apart, from -20 on.
        bar.LstItemCombo.push_back(kit::Picture(combo, "level/combo-on", at).object().Hidden());
    }
    kit::Picture(combo, "level/combo-dial", {-58, 0});
    bar.ClockCombo = kit::Picture(combo, "level/combo-clock", {-58, 0});
    bar.ClockCombo->fill = Image::Fill::Clockwise;
    bar.ClockCombo->SetActive(false);
    kit::Icon(combo, "icons/dish", {-58, 1}, 28);
}

engine::Rig& AddComboCheer(Object& parent) {
    Object& cheer = kit::Group(parent, "combo-cheer").Hidden();
    // A canvas of its own lifts the cheer out of the bar's layer and into the effects layer.
    cheer.Add<engine::Canvas>(layers::kEffects, 20);
    return cheer.Add<engine::Rig>("combo");
}

Image& AddDimmer(Object& parent, std::string name, float strength) {
    Image& dimmer = parent.AddChild(std::move(name)).Stretched().Hidden().Add<Image>(engine::Sprite::Solid());
    dimmer.color = kit::kDusk.WithAlpha(strength);
    return dimmer;
}

// The hole and the ring share a centre. The ring is a little wider than the hole: for a radius of
// 70 the hole is 140 across and the ring 147.
Object& AddSpotlight(Object& parent, Vec2 centre, float radius) {
    Image& dimmer = AddDimmer(parent, "spotlight", 0.55f);
    dimmer.hole = Image::Hole{centre, radius};
    kit::Icon(dimmer.object(), "level/alarm-ring", centre, radius * 2.1f);
    return dimmer.object();
}

void AddAlarmBackdrop(Object& hud, TopBar& bar, const KitchenLandmarks& landmarks) {
    bar.NoBG = AddDimmer(hud, "alarm", 0.12f).object();
    // Being on the dimmer itself, the blocker is active and inactive along with it.
    bar.NoBG->Add<engine::TapBlocker>();
    bar.BlackBG = AddDimmer(hud, "alarm-dark", 0.5f).object();
    bar.RecycelPanel = AddSpotlight(hud, landmarks.bin, 96);
    // A pan gets a spotlight of its own, kept next to its clock so that the bar can find the one
    // to show. With no pans the list stays empty.
    for (const auto& pan : landmarks.pans) bar.pans.push_back({pan.clock, AddSpotlight(hud, pan.centre, 70)});
}

void AddCondition(Object& row, TopBar& bar) {
    // The alarm moves the icon by a fixed step; at this scale the step ends in the middle of the screen.
    constexpr Vec2 kReach{1.7f, 1.1f};
    Object& socket = kit::Group(row, "condition", {374, kRowY});
    bar.bg_iconFinish = socket;
    kit::Icon(socket, "ui/round-gold", {0, 0}, 68);
    Object& path = kit::Group(socket, "path");
    path.scale = kReach;
    // The size is divided by the stretch of the path, about 34 by 53, so that the icon still
    // appears as a square of 58.
    bar.iconFinish = kit::Box(path, {}, {0, 0}, Vec2{58} / kReach);

    // The bar scales the words up to kNoteScale; the inverse scale here brings them out at their
    // true size. They start at scale 0 and transparent.
    Object& note = kit::Group(row, "note", {0, -142}).Scaled(1 / TopBar::kNoteScale);
    bar.NoteIsfinish = kit::Label(note, "", {0, 0}, {1000, 80}, kit::kLabel.Sized(46));
    bar.NoteIsfinish->object().Scaled(0);
    bar.NoteIsfinish->color.a = 0;
}

// The tap area of 72 is larger than the 60 wide picture. With the anchor at the top right, x is
// negative and counts from the right edge.
engine::Button& AddShopButton(Object& parent, std::string name, engine::Sprite icon, float x) {
    engine::Button& button = kit::BareButton(parent, std::move(name), {x, kRowY}, {72, 72});
    button.object().Anchored(Anchor::TopRight);
    kit::Icon(button.object(), "ui/round-gold", {0, 0}, 60);
    kit::Icon(button.object(), std::move(icon), {0, 1}, 40);
    Object& plus = kit::Icon(button.object(), "ui/round-green", {19, -19}, 26).object();
    kit::Icon(plus, "icons/plus", {0, 1}, 16);
    return button;
}

}  // namespace

void AddHeadsUpBar(Object& hud, Object& underHints, const KitchenLandmarks& landmarks) {
    TopBar& bar = hud.Add<TopBar>();
    // Has to come before the other parts, or the dimmers would cover them.
    AddAlarmBackdrop(hud, bar, landmarks);
    AddBudget(hud, bar);

    // Its children measure from the middle of the screen's top edge, whatever the screen's width.
    Object& row = kit::Group(hud, "top").Anchored(Anchor::Top);
    AddCombo(row, bar);
    AddGoal(row, bar);
    AddCondition(row, bar);
    bar.ObjSkeletonAnim3 = AddComboCheer(row);
    bar.ObjSkeletonAnim4 = AddComboCheer(row);
    bar.ObjSkeletonAnim5 = AddComboCheer(row);

    AddShopButton(underHints, "hud/coins", "icons/coins", -196).onClick.Connect(bar, &TopBar::ClickCoins);
    AddShopButton(underHints, "hud/gems", "icons/gem", -128).onClick.Connect(bar, &TopBar::ClickGems);
    engine::Button& pause = kit::RoundButton(hud, "pause", "icons/pause", {-48, -38});
    pause.onClick.Connect(bar, &TopBar::PauseGame);
    bar.RtfPause = pause.object().Anchored(Anchor::TopRight);
}

}  // namespace dunelark
