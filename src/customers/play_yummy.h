#pragma once

#include "engine/fwd.h"

namespace dunelark {

// The word of praise that a paying customer leaves behind. It hides itself.
class PlayYummy : public engine::Component {
public:
    Ref<engine::Rig> ObjSkeleton, ObjSmile;
    // The words are text, so that they can be translated; they ride on the rig's "word" bone.
    Ref<engine::Text> word;

    void PlayAnim();
    void HideObject() { SetActive(false); }

protected:
    void LateUpdate() override;
};

}  // namespace dunelark
