#pragma once

#include "engine/fwd.h"

namespace dunelark {

// The pulses of a station's dial, which rests at scale 0.6.
class ClockEffect : public engine::Component {
public:
    void OnPlayEffect1();  // it pops in
    void OnPlayEffect2();  // the food is done
    void OnPlayEffect3();  // the food is about to burn: until it is stopped or hidden
    void StopEffect();
};

}  // namespace dunelark
