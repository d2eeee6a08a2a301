/*
 * Takes the title screen's parts through three stages: sliding in while the play button refuses
 * taps, the routine that enables it, and the slide out that a tap starts.
 */
#include "core/title_intro.h"

#include "core/game_test_setting.h"
#include "engine/ui/button.h"
#include "support/engine_test.h"

namespace dunelark {
namespace {

using Intro = EngineTest;

TEST_F(Intro, SlidesInAndOnceItsButtonIsBackSlidesOut) {
    GameTestSetting::isSceneIPAD = true;
    auto& intro = canvas().AddChild("intro").Add<UILoadingData>();
    for (Ref<Object>* part : {&intro.rectCharacter, &intro.rectLogo, &intro.rectFB, &intro.rectLike})
        *part = canvas().AddChild("part");
    intro.rectPlay = canvas().AddChild("play").Sized({100, 100});
    intro.btnPlay = intro.rectPlay->Add<engine::Button>();

    Wait(2);
    EXPECT_EQ(intro.rectCharacter->position, Vec2(-340, -413));
    EXPECT_FALSE(CanTap("play"));

    // Until this routine has run, the button is in place but CanTap is false, so the tap has to
    // come after it.
    intro.StartRoutine(intro.EnablePlayButton());
    WaitAndTap("play");
    Wait(2);
    EXPECT_EQ(intro.rectCharacter->position, intro.startCharPos);
    // The way out must end where the way in began.
    EXPECT_EQ(intro.rectLike->position, intro.startLikePos);
}

}  // namespace
}  // namespace dunelark
