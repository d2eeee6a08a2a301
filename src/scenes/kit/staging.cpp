/*
 * Extras laid over the kit's pieces: a click sound, a dark backdrop and a sunken well.
 */
#include "scenes/kit/staging.h"

#include "core/audio_manage.h"
#include "engine/input/pointer.h"
#include "engine/ui/scroll_view.h"

namespace dunelark::kit {
namespace {

// It sounds as the finger comes down, since the click itself may close the screen.
class ClickSound : public engine::PointerHandler {
    void OnPointerDown(const engine::PointerEvent&) override { AudioManage::PlayButtonClick(); }
};

}  // namespace

Object& AddClick(Object& tappable) {
    return tappable.Add<ClickSound>().object();
}

void AddClicks(Object& screen, std::initializer_list<std::string_view> names) {
    // Each name must be found under the screen, as the result is used at once.
    for (const std::string_view name : names) AddClick(*screen.Find(name));
}

Object& Dusk(Object& parent, std::string name) {
    Object& dusk = Blocker(parent, std::move(name)).Sized(Vec2{6000});
    dusk.Add<engine::Image>(engine::Sprite::Solid()).color = Color::Hex(0x28124A).WithAlpha(0.93f);
    return dusk;
}

void SinkList(engine::ScrollView& list) {
    Object& view = list.object();
    // The well is larger than the list, by 14 across the scrolling and 5 along it: a vertical 300
    // by 400 list gets 314 by 405. Being added later it would cover the list, hence the move to
    // the front.
    Box(*view.Parent(), "ui/well", view.position, view.size + Vec2{list.vertical ? 14 : 5, list.vertical ? 5 : 14});
    view.MoveToFront();
}

}  // namespace dunelark::kit
