#pragma once

#include <vector>

#include "engine/fwd.h"

namespace dunelark {

// A walker for trying out routes. It goes between four checkpoints by way of its spawn points.
class MainChar : public engine::Component {
public:
    enum class CheckPoint { POINT1, POINT2, POINT3, POINT4 };

    std::vector<Ref<Object>> LstSpawnpoint;
    CheckPoint _checkPoint = CheckPoint::POINT1;
    int CurrentIndexTouch = 0;
    int IndexPos = 0;  // 0 at the start, then the last checkpoint reached plus 1
    bool isMove = false;

    void MoveCharacter(int _index);
    void CheckTargetAction() { IndexPos = int(_checkPoint) + 1; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    void GenerateListPosition();
    void ActionMove();
    Vec2 NextPos() const;

    std::vector<int> LstPositionMove;
    int indexPos = -1;
    Vec2 WalkData{0};
};

}  // namespace dunelark
