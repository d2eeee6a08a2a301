#pragma once

#include <vector>

#include "engine/fwd.h"
#include "engine/resources/sprite.h"
#include "kitchen/vocabulary.h"

namespace dunelark {

class ClockEffect;
struct MachineKind;
struct PanKind;

// A pan slot, which cooks, waits to be taken and then burns, or a machine, which fills its cups.
// Showing the clock's object starts it; it hides itself when there is nothing left to time.
class ClockManage : public engine::Component {
public:
    ClockType TypeFoodClock = ClockType::BURGER;
    Ref<engine::Image> ImgProduct;  // the food on a pan, or a machine's face
    Ref<engine::Image> ImgClock, ImgClockEmpty, ImgClockFull;
    Ref<ClockEffect> _clockEffect;  // a machine may have none
    Ref<Object> cookSmoke, burnSmoke, Fire;
    Ref<Object> ObjProduct;              // shown while the food is done; may be empty
    std::vector<Ref<Object>> FriedFood;  // a machine's cups
    std::vector<int> LstCoffee;          // for each cup, 1 when it is full

    float TimeCook = 10;
    float TimeBurnt = 8;  // from done to burnt
    float time = 0;       // since it started

    bool isNull = false;  // the slot is taken
    bool isOpenClock = false;
    bool isComplete = false;  // ready to be taken
    bool isDone = false;      // burnt, and still on the slot
    bool Burn = false;        // for the heads-up bar, which points at the pan that lost the level
    bool OpenEffectBurn = false;

    // Its row in the current kitchen; null when it is not of that sort.
    const PanKind* AsPan() const;
    const MachineKind* AsMachine() const;

    // Empties the slot. The chef calls this when she takes the food.
    void GetFood();
    void StateBurnsmoke(bool isActive);

    // Cups
    bool HasFullCup() const;
    void TakeCup();  // the first full one
    void SetCola() { LayOutCups(); }
    void SetDefaultBeer();
    void InitColaTus2();  // fills them at once

    // Boosters and rescues
    void OnUsingBoostCookfast();
    void ResetUsingBoost();  // a pan's food is just done again
    void OnRevertClockImg();

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    void StartPan(const PanKind& pan);
    void StartMachine(const MachineKind& machine);
    void Finish();
    void FinishPan(const PanKind& pan);
    void FinishMachine(const MachineKind& machine);
    void CountDownToBurning();
    void BurnFood();
    void ShowFirstBurnHint(int step);
    void OnCooked();

    int FirstFullCup() const;
    void LayOutCups();
    void FillCups(const MachineKind& machine);
    void DrawCup(std::size_t cup);
    void ShowProduct(const std::function<engine::Sprite()>& source);
    void DressDial(int look);
};

}  // namespace dunelark
