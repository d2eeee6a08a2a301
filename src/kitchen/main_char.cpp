/*
 * Walks an object along a list of spawn points, chosen by the checkpoint it last reached and the
 * one that is asked for. MoveCharacter loads the list, and Update then calls ActionMove at each
 * point until the list runs out.
 */
#include "kitchen/main_char.h"

#include "core/routes.h"
#include "engine/time/time.h"

namespace dunelark {
namespace {

constexpr const char* kLists[] = {"LstWaitToPoint", "LstPoint1ToPoint", "LstPoint2ToPoint", "LstPoint3ToPoint",
                                  "LstPoint4ToPoint"};
constexpr float kSpeed = 10, kNearEnough = 0.1f;  // in world units

}  // namespace

void MainChar::OnEnable() {
    indexPos = -1;
    IndexPos = 0;
}

void MainChar::MoveCharacter(int _index) {
    CurrentIndexTouch = _index;
    if (_index < 0 || _index > int(CheckPoint::POINT4)) return;  // no route leads there
    _checkPoint = CheckPoint(_index);
    GenerateListPosition();
    ActionMove();
}

void MainChar::GenerateListPosition() {
    // From the second checkpoint (IndexPos 2) to POINT4 this reads entry 3 of LstPoint2ToPoint.
    if (std::size_t(IndexPos) < std::size(kLists))
        LstPositionMove = Routes::List(kLists[IndexPos]).at(CurrentIndexTouch);
}

void MainChar::ActionMove() {
    // The index starts at -1 and is raised first, so a route of two points gives 0, 1 and then -1,
    // which ends the walk and records the arrival.
    if (std::size_t(++indexPos) >= LstPositionMove.size()) indexPos = -1;
    engine::Log::Debug("{}", indexPos);
    isMove = indexPos != -1;
    if (!isMove) return CheckTargetAction();
    WalkData = NextPos();
}

Vec2 MainChar::NextPos() const {
    return LstSpawnpoint.at(LstPositionMove.at(indexPos))->WorldPosition();
}

void MainChar::Update() {
    if (!isMove) return;
    const Vec2 here = object().WorldPosition();
    const float distance = engine::Distance(here, WalkData), stride = kSpeed * engine::Time::Delta();
    // A distance within one stride lands exactly on the point, which prevents overshooting and a
    // division by zero.
    object().SetWorldPosition(distance <= stride ? WalkData : engine::Lerp(here, WalkData, stride / distance));
    if (distance - stride <= kNearEnough) ActionMove();
}

}  // namespace dunelark
