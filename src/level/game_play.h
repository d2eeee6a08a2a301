#pragma once

#include "core/singleton.h"
#include "level/level_controller.h"

namespace dunelark {

class MenuBarAdd;
class ProductObject;

// The level controller of the burger restaurant.
class GamePlay : public Singleton<GamePlay, LevelController> {
public:
    std::vector<Ref<ProductObject>> ListProductObj;  // by station number
    std::vector<Ref<MenuBarAdd>> ListMenuBar;
    Ref<Object> cupcake;
    // Each shows its item at the level it was upgraded to.
    Ref<engine::Image> PanBurger, PanHotdog, CoffeeMachine, FoodItemFried, FoodItemMeat, FoodItemBunBurger,
        FoodItemTomato, FoodItemLectuce, FoodItemSausage, FoodItemBunHotdog, FoodItemKetchup;

    // A tutorial's customer, placed straight at bar slot `indexTouch`.
    void CreateCustomerTus2(int index, int indexTouch);

    Station& StationAt(int number) const override;
    Station& CounterAt(int entry) const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

    float BarHeight() const override;
    int FirstTemplate() const override;
    void LoadItem() override;

private:
    void ReleaseSecondPupil();
};

}  // namespace dunelark
