/*
 * Takes the chef over the walk grid, node by node. RouteToTap looks up the route for her zone and
 * the current tap, SetOutOnRoute copies it and picks the side she faces, and each call of
 * FollowRoute sends her on to one more node until Arrive. CheckDirectionSteakhouse goes through
 * the same list but changes only pose and sorting layer. Both share indexPos, which rests at -1
 * because each raises it before reading.
 */
#include "core/common.h"
#include "core/game_test_setting.h"
#include "core/routes.h"
#include "kitchen/character_object.h"
#include "kitchen/control_hand_food.h"
#include "kitchen/map.h"

namespace dunelark {
namespace {

constexpr int kLastNodeBehindBar = 83;

Vec2 PositionOf(int node) {
    return Map::Instance()->LstNodePostion.at(node);
}

// One direction's look: the flag that marks it, the clips for one and two busy hands, and where
// the held items sit. With empty hands the plain "walk" clip is used.
struct StepPose {
    bool CharacterObject::*flag;
    const char *withOneHand, *withTwoHands;
    Vec2 leftHand, rightHand;
    float speed = 1;
};

constexpr StepPose kStepRight{&CharacterObject::isRight, "walk-1-hand", "walk-2-hands", {59, 230}, {-66, 225}};
constexpr StepPose kStepUp{&CharacterObject::isUp, "walk-2-hands", "walk-3-hands", {-86, 240}, {86, 240}, 10};
constexpr StepPose kStepLeft{&CharacterObject::isLeft, "walk-1-hand", "walk-2-hands", {62, 240}, {-62, 240}};
constexpr StepPose kStepDown{&CharacterObject::isDown, "walk-1-hand", "walk-2-hands", {-86, 240}, {86, 240}};

const StepPose& PoseOfStep(int from, int to) {
    // Nodes are numbered row by row, sizeMapX to a row. If a row had 10 nodes, going from 25 to 35
    // would be a step up, 25 to 15 down, 25 to 26 right and 25 to 24 left.
    if (to >= from + Common::sizeMapX) return kStepUp;
    if (from >= to + Common::sizeMapX) return kStepDown;
    return to > from ? kStepRight : kStepLeft;
}

}  // namespace

// The routers

// clang-format off
void CharacterObject::GenerateListPosition()           { TakeRouteToTap(kBurgerRestaurant); }
void CharacterObject::GenerateListPositionBBQ()        { TakeRouteToTap(kBbqRestaurant); }
void CharacterObject::GenerateListPositionSeafood()    { TakeRouteToTap(kSeafoodRestaurant); }
void CharacterObject::GenerateListPositionSteakhouse() { TakeRouteToTap(kSteakHouseRestaurant); }
Vec2 CharacterObject::NextPos() const           { return NextPosAlong(kBurgerRestaurant); }
Vec2 CharacterObject::NextPosBBQ() const        { return NextPosAlong(kBbqRestaurant); }
Vec2 CharacterObject::NextPosSeafood() const    { return NextPosAlong(kSeafoodRestaurant); }
Vec2 CharacterObject::NextPosSteakhouse() const { return NextPosAlong(kSteakHouseRestaurant); }
// clang-format on

// Null when she is not on her way to a tap, or no route leads from her zone to it.
const std::vector<int>* CharacterObject::RouteToTap(int restaurant) const {
    const std::vector<Routes::Route>* list = Routes::FromZone(restaurant, IndexPos);
    // The cast turns a negative index into a huge one, so the size test refuses that as well.
    if (MoveTarget != Target::PAYMENT || !list || std::size_t(CurrentIndexTouch) >= list->size()) return nullptr;
    return &(*list)[CurrentIndexTouch];
}

void CharacterObject::TakeRouteToTap(int restaurant) {
    // Without a route the old list stays, which is why SetOutOnRoute clears it first.
    if (const std::vector<int>* route = RouteToTap(restaurant)) LstPositionMove = *route;
}

Vec2 CharacterObject::NextPosAlong(int restaurant) const {
    const std::vector<int>* route = RouteToTap(restaurant);
    // The step must lie on the route: at() throws while indexPos is still -1.
    return route ? PositionOf(route->at(indexPos)) : Vec2{0};
}

// Walking a route

void CharacterObject::SetOutOnRoute() {
    LstPositionMove.clear();
    indexPos = -1;
    TakeRouteToTap(GameTestSetting::IDRestaurant);
    if (LstPositionMove.empty() || LstPositionMove.back() == currentPos) return Arrive();

    // She faces the way she goes or, straight up or down, the nearer worktop.
    const float goal = PositionOf(LstPositionMove.back()).x, ahead = goal - PositionOf(currentPos).x;
    // From x 200 to a goal at -120, ahead is -320 and she faces left. With ahead at 0, a goal at
    // 150 turns her right.
    dir = (ahead != 0 ? ahead : goal) < 0 ? Side::Left : Side::Right;
    TurnToWalk();
    FollowRoute();
}

void CharacterObject::FollowRoute() {
    if (std::size_t(++indexPos) >= LstPositionMove.size()) return Arrive();
    // Set before the walk begins, so currentPos names the node she is heading for, not the one she
    // is leaving.
    currentPos = LstPositionMove[indexPos];
    WalkData = PositionOf(currentPos);
    StartActionMoveCharacter();
}

void CharacterObject::CheckDirectionSteakhouse() {
    if (std::size_t(++indexPos) >= LstPositionMove.size()) {
        indexPos = -1;
        return Face(Side::Right);
    }
    nextPos = LstPositionMove[indexPos];
    PoseForStep();
    // PoseForStep compares the old node with the new one, so currentPos may move on only after it.
    currentPos = nextPos;
    // Node 83 keeps the layer of the step before; 82 puts her in "CharInBar" and 84 in "Player3".
    if (currentPos == kLastNodeBehindBar) return;
    CharInBar = currentPos < kLastNodeBehindBar;
    CharOutBar = !CharInBar;
    SetLayer(CharInBar ? "CharInBar" : "Player3");
}

void CharacterObject::PoseForStep() {
    const StepPose& pose = PoseOfStep(currentPos, nextPos);
    // The same direction again keeps its clip running and the held items where they are.
    if (this->*pose.flag) return;
    ResetStateMove();
    this->*pose.flag = true;
    Face(isLeft ? Side::Left : Side::Right);
    AnimationPlayOld(isHandRight() ? pose.withTwoHands : isHandLeft() ? pose.withOneHand : "walk", pose.speed);
    if (isHandLeft()) (*_handFood)[Hand::Left].hand->SetLocalPosition(pose.leftHand);
    if (isHandRight()) (*_handFood)[Hand::Right].hand->SetLocalPosition(pose.rightHand);
}

}  // namespace dunelark
