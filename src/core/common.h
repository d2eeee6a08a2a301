#pragma once

#include <string_view>
#include <vector>

#include "engine/signal.h"

namespace dunelark {

// The seconds of one move of the chef, whatever the `SpeedChar` table holds: the launch check's bound on a serve
// reads it too.
inline constexpr float kChefWalkSeconds = 1;

// The numbers of the kitchen being played, and the rules that turn a served dish into coins.
struct Common {
    // What a dish (core/dishes.h) pays, doubled under the price booster. An unknown id repeats the last price.
    static int GetPriceBurger(int idFood);
    static int GetPriceBBQ(int idFood);
    static int GetPriceSeafood(int idFood);
    static int GetPriceSteakhouse(int idFood);
    // The dishes (core/dishes.h) of a restaurant, each with the ingredient prices that it adds up, as the prices above
    // add them: for the launch check's bound on what a customer pays.
    struct DishPrices {
        int dish;
        std::vector<const int*> ingredients;
    };
    static std::vector<DishPrices> DishesOf(int restaurant);
    // A priced dish counts towards an achievement; the argument is its number (9 for Type9).
    static inline engine::Signal<int> onDishCounted;
    // The last price worked out, before doubling.
    static inline int _foodPrice = 0;

    // Ingredient prices in coins; core/kitchen_values.h loads them.
    static inline int BunBurgerPrice = 0, MeatPrice = 0, LectucePrice = 0, TomatoPrice = 0, BunHotdogPrice = 0,
                      HotdogPrice = 0, TuongPrice = 0, CoffeePrice = 0, PotatoPrice = 0, CupcakePrice = 0,
                      SnackPrice = 0;
    static inline int BBQMeat_Price = 0, BBQCorn_Price = 0, BBQChili_Price = 0, BBQSuppose_Price = 0,
                      BBQShirmp_Price = 0, BBQCucumer_Price = 0, BBQLemon_Price = 0, BBQSoup_Price = 0,
                      BBQBeer_Price = 0, BBQChesse_Price = 0;
    static inline int FishPrice = 0, Fish_VegiePrice = 0, Fish_SaucePrice = 0, LobsterPrice = 0, Lobster_LemonPrice = 0,
                      Lobster_SaladPrice = 0, CocaPrice = 0, SoupPrice = 0, S_CheesePrice = 0;
    static inline int Bittet_Price = 0, MangTay_Price = 0, Bap_Price = 0, Bittet_Sauce_Price = 0, Duiga_Price = 0,
                      RauDG_Price = 0, Duiga_Ketchup_Price = 0, Votka_Price = 0, Khoaitay_Price = 0, SHSoup_Price = 0,
                      SHKem_Price = 0;

    // Seconds that an item cooks, and that it then lasts on its pan before it burns.
    static inline float TimeCookBurger = 0, TimeBurntBurger = 0, TimeCookHotdog = 0, TimeBurntHotdog = 0,
                        TimeCookCoffee = 0, TimeCookPotato = 0;
    static inline float BBQTimeCookBeer = 0, BBQTimeCookMeat = 0, BBQTimeBurntMeat = 0, BBQTimeCookShirmp = 0,
                        BBQTimeBurntShirmp = 0, BBQTimeCookSoup = 0;
    static inline float TimeCookCoca = 0, TimeCookFish = 0, TimeBurntFish = 0, TimeCookLobster = 0,
                        TimeBurntLobster = 0, TimeCookSoup = 0;
    static inline float TimeCookVotka = 0, TimeCookBittet = 0, TimeBurntBittet = 0, TimeCookDuiga = 0,
                        TimeBurntDuiga = 0, TimeCookSoupSH = 0;

    // Seconds for one move: the chef's, the chef's under the speed booster, and a customer's.
    static inline float TimeWalkChar = 0, TimeRunChar = 0;

    // The walk grid: the centre of its first cell, the size of a cell, and its columns and rows.
    static constexpr float posX = -1036.8f, posY = -396;
    static constexpr float sizeWidth = 76.8f, sizeHeight = 72;
    static constexpr int sizeMapX = 28, sizeMapY = 12;
    // The height of the bar slots: in the burger restaurant, and in the others.
    static constexpr int cusPosY = -60, cusPosY_BBQ = -50;
    static constexpr std::string_view bbq_image_path = "bbq/bbqimage/";

    // The wheel: each slot's chance in percent (slot 1 takes what is left), its prize, and the price of a spin.
    static inline int SpinPack1 = 0, SpinPack2 = 0, SpinPack3 = 0, SpinPack4 = 0, SpinPack5 = 0, SpinPack6 = 0,
                      SpinPack7 = 0, SpinPack8 = 0;
    static inline int SpinRewardPack1 = 0, SpinRewardPack2 = 0, SpinRewardPack3 = 0, SpinRewardPack4 = 0,
                      SpinRewardPack5 = 0, SpinRewardPack6 = 0, SpinRewardPack7 = 0, SpinRewardPack8 = 0;
    static inline int SpinWheelCoins = 0;

    static int RandomInt(int min, int max);
    static float RandomFloat(float min, float max);
};

}  // namespace dunelark
