#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/fwd.h"
#include "engine/signal.h"
#include "engine/tween/tween.h"
#include "kitchen/vocabulary.h"

namespace dunelark {

class ClickCoin;
class ItemClick;
class ProductObject;
class StatusObject;

// The kinds of customer, as the customer templates number them.
namespace guest {
inline constexpr int kCurls = 1, kTourist = 2, kSurfer = 3, kGranny = 4, kCaptain = 5, kLifeguard = 6, kPigtails = 7,
                     kBlogger = 8, kPainter = 9, kDiver = 10;
}  // namespace guest

// One visit: the customer walks to a free bar slot, orders once or twice, pays and walks out.
// Walking is in customer_object.cpp, ordering and paying in customer_orders.cpp.
class CustomerObject : public engine::Component {
public:
    enum class Mood { Content = 1, Sad, Angry };

    // Places in `_audioClip`.
    static constexpr int kHappyClip = 1, kSadClip = 2, kAngryClip = 3;
    static constexpr int kWalkClip = 0, kRefusalClip = 6, kFirstOrderClip = 7, kOrderClips = 4;

    static constexpr float kEntranceX = -920, kExitX = 650;
    // Those who walk pass behind those who stand.
    static constexpr int kWalkingOrder = 4, kStandingOrder = 5;

    // Set by the template.
    Ref<engine::Rig> armature;
    Ref<engine::Rig> ObjSkeleton;  // the same figure
    Ref<engine::Canvas> _ObjCanvas;
    Ref<Object> StatusPopup;
    Ref<StatusObject> StatusObj;
    Ref<Object> RtfStatus;
    Ref<Object> ObjCoinsTIP;
    Ref<engine::AudioSource> _audio;
    std::vector<std::string> _audioClip;
    int cusNumber = 0;  // its kind

    // The walk.
    Target MoveTarget = Target::START;
    bool IsMoving = false;
    Vec2 PosOrigin{0}, WalkData{0};
    float moveTime = 0;
    int moveSpeed = 240;
    int CurrentIndexTouch = 0;

    // The place at the bar.
    int barPos = 0;
    std::optional<int> currBarPosObject;  // the slot, while it is held
    int IndexLine = 0;                    // 0 at the first slot, 1 at the others
    int idClick = 0;
    TypePosChar _typePos = TypePosChar::WAIT;
    TypeMovePos _typeMovePos = TypeMovePos::NONE;
    Ref<ProductObject> _productObj;
    Ref<ItemClick> _itemClick;
    bool StateMove = false;

    // The order row as stored, and the current order as dish ids.
    int ID_Cus = 0;
    int ID_Food1 = 0, ID_Food2 = 0, ID_Food3 = 0, ID_FastFood = 0;
    std::vector<int> ProductID;      // still wanted; the chef takes out what she serves
    std::vector<int> LstIDFoodTemp;  // plate by plate; -1 once ticked
    int randomType = 0;              // how many dishes
    bool isOrder = false, isCheckOrderExtra = false, isPayment = false;
    int PriceFood = 0, _coinsTIP = 0;

    bool isSad = false, isAngry = false;
    bool isPlusHeart = false;  // has lost its like
    bool isHungry = false;     // left because patience ran out
    bool isSelect = false;

    // With the clip's name, for the scene to give it a voice.
    engine::Signal<std::string_view> onAnimation;

    // Coming in. `idCus` is the number of the order row.
    void InitDataCustomerObject(int indexCus, int idCus);
    // For tutorials: stands at slot `currentIndexTouch` and orders at once.
    void InitDataCusTus2(int indexPos, int indexCus, int idCus, int currentIndexTouch);

    // Walking. A new walk replaces the one under way.
    void MoveCustomer();
    void ActionMove();
    void StartActionMoveCustomer();
    void OnPauseAnimation();
    void UnPauseAnimation();
    void InitPostion();
    void CheckTargetAction();
    void ActionRes1_Iphone(int valueLastIndex);
    void CheckTargetActionBBQ(int valueLastIndex);
    bool IsAtBar() const { return MoveTarget == Target::GOTOBAR; }

    // Ordering.
    void LoaddingProduct();
    void LoadInfoOrder(int idLevels, int idCus);
    void AddLstProductID();
    bool HasExtraOrder() const { return ID_Food3 != 0 || ID_FastFood != 0; }

    // Being served. The chef calls these.
    void ServeProductDone(int id);
    void CusHappy();
    void CusHappyDone();
    void ShowLikeEffect();
    void Refuse();  // the sound for a visit that brought nothing wanted

    // Paying and leaving.
    void ReceiveFoodDone();
    void LestDoneServe();
    void PaymentEndTime();
    void ExitTimeLest(bool isLeave);
    void DoneLest(int index, bool parent, Target trg);
    // Vanishes on the way in, giving back its slot and its place in the count. The caller drops it from the live list.
    void Dismiss();
    // Lowers the number of customers present, the first time only.
    void CountOut();
    void StartAnimationEating();

    // Looks and sounds.
    void AnimationPlay(std::string_view AnimName);
    void PlayMood(Mood mood);
    void CheckStateAnim();
    void SetLayerMeshRender(std::string_view layerName, int orderIndex);
    void SetChangeBubble(bool activeStatus, bool activeImgproduct);
    engine::Routine AnimationStatePopup();
    void PlaySound(bool isState, const std::string& clip);
    void PlaySoundWalk();
    void StopSoundWalk();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void BeginVisit(int idCus, Target target, int sortingOrder);
    std::string_view WalkClip() const;
    void WalkToFreeSlot();
    void WalkTo(Vec2 target);
    void Arrive();
    void HandleTarget(int slot, void (CustomerObject::*standAtBar)(int));
    void StandAtBurgerBar(int slot);
    void StandAtBbqBar(int slot);
    void BeginOrdering();
    void PassExit();
    void SortBubbleWithCustomer();
    void FreeStation();
    void FreeSlot();
    void ShowOccupiedMarker(bool shown);

    void SetOrder(int firstStored, int secondStored);
    void TakeExtraOrder();
    void DrawOrder(int firstStored, int secondStored);
    std::optional<int> PlateOf(int dish) const;
    void TickDish(int dish);
    void ShowDishEffect(Vec2 worldPosition);
    void Cheer();
    void AfterOrder(float seconds);
    engine::Routine CheckOrderExtra(float time);
    void PlessWaitDone();
    void Pay();
    engine::Routine PaymentClick();
    void PlayYummyBubble();

    engine::Tween idMove;
    engine::RoutineHandle _corotineCheckExtra;
    bool countedOut_ = false;
};

}  // namespace dunelark
