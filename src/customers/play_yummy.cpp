#include "customers/play_yummy.h"

#include <array>
#include <cmath>

#include "engine/animation/rig.h"
#include "engine/random.h"
#include "engine/ui/text.h"

namespace dunelark {

void PlayYummy::PlayAnim() {
    constexpr std::array kWords{"good", "tasty", "yummy"};
    const std::string chosen = kWords.at(engine::Random::Range(0, int(kWords.size())));
    ObjSkeleton->Play(chosen, engine::Rig::Repeat::Once);
    ObjSmile->Play("smile", engine::Rig::Repeat::Once);
    word->SetTerm("customer." + chosen);
    Invoke("HideObject", 2, [this] { HideObject(); });
}

// The bone "word-edge" lies one unit to the right of "word", so the way between them is the bubble's scale and tilt.
void PlayYummy::LateUpdate() {
    const Vec2 centre = ObjSkeleton->BonePosition("word");
    const Vec2 across = ObjSkeleton->BonePosition("word-edge") - centre;
    word->object().At(centre).Scaled(engine::Length(across));
    word->object().rotation = std::atan2(across.y, across.x) / engine::kRadiansPerDegree;
}

}  // namespace dunelark
