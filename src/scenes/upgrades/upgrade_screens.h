#pragma once

#include "engine/fwd.h"
#include "engine/resources/sprite.h"

// The screens of this folder and their parts, a file each.
namespace dunelark {

class InfoUpgrade;
class UIDecorateHandle;
class UIRewardHandle;
class UpgradeScreen;

Object& AddUpgradeScreen(Object& popups, int restaurant);
void AddUpgradeList(Object& sheet, UpgradeScreen& screen, Vec2 at);
InfoUpgrade& AddUpgradeDetail(Object& sheet, Vec2 at);
UIRewardHandle& AddRewardChest(Object& parent);
// `close` is what its close button does.
Object& AddOutfitScreen(Object& popups, void (UIDecorateHandle::*close)());

// A price in coins and gems. Whichever of the two show are centred.
struct PriceTag {
    Object &root, &coins, &gems;
    engine::Text &coinAmount, &gemAmount;
};
PriceTag AddPriceTag(Object& parent, Vec2 at, float height);

}  // namespace dunelark
