/*
 * Builds the overlays of the map's tutorial and wires each tap to the next step or to an action of
 * the game. BuildMapTutorial first gives TutorialMap its links to the level screen and the upgrade
 * button, because MapHints reads them while it looks up subjects. An overlay goes into ObjTutorial
 * under its step number. Most of the hints are a call to PointAt, which returns the click signal
 * for the caller to connect.
 */
#include "scenes/tutorial/map_tutorial.h"

#include "engine/ui/button.h"
#include "level/level_screen.h"
#include "map/manage_level.h"
#include "map/ui_map_handle.h"
#include "scenes/kit/kit.h"
#include "scenes/map/map_scene.h"
#include "scenes/tutorial/hint_pieces.h"
#include "tutorial/tutorial_map.h"

namespace dunelark {
namespace {

namespace step = map_step;

// How long a popup takes to come to rest, and the map to finish its scroll to the truck.
constexpr float kPopupSeconds = 0.45f, kScrollSeconds = 0.35f;
constexpr Vec2 kOverTitle{10, 168}, kOverButtons{10, -250}, kBesideDetails{-290, -150};
// On the pre-level screen: over its stars, which leaves the goal in sight.
constexpr Vec2 kOverStars{10, 214};

// A helper for the time of building. It owns neither the map nor the tutorial, and handlers that
// live on must not capture it.
class MapHints {
public:
    MapHints(MapScene& map, TutorialMap& tutorial) : map_(map), tutorial_(tutorial) {}

    void AddPreLevelTour();
    void AddBoosters();
    void AddFirstUpgrade();
    void AddTruck();

private:
    // ObjTutorial is not sized here, so it must already have a slot for the number, or at()
    // throws. Use a number once: a second overlay would replace the first in the list but not in
    // the tree.
    Object& Overlay(int number) {
        return *(tutorial_.ObjTutorial.at(std::size_t(number)) = hint::Panel(tutorial_.object(), number));
    }

    // Returns the tap on the subject.
    engine::Signal<>& PointAt(int number, const hint::Subject& subject, std::string term, Vec2 speechAt = kOverTitle) {
        // The button belongs to the overlay, so the signal returned below stays good for as long
        // as the overlay does. It already has one listener, which hides the hand on a tap.
        const auto [stage, button] = hint::PointAt(Overlay(number), subject);
        hint::Speech(stage, std::move(term), speechAt);
        return button.onClick;
    }

    // Captures the tutorial itself and not this, because the MapHints object is gone long before
    // the player taps.
    void LeadTo(engine::Signal<>& tap, int next) {
        tap.Connect(tutorial_, [&tutorial = tutorial_, next] { tutorial.SetStep(next); });
    }

    // Size and offset stay zero, which makes the light take the size and centre of the object it
    // finds.
    hint::Subject InPreLevel(std::string_view name, float settleSeconds = 0) const {
        return {.object = tutorial_.levelScreen->object().Find(name), .settleSeconds = settleSeconds};
    }

    hint::Subject InUpgrades(std::string_view name) const {
        return {.object = map_.hub.uiUpgradeBurger->Find(name), .settleSeconds = kPopupSeconds};
    }

