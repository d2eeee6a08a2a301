/*
 * Hides two optional objects on waking, then retypes the object's text as ever longer prefixes.
 */
#include "effects/text_effect.h"

#include "engine/ui/text.h"

namespace dunelark {

void TextEffect::Awake() {
    for (const Ref<Object>& each : {icon, btnOK}) {
        if (each) each->SetActive(false);
    }
    const Ref<engine::Text> txt = Get<engine::Text>();
    StartRoutine(PlayText(txt, txt->GetText()));
}

engine::Routine TextEffect::PlayText(Ref<engine::Text> txt, std::string story) {
    for (std::size_t length = 1; length <= story.size(); ++length) {
        // A UTF-8 continuation byte right after the cut would split a character; at full length
        // this reads the terminating zero, which passes.
        const bool cutsACharacter = (static_cast<unsigned char>(story[length]) & 0xC0) == 0x80;
        if (cutsACharacter) continue;
        txt->SetText(story.substr(0, length));
        co_await engine::Seconds(0.015f);
    }
}

}  // namespace dunelark
