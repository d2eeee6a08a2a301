#include "scenes/scenes.h"

#include "core/game_test_constan.h"
#include "engine/scene/scenes.h"
#include "scenes/kitchen/kitchens.h"
#include "scenes/layers.h"
#include "scenes/map/map_scene.h"
#include "scenes/services/services.h"
#include "scenes/start/start_scene.h"

namespace dunelark {

void RegisterScenes() {
    layers::Define();
    // Only what every level shows: most dishes, upgrades and customers stay out of any one, and are read on sight.
    const std::vector<std::string> kitchenArt{"kitchen", "clock"};

    engine::Scenes::Register(GameTestConstan::id_start, BuildStartScene);
    // The map's pictures lie along a long road: what comes near the screen is read as the player scrolls.
    engine::Scenes::Register(GameTestConstan::id_map, BuildMapScene, {"mapscreen"});
    engine::Scenes::Register(GameTestConstan::id_burger, BuildBurgerScene, kitchenArt);
    engine::Scenes::Register(GameTestConstan::id_BBQ, BuildBbqScene, kitchenArt);
    engine::Scenes::Register(GameTestConstan::id_seadfood, BuildSeafoodScene, kitchenArt);
    engine::Scenes::Register(GameTestConstan::id_steakhouse, BuildSteakHouseScene, kitchenArt);
    engine::Scenes::Register(GameTestConstan::id_scene_SyncData, BuildSyncScene);
    RegisterBbqDishes();
    RegisterPackagedDishes();
}

}  // namespace dunelark
