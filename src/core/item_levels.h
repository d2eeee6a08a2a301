#pragma once

#include <map>
#include <string>

namespace dunelark {

// The saved upgrade level of one kitchen item. It reads and is written like an int; a new player's is 1.
struct ItemLevel {
    const char* key;

    int Get() const;
    // Does not clamp: the upgrade screens keep a level between 1 and 3.
    void Set(int level) const;

    operator int() const { return Get(); }
    const ItemLevel& operator=(int level) const {
        Set(level);
        return *this;
    }
};

// Every kitchen item of the four restaurants. Part of GameTestSetting: `GameTestSetting::Meat_Up = 2`.
struct ItemLevels {
    // Burger restaurant
    static constexpr ItemLevel Pan_Burger_Up{"Pan_Burger_Up"};
    static constexpr ItemLevel Pan_Hotdog_Up{"Pan_Hotdog_Up"};
    static constexpr ItemLevel Machine_Coffee_Up{"Machine_Coffee_Up"};
    static constexpr ItemLevel Machine_Fried_Up{"Machine_Fried_Up"};  // fryer
    static constexpr ItemLevel Bun_Burger_Up{"Bun_Burger_Up"};
    static constexpr ItemLevel Meat_Up{"Meat_Up"};
    static constexpr ItemLevel Lectuce_Up{"Lectuce_Up"};  // lettuce
    static constexpr ItemLevel Tomato_Up{"Tomato_Up"};
    static constexpr ItemLevel Bun_Hotdog_Up{"Bun_Hotdog_Up"};
    static constexpr ItemLevel Sausage_Up{"Sausage_Up"};
    static constexpr ItemLevel Chetkup_Up{"Chetkup_Up"};  // ketchup
    static constexpr ItemLevel Fried_Up{"Fried_Up"};      // fries
    static constexpr ItemLevel Cupcake_Up{"Cupcake_Up"};
    static constexpr ItemLevel Snack_Up{"Snack_Up"};
    static constexpr ItemLevel Coffee_Up{"Coffee_Up"};

    // BBQ
    static constexpr ItemLevel BBQMachineBeer_Up{"BBQMachineBeer_Up"};
    static constexpr ItemLevel BBQPanMeat_up{"BBQPanMeat_up"};
    static constexpr ItemLevel BBQPanShirmp_Up{"BBQPanShirmp_Up"};
    static constexpr ItemLevel BBQPotSoup_Up{"BBQPotSoup_Up"};
    static constexpr ItemLevel BBQMeat_Up{"BBQMeat_Up"};
    static constexpr ItemLevel BBQCorn_Up{"BBQCorn_Up"};
    static constexpr ItemLevel BBQChili_Up{"BBQChili_Up"};
    static constexpr ItemLevel BBQSuppose_Up{"BBQSuppose_Up"};  // sauce topping
    static constexpr ItemLevel BBQShirmp_Up{"BBQShirmp_Up"};
    static constexpr ItemLevel BBQCucumber_Up{"BBQCucumber_Up"};
    static constexpr ItemLevel BBQLemon_Up{"BBQLemon_Up"};
    static constexpr ItemLevel BBQBeer_Up{"BBQBeer_Up"};
    static constexpr ItemLevel BBQSoup_Up{"BBQSoup_Up"};

    // Seafood
    static constexpr ItemLevel Pan_Fish_Up{"Pan_Fish_Up"};
    static constexpr ItemLevel Fish_Up{"Fish_Up"};
    static constexpr ItemLevel Lobster_Lemon_Up{"Lobster_Lemon_Up"};
    static constexpr ItemLevel Fish_Vegie_Up{"Fish_Vegie_Up"};
    static constexpr ItemLevel Pan_Lobster_Up{"Pan_Lobster_Up"};
    static constexpr ItemLevel Lobster_Up{"Lobster_Up"};
    static constexpr ItemLevel Lobster_Salad_Up{"Lobster_Salad_Up"};
    static constexpr ItemLevel Fish_Sauce_Up{"Fish_Sauce_Up"};
    static constexpr ItemLevel Coca_Up{"Coca_Up"};  // cola
    static constexpr ItemLevel Machine_Soda_Up{"Machine_Soda_Up"};
    static constexpr ItemLevel Pan_Soup_Up{"Pan_Soup_Up"};
    static constexpr ItemLevel Soup_Up{"Soup_Up"};

    // SteakHouse
    static constexpr ItemLevel Machine_Votka_Up{"Machine_Votka_Up"};
    static constexpr ItemLevel Pan_Meat_Up{"Pan_Meat_Up"};
    static constexpr ItemLevel Pan_Chicken_Up{"Pan_Chicken_Up"};
    static constexpr ItemLevel Pot_Soup_Up{"Pot_Soup_Up"};
    static constexpr ItemLevel Bittet_Up{"Bittet_Up"};        // steak
    static constexpr ItemLevel Mangtay_Up{"Mangtay_Up"};      // asparagus side of the steak
    static constexpr ItemLevel Bap_Up{"Bap_Up"};              // corn side of the steak
    static constexpr ItemLevel SotBittet_Up{"SotBittet_Up"};  // steak sauce
    static constexpr ItemLevel Duiga_Up{"Duiga_Up"};          // chicken leg
    static constexpr ItemLevel Khoaitay_Up{"Khoaitay_Up"};    // potato side of the chicken
    static constexpr ItemLevel Rauga_Up{"Rauga_Up"};          // vegetable side of the chicken
    static constexpr ItemLevel Tuongot_Up{"Tuongot_Up"};      // chili sauce
    static constexpr ItemLevel Votka_Up{"Votka_Up"};          // drink

    using UpgradeState = std::map<std::string, int>;

    // A snapshot of the levels by save key. It leaves out the burger bun and the BBQ lemon.
    static UpgradeState GetUpgradeState();
    // Restores the levels that `state` holds and leaves the others alone.
    static void resetUpdgradeConfig(const UpgradeState& state);
};

}  // namespace dunelark
