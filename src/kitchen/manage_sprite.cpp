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
    const auto meat = [](const char* name) { return BurgerSprite(Levels::Meat_Up, name); };
    const auto burger = [](const char* name) { return BurgerSprite(Levels::Bun_Burger_Up, name); };
    const auto sausage = [](const char* name) { return BurgerSprite(Levels::Sausage_Up, name); };
    const auto hotdog = [](const char* name) { return BurgerSprite(Levels::Bun_Hotdog_Up, name); };

    ManageSprite::SprMuffin = "Burger/Up1/muffin";
    ManageSprite::SprSnack = "Burger/Up1/snack";
    ManageSprite::SprPotato = "Burger/fish";
    ManageSprite::LstSprCoffee = {BurgerSprite(Levels::Coffee_Up, "cup0"), BurgerSprite(Levels::Coffee_Up, "cup1")};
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
    ManageSprite::LstSprBBQMeat = {meat("meat_food_1"), meat("meat_food_2"), meat("meat_food_3"), meat("meat_food_2")};
    ManageSprite::LstSprBBQShirmp = {shrimp("Shirmp_1"), shrimp("Shirmp_2"), shrimp("Shirmp_3"), shrimp("shirmp_food")};
}

Sprite SeafoodSprite(std::string_view prefix, int level, std::string_view suffix = {}) {
    return GameTestSetting::Sprite_FoodDone(GameTestSetting::myBundleSeafood,
                                            fmt::format("{}{}{}", prefix, level, suffix));
}

std::array<Sprite, 4> SeafoodStages(std::string_view prefix, int level) {
    return {SeafoodSprite(prefix, level, "_1"), SeafoodSprite(prefix, level, "_2"), SeafoodSprite(prefix, level, "_3"),
            SeafoodSprite(prefix, level)};
}

void LoadSeafood() {
    ManageSprite::LstSprSFCoca = {SeafoodSprite("sfcup_null_", Levels::Coca_Up),
                                  SeafoodSprite("sfcup_full_", Levels::Coca_Up),
                                  SeafoodSprite("sfmachine_juice_", Levels::Machine_Soda_Up)};
    ManageSprite::LstSprSFFish = SeafoodStages("sffish_", Levels::Fish_Up);
    ManageSprite::LstSprSFLobster = SeafoodStages("sflobster_", Levels::Lobster_Up);
    ManageSprite::LstSprSFSoup = {SeafoodSprite("sfsoup_", Levels::Soup_Up),
                                  SeafoodSprite("sfpan_soup_", Levels::Pan_Soup_Up)};
}

// Those whose upgrade levels show in the dish.
std::vector<int> IngredientLevels(int dish) {
    switch (dish) {
        case BbqDish::kMeat: return {Levels::BBQMeat_Up, Levels::BBQCorn_Up};
        case BbqDish::kMeatChili: return {Levels::BBQMeat_Up, Levels::BBQCorn_Up, Levels::BBQChili_Up};
        case BbqDish::kMeatSauce: return {Levels::BBQMeat_Up, Levels::BBQCorn_Up, Levels::BBQSuppose_Up};
        case BbqDish::kMeatFull: return {Levels::BBQMeat_Up, Levels::BBQChili_Up, Levels::BBQSuppose_Up};
        case BbqDish::kShrimpCucumber: return {Levels::BBQShirmp_Up, Levels::BBQCucumber_Up};
        case BbqDish::kShrimpLemon: return {Levels::BBQShirmp_Up, Levels::BBQLemon_Up};
        case BbqDish::kShrimpFull: return {Levels::BBQShirmp_Up, Levels::BBQCucumber_Up, Levels::BBQLemon_Up};
        default: return {};
    }
}

}  // namespace

void ManageSprite::LoadSprite(int IDRes) {
    if (IDRes == kBurgerRestaurant) LoadBurger();
    if (IDRes == kBbqRestaurant) LoadBbq();
    if (IDRes == kSeafoodRestaurant) LoadSeafood();
}

Sprite BurgerSprite(int level, std::string_view name) {
    return fmt::format("Burger/Up{}/{}", level, name);
}

Sprite BbqSprite(int level, std::string_view name) {
    std::string path = fmt::format("{}up{}/{}", Common::bbq_image_path, level, name);
    if (const std::size_t at = path.find('#'); at != std::string::npos) path.replace(at, 1, std::to_string(level));
    return path;
}

std::string BbqDishPath(int dish) {
    return fmt::format("bbq/bbqfood/BBQMeat{}_{}", dish, fmt::join(IngredientLevels(dish), "_"));
}

}  // namespace dunelark
