/*
 * Draws one list entry from the restaurant's upgrade table and turns its numbers into the offer
 * that the panel sells. Enabling the entry loads its rows and picks the locked, open or finished
 * look; a tap passes the offer or the unlock level to the panel. The level is read afresh from the
 * catalogue, while prices and values are kept from the last load, so a purchase has to be followed
 * by OnUpgradeSuccess. levelUnlock is written both here on loading and by LoadUnlockUpgrade, with
 * different meanings.
 */
#include "upgrades/item_handle.h"

#include <algorithm>

#include "core/audio_manage.h"
#include "core/connect_db.h"
#include "core/game_test_constan.h"
#include "core/game_test_setting.h"
#include "core/user_data_utils.h"
#include "engine/animation/rig.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "upgrades/catalogue.h"
#include "upgrades/info_upgrade.h"
#include "upgrades/picture_pop.h"
#include "upgrades/upgrade_screen.h"

namespace dunelark {
namespace {

namespace Prefs = engine::Prefs;
namespace tween = engine::tween;
namespace column = upgrade_column;

constexpr int kTopLevel = GameTestConstan::MaxUpgrade;

std::vector<Row> RowsOf(const Catalogue& catalogue, int id, int rank) {
    return ConnectDB::Select(ConnectDB::UpgradeTable(catalogue.restaurant), {{"IdProduct", id}, {"Rank", rank}});
}

}  // namespace

// A stored level outside the range is pulled into it, so a stored 0 counts as level 1.
int ItemHandle::Level() const {
    return std::clamp(catalogue_[id].level.Get(), 1, kTopLevel);
}

int ItemHandle::CheckRank() const {
    return Level() < kTopLevel ? Level() + 1 : 0;
}

// Showing

void ItemHandle::OnSetItemData() {
    OnLoadItemData();
    // Loading has just set levelUnlock to the present level's requirement. With 5 there, a player
    // at 4 sees the box and one at 5 sees the item.
    const bool locked = Prefs::GetInt(keys::kLevels) < levelUnlock;
    objUnlockItem->SetActive(!locked);
    ObjLockItem->SetActive(locked);
    txtUnlockAt->SetActive(locked);
    if (locked) return txtUnlockAt->SetTerm("result.level", {std::to_string(levelUnlock)});
    Level() < kTopLevel ? OnShowUnlockItem() : OnShowFullItem();
}

void ItemHandle::OnLoadItemData() {
    for (const Row& row : RowsOf(catalogue_, id, Level())) {
        itemName = row.Text(column::kName);
        itemData = {row.Int(column::kValue), row.Int(column::kBurnTime)};
        levelUnlock = row.Int(column::kFromLevel);
    }
    // The price stands in the row of the level it leads to. At the top this is the same row as
    // above, so the present and next values come out equal.
    for (const Row& row : RowsOf(catalogue_, id, std::min(Level() + 1, kTopLevel))) {
        coinPrice = row.Int(column::kCoins);
        gemPrice = row.Int(column::kGems);
        itemDataUpgrade = {row.Int(column::kValue), row.Int(column::kBurnTime)};
    }
}

void ItemHandle::OnShowUnlockItem() {
    const std::string mark = keys::Unboxed(itemName, catalogue_.restaurant);
    if (!Prefs::HasKey(mark)) {
        // Marked before the animation starts, so the box opens once for this name and restaurant
        // even if the routine is cut short.
        Prefs::SetString(mark, "OK");
        StartRoutine(playUnbox());
    }
    ShowLook(Level() + 1);
}

void ItemHandle::OnShowFullItem() {
    isUpFull = true;
    objBest->SetActive(true);
    ShowLook(kTopLevel);
}

// The picture and the stars may differ: an open item at level 1 shows the look of level 2 under
// the stars of level 1.
void ItemHandle::ShowLook(int level) {
    imgItem->sprite = catalogue_.Picture(id, level);
    imgStar->sprite = Catalogue::Stars(Level());
}

engine::Routine ItemHandle::playUnbox() {
    ObjLockItem->SetActive(true);
    objUnlockItem->Scaled(0);
    co_await engine::Seconds(0.5f);
    ObjLockItem->Play("unbox", engine::Rig::Repeat::Once);
    co_await engine::Seconds(0.8f);
    growth_ = ScaleChain(objUnlockItem, {{Vec2{1.15f}, 0.5f}, {Vec2{1}, 0.2f}});
    growth_.OnComplete(this, [this] { ObjLockItem->SetActive(false); });
}

// The screen may close halfway through the unboxing, which does not play again.
void ItemHandle::OnDisable() {
    growth_.Kill();
    // An interrupted unboxing could have left the item at scale 0, invisible on the next opening.
    objUnlockItem->Scaled(1);
    ObjLockItem->Reinitialize();
}

// Selecting

void ItemHandle::OnTap() {
    objUnlockItem->IsActiveSelf() ? OnClickUpgradeButton() : OnShowLock();
}

void ItemHandle::OnClickUpgradeButton() {
    AudioManage::PlayButtonClick();
    // Set while the screen opens and while a purchase plays out; CheckRecomend clears it.
    if (GameTestSetting::isClickUpgrade) return;
    screen->HighlightOnly(id);
    screen->info->ShowUnlockItem(Offer());
}

void ItemHandle::OnShowLock() {
    AudioManage::PlayButtonClick();
    screen->HighlightOnly(id);
    screen->info->ShowLockItem(levelUnlock);
}

UpgradeOffer ItemHandle::Offer() const {
    using Measure = UpgradeOffer::Measure;
    const int level = Level(), mostSlots = catalogue_[id].mostSlots;
    UpgradeOffer offer{.id = id,
                       .level = level,
                       .coins = coinPrice,
                       .gems = gemPrice,
                       .first = {Measure::CookTime, itemData.value, itemDataUpgrade.value},
                       .burnTime = itemDataUpgrade.burnTime};
    switch (Catalogue::KindOf(id)) {
        case Catalogue::Kind::Machine:
            // With three slots at most, level 2 offers 2 to 3 and level 3 offers 3 to 3, which the
            // panel shows as a maximum.
            offer.second = {Measure::Slots, std::min(level, mostSlots), std::min(level + 1, mostSlots)};
            break;
        case Catalogue::Kind::Pan:
            offer.second = {Measure::BurnTime, itemData.burnTime, itemDataUpgrade.burnTime};
            // A pan's first upgrade is shown as its second slot; from level 2 on the burn time is
            // shown instead.
            if (level == 1) offer.second = {Measure::Slots, 1, 2};
            break;
        // The value column holds a price here. The second change stays at 0, so the panel puts its
        // note in place of the row.
        case Catalogue::Kind::Ingredient: offer.first.measure = Measure::Price; break;
    }
    return offer;
}

void ItemHandle::LoadUnlockUpgrade() {
    if (CheckRank() == 0) {
        indexRecomed = 0;
        return;
    }
    for (const Row& row : RowsOf(catalogue_, id, CheckRank())) {
        indexRecomed = row.Int(column::kRecommend);
        levelUnlock = row.Int(column::kFromLevel);
    }
}

// After a purchase

void ItemHandle::OnUpgradeSuccess() {
    AudioManage::PlayUpgrade();
    // The effect first sets the picture to scale 0, so the sprite changed by the reload is already
    // the new one when it grows.
    OnPlayEffect();
    OnSetItemData();
}

void ItemHandle::OnPlayEffect() {
    if (catalogue_.restaurant != kBurgerRestaurant) return PopPicture(imgItem);
    tween::Scale(imgItem->object().Scaled(0), 1, 0.5f);
}

void ItemHandle::OnUpdateProgress() const {
    UserDataUtils::SetInt(catalogue_.progressKey, Prefs::GetInt(catalogue_.progressKey) + 1);
}

void ItemHandle::OnPlayEffectUpgrade() {
    constexpr float kStep = 0.1f, kHop = 6;
    const float rest = imgItem->object().position.y;
    ScaleChain(imgItem, {{{1.2f, 1}, kStep}, {{1, 1.2f}, kStep}, {{1.2f, 1}, kStep}, {{1, 1}, kStep}});
    tween::MoveY(imgItem, rest + kHop, kStep).Delayed(kStep).Yoyo(2);
}

}  // namespace dunelark
