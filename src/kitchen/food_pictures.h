#pragma once

#include <string>
#include <vector>

#include "core/singleton.h"
#include "engine/resources/sprite.h"

// Small components that show a food and hold no part of the game's state.
namespace dunelark {

// Repeats a pan's "done" animation every second while it is shown.
class FoodCook : public engine::Component {
public:
    enum class Foodstye { MEAT, HOTDOG, FISH, LOBSTER, BITET, CHICKEN };

    Foodstye Type = Foodstye::MEAT;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Loop();

    Ref<engine::Rig> Objkelton;
};

// A drink that is there or not.
class CreateSoda : public engine::Component {
public:
    Ref<engine::Image> ImgProduct;
    bool isFull = false;

    void InitSoda();
};

// The grilled meat or the shrimp of a BBQ dish.
class BBQFoodDone : public engine::Component {
public:
    enum class FoodDone { Meat1, Meat2, Meat3, Meat4, Shirmp1, Shirmp2, Shirmp3 };

    Ref<engine::Image> ImgItem;
    FoodDone _foodInfo = FoodDone::Meat1;

protected:
    void OnEnable() override;
};

// The ingredients of a SteakHouse dish, each at its own upgrade level.
class LoadFoodInfo : public engine::Component {
public:
    // clang-format off
    enum class FoodInfo {
        Bittet1, Bittet2, Bittet3, Bittet4, Bittet5, Bittet6, Bittet7,
        Duiga1, Duiga2, Duiga3, Duiga4, Duiga5, Duiga6, Duiga7,
    };
    // clang-format on

    Ref<engine::Image> ImgItem1, ImgItem2, ImgItem3;
    FoodInfo _foodInfo = FoodInfo::Bittet1;

protected:
    void OnEnable() override;
};

// The order pictures of each upgrade level.
class ResourceManager : public Singleton<ResourceManager> {
public:
    static inline std::vector<engine::Sprite> LstSprProductUp1, LstSprProductUp2, LstSprProductUp3;

    std::string url_product = "Order/Up";
    std::vector<engine::Sprite> LstSprProductUp10;

    void LoadAllSpriteProduct();

protected:
    void Start() override { LoadAllSpriteProduct(); }
};

}  // namespace dunelark
