#pragma once

#include "engine/fwd.h"
#include "engine/tween/tween.h"

namespace dunelark {

// These three act on the image on their object.

// Fades out each time it is shown, from whatever alpha it has.
class FadeDown : public engine::Component {
protected:
    void OnEnable() override;
};

// Flashes in from half transparency, once.
class FadeImage : public engine::Component {
protected:
    void Start() override;
};

// A ring that fills up each time it is shown.
class CircleEffect : public engine::Component {
protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Tween filling_;
};

// Destroys its object `time` seconds after its first frame.
class TimerLife : public engine::Component {
public:
    explicit TimerLife(float seconds = 1) : time(seconds) {}

    float time;

    void Destroy() { object().Destroy(); }

protected:
    void Start() override {
        Invoke("Destroy", time, [this] { Destroy(); });
    }
};

// A glimpse of coins.
class ShowCoins : public engine::Component {
protected:
    void OnEnable() override {
        Invoke("Destroy", 0.45f, [this] { object().Destroy(); });
    }
};

// Hides its object `Time` seconds after each showing.
class DisableObject : public engine::Component {
public:
    explicit DisableObject(float seconds = 1) : Time(seconds) {}

    float Time;

    void DisableObj() { SetActive(false); }

protected:
    void OnEnable() override {
        Invoke("DisableObj", Time, [this] { DisableObj(); });
    }
};

// The same, for as long as a burst of particles lasts.
class StopEffect : public DisableObject {
public:
    StopEffect() : DisableObject(1.1f) {}

    void HideEffect() { DisableObj(); }
};

}  // namespace dunelark
