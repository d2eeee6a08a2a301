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

    engine::Scenes::Register(GameTestConstan::id_start, BuildStartScene);
    engine::Scenes::Register(GameTestConstan::id_map, BuildMapScene, {"map", "mapscreen"});
    engine::Scenes::Register(GameTestConstan::id_burger, BuildBurgerScene, {"burger", "kitchen", "clock", "people"});
    engine::Scenes::Register(GameTestConstan::id_BBQ, BuildBbqScene, {"bbq/bbqimage", "kitchen", "clock", "people"});
    engine::Scenes::Register(GameTestConstan::id_seadfood, BuildSeafoodScene,
                             {"packages/seafood", "kitchen", "clock", "people"});
    engine::Scenes::Register(GameTestConstan::id_steakhouse, BuildSteakHouseScene,
                             {"packages/steakhouse", "kitchen", "clock", "people"});
    engine::Scenes::Register(GameTestConstan::id_scene_SyncData, BuildSyncScene);
    RegisterBbqDishes();
    RegisterPackagedDishes();
}

}  // namespace dunelark
