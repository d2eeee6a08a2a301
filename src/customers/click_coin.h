#pragma once

#include <vector>

#include "engine/fwd.h"

namespace dunelark {

class CustomerObject;

// The coin bubble that a customer pays through: credits bill and tip, and sends the customer on its way.
class ClickCoin : public engine::Component {
public:
    // A tip bubble holds up the level's end until it is collected, and collects itself after a while.
    enum class TypeCoins { PAYMENT, TIPS };

    TypeCoins _typeCoins = TypeCoins::PAYMENT;
    Ref<CustomerObject> _ObjCus;
    engine::Template CoinsNum;         // a tip bubble's floating label
    std::vector<Vec2> tipLabelPlaces;  // where that label rises, by place; without one it rises where it is made

    int id = 0;  // its place: 1 and 2 at the bar, 3 to 6 at seats
    int NumCoins = 0, NumCoinsTIP = 0;
    bool isClick = false;

    void ClickBubbleCoins();
    void DestroyCoins();
    void OnPlayEffect();

protected:
    void OnEnable() override;

private:
    int Tip() const;
    void FindGoalIcon();
    void CollectTip();
    void ShowLabel();
    void StartFlight();

    Ref<Object> _topbar;
};

}  // namespace dunelark
