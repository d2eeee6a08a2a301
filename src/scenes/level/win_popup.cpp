/*
 * Builds the popup for a won level, and apart from it a cheer with its own EffectGameWin.
 * AddWinPopup puts GameWin on the popup's root, and the helpers fill its fields and connect the
 * buttons to its methods. The stars, the continue button, the video card and the doubled coins
 * start hidden. AddRewards has to run before AddDoubleCoins, because the flight of the coins takes
 * the object of `txtTotal` as its target.
 */
#include "effects/control_star.h"
#include "effects/scale_chain.h"
#include "engine/animation/rig.h"
#include "engine/particles/particle_system.h"
#include "level/game_win.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/staging.h"
#include "scenes/level/level_screens.h"

namespace dunelark {
namespace {

// Lands its object from above, as if stamped on the page.
class Stamp : public engine::Component {
protected:
    // Runs each time the object is enabled, so a thing that starts hidden is stamped when it
    // appears, and again whenever it is shown anew.
    void OnEnable() override {
        object().Scaled(2.2f);
        // Shrinks from 2.2 to 0.88 over 0.16, a little below full size, then springs back to 1
        // over 0.3, so the whole stamp takes 0.46.
        ScaleChain(this, {{Vec2{0.88f}, 0.16f, engine::Ease::InQuad}, {Vec2{1}, 0.3f, engine::Ease::OutBack}})
            .Unscaled();
    }
};

ControlStar& AddStars(Object& panel) {
    struct Place {
        Vec2 at;
        float size, tilt;
    };
    // From left to right: the outer two are smaller, stand 18 lower and lean by opposite angles.
    // Sockets and stars both read this table, so a star always lands in its own socket.
    constexpr Place kPlaces[] = {{{-156, 0}, 138, 14}, {{0, 18}, 176, 0}, {{156, 0}, 138, -14}};

    Object& row = kit::Group(panel, "stars", {0, 116});
    ControlStar& stars = row.Add<ControlStar>();
    // All the sockets are added before the first star, so that none of them comes after a star in
    // the row. In one loop the middle socket would follow the left star, which at 2.2 times 138 is
    // about 304 wide and reaches from -156 to about -4, over that socket.
    for (const Place& place : kPlaces)
        kit::Icon(row, "level/star-socket", place.at, place.size).object().rotation = place.tilt;
    for (const Place& place : kPlaces) {
        // The burst and the picture are children of the hidden group, so waking the group starts
        // both.
        Object& star = kit::Group(row, "star", place.at).Hidden();
        kit::StarBurst(star, {0, 0});
        Object& picture = kit::Icon(star, "level/star", {0, 0}, place.size).object();
        picture.rotation = place.tilt;
        // Only the picture is stamped; on the group, the scaling would take the burst along.
        picture.Add<Stamp>();
        stars.starIcon.push_back(star);
    }
    kit::Sparkles(row, {0, 10}, {480, 170});
    return stars;
}

// The whole row is the button, with the icon and the number laid over it at the same size, so a
// tap anywhere on the row calls `explain`. The returned text is what the caller stores for the
// real amount to be written into later.
engine::Text& AddReward(Object& panel, GameWin& win, std::string name, engine::Sprite icon, Vec2 at, Vec2 size,
                        void (GameWin::*explain)()) {
    engine::Button& row = kit::BareButton(panel, std::move(name), at, size);
    row.onClick.Connect(win, explain);
    kit::AddClick(row.object());
    engine::Text& value = kit::Amount(row.object(), std::move(icon), {0, 0}, size).value;
    value.SetText("+0");
    return value;
}

void AddRewards(Object& panel, GameWin& win) {
    // Each place serves twice, for a reward and for the bubble that explains it, so moving one
    // here keeps the two together.
    constexpr Vec2 kCoins{0, -18}, kGems{-122, -100}, kCombo{122, -100};
    win.txtTotal = AddReward(panel, win, "win/coins", "icons/coins", kCoins, {330, 80}, &GameWin::clickCoin);
    win.txtGems = AddReward(panel, win, "win/gems", "icons/gem", kGems, {224, 64}, &GameWin::clickGem);
    win.txtCombo = AddReward(panel, win, "win/combo", "level/combo", kCombo, {224, 64}, &GameWin::clickCombo);
    win.infoCoin = AddInfoBubble(panel, "win.coins", kCoins);
    win.infoGem = AddInfoBubble(panel, "win.gems", kGems);
    win.infoCombo = AddInfoBubble(panel, "win.combo", kCombo);
}

// A card beside the panel offers the video; the doubled coins then fly from there to the total.
void AddDoubleCoins(Object& panel, GameWin& win) {
    constexpr Vec2 kPlace{466, -110};
    Object& card = kit::Group(panel, "double", kPlace).Hidden();
    win.btnWatch = card;
    card.Add<Stamp>();
    kit::Box(card, "ui/card-selected", {0, 0}, {250, 310});
    kit::Rays(card, {0, 28}, 160);
    kit::Label(card, "win.double", {0, 104}, {210, 58}, kit::kBody.Sized(22));
    kit::Icon(card, "icons/coins", {0, 32}, 88);
    win.txtDoubleCoin = kit::Label(card, "", {0, -30}, {200, 48}, kit::kAmount);
    kit::IconButton(card, "win/watch", "icons/video", "win.times-two", {0, -98}, kit::Tone::Gold, {206, 76})
        .button.onClick.Connect(win, &GameWin::WatchVideo);

    // Stands at the same place as the card, so that the prize takes over where the offer was. The
    // two are hidden separately.
    Object& prize = kit::Group(panel, "doubled", kPlace).Hidden();
    win.popupRewardVideo = prize;
    RanDomRewardVideo& flight = prize.Add<RanDomRewardVideo>();
    kit::Icon(prize, "ui/glow", {0, 0}, 260);
    kit::StarBurst(prize, {0, 0});
    kit::Icon(prize, "icons/coins", {0, 16}, 110);
    flight.numberCoin = kit::Label(prize, "", {0, -52}, {200, 50}, kit::kAmount);
    flight._target = win.txtTotal->object();
}

}  // namespace

GameWin& AddWinPopup(Object& parent) {
    auto [root, panel, overlay, popup] = kit::PanelPopup(parent, "win", {640, 570});
    GameWin& win = root.Add<GameWin>();
    panel.At({0, -16});
    kit::Rays(root, {0, 0}, 1300);
    kit::Confetti(root);
    // The rays and the confetti were added to the root after the panel, so it has to be brought in
    // front of them again.
    panel.MoveToFront();

    AddChefBeside(panel, "cheer");
    win.txtLevel = kit::Ribbon(panel, "", 420);
    PerchLark(panel, "sing");
    win.starEffect = AddStars(panel);

    kit::IconButton(panel, "win/upgrade", "icons/upgrade", "result.upgrade", {-140, -192}, kit::Tone::Blue, {260, 76})
        .button.onClick.Connect(win, &GameWin::OnShowUpgradePopup);
    engine::Button& onward =
        kit::TextButton(panel, "win/continue", "pause.continue", {140, -192}, kit::Tone::Green, {260, 76}).button;
    onward.onClick.Connect(win, &GameWin::btnGameWin);
    // The button is connected while hidden; it can be pressed only after `btnContinue` is
    // activated, whereas the upgrade button is there from the start.
    win.btnContinue = onward.object().Hidden();

    AddRewards(panel, win);
    AddDoubleCoins(panel, win);
    return win;
}

Object& AddWinCheer(Object& parent) {
    Object& cheer = kit::Group(parent, "win-cheer", {0, 700}).Hidden();
    EffectGameWin& effect = cheer.Add<EffectGameWin>();
    effect.yStart = 60;
    effect.yEnd = 110;

    kit::Rays(cheer, {0, 0}, 900);
    // A group of its own, so that the bursts and sparkles can be started apart from the rest of
    // the cheer.
    effect.starFly = kit::Group(cheer, "stars").Hidden();
    for (const float x : {-260.0f, 0.0f, 260.0f}) kit::StarBurst(*effect.starFly, {x, 40});
    kit::Sparkles(*effect.starFly, {0, 20}, {760, 280});
    // Mirrors the coins about the middle: a side of -1 gives x -150 and a rotation of 16, a side
    // of 1 gives x 150 and -16.
    for (const float side : {-1.0f, 1.0f})
        kit::Icon(cheer, "icons/coins", {side * 150, 86}, 84).object().rotation = side * -16;
    kit::Icon(cheer, "icons/trophy", {0, 112}, 150);
    // The words are a child of the ribbon and grow with it: their box of 370 by 60 shows as 518 by
    // 84.
    Object& ribbon = kit::Box(cheer, "ui/ribbon", {0, -10}, {520, 100}).object().Scaled(1.4f);
    kit::Label(ribbon, "win.cheer", {0, 10}, {370, 60}, kit::kTitle);

    Object& mascot = kit::Group(cheer, "mascot", {-459, -148});
    // Flips the lark sideways; x becomes -2.2 while y stays 2.2, so its size does not change.
    kit::Figure(mascot, "lark", "fly", {0, 90}, 2.2f).object().scale.x *= -1;
    return cheer;
}

}  // namespace dunelark
