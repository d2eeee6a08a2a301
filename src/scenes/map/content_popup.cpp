/*
 * Builds a popup with two pages on one panel, one with a progress bar and one with a notice, and
 * hands their parts to DownloadBundleRes. That component sits on a hidden outer object, with the
 * popup's root inside it as `UIDowload`. `map.levelScreen` must be set beforehand, as it receives
 * the component.
 */
#include "level/level_screen.h"
#include "map/download_bundle_res.h"
#include "scenes/kit/kit.h"
#include "scenes/map/map_screens.h"

namespace dunelark {

void BuildContentStep(MapScene& map) {
    auto& step = map.popups.AddChild("content-step").Stretched().Hidden().Add<DownloadBundleRes>();
    map.levelScreen->_downloadBundle = step;

    const kit::PopupParts parts = kit::PanelPopup(step.object(), "content", {680, 560});
    Object& panel = parts.panel.At({0, -14});
    step.UIDowload = parts.root;
    kit::Rays(panel, {0, 96}, 330);
    // The pictures lie at one and the same place, and `pictures` keeps them in this order.
    for (const char* picture : {"map/restaurant-bbq", "map/restaurant-seafood", "map/restaurant-steak"}) {
        step.pictures.emplace_back(kit::Icon(panel, picture, {0, 96}, 310).object());
    }
    const auto page = [&](std::string name, std::string title, std::string words) -> Object& {
        Object& root = panel.AddChild(std::move(name)).Stretched();
        kit::Ribbon(root, std::move(title), 500);
        kit::Label(root, std::move(words), {0, -98}, {570, 116}, kit::kBody);
        return root;
    };
    step.opening = page("opening", "Loading...", "content.opening");
    step.processLoading = kit::ProgressBar(*step.opening, {0, -190}, {480, 36});
    step.txtProgress = kit::Label(*step.opening, "", {0, -190}, {120, 34}, kit::kLabel.Sized(24));
    step.notOpen = page("notice", "map.coming-soon", "content.not-open");
    // This page has two ways to Close; the one with the progress bar has none.
    kit::TextButton(*step.notOpen, "content/ok", "reward.ok", {0, -190})
        .button.onClick.Connect(step, &DownloadBundleRes::Close);
    kit::CloseButton(*step.notOpen, "content/close").onClick.Connect(step, &DownloadBundleRes::Close);
}

}  // namespace dunelark
