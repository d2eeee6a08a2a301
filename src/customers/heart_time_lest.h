#pragma once

#include "engine/fwd.h"
#include "engine/resources/sprite.h"

namespace dunelark {

class CustomerObject;

// A customer's patience: green down to a half, yellow down to a quarter, then red. Empty, the customer leaves.
class HeartTimeLest : public engine::Component {
public:
    static constexpr std::string_view kTag = "Timebar";
    // Where the bar stands in this object, and so the way that the cream takes.
    static constexpr float kBarX = -108, kBarBottom = -15, kBarHeight = 82;

    Ref<CustomerObject> _CusScript;
    Ref<engine::Image> TimeBar;  // the child named "TimeFull"
    Ref<engine::Image> _heart, BgBubble, creamImg;
    Ref<Object> RftTimeBar;
    engine::Sprite Yellow, Red, Green, SprBubble1, SprBubble2;

    float times = 0;     // full patience, in seconds
    float timeTemp = 0;  // what is left of it
    float _fillAmount = 1;
    // The bar's own colour. The customer's mood is separate, and outlasts a bar that turns green again.
    bool isSad = false, isAngry = false;
    bool isAddTime = false, isAddTimeBoost = false;
    bool isCupcakeAnimationRunning = false;  // holds the drain
    int currentBubbleType = 1;

    void ResetTime();
    // For a served dish.
    void AddTimes(int time);
    // For boosters, rescues and the cupcake: also mends the mood and gives the like back.
    void AddTimesBoost(float time);
    void StopBosst30s() { isAddTimeBoost = false; }
    float GetTimeWait() const { return _fillAmount * times; }

    // For the cupcake's tutorial: a quarter left, and angry.
    void SetTimeCupcake();
    void runCupcakeAnimation();
    // Plays mood 1 (idle), 2 (sad) or 3 (angry), once the joy over a dish has been seen.
    engine::Routine CheckStateAnim(int id);

    void SetTypeBubble(int ID);
    int GetTypeBubble() const { return currentBubbleType; }

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override { _timeWait.Stop(); }

private:
    bool ChangeColour();
    void ShowFill();
    void ShowHeart();

    engine::RoutineHandle _timeWait;
};

}  // namespace dunelark
