#pragma once

#include "engine/fwd.h"

namespace dunelark {

// Turns and stretches the image on its object so that it reaches to a target.
class RotateToTarget : public engine::Component {
public:
    Ref<Object> m_Target;

    void UpdateRotation();
    void UpdateLength();

protected:
    void FixedUpdate() override;

private:
    Vec2 Reach() const { return m_Target->CanvasPosition() - object().CanvasPosition(); }
};

}  // namespace dunelark
