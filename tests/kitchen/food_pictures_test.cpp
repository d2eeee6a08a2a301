/*
 * Checks that a dish is drawn from one picture per ingredient, each from the folder of that
 * ingredient's own upgrade level. The dish is set up while hidden, and its pictures are read once
 * it has been switched on.
 */
#include "kitchen/food_pictures.h"

#include "core/item_levels.h"
#include "engine/ui/image.h"
#include "support/engine_test.h"

namespace dunelark {
namespace {

using FoodPicturesTest = EngineTest;

TEST_F(FoodPicturesTest, ASteakHouseDishShowsEachIngredientAtItsOwnLevel) {
    using enum LoadFoodInfo::FoodInfo;
    // The other ingredients are expected from Up1.
    ItemLevels::Bap_Up = 2;
    ItemLevels::Duiga_Up = 3;
    const std::pair<LoadFoodInfo::FoodInfo, std::vector<std::string>> cases[] = {
        {Bittet2, {"Steakhouse/Up1/Bittet_Food", "Steakhouse/Up2/Bap_Food"}},
        {Bittet4, {"Steakhouse/Up1/Bittet_Food"}},
        {Duiga7, {"Steakhouse/Up3/Duiga_Food", "Steakhouse/Up1/Khoaitay_Food", "Steakhouse/Up1/Lectuce_Food"}},
    };
    for (const auto& [dish, expected] : cases) {
        LoadFoodInfo& info = canvas().AddChild("dish").Hidden().Add<LoadFoodInfo>();
        info._foodInfo = dish;
        for (auto* image : {&info.ImgItem1, &info.ImgItem2, &info.ImgItem3}) {
            *image = info.object().AddChild("ingredient").Add<engine::Image>();
        }
        info.SetActive(true);

        std::vector<std::string> shown;
        for (const auto& image : info.object().GetAll<engine::Image>()) {
            // Bittet4 needs a single picture, so two of its images have no sprite and are left
            // out.
            if (image->sprite) shown.push_back(image->sprite.Path());
        }
        EXPECT_EQ(shown, expected);
    }
}

}  // namespace
}  // namespace dunelark
