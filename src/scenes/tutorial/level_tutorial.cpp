/*
 * Builds the tutorial of a level: a hidden root with a TutorialHC, whose list holds one hint panel
 * per step. BuildLevelTutorial sizes that list and then lets the restaurant's own function fill it
 * through LevelHints. LevelHints finds stations under the canvas, makes panels under the root and
 * wires the taps to TutorialClick.
 */
#include "scenes/tutorial/level_tutorial.h"

#include <stdexcept>

#include <fmt/format.h>

#include "core/game_test_setting.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "scenes/kit/kit.h"
#include "scenes/layers.h"
#include "scenes/tutorial/level_hints.h"
#include "tutorial/pages.h"
#include "tutorial/steps.h"
#include "tutorial/tutorial_hc.h"

namespace dunelark {

// Finding the object while the level is built makes a wrong name fail at once, and not when a
// player reaches the hint.
hint::Subject LevelHints::Named(std::string_view pathEnd) const {
    const Ref<Object> object = canvas_->Find(pathEnd);
    if (!object) throw std::invalid_argument(fmt::format("a hint points at {}, which this level lacks", pathEnd));
    return {object};
}

hint::Subject LevelHints::StationNumber(int number) const {
    return Named(fmt::format("station/{}", number));
}

// The station is that of the bar, but the light is moved up to the customer: it reaches from 66 -
// 145 = -79 to 66 + 145 = 211 around the bar's centre.
hint::Subject LevelHints::CustomerAt(int barStation) const {
    return {.object = StationNumber(barStation).object, .size = {200, 290}, .offset = {0, 66}};
}

// The slot must exist already, since at() throws and does not grow the list. A second panel for
// the same step would take over the slot and leave the first one in the tree.
Object& LevelHints::Panel(int step) const {
    return *(tutorial_->Tutorial.at(std::size_t(step)) = hint::Panel(tutorial_->object(), step));
}

void LevelHints::Add(std::span<const Tap> taps, Handler handler) const {
    for (const Tap& tap : taps) AddTarget(Panel(tap.step), StationNumber(tap.station), handler, tap.text, tap.kind);
}

void LevelHints::Add(std::span<const Wait> waits) const {
    for (const Wait& wait : waits) {
        hint::Subject panAndDial = StationNumber(wait.station);
        panAndDial.size = {150, 130};
        panAndDial.offset = {0, 16};
        hint::Speech(hint::Watch(Panel(wait.step), panAndDial), wait.term, kSpeechAt);
    }
}

void LevelHints::AddTarget(Object& page, const hint::Subject& subject, Handler handler, TypeTextTus text,
                           TypeClick kind, Vec2 speechAt) {
    // The handler is a method of TutorialClick, so the button's object gets a TutorialClick of its
    // own, and kind and text are what tell one target from another.
    const auto [stage, button] = hint::PointAt(page, subject);
    TutorialClick& target = button.object().Add<TutorialClick>();
    target._typeClick = kind;
    target._textTus = text;
    target.txtTutorial = hint::Speech(stage, "", speechAt);
    button.onClick.Connect(target, handler);
}

Object& LevelHints::AddNewDish(int step, engine::Sprite dish, std::string term) const {
    Object& panel = Panel(step);
    Object &card = hint::Page(panel, "new-dish"), &next = hint::Page(panel, "try-it");
    // Pages are born hidden, so the card is switched on here to be the face that appears with the
    // panel. The other page waits for the card's button, which asks for index 1 of LstTutorial.
    card.SetActive(true);
    TutorialUnlock& pages = panel.Add<TutorialUnlock>();
    pages.LstTutorial = {card, next};
    hint::Card(card, "hint.new-dish", std::move(dish), std::move(term), "hint.show-me")
        .onClick.Connect(pages, [&pages] { pages.ActiveTutorial(1); });
    return next;
}

Object& BuildLevelTutorial(Object& canvas, int restaurant) {
    Object& root = kit::Layer(canvas, "tutorial", layers::kTutorial).Hidden();
    TutorialHC& tutorial = root.Add<TutorialHC>();
    // This has to come before the first call of LevelHints::Panel, which writes into the list by
    // index.
    tutorial.Tutorial.resize(kLevelSteps);

    // Between two panels a customer is walking in, and the kitchen must stay as the next hint expects it.
    if (restaurant == kBurgerRestaurant || restaurant == kBbqRestaurant) kit::Blocker(root);

    tutorial.CicleObj = kit::Rays(root, {0, 0}, 240).Hidden();
    tutorial._panel = hint::Page(root, "praise");
    hint::Speech(*tutorial._panel, "win.cheer", LevelHints::kSpeechAt);

    // This helper is gone when the function returns, so no click handler may hold on to it.
    const LevelHints hints(canvas, tutorial);
    switch (restaurant) {
        case kBurgerRestaurant:
            AddBurgerHints(hints);
            AddRecipeBar(canvas);
            break;
        case kBbqRestaurant: AddBbqHints(hints); break;
        case kSeafoodRestaurant: AddSeafoodHints(hints); break;
        case kSteakHouseRestaurant: AddSteakHouseHints(hints); break;
    }
    return root;
}

}  // namespace dunelark
