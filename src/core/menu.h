#pragma once

#include <initializer_list>
#include <span>

// What each kitchen makes, and from which level. A restaurant's row of FOOD gives, column by column, the level from
// which each of its foods opens; the kitchens open their stations by these levels. A dish can be made from the
// latest level of the foods that it needs, and always where it needs none; the launch check holds every order to it.
namespace dunelark::Menu {

struct Dish {
    int dish;                                 // the kitchen's own number, which the burger restaurant stores plus 1
    std::initializer_list<const int*> needs;  // the opening levels of its foods, as loaded from FOOD
};

// A restaurant's foods in the order of its FOOD columns, From1 on; none for an unknown restaurant.
std::span<int* const> Foods(int restaurant);
// The dishes that a restaurant's kitchen makes: a customer who orders any other stays unserved.
std::span<const Dish> Dishes(int restaurant);

}  // namespace dunelark::Menu
