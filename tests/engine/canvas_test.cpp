/*
 * Tests the widgets through simulated input: taps, drags, the wheel and typing go in as pixels or
 * object names, and the tests read back clicks, positions and text. Buttons made by the fixture
 * log their names, so one list shows both which button took a tap and in what order.
 */
#include "engine/ui/canvas.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "support/engine_test.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

// The middle of the 1280 by 720 screen in pixels, where a button at canvas place {0, 0} lies.
constexpr Vec2 kMiddle{640, 360};

class Widgets : public EngineTest {
protected:
    Button& AddButton(Object& parent, const std::string& name, Vec2 at = {0, 0}, Vec2 size = {100, 100}) {
        auto& button = parent.AddChild(name).At(at).Sized(size).Add<Button>();
        // The name is captured by value, as the handler outlives this call. Buttons left at the
        // default place pile up on kMiddle.
        button.onClick.Connect(button, [this, name] { clicks.push_back(name); });
        return button;
    }

    // 300 high, over 1300 of content with a button at each end.
    ScrollView& AddList() {
        auto& list = canvas().AddChild("list").Sized({200, 300}).Add<ScrollView>();
        list.object().Add<Clip>();
        list.content = list.object().AddChild("content").Sized({200, 1300});
        AddButton(*list.content, "first", {0, 550});
        AddButton(*list.content, "last", {0, -550});
        // 1 is the top and 0 the bottom. The content is 1000 taller than the window, so a
        // normalized step of 0.1 moves it by 100.
        list.SetNormalizedPosition({0, 1});
        return list;
    }

    // Names of the clicked buttons, oldest first.
    std::vector<std::string> clicks;
};

TEST_F(Widgets, AnchorsAndPivotsFollowTheScreensShape) {
    Object& corner = AddButton(canvas(), "corner", {-10, -20}).object().Anchored(Anchor::TopRight);
    corner.pivot = Anchor::TopRight;
    struct Case {
        Vec2 screen, worldPosition;
        Rect pixels;
    };
    // The scale is the smaller of width / 1280 and height / 720. At 640 by 480 that is 0.5, giving
    // a canvas of 1280 by 960; its top right is {640, 480}, the offset makes {630, 460}, and 100
    // units become 50 pixels. World places are canvas places divided by 72.
    for (const auto& [screen, worldPosition, pixels] : {
             Case{{1280, 720}, Vec2{630, 340} / 72.f, {{1170, 20}, {1270, 120}}},
             Case{{2560, 1440}, Vec2{630, 340} / 72.f, {{2340, 40}, {2540, 240}}},
             Case{{1680, 720}, Vec2{830, 340} / 72.f, {{1570, 20}, {1670, 120}}},
             Case{{640, 480}, Vec2{630, 460} / 72.f, {{585, 10}, {635, 60}}},
         }) {
        device.window().size = screen;
        Frame();
        EXPECT_LT(Distance(corner.WorldPosition(), worldPosition), 0.001) << screen.x;
        EXPECT_EQ(Ui().at(0).rect, pixels) << screen.x;
    }

    // The screen is still 640 by 480. Matching the height brings the canvas from 960 back to 720
    // units high.
    canvas().Add<CanvasScaler>().matchWidthOrHeight = 1;
    EXPECT_NEAR(Screen::CanvasSize().y, 720, 0.01);
}

TEST_F(Widgets, ATapGoesToWhatIsDrawnOnTopByLayerThenOrderThenTree) {
    Canvas::DefineLayers({"Default", "Front"});
    // The layer outranks the order, so -5 in front still beats 1 in the default layer.
    AddButton(canvas(), "front layer").object().Add<Canvas>("Front", -5);
    AddButton(canvas(), "higher order").object().Add<Canvas>("Default", 1);
    AddButton(canvas(), "earlier");
    AddButton(canvas(), "later");
    // Drawn after the buttons of its own canvas, yet a plain picture must not take their taps.
    canvas().AddChild("picture").Sized({100, 100}).Add<Image>(Sprite::Solid());
    for (int i = 0; i < 4; ++i) {
        Tap(kMiddle);
        // Hiding the button just clicked uncovers the next one down.
        Scenes::Find(clicks.back())->SetActive(false);
    }
    EXPECT_THAT(clicks, ElementsAre("front layer", "higher order", "later", "earlier"));
}

TEST_F(Widgets, AButtonClicksOnlyWhenItIsOnAndThePressEndsOnIt) {
    AddButton(canvas(), "under");
    Button& button = AddButton(canvas(), "button");
    // A mirrored button must still be hit.
    button.object().scale.x = -1;
    // The press begins on the button but ends 200 to the side, past its half width of 50, so
    // nothing clicks.
    Drag(kMiddle, kMiddle + Vec2{200, 0});
    // A button that is not interactable still swallows the tap, so "under" gets nothing. A
    // disabled one, further down, lets the tap through.
    button.interactable = false;
    Tap(kMiddle);
    EXPECT_FALSE(CanTap("button"));
    EXPECT_THAT(clicks, ElementsAre());

    button.interactable = true;
    Hold("button", 1);
    button.SetEnabled(false);
    Tap(kMiddle);
    EXPECT_THAT(clicks, ElementsAre("button", "under"));
}

