/*
 * Plays a level by looking at the kitchen, choosing a station and tapping it, over and over. Each
 * step first asks whether a result popup is up, then follows a tutorial's hand if there is one,
 * and otherwise cooks. Cooking plans on a view of the kitchen that is refreshed when no taps are
 * queued and in between is updated with the expected effect of each tap. Skill sets the pace, the
 * slips and how many guests are served at once.
 */
#include "driver/autoplay/autoplayer.h"

#include <algorithm>

#include "core/game_test_setting.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "kitchen/station.h"
#include "kitchen/tap_queue.h"
#include "level/level_controller.h"
#include "tutorial/tutorial_hc.h"

namespace driver {
namespace {

using namespace dunelark;

constexpr float kExpertTapSeconds = 0.25f, kCasualTapSeconds = 0.7f;
constexpr unsigned kTapsPerSlip = 20;
constexpr double kLoadingSeconds = 30, kStuckSeconds = 180;
// A tutorial that shows no hand for this long has left the player to it.
constexpr double kHandPatienceSeconds = 1.5;

}  // namespace

bool FollowHand(Driver& driver) {
    Ref<Object> hand;
    engine::Scenes::World().ForEach([&](Object& each) {
        if (each.IsActive() && each.name == "hand" && driver.Shows(each.Path())) hand = each;
    });
    if (hand) driver.Tap(engine::Screen::CanvasToPixels() * hand->CanvasPosition());
    return bool(hand);
}

// The same seed on the same frame repeats the same slips, while a player made on another frame
// draws different ones. Idle shares the casual pace.
Autoplayer::Autoplayer(Driver& driver, Skill skill)
    : driver_(driver), skill_(skill), slips_(driver.seed + engine::Time::FrameCount()) {
    tactics_.tapSeconds = skill == Skill::Expert ? kExpertTapSeconds : kCasualTapSeconds;
}

PlayResult Autoplayer::Play() {
    if (!driver_.RunUntil([] { return bool(LevelController::Current()); }, kLoadingSeconds))
        throw Refusal("no level is running");
    if (GameTestSetting::IDRestaurant > kBbqRestaurant) throw Refusal("the autoplayer does not know this kitchen");

    while (LevelController::Current() && !IsStuck()) {
        if (const auto result = Result()) return *result;
        const double began = driver_.SecondsRun();
        const double pause = Act() ? tactics_.tapSeconds : kExpertTapSeconds;
        // Time that Act itself took counts towards the pause: at 0.7 s a tap, an Act of 0.1 s
        // leaves 0.6 s to wait.
        driver_.Wait(began + pause - driver_.SecondsRun());
        if (GameTestSetting::isStartGame && !LevelController::IsDeciding())
            openSeconds_ += driver_.SecondsRun() - began;
    }
    // Also reached when the level goes away before a result was seen.
    return {Outcome::Stuck};
}

void Autoplayer::PlayFor(double seconds) {
    if (GameTestSetting::IDRestaurant > kBbqRestaurant) return;
    for (const double end = driver_.SecondsRun() + seconds; driver_.SecondsRun() < end && LevelController::Current();) {
        // A pause in which a hand could be tapped is a tutorial's, so play goes on; without a hand
        // it is left to the caller.
        if (!Act() && (GameTestSetting::isOnPause || LevelController::IsDeciding())) return;
        driver_.Wait(tactics_.tapSeconds);
    }
}

// Stays empty while the level is being decided but none of these popups is up yet, so Play keeps
// looking.
std::optional<PlayResult> Autoplayer::Result() const {
    if (!LevelController::IsDeciding()) return {};
    if (driver_.CanTap("offer/close")) return {{Outcome::Offer}};
    if (driver_.Shows("win/continue")) return {{Outcome::Won, LevelRules::Current().Stars()}};
    if (driver_.Shows("lose/back")) return {{Outcome::Lost}};
    return {};
}

bool Autoplayer::IsStuck() {
    const long progress = GameTestSetting::Current_Dishes + long(GameTestSetting::LstCustomerComplete.size());
    // progress_ starts at -1, so the first call sees a change and starts the clock even with
    // nothing served.
    if (std::exchange(progress_, progress) != progress) progressAt_ = driver_.SecondsRun();
    return driver_.SecondsRun() - progressAt_ > kStuckSeconds;
}

// Tells whether it tapped.
bool Autoplayer::Act() {
    const bool held = TutorialHC::Instance || GameTestSetting::isOnPause || !GameTestSetting::isStartGame;
    // Queued taps are let finish before the hand is followed again, except in a pause.
    if (held && (TapQueue::Size() == 0 || GameTestSetting::isOnPause) && FollowHand(driver_)) {
        handSeenAt_ = driver_.SecondsRun();
        return true;
    }
    // With the hand last seen at 40 s and no taps queued, cooking may start at 41.5 s.
    if (TutorialHC::Instance && (TapQueue::Size() > 0 || driver_.SecondsRun() - handSeenAt_ < kHandPatienceSeconds))
        return false;
    if (GameTestSetting::isOnPause || !GameTestSetting::isStartGame || LevelController::IsDeciding()) return false;
    // Idle gets this far too, so it still follows tutorial hands but never cooks.
    return skill_ != Skill::Idle && Cook();
}

bool Autoplayer::Cook() {
    // While the chef walks, the player taps ahead from what they expect to find when she arrives.
    const bool chefIsFree = TapQueue::Size() == 0;
    if (chefIsFree) {
        view_ = KitchenView::Look();
        UpdateTactics();
    }
    if (!view_.rules) return false;

    const StationAction* tap = NextTap(view_, tactics_);
    // Taps ahead stop at the first one that lies across; it waits until the queue is empty and the
    // view is fresh.
    if (!tap || (!chefIsFree && view_.IsAcross(*tap))) return false;
    if (skill_ == Skill::Casual && slips_() % kTapsPerSlip == 0) tap = Slip(*tap);
    // A tap that found no point is not imagined, or later plans would count on something that
    // never happened. A slip is imagined like any other tap.
    if (!TapStation(*tap)) return false;
    view_.Imagine(*tap);
    return true;
}

void Autoplayer::UpdateTactics() {
    const LEVEL_TYPE condition = LevelRules::Current().condition;
    // Set before the casual branch returns, because Slip reads it as well.
    tactics_.mayWaste = condition != LEVEL_TYPE::NO_RECYLE;

    if (skill_ == Skill::Casual) {
        const auto& guests = view_.guests;
        // A casual player stays with one slot until no guest is in it, then takes the first
        // guest's. With no slot chosen yet, the search finds nobody and one is picked at once.
        const bool done = std::ranges::find(guests, tactics_.onlySlot, &KitchenView::Guest::slot) == guests.end();
        if (done) tactics_.onlySlot = guests.empty() ? std::nullopt : std::optional(guests.front().slot);
        return;
    }
    // Spares take up the counters, which must stay free where a leftover cannot be thrown away.
    if (!tactics_.mayWaste || TutorialHC::Instance) return;
    // Each plain dish is listed once and nothing here removes it, so it stays a spare after its
    // guest has gone.
    for (const auto& guest : view_.guests) {
        for (const int dish : guest.wants) {
            const auto plain = PlainDishOf(view_, dish);
            if (plain && std::ranges::count(tactics_.spares, *plain) == 0) tactics_.spares.push_back(*plain);
        }
    }
}

// Any station but the one that was meant. Only the bin is spared, on the levels that it would lose on the spot.
const StationAction* Autoplayer::Slip(const StationAction& meant) {
    const auto& actions = view_.rules->actions;
    while (true) {
        const StationAction& action = actions[slips_() % actions.size()];
        // Compared by address, so the meant action has to be an element of this same list. The
        // draw repeats until another permitted action comes up.
        if (&action != &meant && (tactics_.mayWaste || action.verb != Verb::ThrowAway)) return &action;
    }
}

bool Autoplayer::TapStation(const StationAction& action) {
    const auto point = driver_.TapPoint(StationOf(action).object().Path());
    if (point) driver_.Tap(*point);
    return point.has_value();
}

}  // namespace driver
