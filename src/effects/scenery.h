#pragma once

#include <vector>

#include "engine/fwd.h"

namespace dunelark {

// A butterfly that crosses the scene once: number 1 at once along "Fly1"; any other, in a level, later along "Fly2".
class ButterflyEffect : public engine::Component {
public:
    int ID = 1;

protected:
    void Start() override;

private:
    engine::Routine Play2();
    void Fly(std::string_view path);
};

// Sends a passer-by on its way now and then, while the level has customers to come.
class ManageAI : public engine::Component {
public:
    std::vector<Ref<Object>> LstCus;  // each hidden, with a CusAI

protected:
    void OnEnable() override { Release(); }
    void Update() override;

private:
    void Release();

    float timeInit_ = 0, time_ = 0;
};

// A passer-by, who crosses one way or the other each time it is shown.
class CusAI : public engine::Component {
public:
    Ref<Object> targetBegin, targetEnd;

protected:
    void OnEnable() override;
};

// A car that drives off into the distance: again and again behind the burger restaurant, elsewhere once.
class Careffect : public engine::Component {
public:
    Ref<engine::Rig> _Objskeleton;
    Ref<Object> RtfCar;
    Vec2 startPonit{0}, endPoint{0};
    float _scaleBegin = 50, _scaleEnd = 30;

    void MoveCar();

protected:
    void OnEnable() override;
};

// Weather that stays through scene changes.
class snow : public engine::Component {
protected:
    void Start() override { object().KeepAcrossScenes(); }
};

}  // namespace dunelark
