/*
 * Registers the sorting layers with the canvas from back to front, then names the two render
 * layers for the camera.
 */
#include "scenes/layers.h"

#include "engine/ui/canvas.h"

namespace dunelark::layers {

void Define() {
    const auto backToFront = {kScenery, kPassersBy, kCustomers, kKitchen, kChefAtBar, kChef,
                              kEffects, kTutorial,  kHud,       kPopups,  kLoading,   kTop};
    engine::Canvas::DefineLayers({backToFront.begin(), backToFront.end()});
    engine::Camera::DefineRenderLayers({"Default", "VVClickEffect"});
}

}  // namespace dunelark::layers
