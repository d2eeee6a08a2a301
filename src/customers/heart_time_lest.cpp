/*
 * Drains a customer's patience each frame and shows it as a bar. Update lowers timeTemp, ShowFill
 * turns it into a share of times, and ChangeColour derives colour and mood from that share. Served
 * dishes and boosters add time back, up to the full amount. The bar's flags follow the fill, while
 * the customer's own flags keep the last bad mood until a boost or the cupcake clears them.
 */
#include "customers/heart_time_lest.h"

#include <algorithm>

#include "core/game_test_data.h"
#include "core/game_test_setting.h"
#include "customers/customer_object.h"
#include "effects/scale_chain.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "level/level_type.h"
#include "tutorial/tutorial_hc.h"

namespace dunelark {
namespace {

using Mood = CustomerObject::Mood;

constexpr float kYellowBelow = 0.5f, kRedBelow = 0.25f;

}  // namespace

void HeartTimeLest::OnEnable() {
    ShowHeart();
}

void HeartTimeLest::ShowHeart() {
    _heart->SetActive(!_CusScript->isPlusHeart && LevelRules::Current().measure == LEVEL_TYPE::LIKE);
}

void HeartTimeLest::ShowFill() {
    // A bar that was never given a time counts as empty, which also avoids dividing by zero.
    TimeBar->fillAmount = _fillAmount = times > 0 ? timeTemp / times : 0;
}

void HeartTimeLest::ResetTime() {
    times = timeTemp = GameTestSetting::TIME_CUS + GameTestData::OnGetDeltaTimeWait();
    TimeBar->fillAmount = 1;
}

void HeartTimeLest::Update() {
    if (TutorialHC::Instance || GameTestSetting::isOnPause || isCupcakeAnimationRunning) return;
    timeTemp -= engine::Time::Delta();
    ShowFill();
    // A frame that changes colour does not send the customer away; an empty bar does so on the
    // next one.
    if (!ChangeColour() && _fillAmount <= 0) _CusScript->ExitTimeLest(true);
}

// Returns true when the mood differs from the bar's flags. With 40 seconds in full, 20 left is
// still content, 19 is sad, 10 is still sad and 9 is angry.
bool HeartTimeLest::ChangeColour() {
    const Mood mood = _fillAmount >= kYellowBelow ? Mood::Content : _fillAmount >= kRedBelow ? Mood::Sad : Mood::Angry;
    if (isSad == (mood == Mood::Sad) && isAngry == (mood == Mood::Angry)) return false;

    isSad = mood == Mood::Sad;
    isAngry = mood == Mood::Angry;
    TimeBar->sprite = isSad ? Yellow : isAngry ? Red : Green;
    _timeWait = StartRoutine(CheckStateAnim(int(mood)));
    // Turning green again leaves the customer's flags alone, so an earlier bad mood still counts.
    if (mood != Mood::Content) {
        _CusScript->isSad = isSad;
        _CusScript->isAngry = isAngry;
    }
    if (isSad) {
        _CusScript->isPlusHeart = true;
        ShowHeart();
    }
    return true;
}

engine::Routine HeartTimeLest::CheckStateAnim(int id) {
    // isAddTime is cleared after the wait, so a mood change caused by a dish holds back for the
    // second that the cheer lasts.
    co_await (isAddTime ? engine::Seconds(1) : engine::NextFrame());
    if (id >= int(Mood::Content) && id <= int(Mood::Angry)) _CusScript->PlayMood(Mood(id));
    isAddTime = false;
}

void HeartTimeLest::AddTimes(int time) {
    timeTemp = std::min(times, timeTemp + float(time));
    isAddTime = true;
    // Judged on the old fill: the order that this dish ends is rated on how long the customer had waited.
    ChangeColour();
}

void HeartTimeLest::AddTimesBoost(float time) {
    isAddTimeBoost = true;
    timeTemp = std::min(times, timeTemp + time);
    TimeBar->sprite = Green;
    ShowFill();
    // The bar's own flags stay as they were, so the next ChangeColour that finds another mood
    // repaints the bar and plays the animation.
    _CusScript->isSad = _CusScript->isAngry = false;
    if (std::exchange(_CusScript->isPlusHeart, false)) ShowHeart();
    Invoke("StopBosst30s", GameTestSetting::TimeWait, [this] { StopBosst30s(); });
}

void HeartTimeLest::SetTimeCupcake() {
    times = GameTestSetting::TIME_CUS;
    // Exactly a quarter would still be yellow to ChangeColour, so red and angry are set by hand;
    // the first drain brings the fill below the limit and the two agree.
    timeTemp = kRedBelow * times;
    ShowFill();
    TimeBar->sprite = Red;
    _CusScript->isOrder = true;
    _CusScript->isSad = isSad = false;
    _CusScript->isAngry = isAngry = true;
}

void HeartTimeLest::runCupcakeAnimation() {
    using engine::Ease;
    creamImg->SetActive(true);
    // The cream starts at the top of the fill: a quarter gives -15 + 0.25 * 82 = 5.5, and it
    // climbs to 67.
    creamImg->object().SetLocalPosition({kBarX, kBarBottom + _fillAmount * kBarHeight});
    ScaleChain(
        creamImg,
        {{Vec2{1.6f}, 0.2f, Ease::OutBack}, {Vec2{0.9f}, 0.2f, Ease::OutBack}, {Vec2{1.2f}, 0.2f, Ease::OutBack}})
        .Then(engine::tween::MoveLocalY(creamImg, kBarBottom + kBarHeight, 0.4f))
        .OnComplete(this, [this] {
            creamImg->SetActive(false);
            _CusScript->isSad = _CusScript->isAngry = false;
        });
}

void HeartTimeLest::SetTypeBubble(int ID) {
    if (ID != 1 && ID != 2) return;
    currentBubbleType = ID;
    RftTimeBar->scale = {ID == 1 ? 0.65f : 1, 1};
    BgBubble->sprite = ID == 1 ? SprBubble1 : SprBubble2;
    BgBubble->SetNativeSize();
}

}  // namespace dunelark
