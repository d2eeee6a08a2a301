#pragma once

#include <array>
#include <string>

#include "engine/fwd.h"

namespace dunelark {

// A coin on its way to the goal icon. It is only for show: the coin bubble has already credited the level.
class CollectingAnimation : public engine::Component {
public:
    Ref<engine::Image> img;
    std::string path;
    Ref<Object> _target;
    float _time = 0;
    bool _animationRunning = false;

    void Initialize(Object& parent, Vec2 localPosition, Vec2 localScale);
    void PlayAnim();
    void scaleTopbar();
};

// Shows the coins paid at one of six places: a flight from the two at the bar, a burst at the four seats.
class CoinEmitter : public engine::Component {
public:
    static constexpr int kBarPlaces = 2, kPlaces = 6;

    // Places count from 1. Empty when the level has no emitter there.
    static Ref<CoinEmitter> OfPlace(int place);

    engine::Template _itemPrefab;  // a coin, or a burst
    float _emissionRate = 0.1f;    // seconds between two coins
    Vec2 from{0};                  // where the next flight starts, in this object

    engine::Routine PopItems(int quantity, Ref<Object> target, std::string path, float time);
    virtual void CollectItem(int quantity, Ref<Object> target, std::string path, float time);
    void OnClickEffect(Vec2 worldPosition);

protected:
    static inline std::array<Ref<CoinEmitter>, kPlaces> emitters_;

    Object& CopyOntoCanvas();
};

template <int Place>
class PlaceEmitter : public CoinEmitter {
protected:
    void Awake() override { std::get<Place - 1>(emitters_) = this; }
};

using CoinsEffect1 = PlaceEmitter<1>;
using CoinsEffect2 = PlaceEmitter<2>;
class CoinsEffect3 : public PlaceEmitter<3> {
public:
    void CollectItem(int, Ref<Object>, std::string, float) override { CopyOntoCanvas(); }
};
using CoinsEffect4 = PlaceEmitter<4>;
using CoinsEffect5 = PlaceEmitter<5>;
using CoinsEffect6 = PlaceEmitter<6>;

}  // namespace dunelark
