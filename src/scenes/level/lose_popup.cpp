/*
 * Builds the popup for a lost level and the question about buying a heart that can follow it.
 * GameLost receives the widgets of the result and answers its buttons, while PopupPause answers
 * those of the question. Both panels use one size and place, so the second covers the first
 * exactly. The helpers fill GameLost by reference, and AddLosePopup calls them in the order in
 * which their parts should overlap.
 */
#include "level/game_lost.h"
#include "level/pause_game_controll.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/staging.h"
#include "scenes/level/level_screens.h"
#include "scenes/start/motion.h"

namespace dunelark {
namespace {

// The question about a heart lies exactly over the result.
constexpr Vec2 kPanelSize{640, 570}, kPanelPlace{0, -16};
constexpr engine::TextStyle kFigure = kit::kLabel.Sized(38);

// The caller passes the method that explains the row, and a tap anywhere on the row calls it.
Object& AddRow(Object& parent, GameLost& lost, std::string name, Vec2 at, Vec2 size, void (GameLost::*explain)()) {
    engine::Button& row = kit::BareButton(parent, std::move(name), at, size);
    row.onClick.Connect(lost, explain);
    kit::AddClick(row.object());
    kit::Box(row.object(), "ui/well", {0, 0}, size);
    return row.object();
}

void AddResults(Object& panel, GameLost& lost) {
    constexpr Vec2 kGoal{0, -22}, kCondition{212, -22};
    Object& results = kit::Group(panel, "results");
    Object& goal = AddRow(results, lost, "lose/goal", kGoal, {296, 80}, &GameLost::clickIsFinish);
    lost.Condation1 = kit::Icon(goal, {}, {-104, 2}, 64);
    lost.txtStar = kit::Label(goal, "", {-20, 0}, {96, 54}, kFigure.Filled(kit::kGold).Aligned(engine::Align::Right));
    lost.txtCondation = kit::Label(goal, "", {84, 0}, {112, 54}, kFigure.Aligned(engine::Align::Left));

    Object& condition =
        AddRow(results, lost, "lose/condition", kCondition, {104, 80}, &GameLost::clickCondition).Hidden();
    lost.conditionRow = condition;
    // Keeps the visible rows centred. The goal spans -148 to 148 and the condition 160 to 264, so
    // together their middle is at 58 and the group moves left by that much. Without the condition
    // the goal stays at 0. The state is read in the callback because the row may be switched on
    // after the popup is built.
    results.Add<Motion>([&condition](Object& row, float) { row.position.x = condition.IsActiveSelf() ? -58 : 0; });
    lost.Condation2 = kit::Icon(condition, {}, {-4, 2}, 64);
    lost.imgCheck = kit::Icon(condition, {}, {34, -24}, 40);

    kit::Label(panel, "lose.takings", {-88, -98}, {240, 44}, kit::kBody.Sized(23).Aligned(engine::Align::Right));
    kit::Icon(panel, "icons/coin", {68, -97}, 40);
    lost.txtReward = kit::Label(panel, "", {156, -98}, {120, 44}, kit::kAmount.Sized(30).Aligned(engine::Align::Left));

    // The bubbles come after the rows so as to lie over them, and inside the group so as to shift
    // with it. The second has no words yet, since they depend on the condition.
    lost.infoIsFinish = AddInfoBubble(results, "lose.goal", kGoal);
    lost.infoCondition = AddInfoBubble(results, "", kCondition);
}

void AddUpgradeCard(Object& panel, GameLost& lost) {
    // The card's left edge is at 341 and the panel's right edge at 320, so it stands beside the
    // panel with a gap of 21.
    Object& card = kit::Group(panel, "advice", {466, -110});
    // Holds the whole card, button included, so that the advice can be hidden in one step.
    lost.BtnUpgrade = card;
    kit::Box(card, "ui/card-selected", {0, 0}, {250, 310});
    kit::Rays(card, {0, 80}, 170);
    kit::Icon(card, "icons/upgrade", {0, 84}, 96);
    kit::Label(card, "lose.advice", {0, -10}, {210, 84}, kit::kBody.Sized(21));
    kit::TextButton(card, "lose/upgrade", "result.upgrade", {0, -98}, kit::Tone::Gold, {206, 76})
        .button.onClick.Connect(lost, &GameLost::OnShowNextPopup);
}

PopupPause& AddOutOfHearts(Object& parent) {
    auto [root, panel, overlay, popup] = kit::PanelPopup(parent, "out-of-hearts", kPanelSize);
    PopupPause& question = root.Add<PopupPause>();
    panel.At(kPanelPlace);
    AddShowpiece(panel, "icons/heart", {0, 92});
    kit::Ribbon(panel, "lose.no-hearts");
    kit::Label(panel, "lose.buy-heart", {0, -72}, {520, 110}, kit::kBody.Sized(28));
    kit::IconButton(panel, "confirm/no", "icons/home", "lose.map", {-136, -186}, kit::Tone::Blue)
        .button.onClick.Connect(question, &PopupPause::btnNoLost);
    const auto buy = kit::IconButton(panel, "confirm/yes", "icons/gem", "", {136, -186});
    // The label is set from the constant in PopupPause, so a change of price there shows here too.
    buy.label.SetNumber(PopupPause::kHeartPrice);
    buy.button.onClick.Connect(question, &PopupPause::btnYesLost);
    return question;
}

}  // namespace

GameLost& AddLosePopup(Object& parent) {
    auto [root, panel, overlay, popup] = kit::PanelPopup(parent, "lose", kPanelSize);
    GameLost& lost = root.Add<GameLost>();
    panel.At(kPanelPlace);

    AddChefBeside(panel, "sad");
    lost.txtLevel = kit::Ribbon(panel, "", 420);
    PerchLark(panel, "idle");
    // The left cloud hangs at (-170, 138) and the right one at (170, 162), so the pair looks
    // uneven.
    for (const float side : {-1.0f, 1.0f}) kit::Picture(panel, "level/rain-cloud", {side * 170, 150 + side * 12});
    kit::Icon(panel, "icons/heart-broken", {0, 150}, 140);
    kit::Label(panel, "lose.title", {0, 54}, {520, 50}, kit::kLabel.Sized(38).Filled(kit::kPink));

    kit::IconButton(panel, "lose/back", "icons/home", "lose.map", {-140, -192}, kit::Tone::Blue, {260, 76})
        .button.onClick.Connect(lost, &GameLost::BackMap);
    // Two buttons of 260 at 140 to either side leave a gap of 20 between them.
    kit::IconButton(panel, "lose/replay", "icons/replay", "pause.replay", {140, -192}, kit::Tone::Green, {260, 76})
        .button.onClick.Connect(lost, &GameLost::PreReplay);
    AddUpgradeCard(panel, lost);
    // Comes after the buttons and the card, so that an opened bubble lies over them.
    AddResults(panel, lost);

    // A sibling and not a child of the lost popup, so it can show by itself; being added later, it
    // lies on top.
    lost._warning = AddOutOfHearts(parent);
    return lost;
}

}  // namespace dunelark
