#pragma once

#include "engine/fwd.h"

namespace dunelark {

// Darkens the screen, with the image on its object, except for a circle around a target. The target is measured once,
// when the mask wakes.
class SpotlightMask : public engine::Component {
public:
    Ref<Object> target;

    // For a screen that has changed its shape: measures again, and puts the closed circle on the target.
    void Refit();

protected:
    void Awake() override;

    virtual float FirstRadius() const = 0;
    virtual Vec2 Centre(Vec2 targetCentre) const { return targetCentre; }
    void ShowRadius(float radius);

    float diameter = 0;  // half of the target's diagonal
    float current = 0;   // at first, the radius that lights the whole screen

private:
    Vec2 Measure();  // returns the circle's centre
};

// Closes in on its target from the edges of the screen.
class UIDefaultMask final : public SpotlightMask {
protected:
    void Update() override;
    float FirstRadius() const override { return current; }

private:
    float yVelocity = 0;
};

// Three circles that stand still.

class UIDefaultMask1 final : public SpotlightMask {
    float FirstRadius() const override { return diameter + 5; }
};

class UIDefaultMask2 final : public SpotlightMask {
    float FirstRadius() const override { return diameter * 6 / 11; }
};

class UIDefaultMask3 final : public SpotlightMask {
    float FirstRadius() const override { return diameter * 0.75f; }
    Vec2 Centre(Vec2 targetCentre) const override { return {targetCentre.x, targetCentre.y * 13 / 5}; }
};

}  // namespace dunelark
