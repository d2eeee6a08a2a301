#pragma once

#include <string>

#include "engine/fwd.h"
#include "engine/input/pointer.h"

// Flights that start by themselves. All but CoinEffects add coins to the level, so no level places them by default.
namespace dunelark {

// The end of every coin's flight: credits `coins`, redraws the goal bar and pulses `target`.
void LandCoins(int coins, const Ref<Object>& target);

// Keeps its object, the end of the flights' paths, on the goal icon, wherever the screen's shape puts that.
class GoalIconFollower : public engine::Component {
protected:
    void Start() override;

private:
    void Follow();
};

// Flies along a named path, and is worth `Coins` at its end.
class DestroyObject : public engine::Component {
public:
    std::string path;
    Ref<Object> _target;
    int Coins = 0;

    void Initialize(Object& parent, Vec2 localPosition, Vec2 localScale);
    void scaleTopbar();

protected:
    void Start() override;
};

// Swings out to one side and back while its parent carries it to the target.
class StarEffect : public engine::Component {
public:
    Ref<Object> _target;
    float time = 1;
    int Coins = 0;

    void scaleTopbar();

protected:
    void Start() override;
};

// A coin that swerves off along the path "movecoins".
class CoinEffects : public engine::Component {
public:
    void DestroyConis();
};

// A coin to tap: it is worth `bonus`, and turns into a star.
class CoinsEffect : public engine::PointerHandler {
public:
    int bonus = 0;
    engine::Template StarEffect;  // its first child carries the StarEffect component
    Ref<Object> Topbar;

    // The star starts from the coin, wherever the tap was.
    void ClickCoin(Vec2 /*tap*/) { DestroyCoins(); }
    void DestroyCoins();

    void OnPointerDown(const engine::PointerEvent& event) override { ClickCoin(event.position); }
    bool TakesTaps() const override { return true; }

private:
    void AddCoinTopbar() const;
};

}  // namespace dunelark
