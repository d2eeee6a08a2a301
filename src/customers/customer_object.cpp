/*
 * Runs a customer's visit as a small state machine on MoveTarget. START looks for a free bar slot
 * and walks there, arrival turns it into GOTOBAR and opens the order, DONTSERVE walks to the exit,
 * and COMPLETE switches the object off. ActionMove starts the movement for a target and
 * HandleTarget acts on the arrival. The level's barPosObjects are shared by all customers, so a
 * slot is claimed before the walk and must be given back through FreeSlot. Restaurants without bar
 * service use only the walking part.
 */
#include "customers/customer_object.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/common.h"
#include "core/game_test_setting.h"
#include "core/lessons.h"
#include "customers/click_coin.h"
#include "customers/status_object.h"
#include "engine/animation/rig.h"
#include "engine/audio/audio.h"
#include "engine/random.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "kitchen/item_click.h"
#include "kitchen/kitchen_rules.h"
#include "kitchen/product_object.h"
#include "level/game_manage.h"
#include "level/game_play.h"
#include "tutorial/steps.h"
#include "tutorial/tutorial_hc.h"

namespace dunelark {
namespace {

constexpr std::string_view kLayer = "Player4";
constexpr int kPupilOrder = 2;
// The retry is scheduled and looked up by this name, so Invoke and IsInvoking have to use the same
// one.
constexpr std::string_view kRetryCall = "WalkToFreeSlot";
constexpr float kRetrySeconds = 0.25f;

// By bar slot.
constexpr std::array kBbqTapIndices{2, 2, 3, 4};

// The tutorial step that a customer's arrival at the first slot sets off.
struct ArrivalStep {
    // Stands for a step that does not depend on which customer has come.
    static constexpr int kAnyCustomer = 0;
    int level, step;
    int customer = kAnyCustomer;
};
// Where a lesson has two rows, the customer count tells them apart: in the first lesson customer 1
// sets off the first patty and customer 2 the second.
constexpr ArrivalStep kBurgerSteps[] = {
    {lesson_level::kFirst, burger_step::kFirstPatty, 1},   {lesson_level::kFirst, burger_step::kSecondPatty, 2},
    {lesson_level::kCounter, burger_step::kParkBurger, 1}, {lesson_level::kCounter, burger_step::kFetchBurger, 2},
    {lesson_level::kKetchup, burger_step::kSausage, 1},    {lesson_level::kLettuce, burger_step::kPatty, 1},
    {lesson_level::kTomato, burger_step::kPatty, 1},
};
constexpr ArrivalStep kBbqSteps[] = {
    {lesson_level::kMeat, bbq_step::kMeat},    {lesson_level::kChili, bbq_step::kMeat},
    {lesson_level::kSauce, bbq_step::kMeat},   {lesson_level::kShrimp, bbq_step::kShrimp},
    {lesson_level::kLemon, bbq_step::kShrimp},
};

void AdvanceTutorial(std::span<const ArrivalStep> steps) {
    // Outside a lesson nothing happens, so the tutorial instance is used only after this check.
    if (!TutorialHC::InLesson()) return;
    const int customer = LevelController::Current()->CountCusTus;
    for (const ArrivalStep& each : steps) {
        if (each.level != GameTestSetting::Num_Levels) continue;
        if (each.customer == customer || each.customer == ArrivalStep::kAnyCustomer)
            TutorialHC::Instance->SetStep(each.step);
    }
}

// Elsewhere a customer only walks where its template sends it.
bool HasBarService() {
    return InBurgerRestaurant() || GameTestSetting::IDRestaurant == kBbqRestaurant;
}

Vec2 OnWalkway(float x) {
    return {x, InBurgerRestaurant() ? Common::cusPosY : Common::cusPosY_BBQ};
}

}  // namespace

// Clears the order and the mood at each activation. isPayment is not among them and is reset by
// BeginVisit.
void CustomerObject::OnEnable() {
    _corotineCheckExtra = {};
    PriceFood = 0;
    ProductID.clear();
    LstIDFoodTemp.clear();
    isHungry = isSad = isOrder = false;
}

void CustomerObject::OnDisable() {
    // Ends the walk and, with CancelInvoke, a pending search for a slot. A search that still ran
    // could claim a slot for a customer who is switched off.
    idMove.Kill();
    CancelInvoke();
}

void CustomerObject::InitDataCustomerObject(int /*indexCus*/, int idCus) {
    // Elsewhere PosOrigin keeps the value it already has, and the walk starts from there.
    if (HasBarService()) PosOrigin = OnWalkway(kEntranceX);
    engine::Log::Debug("start pos:({}, {})", PosOrigin.x, PosOrigin.y);
    CurrentIndexTouch = idCus == 1 ? 1 : 0;
    BeginVisit(idCus, Target::START, kWalkingOrder);
    MoveCustomer();
}

// Puts the customer straight into the given slot and handles the arrival at once, with no search
// and no walk. An index outside the slots throws.
void CustomerObject::InitDataCusTus2(int /*indexPos*/, int /*indexCus*/, int idCus, int currentIndexTouch) {
    PosOrigin = LevelController::Current()->barPosObjects.at(currentIndexTouch).pos;
    currBarPosObject = barPos = currentIndexTouch;
    BeginVisit(idCus, Target::GOTOBAR, kPupilOrder);
    CheckTargetAction();
}

// The caller sets PosOrigin first, because InitPostion places the figure there at the end.
void CustomerObject::BeginVisit(int idCus, Target target, int sortingOrder) {
    isPayment = false;
    ID_Cus = idCus;
    MoveTarget = target;
    SetLayerMeshRender(kLayer, sortingOrder);
    StatusObj->ResetBubble();
    InitPostion();
}

void CustomerObject::InitPostion() {
    object().position = PosOrigin;
    engine::Log::Debug("定位：({}, {})", PosOrigin.x, PosOrigin.y);
}

void CustomerObject::MoveCustomer() {
    IsMoving = true;
    ActionMove();
}

void CustomerObject::ActionMove() {
    AnimationPlay(WalkClip());
    if (!HasBarService()) {
        StartActionMoveCustomer();
    } else if (MoveTarget == Target::START) {
        WalkToFreeSlot();
    } else if (MoveTarget == Target::DONTSERVE) {
        WalkTo(OnWalkway(kExitX));
    } else if (MoveTarget == Target::COMPLETE) {
        // The last step is no walk: the figure jumps back to the entrance and Arrive is called
        // directly, which then switches the customer off.
        WalkData = OnWalkway(kEntranceX);
        object().SetLocalPosition(WalkData);
        Arrive();
    }
}

// Only the way out has moods. Hunger outranks payment, so a customer with both flags set leaves
// with "walk-angry".
std::string_view CustomerObject::WalkClip() const {
    if (MoveTarget != Target::DONTSERVE) return "walk";
    if (isHungry) return "walk-angry";
    return isPayment ? "walk-happy" : "walk-sad";
}

void CustomerObject::WalkToFreeSlot() {
    auto& slots = LevelController::Current()->barPosObjects;
    // Takes the first free slot in order: with 0 and 1 claimed it is 2.
    const auto free = std::ranges::find(slots, false, &BarPosObject::islock);
    if (free == slots.end()) {
        // With the bar full, the customer asks again every quarter of a second until a slot is
        // free.
        Invoke(kRetryCall, kRetrySeconds, [this] { WalkToFreeSlot(); });
        return;
    }
    // Claimed before the walk begins, or another customer could choose the same slot while this
    // one is on its way.
    free->islock = true;
    currBarPosObject = barPos = int(free - slots.begin());
    WalkTo(free->pos);
}

void CustomerObject::WalkTo(Vec2 target) {
    WalkData = target;
    StartActionMoveCustomer();
}

void CustomerObject::StartActionMoveCustomer() {
    // During a pause the target stays in WalkData, and UnPauseAnimation starts the walk from it.
    // While a retry is pending there is no slot to walk to yet.
    if (GameTestSetting::isOnPause || IsInvoking(kRetryCall)) return;
    // Timed by the way that is left, so that a walk taken up again keeps its pace.
    if (HasBarService()) moveTime = std::abs(WalkData.x - object().position.x) / float(moveSpeed);
    // The old tween has to go first, or two would move the figure and Arrive would be called
    // twice. With bar service, 300 units left at a speed of 150 give the new one 2 seconds.
    idMove.Kill();
    idMove = engine::tween::Move(this, WalkData, moveTime).Linear().OnComplete(this, [this] { Arrive(); });
}

void CustomerObject::OnPauseAnimation() {
    // Customers who stand or sit keep their animation running.
    if (IsMoving) armature->timeScale = 0;
}

void CustomerObject::UnPauseAnimation() {
    armature->timeScale = 1;
    // Starts a new tween from the present position to the stored target, in place of the old one.
    if (IsMoving) StartActionMoveCustomer();
}

// The burger's bar slots are ProductObjects with their own kind of tap and a marker, the BBQ's are ItemClicks; each
// customer keeps a handle of its own kind, so the two bars take a customer in their own ways.
void CustomerObject::Arrive() {
    IsMoving = false;
    if (InBurgerRestaurant()) {
        CheckTargetAction();
    } else if (HasBarService()) {
        CheckTargetActionBBQ(barPos);
    }
}

void CustomerObject::CheckTargetAction() {
    ActionRes1_Iphone(barPos);
    // Comes after the arrival is handled, because that may change the customer's layer, which the
    // bubble copies.
    SortBubbleWithCustomer();
}

void CustomerObject::ActionRes1_Iphone(int valueLastIndex) {
    HandleTarget(valueLastIndex, &CustomerObject::StandAtBurgerBar);
}

void CustomerObject::CheckTargetActionBBQ(int valueLastIndex) {
    HandleTarget(valueLastIndex, &CustomerObject::StandAtBbqBar);
    SortBubbleWithCustomer();
}

// Holds the arrival logic that both bars share, and the member pointer supplies the part that
// differs. It must be called with MoveTarget still at the target just reached.
void CustomerObject::HandleTarget(int slot, void (CustomerObject::*standAtBar)(int)) {
    if (MoveTarget == Target::START || MoveTarget == Target::GOTOBAR) {
        MoveTarget = Target::GOTOBAR;
        SetLayerMeshRender(kLayer, kStandingOrder);
        StateMove = false;
        IndexLine = slot == 0 ? 0 : 1;
        ObjCoinsTIP->Get<ClickCoin>()->id = IndexLine + 1;
        (this->*standAtBar)(slot);
    } else if (MoveTarget == Target::DONTSERVE) {
        PassExit();
    } else if (MoveTarget == Target::COMPLETE) {
        std::erase(GameTestSetting::LstCustomerComplete, Ref<CustomerObject>(this));
        SetActive(false);
    }
}

void CustomerObject::StandAtBurgerBar(int slot) {
    // The slot is not itself a station number: kBars translates it into an index of the kitchen's
    // list.
    _productObj = GamePlay::Instance()->ListProductObj.at(burger_station::kBars[slot]);
    // Station and customer now point at each other, and FreeStation has to undo the station's
    // side.
    _productObj->ObjCustomerCurrent = this;
    _productObj->isNull = true;
    _typePos = _productObj->TypePos;
    idClick = 1;
    ShowOccupiedMarker(true);
    if (slot == 0) {
        // Only an arrival at the first slot moves the lesson on.
        AdvanceTutorial(kBurgerSteps);
        if (_productObj->CheckClick) _productObj->CheckClick->SetActive(false);
    } else {
        // Away from the first slot the tip bubble gets a position and a picture of its own.
        ObjCoinsTIP->position = {37, 250};
        ObjCoinsTIP->Get<engine::Image>()->sprite = "Order/tratienR";
    }
    BeginOrdering();
}

void CustomerObject::StandAtBbqBar(int slot) {
    _itemClick = GameManage::Instance()->LstItemClick.at(bbq_station::kBars[slot]);
    _itemClick->ObjCustomerCurrent = this;
    _typeMovePos = _itemClick->TypePos;
    // The first two slots both give index 2, and slots 2 and 3 give 3 and 4. A slot beyond these
    // four throws.
    idClick = kBbqTapIndices.at(slot);
    if (slot == 0) AdvanceTutorial(kBbqSteps);
    StatusPopup->position = {0, 267};
    BeginOrdering();
}

void CustomerObject::BeginOrdering() {
    // Besides ending the walking sound, this marks the customer as ordering and may play an order
    // voice.
    StopSoundWalk();
    AnimationPlay("idle");
    StatusPopup->SetActive(true);
    LoaddingProduct();
}

// Only the burger's bar marks a taken slot. The three slots of the second line share the marker of their first station.
void CustomerObject::ShowOccupiedMarker(bool shown) {
    if (!InBurgerRestaurant()) return;
    const Ref<Object> marker =
        GamePlay::Instance()->ListProductObj.at(burger_station::kBars[IndexLine == 0 ? 0 : 1])->ObjException;
    if (marker) marker->SetActive(shown);
}

void CustomerObject::PassExit() {
    // The level's flag is only ever raised here, so a later customer who leaves content does not
    // clear it.
    if (isHungry) GameTestSetting::isHungry = true;
    std::erase(GameTestSetting::LstCustomerCreate, Ref<CustomerObject>(this));
    MoveTarget = Target::COMPLETE;
    MoveCustomer();
    GameTestSetting::LstCustomerComplete.emplace_back(this);
}

void CustomerObject::FreeStation() {
    // A burger customer who left the bar for a chair gave its slot up then, and the slot may be someone else's now.
    if (InBurgerRestaurant() && !IsAtBar()) return;
    // Either handle can be empty, for a customer of the other bar or one who never reached it. The
    // slot claimed for the walk is still released below.
    if (_productObj) {
        _productObj->IsLock = _productObj->isNull = false;
        _productObj->ObjCustomerCurrent = nullptr;
    }
    if (_itemClick) {
        _itemClick->IsLock = false;
        _itemClick->ObjCustomerCurrent = nullptr;
    }
    FreeSlot();
}

void CustomerObject::FreeSlot() {
    if (currBarPosObject) LevelController::Current()->barPosObjects.at(*currBarPosObject).islock = false;
    // Forgetting the slot makes a second call do nothing. Otherwise it could unlock a place that
    // someone else has claimed since.
    currBarPosObject.reset();
}

// Removes the customer on the spot, without the walk to the exit, so the slot and the count are
// settled here.
void CustomerObject::Dismiss() {
    FreeSlot();
    CountOut();
    SetActive(false);
}

void CustomerObject::CountOut() {
    // The exchange returns the old flag and sets it, so only the first call lowers the count. Both
    // the coin bubble and Dismiss may call this for one customer.
    if (!std::exchange(countedOut_, true)) --GameTestSetting::CountPointNull;
}

void CustomerObject::AnimationPlay(std::string_view AnimName) {
    armature->Play(AnimName);
    // Tells listeners which clip was requested, and Acting picks the voice from that name.
    onAnimation(AnimName);
}

void CustomerObject::PlayMood(Mood mood) {
    const std::string clip = mood == Mood::Sad ? "sad" : mood == Mood::Angry ? "angry" : "idle";
    // Away from the bar the seated clip is used: Sad becomes "sitting_sad", and a content customer
    // gets "sitting_idle".
    AnimationPlay(IsAtBar() ? clip : "sitting_" + clip);
}

void CustomerObject::CheckStateAnim() {
    isSelect = false;
    // Sadness is tested first, so a customer who is both sad and angry looks sad.
    PlayMood(isSad ? Mood::Sad : isAngry ? Mood::Angry : Mood::Content);
}

void CustomerObject::SetLayerMeshRender(std::string_view layerName, int orderIndex) {
    _ObjCanvas->sortingLayer = layerName;
    _ObjCanvas->sortingOrder = orderIndex;
}

// Copies the values as they are now. A later SetLayerMeshRender does not carry over to the bubble
// until this is called again.
void CustomerObject::SortBubbleWithCustomer() {
    StatusObj->ObjCanvas->sortingLayer = _ObjCanvas->sortingLayer;
    StatusObj->ObjCanvas->sortingOrder = _ObjCanvas->sortingOrder;
}

void CustomerObject::SetChangeBubble(bool activeStatus, bool /*activeImgproduct*/) {
    // The bubble object is switched on in either case, and the flag decides only about the popup.
    StatusObj->SetActive(true);
    StatusPopup->SetActive(activeStatus);
}

engine::Routine CustomerObject::AnimationStatePopup() {
    co_await engine::Seconds(0.05f);
    RtfStatus->SetActive(true);
}

// A customer has one audio source, so a new clip cuts off the one playing. With `isState` set the
// clip loops until something stops it.
void CustomerObject::PlaySound(bool isState, const std::string& clip) {
    _audio->Stop();
    _audio->clip = clip;
    _audio->loop = isState;
    _audio->Play();
}

void CustomerObject::Refuse() {
    PlaySound(false, _audioClip.at(kRefusalClip));
}

void CustomerObject::PlaySoundWalk() {
    // Repeated calls while walking do not restart the loop, and a voice that is still playing is
    // not cut off.
    if (_audio && !_audio->IsPlaying()) PlaySound(true, _audioClip.at(kWalkClip));
}

void CustomerObject::StopSoundWalk() {
    // Set before the audio check, so a customer without an audio source counts as ordering too.
    isOrder = true;
    if (!_audio) return;
    _audio->Stop();
    // The size is made signed before subtracting, so a list shorter than kFirstOrderClip gives a
    // negative number and no sound. With two clips from that index on, the choice is between at
    // most those two.
    const int choices = std::min(int(_audioClip.size()) - kFirstOrderClip, kOrderClips);
    if (choices > 0) PlaySound(false, _audioClip[kFirstOrderClip + engine::Random::Range(0, choices)]);
}

}  // namespace dunelark
