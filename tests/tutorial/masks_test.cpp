/*
 * Checks the round hole that each kind of mask opens in a shade around its target, both its centre
 * and its radius. Light builds a fresh shade and target for each mask, and the hole is already set
 * when it returns.
 */
#include "engine/ui/image.h"
#include "support/engine_test.h"
#include "tutorial/ui_default_mask.h"

namespace dunelark {
namespace {

class Masks : public EngineTest {
protected:
    // Half of the target's diagonal is 110.
    template <class Mask>
    engine::Image& Light() {
        // The shade stays inactive until its mask has a target, because switching it on is what
        // places the hole.
        Object& shade = canvas().AddChild("shade").Hidden();
        engine::Image& image = shade.Add<engine::Image>();
        shade.Add<Mask>().target = canvas().AddChild("target").At({200, 50}).Sized({176, 132});
        shade.SetActive(true);
        return image;
    }
};

TEST_F(Masks, ThePlainOneClosesInFromTheFarthestCornerAndStaysClosed) {
    engine::Image& shade = Light<UIDefaultMask>();
    EXPECT_EQ(shade.hole->centre, Vec2(200, 50));
    // The target's centre is (200, 50), so on a canvas of 1280 by 720 the farthest corner is 640 +
    // 200 = 840 across and 360 + 50 = 410 down, about 935 away.
    EXPECT_FLOAT_EQ(shade.hole->radius, engine::Length({840, 410}));
    Wait(2);
    // Switching the shade off and on must not replay the closing: the radius is still 110, not
    // 935.
    shade.SetActive(false);
    shade.SetActive(true);
    EXPECT_NEAR(shade.hole->radius, 110, 0.5);
}

TEST_F(Masks, TheOthersStandStillAtTheirOwnSizes) {
    const engine::Image &wide = Light<UIDefaultMask1>(), &tight = Light<UIDefaultMask2>();
    const engine::Image& lifted = Light<UIDefaultMask3>();
    Wait(1);
    EXPECT_FLOAT_EQ(wide.hole->radius, 115);
    EXPECT_FLOAT_EQ(tight.hole->radius, 60);
    // This is three quarters of 110, and the centre is moved by 80 in y, from 50 to 130.
    EXPECT_FLOAT_EQ(lifted.hole->radius, 82.5f);
    EXPECT_EQ(lifted.hole->centre, Vec2(200, 130));
}

}  // namespace
}  // namespace dunelark