    MapScene& map_;
    TutorialMap& tutorial_;
};

// Nothing on the map starts this tour: a beginner's first lesson is in the kitchen.
void MapHints::AddPreLevelTour() {
    engine::Signal<>& level = PointAt(step::kLevelButton, {map_.canvas.Find("map/level/1")}, "hint.level-button");
    level.Connect(map_.levels, [&levels = map_.levels] { levels.OpenLevelScreen(1); });
    level.Connect(tutorial_, &TutorialMap::OnShowAvatar);
    // One tap opens the level screen and also moves the tour on, so the budget hint starts while
    // that screen is still arriving. Its wait of 2 * 0.45 = 0.9 s lets the screen settle before
    // the light is laid.
    LeadTo(level, step::kBudget);

    LeadTo(PointAt(step::kBudget, InPreLevel("prelevel/budget", 2 * kPopupSeconds), "hint.budget", kOverButtons),
           step::kGoal);
    PointAt(step::kGoal, InPreLevel("prelevel/goal/1"), "hint.goal", kOverButtons)
        .Connect(tutorial_, &TutorialMap::OnSetGoalTutorial);

    // The light gets a size of its own here, 250 by 90 around the object's centre, in place of the
    // object's own size.
    hint::Subject stars = InPreLevel("earned");
    stars.size = {250, 90};
    PointAt(step::kStars, stars, "hint.stars", kOverButtons).Connect(tutorial_, &TutorialMap::NextStep);

    // Two steps with the same look and the same action still need an overlay each, since a step
    // finds its overlay by number.
    for (const int number : {step::kFirstPlay, step::kPlay}) {
        PointAt(number, InPreLevel("prelevel/play"), "hint.play", kOverStars)
            .Connect(tutorial_, &TutorialMap::ClickbntPlay);
    }
}

void MapHints::AddBoosters() {
    constexpr struct {
        int step;
        const char *slot, *term;
        void (LevelScreen::*tap)();
    } kBoosters[] = {
        {step::kNoBurnBooster, "prelevel/booster/1", "hint.no-burn-booster", &LevelScreen::UsingBosster1},
        {step::kTimerBooster, "prelevel/booster/2", "hint.timer-booster", &LevelScreen::UsingBosster2},
        {step::kPriceBooster, "prelevel/booster/3", "hint.price-booster", &LevelScreen::UsingBosster3},
    };
    // The method pointer is copied into the handler, because the table does not outlive this
    // function. ChooseBooster receives it as the action of the chosen booster.
    for (const auto& booster : kBoosters) {
        PointAt(booster.step, InPreLevel(booster.slot, kPopupSeconds), booster.term, kOverButtons)
            .Connect(tutorial_, [&tutorial = tutorial_, tap = booster.tap] { tutorial.ChooseBooster(tap); });
    }
    PointAt(step::kBoosterChosen, InPreLevel("prelevel/play"), "hint.booster-chosen", kOverStars)
        .Connect(tutorial_, &TutorialMap::ClickbntPlay);
}

void MapHints::AddFirstUpgrade() {
    // These two only hold taps off while a popup opens.
    Overlay(step::kBeforeUpgrade);
    Overlay(step::kUpgradesOpening);

    PointAt(step::kUpgradeButton, InPreLevel("prelevel/upgrade", kPopupSeconds), "hint.upgrade", kOverStars)
        .Connect(tutorial_, &TutorialMap::UpgradeClick);
    PointAt(step::kMapUpgradeButton, {tutorial_.btnUpgrade->object()}, "hint.upgrade")
        .Connect(tutorial_, &TutorialMap::UpgradeClick);

    // The target lies over the list item and takes the tap in its place, so this tap moves the
    // tutorial on without pressing the item.
    LeadTo(PointAt(step::kUpgradeList, InUpgrades("upgrade/item/1"), "hint.upgrade-list", kOverButtons),
           step::kBuyUpgrade);
    // Here the covered button has to do its work as well. The overlay keeps the tap from it, so
    // the handler raises the real button's own click.
    const hint::Subject buy = InUpgrades("upgrade/buy");
    PointAt(step::kBuyUpgrade, buy, "hint.buy-upgrade", kBesideDetails)
        .Connect(tutorial_, [real = buy.object->Get<engine::Button>()] { real->onClick(); });
    PointAt(step::kCloseUpgrades, InUpgrades("upgrade/close"), "hint.close-upgrades", kOverButtons)
        .Connect(tutorial_, &TutorialMap::CloseUpgrade);
}

void MapHints::AddTruck() {
    // The lit area and its button lie 64 to the right of the found object's centre and 84 below
    // it. The hand ignores the offset and points at the centre itself.
    const hint::Subject delivery{.object = map_.truck->Find("truck/collect"),
                                 .size = {260, 270},
                                 .offset = {64, -84},
                                 .settleSeconds = kScrollSeconds};
    PointAt(step::kTruck, delivery, "hint.truck", kOverButtons).Connect(tutorial_, &TutorialMap::OnReceiveCupCake);
}

}  // namespace

void BuildMapTutorial(MapScene& map) {
    TutorialMap& tutorial = kit::Blocker(map.overlays, "tutorial").Hidden().Add<TutorialMap>();
    // Both links must be set before the hints are added: InPreLevel searches the level screen, and
    // AddFirstUpgrade points at the upgrade button.
    tutorial.levelScreen = map.levelScreen;
    tutorial.btnUpgrade = map.hub.btnUpgrade;

    MapHints hints(map, tutorial);
    hints.AddPreLevelTour();
    hints.AddBoosters();
    hints.AddFirstUpgrade();
    hints.AddTruck();

    // The overlays find their subjects on any screen, so one set serves both layouts.
    map.hub.LstTusMap.fill(tutorial);
}

}  // namespace dunelark
