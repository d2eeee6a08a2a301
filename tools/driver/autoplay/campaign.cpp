#include "driver/autoplay/campaign.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/connect_db.h"
#include "core/game_test_constan.h"
#include "core/game_test_setting.h"
#include "core/keys.h"
#include "core/kitchen_values.h"
#include "driver/autoplay/autoplayer.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "level/level_controller.h"
#include "shop/shop_controller.h"

namespace driver {
namespace {

using namespace dunelark;

constexpr double kStepSeconds = 0.5, kStuckSeconds = 120;
constexpr int kMostAttempts = 12, kMostShoppingSteps = 30;
constexpr int kFirstBbqLevel = GameTestConstan::level_Rest1 + 1;

// What leads on from every screen that a campaign meets but has no business on. Offers are always refused.
constexpr std::string_view kWaysOn[] = {"title/play",  "offer/close", "win/continue",  "lose/back",  "pause/continue",
                                        "daily/claim", "wheel/close", "content/close", "shop/close", "settings/close",
                                        "confirm/no",  "claim",       "continue",      "ok"};

int NextLevel() {
    return engine::Prefs::GetInt(keys::kLevels, 1);
}

// The restaurant whose upgrades help with the next level.
int ShoppingRestaurant() {
    return NextLevel() >= kFirstBbqLevel ? kBbqRestaurant : kBurgerRestaurant;
}

// The product that the upgrade screen recommends, if the wallet covers it. Each item's next rank is asked for as the
// upgrade screen asks, by its product and rank.
std::optional<int> UpgradeToBuy() {
    enum Column { kCoins = 3, kFromLevel, kGems = 6, kRecommend };
    const int restaurant = ShoppingRestaurant();
    std::optional<std::pair<int, Row>> first;
    for (const auto& [product, item] : KitchenValues::Items(restaurant)) {
        for (const Row& row :
             ConnectDB::Select(ConnectDB::UpgradeTable(restaurant), {{"IdProduct", product}, {"Rank", *item + 1}})) {
            if (row.Int(kRecommend) == 0 || row.Int(kFromLevel) > NextLevel()) continue;
            if (!first || row.Int(kRecommend) < first->second.Int(kRecommend)) first = {product, row};
        }
    }
    if (!first || first->second.Int(kCoins) > GameTestConstan::GetCoin() ||
        first->second.Int(kGems) > GameTestConstan::GetGem())
        return {};
    return first->first;
}

// And no popup lies over it. The shop is the one that does not freeze it.
bool IsLevelOpen() {
    return LevelController::Current() && !LevelController::IsDeciding() && !GameTestSetting::isPauseGame &&
           !GameTestSetting::isOnPause && !ShopController::Instance;
}

}  // namespace

std::vector<LevelRecord> Campaign::PlayThrough(int lastLevel) {
    if (lastLevel < kFirstLevel || lastLevel > kLastLevel) {
        throw Refusal(
            fmt::format("level {} is not one of the playable levels, {} to {}", lastLevel, kFirstLevel, kLastLevel));
    }
    PlayUntil([lastLevel] { return NextLevel() > lastLevel; });
    return records_;
}

LevelRecord Campaign::PlayOnce() {
    PlayUntil([this] { return !records_.empty(); });
    return records_.front();
}

void Campaign::PlayUntil(const std::function<bool()>& done) {
    progressAt_ = driver_.SecondsRun();
    while (!done()) {
        if (driver_.SecondsRun() - progressAt_ > kStuckSeconds)
            throw Refusal(fmt::format("stuck in scene {} before level {}", engine::Scenes::ActiveIndex(), NextLevel()));
        Step();
        driver_.Wait(kStepSeconds);
    }
}

void Campaign::Step() {
    if (LeaveUnknownKitchen()) return;
    IsLevelOpen() ? PlayLevel() : FindWay();
}

// A level in a kitchen that the autoplayer cannot cook in is given up, as a player gives one up: through the pause.
// What covers the pause is answered as anywhere else, and the goal banner is waited out rather than cooked under.
bool Campaign::LeaveUnknownKitchen() {
    if (!LevelController::Current() || GameTestSetting::IDRestaurant <= kBbqRestaurant) return false;
    if (!TryTap("confirm/yes") && !TryTap("pause/quit") && !TryTap("hud/pause")) FindWay();
    return true;
}

void Campaign::PlayFor(double seconds) {
    const double end = driver_.SecondsRun() + seconds;
    for (bool played = false; driver_.SecondsRun() < end; driver_.Wait(kStepSeconds)) {
        if (played && LevelController::Current() && LevelController::IsDeciding()) return;
        played = played || IsLevelOpen();
        IsLevelOpen() ? Autoplayer(driver_, skill_).PlayFor(end - driver_.SecondsRun()) : FindWay();
    }
}

void Campaign::FindWay() {
    // These may lie over a tutorial's hand.
    if (LevelController::Current() && (TryTap("pause/continue") || TryTap("no") || TryTap("close") || TryTap("ok")))
        return;
    if (FollowHand(driver_) || Shop()) return;
    if (std::ranges::any_of(kWaysOn, [this](std::string_view name) { return TryTap(name); })) return;
    if (!OpenNextLevel()) TryTap("close");
}

void Campaign::PlayLevel() {
    const int level = GameTestSetting::Num_Levels;
    if (records_.empty() || records_.back().level != level) records_.push_back({.level = level});
    LevelRecord& record = records_.back();
    if (++record.attempts > kMostAttempts) throw Refusal(fmt::format("lost level {} {} times", level, kMostAttempts));

    const double began = driver_.SecondsRun();
    Autoplayer player(driver_, skill_);
    PlayResult result = player.Play();
    while (result.outcome == Outcome::Offer) {
        driver_.Tap("offer/close");
        driver_.Wait(kStepSeconds);
        result = player.Play();
    }
    if (result.outcome == Outcome::Stuck) throw Refusal(fmt::format("stuck in level {}", level));
    record.stars = result.stars;
    record.openSeconds = player.OpenSeconds();
    record.seconds += driver_.SecondsRun() - began;
    progressAt_ = driver_.SecondsRun();
    shoppingSteps_ = 0;
}

// One step towards buying the recommended upgrade, or away from the upgrade screen when there is none to buy.
bool Campaign::Shop() {
    if (engine::Scenes::ActiveIndex() != GameTestConstan::id_map) return TryTap("upgrade/close");
    const std::optional<int> product = shoppingSteps_ < kMostShoppingSteps ? UpgradeToBuy() : std::nullopt;
    if (!product) return TryTap("upgrade/close");

    if (!driver_.CanTap("upgrade/close")) {
        const bool tapped = TryTap("map/upgrade") || (driver_.Shows("map/upgrade") && TryTap("prelevel/close"));
        shoppingSteps_ += tapped;
        return tapped;
    }
    // A screen that another way opened, as the pre-level's, may be the other restaurant's: the way to the right one
    // is through the map's button.
    if (GameTestSetting::IDRestaurant != ShoppingRestaurant()) return TryTap("upgrade/close");
    ++shoppingSteps_;
    // The screen selects what it recommends, once it has settled.
    constexpr double kSettleSeconds = 3;
    driver_.Wait(kSettleSeconds);
    TryTap(fmt::format("upgrade/item/{}", *product));
    driver_.Wait(kStepSeconds);
    if (TryTap("upgrade/buy")) driver_.Wait(kSettleSeconds);
    if (UpgradeToBuy() != product) {
        shoppingSteps_ = 0;
        progressAt_ = driver_.SecondsRun();
    }
    return true;
}

bool Campaign::OpenNextLevel() {
    if (engine::Scenes::ActiveIndex() != GameTestConstan::id_map) return false;
    if (GameTestConstan::GetHeart() == 0 && !GameTestSetting::CheckImmortalHeart()) {
        driver_.Suspend();
        driver_.Skip(GameTestConstan::timeCoutHeart * GameTestConstan::maxHeart);
        driver_.Resume();
        driver_.Wait(kStepSeconds);
    }
    if (driver_.CanTap("prelevel/play"))
        return TryTap(GameTestSetting::Num_Levels == NextLevel() ? "prelevel/play" : "prelevel/close");
    return Reach(fmt::format("map/level/{}", NextLevel()));
}

// Taps something on the map, or drags it nearer when nothing covers the map. A level only partly on the screen is
// dragged nearer first, as a player would: at the screen's edge its neighbour lies over what is left of it.
bool Campaign::Reach(const std::string& name) {
    // The stretches of the map that are out of sight are switched off.
    Ref<Object> target;
    engine::Scenes::World().ForEach([&](Object& each) {
        if (each.PathEndsIn(name)) target = each;
    });
    const engine::Rect shown = target ? engine::Screen::CanvasToPixels().Bounds(target->CanvasRect()) : engine::Rect{};
    const bool whole = shown.Intersection({{0, 0}, engine::Screen::Size()}) == shown;
    if ((!target || whole) && TryTap(name)) return true;
    if (!target || !driver_.CanTap("map/settings")) return false;
    const Vec2 middle = engine::Screen::Size() / 2.f;
    const Vec2 way = middle - engine::Screen::CanvasToPixels() * target->CanvasPosition();
    const float longest = std::min(middle.x, middle.y) * 0.8f;
    driver_.Drag(middle, middle + way * std::min(1.f, longest / std::max(engine::Length(way), 1.f)), 1);
    return true;
}

bool Campaign::TryTap(std::string_view name) {
    if (!driver_.CanTap(name)) return false;
    driver_.Tap(name);
    return true;
}

}  // namespace driver
