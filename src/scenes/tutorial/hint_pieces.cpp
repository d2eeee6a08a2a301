#include "scenes/tutorial/hint_pieces.h"

#include <optional>

#include <fmt/format.h>

#include "effects/looping_pops.h"
#include "engine/animation/rig.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "scenes/kit/kit.h"
#include "scenes/kit/staging.h"
#include "tutorial/ui_default_mask.h"

namespace dunelark::hint {
namespace {

constexpr float kShade = 0.56f;
constexpr float kNearBottomY = -236;

class PopIn : public engine::Component {
protected:
    void OnEnable() override {
        engine::tween::KillAll(this);
        engine::tween::Scale(object().Scaled(0.7f), 1, 0.28f).Eased(engine::Ease::OutBack).Unscaled();
    }
};

// Lays the light, the button and the hand over the subject, and then shows them. They follow a resized window.
class Aim : public engine::Component {
public:
    Subject subject;
    Ref<Object> stage, light;
    Ref<SpotlightMask> mask;
    Ref<Object> button, hand;  // empty when there is only something to watch

protected:
    void OnEnable() override { StartRoutine(ShowWhenSettled()); }
    void OnDisable() override { stage->SetActive(false); }

    void Update() override {
        if (!stage->IsActiveSelf() || std::exchange(screen_, engine::Screen::Size()) == engine::Screen::Size()) return;
        StartRoutine(FollowScreen());
    }

private:
    engine::Routine ShowWhenSettled() {
        if (subject.settleSeconds > 0) co_await engine::RealSeconds(subject.settleSeconds);
        Place();
        if (hand) hand->SetActive(true);
        stage->SetActive(true);
        if (!screen_) screen_ = engine::Screen::Size();
    }

    // The scene needs a frame to lay itself out anew.
    engine::Routine FollowScreen() {
        co_await engine::NextFrame();
        co_await engine::EndOfFrame();
        Place();
        mask->Refit();
    }

    void Place() {
        const engine::Rect rect = subject.object->CanvasRect();
        light->Sized(subject.size == Vec2{0} ? rect.Size() : subject.size);
        light->SetCanvasPosition(rect.Centre() + subject.offset);
        if (button) PlaceButton(rect.Centre());
    }

    void PlaceButton(Vec2 fingertip) {
        // The button's own place and scale belong to the tutorial, so it is its seat that moves.
        button->size = light->size / button->scale;
        button->Parent()->position += light->CanvasPosition() - button->CanvasPosition();

        // The arm comes from the middle of the screen, where there is room for it.
        hand->scale = {fingertip.x > 0 ? -1 : 1, fingertip.y < kNearBottomY ? -1 : 1};
        hand->rotation = std::abs(hand->rotation) * hand->scale.x * hand->scale.y;
        hand->SetCanvasPosition(fingertip);
    }

    std::optional<Vec2> screen_;  // the size that the mask has measured for
};

engine::Image& AddShade(Object& parent) {
    engine::Image& shade = parent.AddChild("shade").Stretched().Add<engine::Image>(engine::Sprite::Solid());
    shade.color = kit::kDusk.WithAlpha(kShade);
    return shade;
}

template <class Mask>
Aim& AddSpotlight(Object& parent, const Subject& subject) {
    Aim& aim = parent.Add<Aim>();
    aim.subject = subject;
    aim.stage = Page(parent, "stage");
    aim.light = kit::Group(*aim.stage, "light");
    aim.mask = AddShade(*aim.stage).object().Add<Mask>();
    aim.mask->target = aim.light;
    return aim;
}

}  // namespace

Object& Panel(Object& parent, int step) {
    return kit::Blocker(parent, fmt::format("hint/{}", step)).Hidden();
}

Object& Page(Object& panel, std::string name) {
    return panel.AddChild(std::move(name)).Stretched().Hidden();
}

engine::Text& Speech(Object& parent, std::string term, Vec2 at) {
    constexpr Vec2 kBubble{470, 142}, kBubbleAt{-64, 0}, kLarkAt{254, 0};
    Object& speech = kit::Group(parent, "speech", at);
    speech.Add<PopIn>();

    kit::Picture(speech, "hint/medallion", kLarkAt);
    kit::Figure(speech, "lark", "sing", kLarkAt + Vec2{-4, -42}, 1.55f).unscaled = true;

    Object& bubble = kit::Box(speech, "ui/bubble", kBubbleAt, kBubble).object();
    kit::Picture(bubble, "ui/bubble-tail", {kBubble.x / 2 + 6, 0}).object().rotation = 90;
    return kit::Label(bubble, std::move(term), {0, 2}, kBubble - Vec2{44, 30}, kit::kBody.Sized(27));
}

engine::Button& Card(Object& parent, std::string titleTerm, engine::Sprite picture, std::string term,
                     std::string buttonTerm) {
    constexpr Vec2 kPictureAt{0, 98}, kButtonAt{0, -174};
    AddShade(parent);
    Object& card = kit::Group(parent, "card", {70, -48}).Sized({620, 524});
    card.Add<PopIn>();
    // She says her piece while the card is read, and then waits with the player.
    engine::Rig& chef = kit::Figure(card, "chef", "say", {-420, -280}, 1.6f);
    chef.unscaled = true;
    chef.object().Add<UICharacterHandle>();
    kit::Box(card, "ui/panel", {0, 0}, card.size);
    kit::Ribbon(card, std::move(titleTerm));

    kit::Rays(card, kPictureAt, 250);
    kit::Icon(card, std::move(picture), kPictureAt, 144);
    kit::Sparkles(card, kPictureAt, {280, 150});
    kit::Label(card, std::move(term), {0, -58}, {530, 116}, kit::kBody.Sized(27));

    engine::Button& button = kit::TextButton(card, "hint/ok", std::move(buttonTerm), kButtonAt).button;
    kit::PointingHand(card, kButtonAt + Vec2{98, -10});
    return button;
}

Object& Watch(Object& parent, const Subject& subject) {
    return *AddSpotlight<UIDefaultMask1>(parent, subject).stage;
}

Pointer PointAt(Object& parent, const Subject& subject) {
    Aim& aim = AddSpotlight<UIDefaultMask>(parent, subject);
    aim.button = kit::AddClick(kit::Group(*aim.stage, "seat").AddChild("hint/target"));
    aim.hand = kit::PointingHand(*aim.stage, {0, 0});

    // While the chef is on her way there is nothing more to tap.
    engine::Button& button = aim.button->Add<engine::Button>();
    button.onClick.Connect(aim, [hand = aim.hand] { hand->SetActive(false); });
    return {*aim.stage, button};
}

}  // namespace dunelark::hint
