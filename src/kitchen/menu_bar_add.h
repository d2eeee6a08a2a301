#pragma once

#include "kitchen/station.h"

namespace dunelark {

// A holding counter of the burger restaurant.
class MenuBarAdd : public Station {
public:
    TypePosChar TypePos = TypePosChar::BARWAIT1;

    // What a tap does.
    void StartMoveCharacter(int index);
};

}  // namespace dunelark
