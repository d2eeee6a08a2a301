#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/fwd.h"
#include "engine/tween/tween.h"
#include "kitchen/kitchen_rules.h"

namespace dunelark {

class ControlHandFood;
class CustomerObject;

// The chef. She works through the tap queue, walks when the next station is on her other side, and carries an item
// in each hand. Her left hand fills first, and her right holds something only while her left does.
class CharacterObject : public engine::Component {
public:
    static inline Ref<CharacterObject> Instance;
    static inline float deltaSpeed = 0;  // the seconds that her outfit takes off a walk
    static constexpr Vec2 leftPos{-192, -324}, rightPos{268, -324};

    Ref<engine::Rig> armature;
    Ref<Object> ObjBG;  // mirrored when she faces left
    Ref<ControlHandFood> _handFood;
    Ref<Object> FullHand;  // the full-hands warning, which hides itself
    Ref<Object> LogClick;  // keeps taps off the kitchen once the level is over

    // The queue and the walk (character_object.cpp)

    Target MoveTarget = Target::PAYMENT;
    int CurrentIndexTouch = 0;
    bool IsMoving = false;
    Side dir = Side::None;       // of the tap she is working on
    Side pre_dir = Side::Right;  // where she stands, or is walking to

    void MoveCharacter();             // starts on the head of the queue
    void StartActionMoveCharacter();  // walks on from where she is
    void StateCharDone();             // drops the head, and starts on the next
    void StandOnLeftSpot();
    void OnPauseAnimation();
    void UnPauseAnimation();
    void OnPauseEndTime();

    // Her hands (chef_hands.cpp)

    const Held& Holding(Hand hand) const { return hands_[std::size_t(hand)]; }
    int idfoodL() const { return Holding(Hand::Left).dish; }
    int idfoodR() const { return Holding(Hand::Right).dish; }
    bool isHandLeft() const { return Holding(Hand::Left).busy; }
    bool isHandRight() const { return Holding(Hand::Right).busy; }
    // Shows the warning when both hands are busy and carry these marks.
    void CheckFullHand(unsigned marks = mark::kNone);
    void ResetHandLeft() { hands_[std::size_t(Hand::Left)].marks = mark::kNone; }
    void ResetHandRight() { hands_[std::size_t(Hand::Right)].marks = mark::kNone; }
    // Clears a counter's drawing: every child but the first, and its picture.
    static void CheckHideFoodBar(Station& _clickItem);

    // Serving (chef_serving.cpp)

    bool isServe = false;  // she has handed something over on this visit
    void ServeCus(bool isChair, Station& bar);
    void ServeCusSeafood(bool isChair, Station& bar, Ref<Station> secondBar = {});

    // Her looks (chef_poses.cpp)

    float SpeedChar = 1;  // seconds for a walk, before the outfit
    void SetAnim();       // walks or runs, as the speed booster has it
    void SetSkin();
    void StateIdleAnimation();
    void CharHappy();
    void CharWaitSad();
    engine::Routine CharIdle();
    void StopWaiting();
    engine::Routine HideChar(float timewaits);
    engine::Routine StopSound();
    static int OnGetAnimation(std::string_view animationName);
    static std::string OnGetFrontAnimationName();
    static std::string OnGetBackAnimationName() { return OnGetFrontAnimationName(); }

    std::vector<engine::Template> LstTargetInBar;
    std::string pathName;
    void InitEffect(int id, Object& parent);

    // Routes over the walk grid (chef_routes.cpp)

    int IndexPos = 0;   // the zone she is in
    int indexPos = -1;  // her step along the route
    int currentPos = 0, nextPos = 0;
    std::vector<int> LstPositionMove;
    bool isLeft = false, isRight = false, isDown = false, isUp = false;  // the way her last step went
    void ResetStateMove() { isLeft = isRight = isDown = isUp = false; }
    bool CharInBar = false, CharOutBar = false;  // the sorting layer that her last step gave her

    // Each restaurant's router: the route from her zone to the tap, and where its step `indexPos` lies.
    void GenerateListPosition();
    void GenerateListPositionBBQ();
    void GenerateListPositionSeafood();
    void GenerateListPositionSteakhouse();
    Vec2 NextPos() const;
    Vec2 NextPosBBQ() const;
    Vec2 NextPosSeafood() const;
    Vec2 NextPosSteakhouse() const;
    // Takes one step of the route in pose only, for a chef who is drawn from four sides.
    void CheckDirectionSteakhouse();

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

private:
    void ActionMove();
    float WalkSeconds() const;
    void Arrive();
    void CheckTargetAction();
    void ActInZone(const StationAction* action);
    void Act(const StationAction* action);

    // What she does at a station (chef_actions.cpp).
    void Perform(const StationAction& action);
    void PutOnPan(const StationAction& action);
    void TakeFromPan(const StationAction& action);
    void AddTopping(const StationAction& action);
    void TakeCup(const StationAction& action);
    void TakeFries(const StationAction& action);
    void UseCounter(const StationAction& action);
    void TakeBack(const StationAction& action, Station& counter);
    void Park(Station& counter);
    void ThrowAway();
    void VisitBar(const StationAction& action);

    void Hold(Hand hand, const Held& item, Arrival arrival = Arrival::Made);
    bool TakeInFreeHand(const StationAction& action, const Held& item, Arrival arrival = Arrival::Made);
    bool TopHeldItem(const StationAction& action, Arrival arrival);
    void EmptyHand(Hand hand, bool redrawMovedItem = false);

    struct Manners;
    void Serve(CustomerObject& customer, bool isChair, const Manners& manners);
    void HandOver(Hand hand, CustomerObject& customer, bool isChair);

    void Face(Side side);
    void TurnToWalk();
    void PlaceHands(bool running);
    void AnimationPlayOld(std::string_view AnimName, float speed);
    void SetLayer(std::string_view sortingLayer);

    const std::vector<int>* RouteToTap(int restaurant) const;
    void TakeRouteToTap(int restaurant);
    Vec2 NextPosAlong(int restaurant) const;
    void SetOutOnRoute();
    void FollowRoute();
    void PoseForStep();

    std::array<Held, 2> hands_;
    Vec2 WalkData{0};
    engine::Tween walk_;
    bool isRunning_ = false;
    bool isRotate = false;  // she faces left
    bool isPauseMC = false;
};

}  // namespace dunelark
