#pragma once

#include <span>
#include <vector>

#include "engine/fwd.h"
#include "engine/input/pointer.h"
#include "engine/resources/sprite.h"
#include "engine/tween/tween.h"

namespace dunelark {

// The bar at the edge of the burger restaurant that slides out to show a recipe.
class UIInstructionHandle : public engine::Component {
public:
    static inline Ref<UIInstructionHandle> Instance;

    Ref<engine::Image> imgBar, imgItem;
    Ref<engine::Button> btnBar;  // works once the bar has been out
    std::vector<Ref<engine::Image>> imgIngredient;
    std::vector<Ref<engine::Image>> imgPlus;  // each stands after the ingredient of its number
    engine::Sprite spriteQuestion;
    Vec2 startBarPosX{-285, 0}, endBarPosX{-24, 0};

    void OnMoveOut();
    void OnMoveIn();
    void OnDelayCall() { OnMoveIn(); }

    // Slides it out for a moment, or back if it is out.
    void OnClickInstructionButton();

    // Slides it out, with the recipe if it knows that dish.
    void OnSetDataBurger(int idFood);
    void OnSetInstruction(engine::Sprite spriteItem, std::span<const engine::Sprite> spriteIngredients);

protected:
    void Awake() override;
    void Start() override;

private:
    void Slide(Vec2 to, engine::Ease ease, bool comesBack = false);

    bool isLock = false;  // the button has started a slide
    engine::Tween slide_;
};

// Shows the hot dog's recipe for as long as it is held.
class UIHoldHandle : public engine::PointerHandler {
public:
    static constexpr int kHotdogRecipe = 6;  // as the order table numbers it

    void OnPointerDown(const engine::PointerEvent&) override;
    void OnPointerUp(const engine::PointerEvent&) override;
    bool TakesTaps() const override { return true; }

protected:
    void Update() override;

private:
    bool HeldLongEnough() const;
    void ShowRecipe();

    double timeDelta = 0;  // the game time at the last frame
    double timeHold = 0;   // and when the press began
    bool isHold = false, isCompleteEvent = false;
};

}  // namespace dunelark
