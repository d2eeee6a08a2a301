/*
 * Leads the driver through the game's screens and hands each newly met name to the visitor.
 * TakeTour runs the chosen legs in table order over one Guide, whose record of shown names is
 * shared, so a name met twice is visited once. Reach writes the save; LoadMap and StartLevel then
 * bring up a scene, and GoToMap also clears popups. A Refusal ends its own leg, and all of them
 * are reported together at the end.
 */
#include "driver/tour/tour.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/connect_db.h"
#include "core/game_test_constan.h"
#include "core/game_test_setting.h"
#include "core/keys.h"
#include "driver/shortcuts.h"
#include "driver/tour/guide.h"
#include "engine/prefs/prefs.h"
#include "engine/time/time.h"
#include "level/level_controller.h"

namespace driver {
namespace tour {

using namespace dunelark;
namespace Prefs = engine::Prefs;

void Guide::Show(const std::string& screen, double afterSeconds) {
    // Time passes even for a screen already shown, so callers can rely on the delay.
    game.Wait(afterSeconds);
    if (shown_.insert(screen).second) visit_(screen);
}

void Guide::Tap(std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
        game.WaitFor(name);
        game.Tap(name);
    }
}

void Guide::TapAndShow(std::string_view name, const std::string& screen, double afterSeconds) {
    Tap({name});
    Show(screen, afterSeconds);
}

void Guide::Await(const std::function<bool()>& done, std::string_view what, double timeoutSeconds) {
    if (!game.RunUntil(done, timeoutSeconds)) throw Refusal(fmt::format("waited in vain for {}", what));
}

void Guide::Reach(int level) {
    // Comes first and marks everything as seen; a leg that wants a lesson deletes its key
    // afterwards.
    SkipTutorials();
    Prefs::SetInt(keys::kLevels, level);
    // Runs over all levels, so that a lower save keeps nothing of a higher one. Reach(5) gives
    // levels 1 to 3 three stars, level 4 two, and clears the rest.
    for (int each = 1; each <= GameTestConstan::level_Rest4; ++each) {
        Prefs::DeleteKey(keys::Stars(each));
        Prefs::DeleteKey(keys::GemsPaid(each));
        if (each >= level) continue;
        Prefs::SetInt(keys::Stars(each), each % 4 == 0 ? 2 : 3);
        Prefs::SetString(keys::GemsPaid(each), "Ok");
    }
    ConnectDB::InitStar();
    for (const char* key : {keys::kUnlockNofire, keys::kUnlockTimer, keys::kUnlockPrice, keys::kCongratulation1})
        Prefs::SetString(key, "OK");
    for (const int restaurant : {1, 2, 3, 4}) Prefs::SetString(keys::CongratulationRes(restaurant), "OK");
    Prefs::SetInt(keys::kUnlockCupcakeMap, 1);
    Prefs::SetInt(keys::kHearts, GameTestConstan::maxHeart);
    GameTestConstan::SetCoin(12480);
    GameTestConstan::SetGem(136);
}

void Guide::LoadMap() {
    if (const auto level = LevelController::Current()) level->Abandon();
    // The last screen may have left time slowed or stopped, and the wait below needs it running.
    engine::Time::SetScale(1);
    GameTestSetting::isPlayGame = GameTestSetting::isGamewin = GameTestSetting::isPauseGame = false;
    engine::Scenes::Load(GameTestConstan::id_map);
    game.Wait(3);
}

void Guide::GoToMap(int level) {
    Reach(level);
    LoadMap();
    // One popup a round, with a second for it to go. After four rounds it returns without a
    // refusal.
    for (int popups = 0; popups < 4 && !game.CanTap("map/settings"); ++popups) {
        if (game.CanTap("close")) game.Tap("close");
        game.Wait(1);
    }
}

void Guide::StartLevel(int level) {
    Reach(level);
    engine::Time::SetScale(1);
    EnterLevel(game, level);
    Await([this] { return game.State().playing; }, "the kitchen to open");
}

}  // namespace tour

void TakeTour(GameDriver& driver, const ScreenVisitor& visit, std::string_view leg) {
    constexpr struct Leg {
        std::string_view name;
        void (*walk)(tour::Guide&);
    } kLegs[] = {{"title", tour::Title},       {"map", tour::Map},           {"prelevel", tour::PreLevel},
                 {"rewards", tour::Rewards},   {"upgrades", tour::Upgrades}, {"shop", tour::Shop},
                 {"services", tour::Services}, {"level", tour::Level},       {"hints", tour::Hints},
                 {"kitchens", tour::Kitchens}};
    // A wrong name is refused before the game is touched.
    if (leg != "all" && std::ranges::count(kLegs, leg, &Leg::name) == 0)
        throw Refusal(fmt::format("the tour has no leg named {}", leg));

    driver.WaitFor("title/play");
    dunelark::ConnectDB::LoadDataGame();
    tour::Guide guide(driver, visit);
    std::string failures;
    for (const Leg& each : kLegs) {
        // The try stands inside the loop, so the next leg still runs. Two failures read "map: ...;
        // shop: ...".
        try {
            if (leg == "all" || leg == each.name) each.walk(guide);
        } catch (const Refusal& refusal) {
            failures += fmt::format("{}{}: {}", failures.empty() ? "" : "; ", each.name, refusal.what());
        }
    }
    if (!failures.empty()) throw Refusal(failures);
}

}  // namespace driver
