/*
 * Places the first slot's food for the pan's upgrade level, with one position below level 2 and
 * another from there up.
 */
#include "kitchen/control_pan.h"

#include "core/game_test_setting.h"

namespace dunelark {

void ControlPan::SetPosProductFish() {
    LstProduct.at(0)->position = GameTestSetting::Pan_Fish_Up < 2 ? Vec2{1.6f, 20} : Vec2{-22.5f, 33};
}

void ControlPan::SetPosProductLobster() {
    LstProduct.at(0)->position = GameTestSetting::Pan_Lobster_Up < 2 ? Vec2{10, 19} : Vec2{-9.3f, 5.6f};
}

}  // namespace dunelark
