/*
 * Supplies what the packaged restaurants' scenes need beyond the builder: dish templates, a
 * backdrop, glints on done food and the controller's upgrade lists. Several functions reach into
 * parts made earlier, so AddDoneGlints needs a finished pan and FitPlates a controller that
 * already has its chef.
 */
#include "scenes/kitchen/packaged_scene.h"

#include "engine/animation/rig.h"
#include "engine/resources/resources.h"
#include "kitchen/character_object.h"
#include "kitchen/clock_manage.h"
#include "kitchen/control_hand_food.h"
#include "kitchen/control_pan.h"
#include "kitchen/packaged_kitchen.h"
#include "kitchen/station.h"
#include "level/game_manage.h"
#include "scenes/kit/kit.h"
#include "scenes/kitchen/backdrop.h"
#include "scenes/kitchen/kitchens.h"

namespace dunelark {

// The art build composes each dish, so its template is the one picture of the same name.
void RegisterPackagedDishes() {
    for (const engine::Sprite& sprite : engine::Resources::SpritesUnder("packages")) {
        for (const char* family : {"fish_food_", "lobster_food_", "Bittet", "Duiga"}) {
            if (!sprite.Name().starts_with(family)) continue;
            // The path is captured by value, since the template outlives the loop's sprite.
            engine::Resources::RegisterTemplate(sprite.Path(),
                                                [path = sprite.Path()](Object& dish) { kit::Picture(dish, path); });
        }
    }
}

void AddPackagedBackdrop(Object& canvas, PackagedKitchenSetup& setup) {
    engine::Image& wall = kit::Picture(canvas, {}, {0, 230});
    wall.object().MoveToBack();
    // Wall first, counter second. The counter's picture is taken from the first child of the
    // counter top, which must therefore exist and carry an image.
    setup.LstBg = {wall, AddCounterTop(canvas, "").Children().front()->Get<engine::Image>()};
}

void AddDoneGlints(const StationView& pan, FoodCook::Foodstye food) {
    for (const Ref<ClockManage>& slot : pan.station->_controPan->LstClock) {
        // The glints are a child of the food's image, so they go out of sight with the food.
        Object& glints = kit::Figure(slot->ImgProduct->object(), "kitchen/done", "", {0, 0}).object().Hidden();
        glints.Add<FoodCook>().Type = food;
        slot->ObjProduct = glints;
    }
}

void BindUpgrades(GameManage& level, const KitchenBuilder& kitchen, const std::vector<int>& redrawn,
                  const std::vector<int>& bouncing, const std::vector<int>& shining) {
    // The lists receive bare references without station numbers, so a station is known there by
    // its position and the order of the arguments matters.
    for (const int station : redrawn) level.LstItem.push_back(kitchen[station].picture);
    for (const int station : bouncing) level.LstEffectItem.push_back(kitchen[station].bounce);
    for (const int station : shining) level.LstUpgradeEffect.push_back(kitchen[station].upgradeEffect);
}

void FitPlates(const GameManage& level, Vec2 at, Vec2 size) {
    for (const ControlHandFood::View& hand : level.ObjCharacter->_handFood->views)
        hand.plate->object().At(at).Sized(size);
}

}  // namespace dunelark
