#pragma once

#include <string>

#include "engine/fwd.h"

namespace dunelark {

// A like that swells over a customer and flies along a named path to the goal icon. It hides itself for reuse.
class LikeEffect : public engine::Component {
public:
    std::string path;
    float _time = 0;

protected:
    void OnEnable() override;
    void OnDisable() override { object().Scaled(1); }

private:
    void Fly();

    Vec2 localPos_{0};
};

}  // namespace dunelark
