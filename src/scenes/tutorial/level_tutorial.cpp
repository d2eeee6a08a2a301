#include "scenes/tutorial/level_tutorial.h"

#include "scenes/kit/kit.h"
#include "scenes/layers.h"
#include "tutorial/tutorial_hc.h"

namespace dunelark {

// TODO(tutorial): the hint panels.
Object& BuildLevelTutorial(Object& canvas, int /*restaurant*/) {
    Object& tutorial = kit::Layer(canvas, "tutorial", layers::kTutorial).Hidden();
    tutorial.Add<TutorialHC>();
    return tutorial;
}

}  // namespace dunelark
