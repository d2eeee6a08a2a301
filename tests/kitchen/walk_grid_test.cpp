/*
 * Tests the 28 by 12 grid, the path search over it and the walker that follows fixed routes. Map
 * is the shared instance that the search takes its graph from, and a second one disappears within
 * a frame.
 */
#include "kitchen/main_char.h"
#include "kitchen/map.h"
#include "kitchen/search.h"
#include "support/engine_test.h"

namespace dunelark {
namespace {

using WalkGridTest = EngineTest;

TEST_F(WalkGridTest, ThereIsOneGridAndItSpansTheKitchen) {
    const Ref<Map> grid = Map::Instance();
    const Ref<Map> second = canvas().AddChild("second").Add<Map>();
    Frame();
    EXPECT_FALSE(second);
    ASSERT_EQ(grid->LstNodePostion.size(), 336U);
    // Node 43 is row 1, column 15, and node 335 is row 11, column 27. The positions give cells of
    // 76.8 by 72, so node 43 reaches x = 153.6 and y = -360, and the top row ends at y = 432,
    // below 440.
    EXPECT_LT(engine::Distance(grid->LstNodePostion[43], {115.2f, -324}), 0.01f);
    EXPECT_LT(engine::Distance(grid->LstNodePostion[335], {1036.8f, 396}), 0.01f);
    EXPECT_EQ(grid->NodeAt({150, -350}), 43);
    EXPECT_FALSE(grid->NodeAt({0, 440}));
}

TEST_F(WalkGridTest, ASearchStepsBetweenNeighboursOrEndsWithoutAPath) {
    const auto pathAcross = [](const std::vector<std::vector<int>>& cells) {
        Search search(Graph(cells, *Map::Instance()));
        search.Start(0, 335);
        while (!search.finished) search.Step();
        return search.path;
    };
    std::vector cells(12, std::vector(28, 0));
    const std::vector<int> path = pathAcross(cells);
    ASSERT_FALSE(path.empty());
    EXPECT_EQ(std::pair(path.front(), path.back()), std::pair(0, 335));
    for (std::size_t i = 1; i < path.size(); ++i) {
        EXPECT_EQ(std::abs(path[i] % 28 - path[i - 1] % 28) + std::abs(path[i] / 28 - path[i - 1] / 28), 1);
    }

    // Blocks the whole of row 5, between start and goal, so there is no way round.
    cells[5].assign(28, Graph::kBlocked);
    EXPECT_TRUE(pathAcross(cells).empty());
}

TEST_F(WalkGridTest, TheWalkerFollowsItsRouteToACheckpoint) {
    MainChar& walker = canvas().AddChild("walker").Add<MainChar>();
    for (int point = 0; point < 6; ++point)
        walker.LstSpawnpoint.emplace_back(canvas().AddChild("point").At({point * 100, 50}));
    walker.MoveCharacter(2);
    // The route runs past x = 480 before it returns to 200, so this tells it from a direct walk.
    WaitUntil([&] { return walker.object().position.x > 480; });
    WaitUntil([&] { return !walker.isMove; });
    EXPECT_NEAR(walker.object().position.x, 200, 8);
    // IndexPos counts from one: the point at index 2 is 3.
    EXPECT_EQ(walker.IndexPos, 3);
}

}  // namespace
}  // namespace dunelark
