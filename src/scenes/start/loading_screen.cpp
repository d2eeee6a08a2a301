/*
 * Builds the two covers that hide a change of scene: a loading screen for leaving, and an arrival
 * cover that rolls up off the next scene. Both start hidden and stand on the same kind of backdrop
 * stage. The loading screen adds a dish card, a tip, a progress bar and a chef; the bar and the
 * chef are handed to ProcessLoading, the card and the tip have components of their own. Motion
 * poses the moving parts by the seconds since they were enabled, so their movement begins afresh
 * whenever a screen is shown.
 */
#include "scenes/start/loading_screen.h"

#include <span>

#include "core/loading_content.h"
#include "effects/self_destroy.h"
#include "engine/animation/rig.h"
#include "engine/particles/particle_system.h"
#include "scenes/kit/kit.h"
#include "scenes/layers.h"
#include "scenes/start/motion.h"

namespace dunelark {
namespace {

using engine::Ease;

constexpr float kShortestStay = 1.6f;  // long enough to take in the dish
// The whole life of the arrival cover. The roll-up is timed from it and takes 0.05 s less, so the
// stage is out of the way at 0.5 s, just before the cover is removed at 0.55 s.
constexpr float kCoverSeconds = 0.55f;
constexpr float kColumn = 150;  // the card, the tip and the bar stand to the chef's right

// A recipe without a dish only holds a place in its table. Ingredients have to fill the array from
// the front: BuildRecipe counts those that are set and then reads that many from index 0, so a gap
// would make it read a null and drop the last one.
struct Recipe {
    const char* dish = nullptr;  // the end of its term and of its picture's path
    const char* ingredients[4] = {};
};

// In the order in which RandomFoodLoading lets the player see them.
constexpr Recipe kBurgerRecipes[] = {
    {"burger", {"Burger/Up2/meat2", "Burger/Up2/hbg1"}},
    {"hot-dog", {"Burger/Up2/sausage2", "Burger/Up2/hd1"}},
    {"lettuce-burger", {"Burger/Up2/meat2", "Burger/Up2/hbg1", "Burger/Up2/lettuce"}},
    {"full-burger", {"Burger/Up2/meat2", "Burger/Up2/hbg1", "Burger/Up2/lettuce", "Burger/Up2/tomato"}},
    {"ketchup-dog", {"Burger/Up2/sausage2", "Burger/Up2/hd1", "Burger/Up2/sauce"}},
};
// The two empty recipes keep the places 0 and 1, which puts ribs at index 2. Removing them would
// shift every later dish in both lists that BuildMenu makes.
constexpr Recipe kBbqRecipes[] = {
    {},
    {},
    {"ribs", {"bbq/bbqimage/up2/meat_food_2", "bbq/bbqimage/up2/Corn_2"}},
    {"chili-ribs", {"bbq/bbqimage/up2/meat_food_2", "bbq/bbqimage/up2/Corn_2", "bbq/bbqimage/up2/Chili_2"}},
    {"glazed-ribs", {"bbq/bbqimage/up2/meat_food_2", "bbq/bbqimage/up2/Corn_2", "bbq/bbqimage/up2/Suppose_2"}},
    {"soup", {"bbq/bbqimage/up2/potsoup_2"}},
    {"cucumber-shrimp", {"bbq/bbqimage/up2/shirmp_food", "bbq/bbqimage/up2/Cucumber_2"}},
    {"beer", {"bbq/bbqimage/up2/machinebeer_2"}},
    {"lemon-shrimp", {"bbq/bbqimage/up2/shirmp_food", "bbq/bbqimage/up2/Lemon_2"}},
};

// The clamp lets callers pass any time. A negative one, from a step that is still waiting its
// turn, gives the start of the ease, and a late one holds its end. The duration must be above
// zero.
float Progress(Ease ease, float seconds, float duration) {
    return engine::Evaluate(ease, std::clamp(seconds / duration, 0.0f, 1.0f));
}

// A level enlarges its loading screens on tablets. These fit every screen as they are, so the stage undoes that.
Object& BuildStage(Object& screen, bool staysPut) {
    Object& stage = kit::Group(screen, "stage");
    // Worked out in every frame because the parent's scale can change after the build. With a
    // parent at 1.25 the stage takes 0.8, and the two multiply to 1. The parent's scale must not
    // be zero.
    stage.Add<Motion>([](Object& self, float) { self.scale = 1.0f / self.Parent()->scale; });
    engine::Image& backdrop = kit::Picture(stage, "title/loading");
    // The arrival cover passes false, because its stage moves away and the scene behind has to be
    // seen while it does.
    backdrop.hidesAllBehind = staysPut;
    backdrop.object().Add<Motion>([](Object& self, float) { self.Scaled(CoveringScale()); });
    return stage;
}

Object& BuildRecipe(Object& card, const Recipe& recipe) {
    constexpr float kStep = 112;
    Object& page = kit::Group(card, "recipe", {128, 0}).Hidden();
    kit::Label(page, std::string("dish.") + recipe.dish, {0, 52}, {440, 60}, kit::kLabel.Sized(38).Filled(kit::kGold));

    const auto count = std::ranges::count_if(recipe.ingredients, [](const char* each) { return each != nullptr; });
    for (int i = 0; i < count; ++i) {
        // The row is centred whatever the number of wells. Two stand at -56 and 56, three at -112,
        // 0 and 112, and a single one at 0.
        Object& well = kit::Box(page, "ui/well", {kStep * (i - (count - 1) / 2.0f), -46}, {100, 100}).object();
        kit::Icon(well, recipe.ingredients[i], {0, 2}, 84);
        // Half a step to the left is midway between this well and the one before it. As a child of
        // the well the plus pops up along with it, and the first well has no neighbour to be added
        // to.
        if (i > 0) kit::Icon(well, "icons/plus", {-kStep / 2, 0}, 32);
        // The wells pop up one after another, each 0.1 s after the last. The fourth has i = 3, so
        // it waits until 0.3 s and has its full size at 0.6 s.
        well.Add<Motion>(
            [i](Object& self, float seconds) { self.Scaled(Progress(Ease::OutBack, seconds - 0.1f * i, 0.3f)); });
    }
    return page;
}

// Both lists get one entry for each recipe, in the order of the table, so one index finds a dish's
// page and its picture. A recipe without a dish still adds an entry to each, with no page, to keep
// the two in step.
RandomFoodLoading::Menu BuildMenu(Object& card, std::span<const Recipe> recipes) {
    RandomFoodLoading::Menu menu;
    for (const Recipe& recipe : recipes) {
        menu.ListFoodRandom.push_back(recipe.dish ? BuildRecipe(card, recipe) : Ref<Object>());
        menu.ListIconFood.emplace_back(recipe.dish ? std::string("loading/") + recipe.dish : "");
    }
    return menu;
}

void BuildDishCard(Object& stage) {
    Object& card = kit::Box(stage, "ui/panel", {kColumn, 62}, {800, 320}).object();
    card.name = "dish";
    kit::Ribbon(card, "loading.menu");

    Object& plate = kit::Group(card, "picture", {-232, -2}).Scaled(0.9f);
    kit::Picture(plate, "loading/rosette").object().Add<Motion>([](Object& self, float seconds) {
        self.rotation = -14 * seconds;
    });
    auto& food = card.Add<RandomFoodLoading>();
    // The picture has no sprite yet. The paths that can fill it are in the ListIconFood of the two
    // menus below.
    food.icon = kit::Picture(plate, {});
    food.icon->object().Add<Motion>([](Object& self, float seconds) {
        self.Scaled(Progress(Ease::OutBack, seconds, 0.4f));
        self.rotation = 3 * Motion::Wave(seconds, 2);
    });
    food.burger = BuildMenu(card, kBurgerRecipes);
    food.bbq = BuildMenu(card, kBbqRecipes);
}

void BuildTip(Object& stage, LoadingPlace place) {
    Object& note = kit::Box(stage, "ui/toast", {kColumn, -160}, {800, 88}).object();
    note.name = "tip";
    kit::Icon(note, "icons/info", {-350, 0}, 52);
    auto& tips = note.Add<ControlLoading>();
    tips.tip = kit::Label(note, "", {32, 1}, {690, 72}, kit::kBody.Sized(22).Filled(kit::kCream));
    // The title and the map count as the same here; only the kitchen sets the flag.
    tips.isGamePlay = place == LoadingPlace::Kitchen;
}

// The lark hops along at the end of the fill.
void BuildBar(Object& stage, ProcessLoading& loader) {
    constexpr float kWidth = 560;
    Object& row = kit::Group(stage, "progress", {kColumn + 112, -306});
    loader.ImgLoading = kit::ProgressBar(row, {0, 0}, {kWidth, 40});
    loader.txtProgress = kit::Label(row, "", {0, 0}, {120, 36}, kit::kLabel.Sized(24));
    loader.txtProgress->object().name = "percent";
    row.Add<LoadingAnimation>().sliderText = kit::Label(row, "Loading...", {-400, 0}, {210, 44});

    loader.animationLogo = kit::Figure(row, "lark", "hop", {0, 16});
    // Mirrored to face right, the way the bar fills. The lark of the title scenery gets the same
    // -1 while it flies right.
    loader.animationLogo->object().scale.x = -1;
    // The row's centre is 0, so an empty bar puts the lark at -260, a half-full one at 0 and a
    // full one at 260, which is 20 short of either end of the bar. The handle to the fill is
    // copied into the function, which therefore doesn't depend on the loader.
    loader.animationLogo->object().Add<Motion>([fill = loader.ImgLoading](Object& self, float) {
        self.position.x = (kWidth - 40) * (fill->fillAmount - 0.5f);
    });
    loader.barLoading = kit::Sparkles(row, {0, 0}, {kWidth, 50}).object().Hidden();
}

// The figure starts at -70 - 1142 = -1212 from the stage's centre, past the left edge of a canvas
// 2240 wide, which is at -1120. The shadow and the chef share the group that is handed over as
// rectCharacter, so moving it moves both.
void BuildChef(Object& stage, ProcessLoading& loader) {
    // The loader's own end position puts her feet on the sand.
    Object& figure = kit::Group(kit::Group(stage, "wings", {-70, 110}), "chef", {-1142, -415}).Scaled(1.7f);
    kit::Picture(figure, "people/shadow");
    loader.introArmature = kit::Figure(figure, "chef", "wave", {0, 0});
    loader.rectCharacter = figure;
}

}  // namespace

ProcessLoading& BuildLoadingScreen(Object& canvas, LoadingPlace place, std::string name) {
    Object& screen = kit::Layer(canvas, std::move(name), layers::kLoading, 1).Hidden();
    // Motion also poses at 0 seconds when the screen is enabled, so the fade begins from fully
    // transparent and the screen doesn't flash up first.
    screen.Add<Motion>([](Object& self, float seconds) { self.alpha = Progress(Ease::OutQuad, seconds, 0.15f); });
    kit::Blocker(screen);
    // Added before the parts are built, because BuildBar and BuildChef write their objects into
    // its fields.
    auto& loader = screen.Add<ProcessLoading>();
    loader.shortestSeconds = kShortestStay;

    Object& stage = BuildStage(screen, /*staysPut=*/true);
    BuildDishCard(stage);
    BuildTip(stage, place);
    BuildBar(stage, loader);
    BuildChef(stage, loader);
    return loader;
}

LoadingOut& BuildArrivalCover(Object& canvas, Ref<Object> next) {
    Object& cover = kit::Layer(canvas, "arrival", layers::kLoading).Hidden();
    kit::Blocker(cover);
    Object& stage = BuildStage(cover, /*staysPut=*/false);

    // It rolls up like a shop's shutter.
    Object& winch = cover.AddChild("winch").Hidden();
    winch.Add<Motion>([stage = Ref<Object>(stage)](Object&, float seconds) {
        // The distance is the backdrop's height of 960 as enlarged for this screen, so the stage
        // clears it fully. The climb gathers speed: at a covering scale of 1 it has risen 240
        // after 0.25 s and 960 after 0.5 s.
        stage->position.y = 960 * CoveringScale() * Progress(Ease::InQuad, seconds, kCoverSeconds - 0.05f);
    });

    auto& removal = cover.Add<SelfDestroy>();
    removal.time = kCoverSeconds;
    removal.CheckDestroy = true;
    removal.loadingOut = true;
    removal._uiGoal = std::move(next);

    auto& arrival = cover.Add<LoadingOut>();
    arrival.introArmature = winch;
    return arrival;
}

}  // namespace dunelark
