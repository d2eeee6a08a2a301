#pragma once

#include "engine/fwd.h"
#include "engine/time/date_time.h"
#include "engine/tween/tween.h"

namespace dunelark {

// The map's gift of a few gems, which a video doubles. The day's limit counts openings, and a doubled gift takes two.
class PopupWatchVideo : public engine::Component {
public:
    Ref<Object> Button_watch, Button_claim;
    Ref<Object> Claim, claim_OK;  // the claim button's looks: beside the watch button, and alone
    Ref<Object> groupReward, groupGem, groupBoost;
    Ref<Object> groupCongrat, groupComeback;  // may be empty
    Ref<engine::Text> numberGem;

    void Continue();  // watch
    void Close() { ClaimGift(true); }

protected:
    void OnEnable() override;

private:
    void ShowButtons(bool offerVideo);
    void ReopenDoubled();
    void ClaimGift(bool tapped);
    void PutAway();
    void Grant();

    int Value_reward_video = 1;
    bool Click_claim_auto = false;  // it has been claimed
};

// A small panel that shows the same daily lock. Its video pays nothing.
class WatchAd : public engine::Component {
public:
    static inline Ref<WatchAd> intance;

    Ref<engine::Button> btnWatch;
    Ref<engine::Text> txtWatch;

    void ResetWatch();
    void WatchVideo();
    void ShowVideoAd();
    void ShowPanel();
    void Closed();
    void ContentInternet();

protected:
    void Awake() override { intance = this; }
    void OnEnable() override { ResetWatch(); }

private:
    void OfferVideo();
    void Unlock();
    engine::Routine CountDownTo(engine::DateTime endOfDay);

    engine::RoutineHandle countdown_;
};

// The video button's speech bubble, which pops out, wobbles and hides, over and over. It is drawn mirrored.
class WatchVideoBubble : public engine::Component {
protected:
    void OnEnable() override { StartRoutine(Loop()); }
    void OnDisable() override { engine::tween::KillAll(this); }

private:
    engine::Routine Loop();
    void Glide(Vec2 place, Vec2 scale);
};

}  // namespace dunelark
