#pragma once

#include <vector>

#include "engine/fwd.h"

namespace dunelark {

// One layer of the map, cut into stretches. Only those near the screen are active, so the rest cost nothing.
// All of them wake with the scene, and share the layer's origin.
class MapLayer : public engine::Component {
public:
    // `reach` is how far a thing may extend sideways from its place.
    explicit MapLayer(float reach) : reach_(reach) {}

    // The parent for a thing that stands here.
    Object& StretchAt(Vec2 place);

protected:
    void LateUpdate() override;

private:
    float reach_;
    std::vector<Ref<Object>> stretches_;
};

}  // namespace dunelark
