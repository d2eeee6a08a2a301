#pragma once

#include <vector>

#include "engine/fwd.h"
#include "engine/input/pointer.h"

namespace dunelark {

// The pre-level screen's stars, lit one after another.
class starFxController : public engine::Component {
public:
    std::vector<Ref<Object>> starFX;
    float delay = 0.25f;  // before each

    void Light(int stars);
    // Puts them out, and hides the row.
    void Reset();

private:
    engine::Routine LightOneByOne(std::size_t stars);
};

// A goal on the pre-level screen: a press shows or hides the bubble that explains it.
class UIGoalHandle : public engine::PointerHandler {
public:
    Ref<Object> InfoCurrent, InfoOther;

    void OnShowGoal();
    void HideShowGoal() { InfoCurrent->SetActive(false); }

    void OnPointerDown(const engine::PointerEvent&) override { OnShowGoal(); }
    bool TakesTaps() const override { return true; }

protected:
    void OnEnable() override { HideShowGoal(); }
    void OnDisable() override { CancelInvoke(); }
};

}  // namespace dunelark
