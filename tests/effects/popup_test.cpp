/*
 * Opens, presses and closes popups and toasts, and checks both what is shown and what can be
 * tapped meanwhile. A popup's root is activated first and then opened; closing ends with the root
 * inactive, so each new opening has to activate it again.
 */
#include "effects/bubbles.h"
#include "engine/time/time.h"
#include "level/ui_game_play_handle.h"
#include "scenes/kit/kit.h"
#include "support/engine_test.h"

namespace dunelark {
namespace {

class PopupTest : public EngineTest {};

TEST_F(PopupTest, OpensAndClosesWhileGameTimeStandsStill) {
    const kit::PopupParts parts = kit::PanelPopup(canvas(), "popup", {600, 400});
    // Waiting now advances real time only, so the popup must not depend on the game clock.
    engine::Time::SetScale(0);
    for (Popup::Opening opening : {Popup::Opening::Spring, Popup::Opening::SquashAndStretch}) {
        bool opened = false;
        parts.root.SetActive(true);
        parts.popup.Open(opening, [&] { opened = true; });
        EXPECT_EQ(parts.panel.scale, Vec2{0});
        Wait(1);
        EXPECT_TRUE(opened);
        EXPECT_EQ(parts.panel.scale, Vec2{1});
        EXPECT_TRUE(Shows("overlay"));
        EXPECT_FLOAT_EQ(parts.overlay.color.a, 0.5f);

        parts.popup.Close();
        // The overlay goes at once, while the root stays active until the closing movement is
        // over.
        EXPECT_FALSE(Shows("overlay"));
        Wait(0.15);
        EXPECT_FALSE(parts.root.IsActive());
    }
}

TEST_F(PopupTest, ASecondTapWhileItClosesPaysNothingAndReachesNothingBehind) {
    int paid = 0;
    // Fills the whole screen and is added first, so it lies under the popup and fails the test if
    // a tap gets through.
    kit::BareButton(canvas(), "behind", {0, 0}, {1280, 720}).onClick.ConnectForever([] { FAIL(); });
    const kit::PopupParts parts = kit::PanelPopup(canvas(), "popup", {600, 400});
    kit::TextButton(parts.panel, "claim", "", {0, 0}).button.onClick.ConnectForever([&] {
        ++paid;
        parts.popup.Close();
    });
    for (int opening = 1; opening <= 2; ++opening) {
        parts.root.SetActive(true);
        parts.popup.Open();
        Wait(1);
        Tap(Vec2{640, 360});
        // Lands while the popup is closing. It must neither pay again nor reach the button behind.
        Tap(Vec2{640, 360});
        Wait(0.2);
        // One payment for each opening: 1 after the first round and 2 after the second, so the
        // button works again once reopened.
        EXPECT_EQ(paid, opening);
    }
}

TEST_F(PopupTest, ClosingCancelsTheOpening) {
    const kit::PopupParts parts = kit::PanelPopup(canvas(), "popup", {600, 400});
    int closed = 0;
    parts.root.SetActive(true);
    parts.popup.Open([] { FAIL(); });
    Wait(0.1);
    parts.popup.Close([&] { ++closed; });
    // A second close is ignored together with its callback, hence the single count below.
    parts.popup.Close([&] { ++closed; });
    Wait(2);
    EXPECT_EQ(closed, 1);
    // The panel rests where the closing left it; an opening that had carried on would have brought
    // it to 1.
    EXPECT_FLOAT_EQ(parts.panel.scale.x, 0.7f);
}

TEST_F(PopupTest, ASmallPopupGoesAtAPressAndComesBack) {
    Object& holder = canvas().AddChild("holder");
    auto& note = holder.AddChild("note").Sized({200, 100}).Scaled(0).Add<ClosePopup>();
    Wait(0.25);
    // The press only starts the closing, so the note is still active right after it.
    Tap("note");
    EXPECT_TRUE(note.IsActive());
    Wait(0.25);
    EXPECT_FALSE(note.IsActive());

    note.SetActive(true);
    Wait(0.25);
    EXPECT_TRUE(CanTap("note"));
    note.ClosePopUpBtnClick();
    EXPECT_FALSE(note.IsActiveSelf());
    // This one hides the parent, whereas the call before it hid only the note.
    note.BtnClosePopUpBtnClick();
    EXPECT_FALSE(holder.IsActive());
}

TEST_F(PopupTest, OutsideTheMapAndLevelsTheToastWaitsForItsButton) {
    UIWarningHandle& toast = kit::Toast(canvas());
    toast.btnOK = kit::BareButton(toast.object(), "ok", {0, 0}, {72, 72});
    toast.SetActive(true);
    toast.OnSetText("Not yet");
    Wait(3);
    EXPECT_EQ(TextOf("toast"), "Not yet");
    Tap("ok");
    Wait(0.15);
    EXPECT_FALSE(toast.IsActive());
}

TEST_F(PopupTest, InALevelTheToastRisesAwayAndReturnsToItsPlace) {
    // The existence of this instance is what makes the toast leave without a button.
    UIGamePlayHandle::Instance = canvas().AddChild("hub").Hidden().Add<UIGamePlayHandle>();
    UIWarningHandle& toast = kit::Toast(canvas(), {30, -60});
    toast.SetActive(true);
    Wait(1.2);
    EXPECT_GT(toast.object().position.y, -30);
    Wait(0.2);
    EXPECT_FALSE(toast.IsActive());
    // Back at its starting height, so that the next showing does not begin where the last one
    // drifted to.
    EXPECT_NEAR(toast.object().position.y, -60, 0.01);
}

}  // namespace
}  // namespace dunelark
