#pragma once

#include <array>

#include "engine/fwd.h"
#include "engine/signal.h"

namespace dunelark {

class CustomerObject;
class HeartTimeLest;
class StatePopupAnimation;

// The order bubble over a customer's head: draws one or two dishes, ticks them, and calls the chef when tapped.
class StatusObject : public engine::Component {
public:
    struct Plate {
        Ref<Object> disk;            // carries the plate's picture and its pop
        Ref<engine::Image> picture;  // a dish that is one sprite
        Ref<Object> food;            // the parent of a dish that is a template
        Ref<Object> marker;
        Ref<engine::Animator> animator;
    };

    Ref<CustomerObject> ObjCustomer;
    Ref<Object> BubbleOrder;
    std::array<Plate, 2> plates;
    std::array<Ref<engine::Rig>, 3> lstAnim;  // the ticks: of a single plate, of the first and of the second
    Ref<Object> OrderNum;                     // says that an extra order will follow
    Ref<engine::Text> txtOrderNum;
    Ref<HeartTimeLest> TimeLest;
    Ref<StatePopupAnimation> BubbleEffect;
    Ref<engine::Canvas> ObjCanvas;
    bool isExtraOrder = false;
    // Where the scene puts the bubble and its plates: one plate alone, or the first and the second of two.
    Vec2 restingPlace{0};
    float singlePlateX = 0, plateY = 0;
    std::array<float, 2> plateX{};
    // With the number of dishes, so that the scene can fit the bubble around them.
    engine::Signal<int> onOrderDrawn;

    void ResetBubble();
    // Both take the order table's values, which in the burger restaurant are one more than the dish ids.
    void CheckMaxFood1(int idfood);
    void CheckMaxFood2(int idFood1, int idFood2);
    void ActiveDoneOrder(int id);
    void SelectStatus();

    // Plates count from 0.
    void ShowPlatePicture(int plate, bool shown);
    void ShowDish(int plate, bool shown);
    void OnActiveDish1() { ShowPlatePicture(0, true); }
    void OnActiveDish2() { ShowPlatePicture(1, true); }
    void UnActiveDish1() { ShowPlatePicture(0, false); }
    void UnActiveDish2() { ShowPlatePicture(1, false); }
    void OnSetActiveDish1() { ShowDish(0, true); }
    void OnSetAciveDish2() { ShowDish(1, true); }
    void OnDeActiveDish1() { ShowDish(0, false); }
    void OnDeactiveDish2() { ShowDish(1, false); }
    void OnSetPosition();
    static void DestroyFood(Object& target);
    static void InitObjFood(const engine::Template& food, Object& target);

private:
    void ResetItem(int dishes);
    void DrawDish(int stored, int plate, int dishes);
};

}  // namespace dunelark
