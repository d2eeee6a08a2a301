#pragma once

#include <array>
#include <string>

#include "engine/resources/sprite.h"
#include "engine/scene/object.h"

namespace dunelark {

// The food pictures at their items' upgrade levels, as they were when the level started.
struct ManageSprite {
    using Sprite = engine::Sprite;

    // Entries of the tables
    enum Cup { kEmptyCup, kFullCup, kCupMachine };
    enum Cooked { kRaw, kCooked, kBurnt, kLoose };
    enum Burger { kBurgerBun = 3, kBurger, kBurgerTomato, kBurgerLettuce, kBurgerBoth };
    enum Shrimp { kRawShrimp = 1, kBurntShrimp, kGrilledShrimp };
    enum Hotdog { kHotdogBun = 4, kHotdog, kHotdogKetchup };

    static inline std::array<Sprite, 8> LstSprBurger;
    static inline std::array<Sprite, 7> LstSprHotdog;
    static inline std::array<Sprite, 2> LstSprCoffee;
    static inline Sprite SprSnack, SprMuffin, SprPotato;

    static inline std::array<Sprite, 4> LstSprBBQMeat;
    static inline std::array<Sprite, 4> LstSprBBQShirmp;
    static inline std::array<Sprite, 2> LstSprBBQBeer;
    static inline Sprite BBQSprSoup, BBQSprCheese;

    static inline std::array<Sprite, 4> LstSprSFFish, LstSprSFLobster;  // raw, cooked, burnt; the tray
    static inline std::array<Sprite, 3> LstSprSFCoca;
    static inline std::array<Sprite, 2> LstSprSFSoup;  // a bowl; the pot

    // Fills one restaurant's tables, and leaves the others as they are.
    static void LoadSprite(int IDRes);
};

// A picture of the burger restaurant or the BBQ at an upgrade level. In a BBQ name, "#" stands for the level.
engine::Sprite BurgerSprite(int level, std::string_view name);
engine::Sprite BbqSprite(int level, std::string_view name);

// The resource path of the object template of a BBQ meat or shrimp dish, at its ingredients' upgrade levels.
std::string BbqDishPath(int dish);

// From the Seafood and the SteakHouse content package; all are empty while that is not loaded.
engine::Sprite SeafoodSprite(std::string_view name);
engine::Sprite SteakHouseSprite(std::string_view name);
// A fish or lobster dish, and a steak or chicken with a topping, at the current upgrade levels.
engine::Template SeafoodDishObject(int dish);
engine::Template SteakHouseDishObject(int dish);

}  // namespace dunelark
