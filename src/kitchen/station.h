#pragma once

#include <vector>

#include "engine/fwd.h"
#include "kitchen/vocabulary.h"

namespace dunelark {

class ClockManage;
class ControlPan;
class CustomerObject;
class ItemSpine;

// A place in a kitchen that a tap sends the chef to: a tray, a pan, a machine, a holding counter or a bar slot.
class Station : public engine::Component {
public:
    Ref<Object> CheckClick;  // the tap mark, shown until the chef gets here
    engine::Template CoinsMinus;
    std::vector<Ref<ItemSpine>> itemSpines;
    bool IsLock = false;

    // Pans and machines
    Ref<ClockManage> _clock;  // a pan's is that of its first slot
    Ref<ControlPan> _controPan;
    int numFried = 0;

    // Bar slots
    Ref<CustomerObject> ObjCustomerCurrent;
    bool isNull = false;       // a customer stands here
    Ref<Object> ObjException;  // marks the slot as taken

    bool HasWaitingCustomer() const;

    // Holding counters
    bool isFull = false;
    int idFood = 0;
    TypeFood BarWaitType = TypeFood::NONE;
    Ref<engine::Image> Img1;
    Ref<Object> LstFoodBar;

    void InitFoodBar(int id);  // draws the dish; whoever parks it sets isFull
    void RemoveFoodBar();      // leaves the counter empty

    // The station's own squash and stretch.
    virtual void OnPlayEffect();
    void PlayClickSpineAnimation();
    void PlayEffectPotato(int num);
    void PlayEffectCoffee(bool /*isOpen*/) {}
    // Sends up the label that says what wasted food has cost.
    virtual void EffectMinusCoin();
    // Deselects every customer.
    static void CheckAnimAllCus();

protected:
    Object& AddPenaltyLabel(Object& parent);
    // Throws away the food of the first burnt slot, if this is a pan and has one.
    void DiscardBurntFood();

private:
    void ClearDish();
};

// Charges the level for food that was thrown away.
void ChargeForWaste();

}  // namespace dunelark
