#pragma once

#include "engine/fwd.h"

namespace dunelark {

// Slides a title's buttons and figure in, and on Play out again. It starts no game.
class TitleIntro : public engine::Component {
public:
    Ref<engine::Rig> animationLogo;
    Ref<Object> rectCharacter, rectLogo, rectPlay, rectFB, rectLike;
    Ref<engine::Button> btnPlay;  // may be empty; the intro switches it off

    Vec2 startCharPos{-1142, -415}, endCharPos{-397, -415}, endCharPosIPAD{-340, -413};
    Vec2 startLogoPos{-3, 500};
    Vec2 startPlayPos{0, -658}, endPlayPos{0, -85};
    Vec2 startLikePos{0, -857}, endLikePos{0, -209};

    void SlideIn();
    void SlideOut();
    engine::Routine EnablePlayButton();

private:
    void OnPlayArrived();
    void SlideFigureIn();
};

// The intro that runs by itself.
class UILoadingData : public TitleIntro {
protected:
    void Start() override { SlideIn(); }
};

// The intro that waits to be called.
class UILoadingHandle : public TitleIntro {
public:
    engine::Routine ShowLogo();
};

}  // namespace dunelark
