#pragma once

#include "engine/fwd.h"

namespace dunelark {

// Takes its object away a while after it is shown, and can then show another.
class SelfDestroy : public engine::Component {
public:
    float time = 0;
    bool CheckDestroy = false;  // true only hides the object; false destroys it
    bool loadingOut = false;    // then show `_uiGoal`
    Ref<Object> _uiGoal;

protected:
    void OnEnable() override { StartRoutine(destroy(time)); }

private:
    engine::Routine destroy(float timeWaits) {
        co_await engine::Seconds(timeWaits);
        CheckDestroy ? SetActive(false) : object().Destroy();
        if (loadingOut && _uiGoal) _uiGoal->SetActive(true);
    }
};

}  // namespace dunelark
