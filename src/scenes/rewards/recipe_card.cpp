/*
 * Builds the card that shows a dish with its ingredients. AddRecipeCard lays out the frame and
 * gives UIRandomFoodHandle what it needs: an icon for the dish, panels with three, four and five
 * boxes, and PicturesOf, which turns a restaurant into its lists of ingredient and dish pictures.
 * The choice of dish and panel is left to that handle.
 */
#include "scenes/rewards/rewards.h"

#include "core/game_test_setting.h"
#include "map/ui_random_food_handle.h"
#include "scenes/kit/kit.h"

namespace dunelark {

using Pictures = UIRandomFoodHandle::Pictures;

namespace {

constexpr Vec2 kCardSize{236, 316};

// Puts the folder before each name and keeps the order, which matters for the ingredient lists:
// "Burger/Up1" and "tomato" give "Burger/Up1/tomato".
std::vector<engine::Sprite> In(std::string_view folder, std::initializer_list<std::string_view> names) {
    std::vector<engine::Sprite> sprites;
    for (std::string_view name : names) sprites.emplace_back(fmt::format("{}/{}", folder, name));
    return sprites;
}

// Each list starts with the main ingredient and what it is cooked on.
Pictures PicturesOf(int restaurant) {
    // A number without a case of its own gets the steakhouse pictures, so the result is never
    // empty. The lists differ in length, with 9 or 10 ingredients and 6 to 11 dishes, so users
    // must go by their sizes. A new restaurant's list has to keep the two leading entries in
    // place.
    switch (restaurant) {
        case kBurgerRestaurant:
            return {In("Burger/Up1", {"meat_disk", "burgerpan", "hbg_bun", "sausage_disk", "sausagepan", "hd_bun",
                                      "tomato", "lettuce", "sauce"}),
                    In("loading", {"burger", "hot-dog", "lettuce-burger", "burger", "full-burger", "ketchup-dog"})};
        case kBbqRestaurant:
            return {In("bbq/bbqimage/up1", {"Meat_1", "PanMeat_1", "Corn_1", "Chili_1_1", "Suppose_1", "Shirmp_1",
                                            "PanShirmp_1", "Cucumber_1", "Lemon_1"}),
                    In("bbq/bbqfood", {"BBQMeat2_1_1", "BBQMeat3_1_1_1", "BBQMeat4_1_1_1", "BBQMeat5_1_1_1",
                                       "BBQMeat6_1_1", "BBQMeat7_1_1", "BBQMeat8_1_1_1"})};
        case kSeafoodRestaurant:
            return {In("packages/seafood", {"sffish_1", "sfpan_fish_1", "sfcheese", "sflobster_1", "sfpan_lobster_1",
                                            "sfvegie_1", "sfsauce_1", "sflemon_1", "sfsalad_1"}),
                    In("packages/seafood", {"fish_food_1", "lobster_food_1", "sfsoup_1", "fish_food_1_1",
                                            "fish_food_1_1_1", "lobster_food_1_1", "lobster_food_1_1_1"})};
        default:
            return {
                In("packages/steakhouse",
                   {"shbittet_1", "shoven_meat_1", "shduiga_1", "shoven_chicken_1", "shmangtay_1", "shkhoaitay_1",
                    "shbap_1", "shlectuce_1", "shsauce_1", "shketchup_1"}),
                In("packages/steakhouse", {"Bittet1_1", "Bittet3_1", "Bittet2_1", "Bittet7_1", "Bittet4_1", "Bittet5_1",
                                           "Bittet6_1", "Duiga2_1", "Duiga1_1", "Duiga3_1", "Duiga7_1"})};
    }
}

// Up to three boxes to a row.
UIRandomFoodHandle::Panel AddBoxes(Object& card, int count) {
    constexpr float kStep = 71, kRowStep = 60;
    UIRandomFoodHandle::Panel panel{kit::Group(card, "ingredients", {0, count > 3 ? -50 : -88}), {}};
    // Four boxes split into two and two, five into three and two, and three stay in one row.
    // Counts from 3 to 6 fit this scheme; with two, the boxes would stand off centre.
    const int firstRow = count == 4 ? 2 : 3;
    for (int i = 0; i < count; ++i) {
        const bool below = i >= firstRow;
        // Centres each row by itself. For five boxes the upper columns are -1, 0 and 1, so x is
        // -71, 0 and 71; the lower ones are -0.5 and 0.5, so x is -35.5 and 35.5.
        const float column =
            below ? float(i - firstRow) - float(count - firstRow - 1) / 2 : float(i) - float(firstRow - 1) / 2;
        Object& box =
            kit::Box(*panel.root, "ui/well", {column * kStep, below ? -kRowStep : 0}, {69, count > 3 ? 58 : 84})
                .object();
        panel.boxes.emplace_back(kit::Icon(box, "", {0, 0}, 65));
    }
    return panel;
}

}  // namespace

Object& AddRecipeCard(Object& parent, Vec2 at) {
    Object& card = kit::Group(parent, "recipe", at).Sized(kCardSize);
    card.Add<engine::Image>("ui/card");
    kit::Label(card, "recipe.title", {0, 118}, {200, 34}, kit::kBody.Sized(23).Filled(kit::kTeal));
    kit::Icon(card, "loading/rosette", {0, 40}, 128);
    kit::Picture(card, "ui/tape", {0, kCardSize.y / 2}).object().rotation = 5;

    auto& recipe = card.Add<UIRandomFoodHandle>();
    recipe.imgIcon = kit::Icon(card, "", {0, 42}, 124);
    // Entry n has n + 3 boxes. The panels lie over one another on the card, so one should be
    // visible at a time.
    recipe.panels = {AddBoxes(card, 3), AddBoxes(card, 4), AddBoxes(card, 5)};
    // The function itself is stored, so the lists are built when the handle asks for them.
    recipe.picturesOf = PicturesOf;
    return card;
}

}  // namespace dunelark
