#pragma once

#include <string>

#include "engine/fwd.h"
#include "engine/resources/sprite.h"

// The parts of a level's interface, a file each, and the pieces that they share.
namespace dunelark {

class BoostGameplay;
class GameLost;
class GameWin;
class NeedBuyCus;
class NeedBuyTimes;
class PauseGameControll;
class UIBoostInfo;
class UIChanceHandle;
class UIGoal;
struct KitchenLandmarks;

// The bar's shop buttons go on `underHints`, which a tutorial's panels cover.
void AddHeadsUpBar(Object& hud, Object& underHints, const KitchenLandmarks& landmarks);
BoostGameplay& AddBoosterBar(Object& parent);
UIGoal& AddGoalBanner(Object& parent);
Object& AddWinCheer(Object& parent);

UIBoostInfo& AddBoosterPurchase(Object& parent);
NeedBuyCus& AddCustomersOffer(Object& parent);
NeedBuyTimes& AddSecondsOffer(Object& parent);
UIChanceHandle& AddSecondChance(Object& parent);
GameWin& AddWinPopup(Object& parent);
GameLost& AddLosePopup(Object& parent);
PauseGameControll& AddPausePopup(Object& parent);

// A large picture in a pool of turning light.
engine::Image& AddShowpiece(Object& parent, engine::Sprite picture, Vec2 at);
// The lark on the top left corner of a panel.
void PerchLark(Object& panel, std::string clip);
// The chef, large, standing to the left of a panel.
void AddChefBeside(Object& panel, std::string clip);
// A hidden speech bubble above `at`. Returns its words.
engine::Text& AddInfoBubble(Object& parent, std::string term, Vec2 at);

}  // namespace dunelark
