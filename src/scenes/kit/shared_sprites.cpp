/*
 * Puts two holder components on one new child object and fills them with sprite names, the one
 * list of pictures that the map and the levels have in common.
 */
#include "scenes/kit/shared_sprites.h"

#include "effects/sprite_holders.h"

namespace dunelark {

void AddSpriteHolders(Object& parent) {
    Object& holders = parent.AddChild("sprites");

    auto& play = holders.Add<ResourceGamePlayHandle>();
    auto& map = holders.Add<ResoureMapHandle>();
    map.spriteLike = "icons/like";
    map.spriteDish = "icons/dish";
    map.spriteCoin = "icons/coin";
    // Where the map and the level mark the same rule, one assignment feeds both holders, so a
    // changed icon changes in both.
    map.spriteBurn = play.spriteNoBurn = "icons/no-burn";
    map.spriteRecycle = play.spriteNoRecycle = "icons/no-trash";
    map.spriteCustomer = play.spriteNoCusLeave = "icons/no-angry";
    map.spriteLockBoost = "ui/round-grey";
    map.spriteUnlockBoost = "ui/round-gold";
    map.spriteCircleGreen = "ui/round-green";
    map.spriteCircleRed = "ui/round-red";
    map.spriteBGGreen = "ui/switch-on";
    map.spriteBGPink = "ui/switch-off";
    map.spriteBBQ = "map/restaurant-bbq";
    map.spriteSeafoodRes = "map/restaurant-seafood";
    map.spriteSteakHouse = "map/restaurant-steak";
}

}  // namespace dunelark
