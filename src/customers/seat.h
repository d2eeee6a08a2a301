#pragma once

#include "engine/fwd.h"
#include "kitchen/vocabulary.h"

// The seated service, which no level offers yet.
namespace dunelark {

class CustomerObject;

// The squash of a tapped chair or table.
void SquashFurniture(Object& furniture);

// Takes the customer that the player has picked, and stays taken.
class Seat : public engine::Component {
public:
    bool IsLock = false;  // taken
    Ref<CustomerObject> ObjCustomerCurrent;

protected:
    void Start() override { IsLock = false; }
    void TakePickedCustomer(int index);
};

// A chair of the burger restaurant.
class ChairObject : public Seat {
public:
    TypePosChar TypePos = TypePosChar::CHAIR1;
    bool isTableClick = false;  // the next tap came through a table

    void StartMoveCustomer(int index);
    void StartMoveCharacter(int index);
    void OnPlayEffect() { SquashFurniture(object()); }
};

// A seat of the other restaurants.
class CharItemClick : public Seat {
public:
    TypeMovePos TypePos = TypeMovePos::CHAIR1;
    engine::Template clickEffectPrefab;  // a particle system
    engine::Template ObjException;

    void StartMoveCustomer(int index);
    void StartMoveCharacter(int index);
    void InitException();

private:
    void ShowTapEffect();
};

}  // namespace dunelark
