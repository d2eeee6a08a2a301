/*
 * Runs one game on the simulated device and copies its global state into a plain snapshot for
 * scripts. State gathers settings, level, tutorial, chef and customers as they are at the moment
 * of the call. Playing is handed on to an autoplayer or a campaign that is built around this
 * driver for that one call. The base class reaches the same campaign code through Behave, and
 * learns from Reads which saved keys count.
 */
#include "driver/game_driver.h"

#include <algorithm>

#include "app/game.h"
#include "core/game_test_setting.h"
#include "core/keys.h"
#include "customers/customer_object.h"
#include "customers/heart_time_lest.h"
#include "customers/status_object.h"
#include "driver/autoplay/autoplayer.h"
#include "driver/autoplay/campaign.h"
#include "engine/application.h"
#include "engine/log.h"
#include "engine/scene/scenes.h"
#include "kitchen/character_object.h"
#include "level/level_controller.h"
#include "tutorial/tutorial_hc.h"

namespace driver {
namespace {

using namespace dunelark;

// Patience is timeTemp as a share of times: 15 of 20 gives 0.75, and a bar without a length gives
// 0 instead of a division by zero. Until the customer is at the bar, its slot and wants stay
// empty.
CustomerState StateOf(const CustomerObject& customer) {
    const HeartTimeLest& bar = *customer.StatusObj->TimeLest;
    const float patience = bar.times > 0 ? std::clamp(bar.timeTemp / bar.times, 0.f, 1.f) : 0;
    if (!customer.IsAtBar()) return {{}, {}, patience};
    return {customer.barPos, customer.ProductID, patience};
}

// A kitchen gives an empty hand and a loose item, such as meat fresh off the grill, one dish id of its own: a script
// is told them apart, and alike in every kitchen.
int HandOf(const CharacterObject& chef, Hand hand) {
    const Held& item = chef.Holding(hand);
    if (!item.busy) return GameState::kEmptyHand;
    return CurrentKitchen().IsDish(item) ? item.dish : GameState::kNoDishYet;
}

}  // namespace

GameDriver::GameDriver() = default;

GameDriver::~GameDriver() = default;

void GameDriver::Launch() {
    // If this constructor throws on a first launch, game_ stays null and IsRunning says no. A
    // throw from the frame below would leave it set.
    game_ = std::make_unique<dunelark::Game>(device, seed);
    // This brings in the first scene, and takes no time.
    engine::Application::RunFrame(0);
}

void GameDriver::Quit() {
    game_.reset();
}

GameState GameDriver::State() const {
    GameState state{.scene = engine::Scenes::ActiveIndex(),
                    .level = GameTestSetting::Num_Levels,
                    .coins = GameTestSetting::Current_Coins,
                    .likes = GameTestSetting::Current_Likes,
                    .dishes = GameTestSetting::Current_Dishes,
                    .seconds = SecondsRun(),
                    .errors = int(engine::Faults::Errors().size()),
                    .missing = engine::Faults::Missing()};
    // Outside a level the fields below keep their defaults: not playing, empty hands, no
    // customers.
    if (!LevelController::Current()) return state;

    state.playing = GameTestSetting::isStartGame && !LevelController::IsDeciding();
    state.paused = GameTestSetting::isOnPause;
    if (TutorialHC::Instance) state.tutorial = TutorialHC::CurrentStep;
    if (const auto chef = CharacterObject::Instance)
        state.hands = {HandOf(*chef, Hand::Left), HandOf(*chef, Hand::Right)};
    for (const auto& customer : GameTestSetting::LstCustomerCreate) {
        // Null entries are passed over, so an index in state.customers need not match one in the
        // game's list.
        if (customer) state.customers.push_back(StateOf(*customer));
    }
    return state;
}

PlayResult GameDriver::Play(Skill skill) {
    return Autoplayer(*this, skill).Play();
}

std::vector<LevelRecord> GameDriver::PlayCampaign(int lastLevel, Skill skill) {
    return Campaign(*this, skill).PlayThrough(lastLevel);
}

LevelRecord GameDriver::Attempt(Skill skill) {
    return Campaign(*this, skill).PlayOnce();
}

bool GameDriver::Reads(std::string_view key) const {
    return dunelark::keys::TypeOf(key).has_value();
}

void GameDriver::Behave(double seconds, bool lazily) {
    Campaign(*this, lazily ? Skill::Idle : Skill::Expert).PlayFor(seconds);
}

}  // namespace driver