TEST_F(Widgets, TheDriverTapsWhatAPlayerCouldAndRefusesTheRest) {
    AddButton(canvas(), "menu/half covered", {-200, 0});
    AddButton(canvas(), "menu/covered");
    AddButton(canvas(), "menu/far", {2000, 0});
    // Covers -210 to 210. The button at -200 spans -250 to -150 and keeps a strip of 40 free,
    // while the one in the middle is hidden entirely.
    canvas().AddChild("blocker").Sized({420, 200}).Add<TapBlocker>();
    for (const auto& [name, reason] :
         {std::pair{"covered", "is covered"}, {"menu/far", "is off the screen"}, {"enu/far", "is absent"}}) {
        EXPECT_THAT([&] { Tap(name); }, ThrowsMessage<driver::Refusal>(HasSubstr(reason)));
    }
    Tap("half covered");
    EXPECT_THAT(clicks, ElementsAre("menu/half covered"));
}

TEST_F(Widgets, ADragScrollsInsteadOfClickingAndGlidesOnToTheEnd) {
    const ScrollView& list = AddList();
    EXPECT_FALSE(Shows("last"));
    const float start = list.content->position.y;
    // Pixels and canvas units are the same size here, so a drag of 60 pixels up should raise the
    // content by about 60.
    Drag(*TapPoint("first"), *TapPoint("first") - Vec2{0, 60}, 0.5);
    const float released = list.content->position.y;
    EXPECT_NEAR(released - start, 60, 5);
    Wait(2);
    EXPECT_GT(list.content->position.y, released + 10);

    // Covers only half of the 1000 units of travel, quickly enough for the glide to do the rest
    // and stop exactly at the end.
    Drag({640, 500}, {640, 0}, 0.1);
    Wait(3);
    EXPECT_FLOAT_EQ(list.NormalizedPosition().y, 0);
    Tap("last");
    // Neither drag may count as a click, although the first one began on a button.
    EXPECT_THAT(clicks, ElementsAre("last"));
}

TEST_F(Widgets, TheWheelScrollsAndWhatIsClippedTakesNoTaps) {
    const ScrollView& list = AddList();
    Wheel(kMiddle, -1);
    Wait(2);
    EXPECT_NEAR(list.NormalizedPosition().y, 0.86, 0.02);
    // A step of 0.14 is 140 units, which lifts the button's centre from 50 to 190, above the
    // list's top edge at 150. The tap goes to where the button would be if it were not clipped.
    Tap(Screen::CanvasToPixels() * list.content->Find("first")->CanvasPosition());
    EXPECT_THAT(clicks, ElementsAre());
}

TEST_F(Widgets, AFieldTakesWholeCharactersWhileItHasTheFocus) {
    auto& field = canvas().AddChild("field").Sized({300, 60}).Add<TextField>();
    field.maxBytes = 6;
    int submitted = 0;
    field.onSubmit.Connect(field, [&] { ++submitted; });
    // Typed before the field has the focus, so it is lost.
    Type("early");
    Tap("field");
    // The letters take 1, 2, 3 and 3 bytes. The first three fill the 6 allowed, and the last is
    // left out whole.
    Type("añ中文");
    EXPECT_EQ(field.GetText(), "añ中");
    Key("backspace");
    // Submits and also gives up the focus, so what is typed next is not taken.
    Key("return");
    Type("late");
    EXPECT_EQ(field.GetText(), "añ");
    EXPECT_EQ(submitted, 1);
}

TEST_F(Widgets, ALabelWrapsAndShrinksBeforeItOverflows) {
    struct Case {
        const char* text;
        Vec2 box;
        bool wrap, overflows;
    };
    // The second and third rows differ only in wrapping, which alone makes the text fit. In the
    // last row the box has ample room, but a character without a glyph counts as overflow too.
    for (const auto& [text, box, wrap, overflows] : {
             Case{"Fresh lemonade", {180, 50}, false, false},
             Case{"Fresh lemonade for everybody on the beach", {200, 150}, false, true},
             Case{"Fresh lemonade for everybody on the beach", {200, 150}, true, false},
             Case{"Привет 你好 안녕 สวัสดี", {600, 60}, false, false},
             Case{"no glyph: \U0010FFF0", {600, 60}, false, true},
         }) {
        auto& label = canvas().AddChild("label").Sized(box).Add<Text>(TextStyle{.size = 30, .wrap = wrap});
        label.SetText(text);
        EXPECT_EQ(label.Overflows(), overflows) << text;
    }
}

}  // namespace
