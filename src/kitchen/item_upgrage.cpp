/*
 * Swaps the rig of each freshly upgraded item for its upgrade rig, then swaps back after 2.4
 * seconds. RunAnimation takes the flags and starts one Wait routine per item, and SetAnimation
 * does the swap in both directions.
 */
#include "kitchen/item_upgrage.h"

#include <utility>

#include "core/game_test_setting.h"
#include "engine/animation/rig.h"

namespace dunelark {
namespace {

using Setting = GameTestSetting;

const struct {
    // The table is constant, but this refers to the real flag, which RunAnimation clears through
    // it.
    bool& justUpgraded;
    ItemUpgrage::Rigs ItemUpgrage::*rigs;
    const ItemLevel& level;
    const char *upgradeClip, *idleClip;  // followed by the level
} kItems[] = {
    {Setting::isUpgradeMeat, &ItemUpgrage::meat, Setting::Meat_Up, "m", "B"},
    {Setting::isUpgradeBunBurger, &ItemUpgrage::burgerBun, Setting::Bun_Burger_Up, "b", "B"},
    {Setting::isUpgradeLectuce, &ItemUpgrage::lettuce, Setting::Lectuce_Up, "v", "v"},
    {Setting::isUpgradeTomato, &ItemUpgrage::tomato, Setting::Tomato_Up, "t", "t"},
    {Setting::isUpgradeSauce, &ItemUpgrage::sausage, Setting::Sausage_Up, "s", "S"},
    {Setting::isUpgradeBunHotdog, &ItemUpgrage::hotdogBun, Setting::Bun_Hotdog_Up, "sb", "H"},
    {Setting::isUpgradeKetchup, &ItemUpgrage::ketchup, Setting::Chetkup_Up, "k", "k"},
};

}  // namespace

void ItemUpgrage::RunAnimation() {
    for (const auto& each : kItems) {
        // Reads and clears the flag in one step, so enabling the component again doesn't replay
        // the animation.
        if (!std::exchange(each.justUpgraded, false)) continue;
        const Rigs& rigs = this->*each.rigs;
        const std::string level = std::to_string(each.level.Get());
        // Meat at level 2 plays "m2" here, and "B2" once Wait swaps the rigs back.
        SetAnimation(*rigs.item, *rigs.upgrade, each.upgradeClip + level);
        StartRoutine(Wait(rigs, each.idleClip + level));
    }
    // The pans and the machines have no animation.
    Setting::isUpgradePanburger = Setting::isUpgradePanHotdog = Setting::isUpgradeCoffee = Setting::isUpgradeFried =
        false;
}

void ItemUpgrage::SetAnimation(engine::Rig& Item, engine::Rig& ItemUpgrade, std::string NameAnimation) {
    Item.SetActive(false);
    ItemUpgrade.startingClip = std::move(NameAnimation);
    ItemUpgrade.SetActive(true);
    ItemUpgrade.Reinitialize();
}

// Both parameters are taken by value because the routine outlives the call, and references to the
// caller's strings would dangle.
engine::Routine ItemUpgrage::Wait(Rigs rigs, std::string Animation) {
    co_await engine::Seconds(2.4f);
    SetAnimation(*rigs.upgrade, *rigs.item, std::move(Animation));
}

}  // namespace dunelark
