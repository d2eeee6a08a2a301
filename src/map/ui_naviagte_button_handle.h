#pragma once

#include <functional>

#include "engine/fwd.h"
#include "engine/tween/tween.h"

namespace dunelark {

// The panel that takes the player along the map, and the shortcut to the cupcake truck.
class UINaviagteButtonHandle : public engine::Component {
public:
    static inline Ref<UINaviagteButtonHandle> Instance;  // while it is enabled

    Ref<engine::ScrollView> scrollMap;
    Ref<Object> navPanel, imgBlack, exitBtn;
    Ref<Object> navBBQLockImg, navSeafoodLockImg, navSteakHouseLockImg;
    Ref<Object> cupcakeWarning;
    // Where a trip to a restaurant (its id, 1 to 4) ends, as a scroll position. The scene binds it, since only the
    // scene knows where the map draws each restaurant and what its buttons hide at the screen's present shape.
    std::function<float(int restaurant)> landing;

    void ToggleButton();

    void scrollToBurger();
    void scrollToBBQ();
    void scrollToSeafood();
    void scrollToSteakHouse();
    void scrollToComingSoon() { TravelTo(1); }
    // Before the truck opens, it says when that will be.
    void scrollToIceCreamTruck();
    // Sweeps the map from end to end.
    void ScrollToLevel();

protected:
    void OnEnable() override { Instance = this; }
    void Start() override;
    void OnDisable() override { Instance = {}; }

private:
    void TravelTo(float place);
    void Scroll(float place, float seconds);
    void WarnOfLockedTruck();
    void UIDisable();

    float scrollPos = 0;  // 0 at the map's left end, 1 at its right
    bool isShown = false, showWarning = false;
    engine::Tween scroll_, slide_;
};

}  // namespace dunelark
