// The map and the kitchens on windows of every shape, and through resizes.

#include <fmt/core.h>

#include <map>
#include <regex>

#include "engine/application.h"
#include "engine/ui/canvas.h"
#include "map_fixture.h"
#include "platform/renderer.h"

namespace dunelark {
namespace {

namespace Prefs = engine::Prefs;
using engine::Rect;
using engine::Vec2;

// The share of a rectangle that the others hide between them, counted pixel by pixel.
float Cover(const Rect& thing, const std::vector<Rect>& others) {
    int hidden = 0, all = 0;
    for (float y = thing.min.y + 0.5f; y < thing.max.y; ++y) {
        for (float x = thing.min.x + 0.5f; x < thing.max.x; ++x, ++all) {
            hidden += std::ranges::any_of(others, [&](const Rect& each) { return each.Contains({x, y}); });
        }
    }
    return all ? float(hidden) / float(all) : 0;
}

// A row or a column of the screen's edge that is black from end to end.
bool HasBlackBand(const platform::Bitmap& shot) {
    const auto isBlack = [&](int x, int y) {
        const std::uint8_t* pixel = &shot.pixels[(std::size_t(y) * shot.width + x) * 4];
        return pixel[0] < 8 && pixel[1] < 8 && pixel[2] < 8;
    };
    const auto line = [&](int count, auto pixel) {
        for (int i = 0; i < count; ++i) {
            if (!pixel(i)) return false;
        }
        return true;
    };
    return line(shot.height, [&](int y) { return isBlack(0, y); }) ||
           line(shot.height, [&](int y) { return isBlack(shot.width - 1, y); }) ||
           line(shot.width, [&](int x) { return isBlack(x, 0); }) ||
           line(shot.width, [&](int x) { return isBlack(x, shot.height - 1); });
}

class ScreenShapesTest : public MapTest, public testing::WithParamInterface<Vec2> {};

// At rest on each current level, no button of the HUD hides more than a tenth of a level on the screen, nor any of
// the current level or of a restaurant's sign.
TEST_P(ScreenShapesTest, NoButtonHidesALevelOrASignWhereTheMapRests) {
    const Vec2 screen = GetParam();
    const std::regex levelPath(".*map/level/([0-9]+)");
    device.window().size = screen;
    Reach(1);
    OpenMap();
    for (int current = 1; current <= 70; ++current) {
        Prefs::SetInt(keys::kLevels, current);
        engine::Scenes::Load(Player::id_map);
        Wait(2.2);
        const std::vector<driver::UiItem> items = Ui();
        std::vector<Rect> hud;
        for (const driver::UiItem& item : items) {
            if (item.path.find("/hud/") != std::string::npos) hud.push_back(item.rect);
        }
        for (const driver::UiItem& item : items) {
            std::smatch level;
            const bool isLevel = std::regex_match(item.path, level, levelPath);
            const bool isSign = item.path.ends_with("map/name-board");
            if (!isLevel && !isSign) continue;
            const bool strict = isSign || std::stoi(level[1]) == current;
            EXPECT_LE(Cover(item.rect, hud), strict ? 0 : 0.1f)
                << screen.x << "x" << screen.y << ", at level " << current << ": " << item.path;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScreenShapesTest,
                         testing::Values(Vec2{1024, 768}, Vec2{1280, 720}, Vec2{1680, 720}, Vec2{1440, 720}),
                         [](const auto& shape) { return fmt::format("{}x{}", shape.param.x, shape.param.y); });

class TravelTest : public MapTest, public testing::WithParamInterface<Vec2> {};

// Each trip ends with the restaurant's house, its name board and its first level whole on the screen, and no button
// over any of them. No shape has a button where centring alone puts them, so two trips are taken again with the
// settings button stood on the left edge of the house as the first trip left it, and must end aside.
TEST_P(TravelTest, EachTripShowsTheRestaurantItsBoardAndItsFirstLevelClearOfTheButtons) {
    const Vec2 screen = GetParam();
    const struct {
        const char *trip, *house, *name, *level;
        bool blocked;  // with the settings button on the left edge of the house
    } trips[] = {
        {"travel/bbq", "map/restaurant/2", "BBQ", "map/level/31", false},
        {"travel/burger", "map/restaurant/1", "Burger Bar", "map/level/1", false},
        {"travel/steak", "map/restaurant/4", "Steak House", "map/level/111", false},
        {"travel/seafood", "map/restaurant/3", "Seafood", "map/level/71", false},
        {"travel/bbq", "map/restaurant/2", "BBQ", "map/level/31", true},
        {"travel/steak", "map/restaurant/4", "Steak House", "map/level/111", true},
    };
    device.window().size = screen;
    Reach(70);
    OpenMap();
    const Ref<Object> settings = engine::Scenes::Find("map/settings");
    const Vec2 settingsAtHome = settings->CanvasPosition();
    std::map<std::string, Rect> landed;  // each house where its first trip left it
    for (const auto& [trip, house, name, level, blocked] : trips) {
        const Rect& before = landed[house];
        settings->SetCanvasPosition(blocked ? engine::Screen::ToCanvas({before.min.x, before.Centre().y})
                                            : settingsAtHome);
        WaitAndTap("map/travel");
        WaitAndTap(trip);
        Wait(1.5);
        const std::vector<driver::UiItem> items = Ui();
        const auto find = [&](const auto& is) -> std::optional<Rect> {
            const auto found = std::ranges::find_if(items, is);
            if (found == items.end()) return std::nullopt;
            return found->rect;
        };
        const auto ending = [](const char* end) {
            return [end](const auto& item) { return item.path.ends_with(end); };
        };
        // The board is the one whose first line names the restaurant.
        const std::optional<Rect> label =
            find([&](const auto& item) { return item.path.ends_with("name-board/label") && item.text == name; });
        const std::optional<Rect> board = find([&](const auto& item) {
            return label && item.path.ends_with("name-board") && item.rect.Intersection(*label) == *label;
        });
        if (const std::optional<Rect> place = find(ending(house)); place && !blocked) landed[house] = *place;
        for (const auto& [what, place] :
             {std::pair{house, find(ending(house))}, {"board", board}, {level, find(ending(level))}}) {
            const std::string where =
                fmt::format("{}{} at {}x{}: {}", trip, blocked ? " (blocked)" : "", screen.x, screen.y, what);
            ASSERT_TRUE(place) << where << " is not drawn";
            EXPECT_TRUE(place->Intersection({{0, 0}, screen}) == *place) << where << " leaves the screen";
            for (const driver::UiItem& item : items) {
                EXPECT_TRUE(!item.path.starts_with("Canvas/hud/") || place->Intersection(item.rect).IsEmpty())
                    << where << " is under " << item.path;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, TravelTest,
                         testing::Values(Vec2{1024, 768}, Vec2{1280, 720}, Vec2{1680, 720}, Vec2{800, 1280}),
                         [](const auto& shape) { return fmt::format("{}x{}", shape.param.x, shape.param.y); });

// The map's buttons, as "path x y w h" lines.
std::string ButtonPlaces(const std::vector<driver::UiItem>& items) {
    std::string places;
    for (const driver::UiItem& item : items) {
        if (!item.tappable || !item.path.starts_with("Canvas/hud/")) continue;
        const Rect& rect = item.rect;
        places += fmt::format("{} {} {} {} {}\n", item.path, rect.min.x, rect.min.y, rect.Size().x, rect.Size().y);
    }
    return places;
}

TEST_F(MapTest, AfterAResizeEveryButtonStandsWhereALaunchAtTheNewSizePutsIt) {
    const support::TempFolder handOver;
    Reach(32);
    device.window().size = {1280, 720};
    EarlierLaunch([&] {
        LeaveTitle();
        support::WriteFile(handOver / "places", ButtonPlaces(Ui()));
    });
    device.window().size = {1024, 768};
    OpenMap();
    Resize({1280, 720});
    Wait(0.5);
    EXPECT_EQ(ButtonPlaces(Ui()), support::ReadFile(handOver / "places"));
}

// Resizing the window lays the screen out afresh: it fills the window, what must be tapped can be, and neither the
// level nor the save changes.
struct Resized {
    const char* name;
    int level;             // 0 for the map
    const char* opens;     // what opens a popup first, if anything
    const char* tappable;  // after every resize
};

constexpr Resized kResized[] = {
    {"Map", 0, nullptr, "map/level/12"},
    {"MapWithAPopup", 0, "map/settings", "settings/close"},
    {"BurgerKitchen", 12, nullptr, "hud/pause"},
    {"BbqKitchen", 45, nullptr, "hud/pause"},
    {"KitchenWithAPopup", 12, "hud/pause", "pause/continue"},
};

class ResizeTest : public MapTest, public testing::WithParamInterface<Resized> {};

TEST_P(ResizeTest, LaysTheScreenOutAfreshAndChangesNothingElse) {
    const Resized& row = GetParam();
    Reach(12);
    OpenMap();
    if (row.level) StartLevel(row.level);
    if (row.opens) WaitAndTap(row.opens);
    WaitFor(row.tappable);
    Frame();
    const auto saved = [] {
        std::map<std::string, std::optional<Prefs::Value>> all;
        for (const std::string& key : Prefs::Keys()) all[key] = Prefs::Get(key);
        return all;
    };
    const auto before = saved();
    const driver::GameState level = State();

    for (const Vec2 size : {Vec2{640, 480}, Vec2{1280, 500}, Vec2{800, 1280}, Vec2{1280, 720}}) {
        Resize(size);
        Wait(0.5);
        const std::string shape = fmt::format("{}x{}", size.x, size.y);
        EXPECT_FALSE(HasBlackBand(engine::Application::Screenshot())) << shape;
        EXPECT_TRUE(CanTap(row.tappable)) << shape;
        EXPECT_TRUE(saved() == before) << shape;
        if (row.opens && row.level) {
            EXPECT_EQ(State().coins, level.coins) << shape;
            EXPECT_EQ(State().customers.size(), level.customers.size()) << shape;
        }
    }
}

// What the player has dragged to the middle stays there; only an undragged map goes back to the current level.
TEST_F(MapTest, ADraggedMapKeepsItsPlaceThroughAResize) {
    Reach(12);
    OpenMap();
    Drag({1100, 640}, {300, 640});
    Wait(3);
    // Canvas units from the middle of the screen to each level's button, where the screen is 720 units high.
    const auto fromMiddle = [this] {
        const std::regex levelPath(".*map/level/[0-9]+");
        const Vec2 screen = device.window().size;
        std::map<std::string, float> levels;
        for (const driver::UiItem& item : Ui()) {
            if (std::regex_match(item.path, levelPath))
                levels[item.path] = (item.rect.Centre().x - screen.x / 2) * 720 / screen.y;
        }
        return levels;
    };
    const std::map<std::string, float> before = fromMiddle();
    const auto current = before.find("Canvas/world/grid/page/levels/stretch/map/level/12");
    ASSERT_TRUE(current == before.end() || std::abs(current->second) > 300) << "the drag has moved the map";
    ASSERT_FALSE(before.empty());
    const auto& [middle, offset] =
        *std::ranges::min_element(before, {}, [](const auto& each) { return std::abs(each.second); });
    Resize({1280, 500});
    Wait(0.5);
    EXPECT_NEAR(fromMiddle()[middle], offset, 2) << middle;
}

INSTANTIATE_TEST_SUITE_P(Screens, ResizeTest, testing::ValuesIn(kResized),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace dunelark
