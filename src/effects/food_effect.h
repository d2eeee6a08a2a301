#pragma once

#include <string>

#include "engine/fwd.h"

namespace dunelark {

// Food that flies along a named path and is gone. Without a path it stays.
class FoodEffect : public engine::Component {
public:
    std::string pathName;
    float time = 0;

protected:
    void Start() override;
};

// An ordered item that hops in an arc to where its target stood, and is gone.
class MoveOrder : public engine::Component {
public:
    Ref<Object> _target;

protected:
    void Start() override;
};

}  // namespace dunelark
