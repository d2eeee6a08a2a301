/*
 * Reads and writes the saved upgrade levels, and copies most of them out and back as one map. An
 * ItemLevel holds only its key, so each read or write goes to the save and no level is cached
 * here. One table of items drives both the snapshot and its restoring, which keeps the two in
 * step.
 */
#include "core/item_levels.h"

#include "core/game_test_setting.h"
#include "core/user_data_utils.h"
#include "engine/log.h"

namespace dunelark {
namespace {

// What an item reads as while the save has no entry for it; reading does not write the entry.
constexpr int kFirstLevel = 1;

// A new item joins the snapshot and its restoring only when it is listed here.
constexpr const ItemLevel* kSnapshotItems[] = {
    &ItemLevels::Pan_Burger_Up,    &ItemLevels::Pan_Hotdog_Up,    &ItemLevels::Machine_Coffee_Up,
    &ItemLevels::Machine_Fried_Up, &ItemLevels::Meat_Up,          &ItemLevels::Lectuce_Up,
    &ItemLevels::Tomato_Up,        &ItemLevels::Bun_Hotdog_Up,    &ItemLevels::Sausage_Up,
    &ItemLevels::Chetkup_Up,       &ItemLevels::Fried_Up,         &ItemLevels::Cupcake_Up,
    &ItemLevels::Snack_Up,         &ItemLevels::Coffee_Up,        &ItemLevels::BBQMachineBeer_Up,
    &ItemLevels::BBQPanMeat_up,    &ItemLevels::BBQPanShirmp_Up,  &ItemLevels::BBQPotSoup_Up,
    &ItemLevels::BBQMeat_Up,       &ItemLevels::BBQCorn_Up,       &ItemLevels::BBQChili_Up,
    &ItemLevels::BBQSuppose_Up,    &ItemLevels::BBQShirmp_Up,     &ItemLevels::BBQCucumber_Up,
    &ItemLevels::BBQBeer_Up,       &ItemLevels::BBQSoup_Up,       &ItemLevels::Pan_Fish_Up,
    &ItemLevels::Fish_Up,          &ItemLevels::Lobster_Lemon_Up, &ItemLevels::Fish_Vegie_Up,
    &ItemLevels::Pan_Lobster_Up,   &ItemLevels::Lobster_Up,       &ItemLevels::Lobster_Salad_Up,
    &ItemLevels::Fish_Sauce_Up,    &ItemLevels::Coca_Up,          &ItemLevels::Machine_Soda_Up,
    &ItemLevels::Pan_Soup_Up,      &ItemLevels::Soup_Up,          &ItemLevels::Machine_Votka_Up,
    &ItemLevels::Pan_Meat_Up,      &ItemLevels::Pan_Chicken_Up,   &ItemLevels::Pot_Soup_Up,
    &ItemLevels::Bittet_Up,        &ItemLevels::Mangtay_Up,       &ItemLevels::Bap_Up,
    &ItemLevels::SotBittet_Up,     &ItemLevels::Duiga_Up,         &ItemLevels::Khoaitay_Up,
    &ItemLevels::Rauga_Up,         &ItemLevels::Tuongot_Up,       &ItemLevels::Votka_Up};

}  // namespace

int ItemLevel::Get() const {
    return PlayerPrefsX::GetInt(key, kFirstLevel);
}

void ItemLevel::Set(int level) const {
    UserDataUtils::SetInt(key, level);
}

ItemLevels::UpgradeState ItemLevels::GetUpgradeState() {
    // The one entry that is no item level. resetUpdgradeConfig looks up only the listed items, so
    // it passes over this one.
    UpgradeState state{{"MaxAdsEndgameTemp", GameTestSetting::MaxAdsEndgameTemp}};
    // An item without a saved entry goes in as 1, so restoring the snapshot writes that 1 out.
    for (const ItemLevel* item : kSnapshotItems) state[item->key] = item->Get();
    return state;
}

void ItemLevels::resetUpdgradeConfig(const UpgradeState& state) {
    engine::Log::Debug("resetUpdgradeConfig");
    for (const ItemLevel* item : kSnapshotItems) {
        if (const auto saved = state.find(item->key); saved != state.end()) item->Set(saved->second);
    }
}

}  // namespace dunelark
