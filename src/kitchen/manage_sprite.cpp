/*
 * Turns upgrade levels into the names of pictures and dish objects. LoadSprite fills the static
 * tables of one restaurant with the levels of that moment, so a later upgrade shows in them only
 * after another load. The dish functions instead read the levels at each call. Burger and BBQ
 * pictures are plain paths, while Seafood and SteakHouse ones are looked up in their bundles.
 */
#include "kitchen/manage_sprite.h"

#include <fmt/format.h>

#include "core/common.h"
#include "core/dishes.h"
#include "core/game_test_setting.h"

namespace dunelark {
namespace {

using engine::Sprite;
using Levels = GameTestSetting;

void LoadBurger() {
    // Raw and cooked meat follow the meat's level but finished burgers follow the bun's, so a meat
    // upgrade alone leaves the burgers' pictures as they are. Sausages and hotdogs are split in
    // the same way.
    const auto meat = [](const char* name) { return BurgerSprite(Levels::Meat_Up, name); };
    const auto burger = [](const char* name) { return BurgerSprite(Levels::Bun_Burger_Up, name); };
    const auto sausage = [](const char* name) { return BurgerSprite(Levels::Sausage_Up, name); };
    const auto hotdog = [](const char* name) { return BurgerSprite(Levels::Bun_Hotdog_Up, name); };

    ManageSprite::SprMuffin = "Burger/Up1/muffin";
    ManageSprite::SprSnack = "Burger/Up1/snack";
    ManageSprite::SprPotato = "Burger/fish";
    ManageSprite::LstSprCoffee = {BurgerSprite(Levels::Coffee_Up, "cup0"), BurgerSprite(Levels::Coffee_Up, "cup1")};
    // Readers find pictures by position, so the order matters: entries 0 to 2 are the meat and 3
    // to 7 the burgers.
    ManageSprite::LstSprBurger = {meat("meat1"),  meat("meat2"),  meat("meat3"),  burger("hbg1"),
                                  burger("hbg2"), burger("hbg3"), burger("hbg4"), burger("hbg5")};
    ManageSprite::LstSprHotdog = {
        sausage("sausage1"), sausage("sausage2"), sausage("sausage3"), sausage("Sausage_Food"),
        hotdog("hd1"),       hotdog("hd2"),       hotdog("hd3")};
}

void LoadBbq() {
    const auto beer = [](const char* name) { return BbqSprite(Levels::BBQBeer_Up, name); };
    const auto meat = [](const char* name) { return BbqSprite(Levels::BBQMeat_Up, name); };
    const auto shrimp = [](const char* name) { return BbqSprite(Levels::BBQShirmp_Up, name); };

    ManageSprite::BBQSprCheese = fmt::format("{}bbq_chesse", Common::bbq_image_path);
    ManageSprite::BBQSprSoup = BbqSprite(Levels::BBQSoup_Up, "Soup_#");
    ManageSprite::LstSprBBQBeer = {beer("beer_null_#"), beer("beer_full_#")};
    // The fourth entry repeats the second picture, whereas the shrimp below has a fourth picture
    // of its own.
    ManageSprite::LstSprBBQMeat = {meat("meat_food_1"), meat("meat_food_2"), meat("meat_food_3"), meat("meat_food_2")};
    ManageSprite::LstSprBBQShirmp = {shrimp("Shirmp_1"), shrimp("Shirmp_2"), shrimp("Shirmp_3"), shrimp("shirmp_food")};
}

Sprite SeafoodAt(std::string_view prefix, int level, std::string_view suffix = {}) {
    return SeafoodSprite(fmt::format("{}{}{}", prefix, level, suffix));
}

std::array<Sprite, 4> SeafoodStages(std::string_view prefix, int level) {
    // The picture without a suffix comes last. For "sffish_" at level 2 the names are sffish_2_1,
    // sffish_2_2, sffish_2_3 and sffish_2.
    return {SeafoodAt(prefix, level, "_1"), SeafoodAt(prefix, level, "_2"), SeafoodAt(prefix, level, "_3"),
            SeafoodAt(prefix, level)};
}

void LoadSeafood() {
    // The cups follow the drink's level but the third entry follows the machine's, so the two can
    // be upgraded apart. The soup and its pot below work alike.
    ManageSprite::LstSprSFCoca = {SeafoodAt("sfcup_null_", Levels::Coca_Up), SeafoodAt("sfcup_full_", Levels::Coca_Up),
                                  SeafoodAt("sfmachine_juice_", Levels::Machine_Soda_Up)};
    ManageSprite::LstSprSFFish = SeafoodStages("sffish_", Levels::Fish_Up);
    ManageSprite::LstSprSFLobster = SeafoodStages("sflobster_", Levels::Lobster_Up);
    ManageSprite::LstSprSFSoup = {SeafoodAt("sfsoup_", Levels::Soup_Up), SeafoodAt("sfpan_soup_", Levels::Pan_Soup_Up)};
}

// Those whose upgrade levels show in the dish.
std::vector<int> IngredientLevels(int dish) {
    // The order of the levels is part of the picture's name, so it must not be changed on its own.
    // With meat 2, corn 1 and chili 3, kMeatChili gives 2, 1, 3 and a name that ends in _2_1_3.
    switch (dish) {
        case BbqDish::kMeat: return {Levels::BBQMeat_Up, Levels::BBQCorn_Up};
        case BbqDish::kMeatChili: return {Levels::BBQMeat_Up, Levels::BBQCorn_Up, Levels::BBQChili_Up};
        case BbqDish::kMeatSauce: return {Levels::BBQMeat_Up, Levels::BBQCorn_Up, Levels::BBQSuppose_Up};
        // Corn is left out here, unlike in the other meat dishes, so its upgrades do not change
        // this name.
        case BbqDish::kMeatFull: return {Levels::BBQMeat_Up, Levels::BBQChili_Up, Levels::BBQSuppose_Up};
        case BbqDish::kShrimpCucumber: return {Levels::BBQShirmp_Up, Levels::BBQCucumber_Up};
        case BbqDish::kShrimpLemon: return {Levels::BBQShirmp_Up, Levels::BBQLemon_Up};
        case BbqDish::kShrimpFull: return {Levels::BBQShirmp_Up, Levels::BBQCucumber_Up, Levels::BBQLemon_Up};
        default: return {};
    }
}

}  // namespace

void ManageSprite::LoadSprite(int IDRes) {
    // A restaurant without a table, such as the SteakHouse, matches none of these and leaves all
    // tables untouched.
    if (IDRes == kBurgerRestaurant) LoadBurger();
    if (IDRes == kBbqRestaurant) LoadBbq();
    if (IDRes == kSeafoodRestaurant) LoadSeafood();
}

Sprite BurgerSprite(int level, std::string_view name) {
    return fmt::format("Burger/Up{}/{}", level, name);
}

Sprite BbqSprite(int level, std::string_view name) {
    std::string path = fmt::format("{}up{}/{}", Common::bbq_image_path, level, name);
    // Only the first # is replaced, and a name without one passes unchanged. At level 2,
    // beer_full_# becomes up2/beer_full_2 below the BBQ image path.
    if (const std::size_t at = path.find('#'); at != std::string::npos) path.replace(at, 1, std::to_string(level));
    return path;
}

std::string BbqDishPath(int dish) {
    // The dish id itself goes into the name, so renumbering the BBQ dishes would point them at
    // other pictures.
    return fmt::format("bbq/bbqfood/BBQMeat{}_{}", dish, fmt::join(IngredientLevels(dish), "_"));
}

Sprite SeafoodSprite(std::string_view name) {
    return GameTestSetting::Sprite_FoodDone(GameTestSetting::myBundleSeafood, name);
}

Sprite SteakHouseSprite(std::string_view name) {
    return GameTestSetting::Sprite_FoodDone(GameTestSetting::myBundleSteakhouse, name);
}

// Each dish has one more ingredient than the one before it.
engine::Template SeafoodDishObject(int dish) {
    const bool isFish = dish < SeafoodDish::kLobster;
    std::vector<int> levels =
        isFish ? std::vector<int>{Levels::Fish_Up, Levels::Fish_Vegie_Up, Levels::Fish_Sauce_Up}
               : std::vector<int>{Levels::Lobster_Up, Levels::Lobster_Lemon_Up, Levels::Lobster_Salad_Up};
    // Cuts the levels down to the ingredients that the dish has: the first lobster dish keeps one,
    // the next two. With levels 2 and 1 the latter is named lobster_food_2_1. The ids of each
    // group have to be consecutive, and one more than two past its start would be padded with
    // zeros.
    levels.resize(dish - (isFish ? SeafoodDish::kFish : SeafoodDish::kLobster) + 1);
    return GameTestSetting::Obj_FoodDone(
        GameTestSetting::myBundleSeafood,
        fmt::format("{}_food_{}", isFish ? "fish" : "lobster", fmt::join(levels, "_")));
}

engine::Template SteakHouseDishObject(int dish) {
    const std::string name =
        dish <= SteakDish::kSteakFull
            ? fmt::format("Bittet{}_{}", dish - SteakDish::kSteakAsparagus + 1, Levels::Bittet_Up.Get())
            : fmt::format("Duiga{}_{}", dish - SteakDish::kChickenPotato + 1, Levels::Duiga_Up.Get());
    return GameTestSetting::Obj_FoodDone(GameTestSetting::myBundleSteakhouse, name);
}

}  // namespace dunelark
