#pragma once

#include "engine/fwd.h"

namespace dunelark {

class HeartTimeLest;

// In a level: throws one of the truck's cupcakes to the customer with the least patience left, which refills it.
class UIGameplayCupcakeBtnHandle : public engine::Component {
public:
    Ref<engine::Button> useCupcakeBtn;
    Ref<engine::Text> cupcakeNumberTxt;
    engine::Template flyingCupcake;
    Ref<Object> canvas;

    void OnUseCupcakeBtnClick();

protected:
    void Start() override;

private:
    Ref<HeartTimeLest> ChooseBar();
    engine::Routine Deliver(Ref<HeartTimeLest> bar);
    void Throw(HeartTimeLest& bar);

    int currentCupcakeNumber = 0;
    bool isThereAnyDontServeCustomer = false;
};

}  // namespace dunelark
