#pragma once

#include <span>

#include "engine/fwd.h"

namespace dunelark {

class TableClick;

// clang-format off

// What a tap target does. Each restaurant gives the kinds its own meaning: see the tables in tutorial_click.cpp.
enum class TypeClick {
    Step1, Step2, Step3, Step4, Step5, Step6, Step7, Step8, Step9, Step10, Step11, Step12, Step13, Step14, Step15,
    Step16, Step17, Step18, Step19, Step20, Step21, Step22, Step27, Step28, Step29, Step30, Step31, Step32, Step33,
};

// A tap target's sentence, by the name of its term. Tus1, Tus18 and Tus19 leave the label as it is.
enum class TypeTextTus {
    Tus1, Tus2, Tus3, Tus4, Tus5, Tus6, Tus7, Tus8, Tus9, Tus10, Tus11, Tus12, Tus13, Tus14, Tus15, Tus16, Tus17,
    Tus18, Tus19, Tus20, Tus21, Tus22, Tus23, Tus24, Tus25, Tus26, Tus27, Tus28, Tus29, Tus30, Tus31, Tus32, Tus33,
    Tus34, Tus35, Tus36, Tus37, Tus38, Tus39, Tus40, Tus41, Tus42, Tus43, Tus44, Tus45, Tus46, Tus47, Tus48, Tus49,
    Tus50, Tus51,
};

// clang-format on

// A button in a hint panel, laid over what the hint points at. It acts as if that had been tapped, and most kinds do
// so only once for each showing of the panel.
class TutorialClick : public engine::Component {
public:
    TypeClick _typeClick = TypeClick::Step1;
    TypeTextTus _textTus = TypeTextTus::Tus1;
    Ref<engine::Text> txtTutorial;  // may be empty
    Ref<TableClick> _tableClick;

    bool isClick = false;  // it has acted
    int indexMove = 0;     // of the last errand

    // By restaurant.
    void OnClick();
    void OnClickBBQ();
    void OnClickSeafood();
    void OnClickSteakhouse();

    // The burger restaurant's sides: each fetches one, and completes its lesson.
    void UnlockBanhkem();
    void UnlockSnack();
    void UnlockKhoaitay();

    // For a lesson with two customers.
    void NextStep1();
    void TabMoveBar2();
    void TabMoveServe2();

    struct Errand;

protected:
    void OnEnable() override;

private:
    bool FirstTap();
    void Run(const Errand& errand);
    bool RunOnce(std::span<const Errand> errands);
    void Unlock(const Errand& errand);
    void ActInBurgerRestaurant();
    void ActAtTables(std::span<const Errand> errands, int firstBar, int seatStep);
};

}  // namespace dunelark
