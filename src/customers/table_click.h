#pragma once

#include "engine/fwd.h"
#include "kitchen/vocabulary.h"

namespace dunelark {

// A table of the seated service. Every tap queues a visit of the chef.
class TableClick : public engine::Component {
public:
    TypePosChar TypePos = TypePosChar::TABLE1;      // in the burger restaurant
    TypeMovePos TypePosMove = TypeMovePos::TABLE1;  // in the others

    void StartMoveCharacterBurger(int index);
    void OnPlayEffect();
};

}  // namespace dunelark
