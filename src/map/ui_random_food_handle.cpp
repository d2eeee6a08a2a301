/*
 * Picks a recipe for a restaurant and fills the card with its pictures. OnEnable settles the
 * restaurant, ChooseDish returns an index into that restaurant's recipes, and Show turns it into
 * sprites. The stored unlock marks are the memory between showings, so picturesOf must be set
 * before the card is enabled, but nothing else.
 */
#include "map/ui_random_food_handle.h"

#include "core/game_test_setting.h"
#include "core/user_data_utils.h"
#include "engine/random.h"
#include "engine/ui/image.h"
#include "map/map_controller.h"

namespace dunelark {

namespace {

// Reaching `level` on the map shows `dish` and stores `mark`; from then on every dish up to it may be drawn.
struct Unlock {
    int level, dish, mark;
};
// The dish here is an index into the pictures, while an Unlock's dish is an index into the
// recipes: in the first menu recipe 3 shows picture 5.
struct Recipe {
    std::vector<std::size_t> ingredients;
    std::size_t dish;
};
struct Menu {
    std::vector<Unlock> ladder;
    std::vector<Recipe> recipes;
};

const Menu& MenuOf(int restaurant) {
    // clang-format off
    static const std::array<Menu, 4> kMenus{{
        {{{3, 2, 1}, {12, 3, 2}, {18, 4, 3}, {25, 5, 4}},
         {{{0, 1, 2}, 0}, {{3, 4, 5}, 1}, {{3, 4, 5}, 1}, {{3, 4, 8, 5}, 5}, {{0, 1, 7, 2}, 2},
          {{0, 1, 2, 6, 7}, 4}}},
        {{{33, 1, 4}, {35, 2, 5}, {41, 4, 6}, {43, 6, 7}},
         {{{0, 1, 2}, 0}, {{5, 6, 7}, 4}, {{0, 1, 2, 3}, 1}, {{0, 1, 2, 4}, 2}, {{0, 1, 2, 3, 4}, 3},
          {{5, 6, 8}, 5}, {{5, 6, 7, 8}, 6}}},
        {{{74, 1, 4}, {76, 2, 5}, {80, 3, 6}, {90, 4, 7}, {93, 5, 8}},
         {{{0, 1, 2}, 0}, {{3, 4, 2}, 1}, {{0, 1, 5}, 3}, {{3, 4, 7}, 5}, {{0, 1, 6, 5}, 4},
          {{3, 4, 8, 7}, 6}}},
        {{{113, 1, 4}, {115, 2, 5}, {117, 3, 6}, {125, 4, 7}, {127, 5, 8}},
         {{{0, 1, 4}, 0}, {{2, 3, 5}, 8}, {{0, 1, 4, 6}, 1}, {{2, 3, 7, 5}, 9}, {{0, 1, 4, 6, 8}, 3},
          {{2, 3, 5, 7, 9}, 10}}},
    }};
    // clang-format on
    return kMenus.at(static_cast<std::size_t>(restaurant - 1));
}

int ChooseDish(int restaurant) {
    const std::vector<Unlock>& ladder = MenuOf(restaurant).ladder;
    // Counts down from the top to the highest mark held. In the first menu, with marks 1 and 2
    // stored, climbed is 2: level 18 on the map then shows recipe 4 and stores mark 3, while
    // another level draws from recipes 0 to 3. Without marks the answer there is recipe 0.
    std::size_t climbed = ladder.size();
    while (climbed > 0 && !engine::Prefs::HasKey(keys::UnlockMark(ladder[climbed - 1].mark, restaurant))) --climbed;

    if (climbed < ladder.size() && GameTestSetting::Num_Levels == ladder[climbed].level && MapController::instance) {
        UserDataUtils::SetInt(keys::UnlockMark(ladder[climbed].mark, restaurant), 1);
        return ladder[climbed].dish;
    }
    return climbed == 0 ? 0 : engine::Random::Range(0, ladder[climbed - 1].dish + 1);
}

}  // namespace

void UIRandomFoodHandle::OnEnable() {
    const int id = GameTestSetting::IDRestaurant;
    // Any id outside the first three restaurants becomes the fourth, which keeps the index in
    // MenuOf within its table.
    const int restaurant = id >= kBurgerRestaurant && id <= kSeafoodRestaurant ? id : kSteakHouseRestaurant;
    rand = ChooseDish(restaurant);
    Show(restaurant);
}

void UIRandomFoodHandle::Show(int restaurant) {
    const Recipe& recipe = MenuOf(restaurant).recipes.at(static_cast<std::size_t>(rand));
    const Pictures pictures = picturesOf(restaurant);
    for (const Panel& panel : panels) {
        // Only a panel with exactly as many boxes as the recipe has ingredients is shown; the
        // others are hidden and keep their old sprites.
        const bool fits = panel.boxes.size() == recipe.ingredients.size();
        panel.root->SetActive(fits);
        for (std::size_t i = 0; fits && i < panel.boxes.size(); ++i) {
            panel.boxes[i]->sprite = pictures.ingredients.at(recipe.ingredients[i]);
        }
    }
    imgIcon->sprite = pictures.dishes.at(recipe.dish);
}

}  // namespace dunelark
