/*
 * Tests the kitchen's small parts: the route table, the upgrade animation, the item hook's prefix
 * and level, the pictures and the guide grid. The route test reads static data and needs no
 * engine, while the others build objects on the fixture's canvas. Components whose fields must be
 * wired sit under a hidden object or are filled in before the first frame, because they read those
 * fields when they start. Levels and flags go through static Setting fields, so they are set
 * before the component runs.
 */
#include "core/game_test_setting.h"
#include "core/routes.h"
#include "engine/animation/rig.h"
#include "engine/ui/image.h"
#include "kitchen/draw_gizmo_grid.h"
#include "kitchen/food_pictures.h"
#include "kitchen/item_spine.h"
#include "kitchen/item_upgrage.h"
#include "kitchen/manage_sprite.h"
#include "support/engine_test.h"

namespace dunelark {
namespace {

using Setting = GameTestSetting;
using SmallComponentsTest = EngineTest;

TEST(RoutesTest, EveryRouteStepsBetweenNeighbouringCells) {
    std::size_t routes = 0;
    for (const auto& [name, list] : Routes::All()) {
        // Counted before the skip below, so the total of 506 includes the spawn point lists.
        routes += list.size();
        if (name == "LstWaitToPoint" || name.starts_with("LstPoint")) continue;  // spawn points, not cells
        for (const Routes::Route& route : list) {
            EXPECT_TRUE(!route.empty() && route.size() <= 20) << name;
            // Starts at the second cell, so a one-cell route such as {125} has no step to check.
            for (std::size_t step = 1; step < route.size(); ++step) {
                const int from = route[step - 1], to = route[step];
                // Cells are numbered row by row, 28 to a row, so % gives the column and / the row.
                // From 43 to 71 the column stays 15 and the row goes from 1 to 2, a sum of 1. From
                // 27 to 28 the numbers are neighbours but the cells are not: 27 columns plus 1 row
                // makes 28.
                EXPECT_EQ(std::abs(from % 28 - to % 28) + std::abs(from / 28 - to / 28), 1) << name;
            }
        }
    }
    // The totals catch a list or route that was dropped or added, which the step check alone would
    // let through.
    EXPECT_EQ(Routes::All().size(), 103u);
    EXPECT_EQ(routes, 506u);

    using List = std::vector<Routes::Route>;
    EXPECT_EQ(Routes::List("LstCharWaitToPoint"), (List{{44, 45},
                                                        {44, 43, 42, 41, 40, 39},
                                                        {44, 43, 71, 99, 127, 126, 125},
                                                        {44, 43, 71, 99, 127, 128, 129, 130, 131}}));
    EXPECT_EQ(Routes::List("LstFood2ToPoint"), (List{{126, 127, 99, 71, 43, 44, 45},
                                                     {126, 127, 99, 71, 43, 42, 41, 40, 39},
                                                     {125},
                                                     {126, 127, 128, 129, 130, 131}}));
    // Seven cells along row 7, then two steps that take off 28 each: 205, 177 and 149 all lie in
    // column 9.
    EXPECT_EQ(Routes::List("LstCusToStart").front(), (Routes::Route{199, 200, 201, 202, 203, 204, 205, 177, 149}));
}

TEST_F(SmallComponentsTest, AnUpgradedItemMakesWayForItsAnimation) {
    const struct {
        // A pointer to member lets one loop wire and check each pair of rigs.
        ItemUpgrage::Rigs ItemUpgrage::*rigs;
        std::string file;
        // A reference, so the loops below write and read the Setting field itself, even through a
        // const item.
        bool& flag;
        const char *upgrading, *idle;
    } items[] = {
        {&ItemUpgrage::meat, "meat", Setting::isUpgradeMeat, "m2", "B2"},
        {&ItemUpgrage::burgerBun, "burger-bun", Setting::isUpgradeBunBurger, "b1", "B1"},
        {&ItemUpgrage::lettuce, "lettuce", Setting::isUpgradeLectuce, "v1", "v1"},
        {&ItemUpgrage::tomato, "tomato", Setting::isUpgradeTomato, "t1", "t1"},
        {&ItemUpgrage::sausage, "sausage", Setting::isUpgradeSauce, "s3", "S3"},
        {&ItemUpgrage::hotdogBun, "hotdog-bun", Setting::isUpgradeBunHotdog, "sb1", "H1"},
        {&ItemUpgrage::ketchup, "ketchup", Setting::isUpgradeKetchup, "k1", "k1"},
    };
    // The clips expected for meat and sausage end in these levels: m2 and B2 for 2, s3 and S3 for
    // 3.
    Setting::Meat_Up = 2;
    Setting::Sausage_Up = 3;
    // Stays hidden until rigs and flags are in place; SetActive below then starts it with
    // everything wired.
    ItemUpgrage& upgrades = canvas().AddChild("upgrades").Hidden().Add<ItemUpgrage>();
    for (const auto& each : items) {
        upgrades.*each.rigs = {canvas().AddChild("item").Add<engine::Rig>("kitchen/items/" + each.file),
                               canvas().AddChild("upgrade").Hidden().Add<engine::Rig>("kitchen/upgrades/" + each.file)};
        each.flag = true;
    }
    upgrades.SetActive(true);
    for (const bool isOver : {false, true}) {
        // The waits add up: at 2.3 seconds the upgrade rig must still be playing, and at 2.5 the
        // item must be back in its idle clip.
        Wait(isOver ? 0.2 : 2.3);
        for (const auto& each : items) {
            const auto& [item, upgrade] = upgrades.*each.rigs;
            EXPECT_EQ(item->IsActive(), isOver);
            EXPECT_NE(upgrade->IsActive(), isOver);
            EXPECT_EQ((isOver ? item : upgrade)->CurrentClip(), isOver ? each.idle : each.upgrading);
            EXPECT_FALSE(each.flag);
        }
    }
}

TEST_F(SmallComponentsTest, AnItemHookKnowsItsPrefixAndItsLevel) {
    Setting::IDRestaurant = kBbqRestaurant;
    Setting::BBQCorn_Up = 3;
    Setting::Meat_Up = 2;
    // An empty prefix is filled in from the type, while one already given is kept. BBQPOTATO
    // reaches level 3, the value set for BBQCorn_Up, and MEAT reports 1 although Meat_Up is 2.
    for (const auto& [type, given, prefix, level] : {std::tuple{FoodType::FRIED_UP, "", "potato", 1},
                                                     {FoodType::BBQPOTATO, "", "B", 3},
                                                     {FoodType::MEAT, "own", "own", 1}}) {
        ItemSpine& hook = canvas().AddChild("hook").Add<ItemSpine>();
        hook.itemType = type;
        hook.animPrefix = given;
        Frame();
        EXPECT_EQ(hook.animPrefix, prefix);
        EXPECT_EQ(hook.GetCurrentItemLevel(), level);
    }
}

TEST_F(SmallComponentsTest, ThePictureComponentsFindTheirArt) {
    ManageSprite::LoadSprite(kBbqRestaurant);
    Object& holder = canvas().AddChild("pictures").Hidden();
    BBQFoodDone& grilled = holder.Add<BBQFoodDone>();
    grilled.ImgItem = holder.AddChild("grilled").Add<engine::Image>();
    grilled._foodInfo = BBQFoodDone::FoodDone::Shirmp1;
    CreateSoda& soda = holder.Add<CreateSoda>();
    soda.ImgProduct = holder.AddChild("soda").Add<engine::Image>();
    holder.Add<ResourceManager>();
    holder.SetActive(true);
    Frame();

    // The numbers in the two names differ: the enum value Shirmp1 is drawn with the sprite
    // Shirmp_2.
    EXPECT_EQ(grilled.ImgItem->sprite.Name(), "Shirmp_2");
    EXPECT_EQ(ResourceManager::LstSprProductUp3.size(), 3u);
    // The false pass runs first, so the true pass shows that InitSoda turns the picture back on.
    for (const bool isFull : {false, true}) {
        soda.isFull = isFull;
        soda.InitSoda();
        EXPECT_EQ(Shows("soda"), isFull);
    }
}

TEST_F(SmallComponentsTest, TheGuideGridMarksEveryFifthLine) {
    const DrawGizmoGrid& grid = canvas().AddChild("grid").Add<DrawGizmoGrid>();
    const std::vector<DrawGizmoGrid::Line> lines = grid.Lines();
    // Must hold before the indexing below. 62 is two directions of 31 lines, which fits positions
    // -15 to 15 one unit apart.
    ASSERT_EQ(lines.size(), 62u);
    EXPECT_EQ(lines[0].to, glm::vec3(-15, 0, 15));
    EXPECT_EQ(lines[5].color.a, 1);
    EXPECT_EQ(lines[6].color.a, 0.25f);
}

}  // namespace
}  // namespace dunelark
