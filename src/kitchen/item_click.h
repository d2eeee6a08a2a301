#pragma once

#include "kitchen/station.h"

namespace dunelark {

class UIEffectItem;

// A station, bar slot or holding counter of the BBQ, the Seafood restaurant or the SteakHouse.
class ItemClick : public Station {
public:
    TypeMovePos TypePos = TypeMovePos::NONE;
    Ref<UIEffectItem> ItemClickEffect;  // may be empty

    // What a tap does.
    void StartMoveCharacter(int index);
    void OnClickSpineBBQ();
};

}  // namespace dunelark
