/*
 * Builds the walk grid as a graph and searches it one random node at a time. Start resets the
 * search, and Step is then called until `finished` is set; a path that is still empty by then
 * means the goal can't be reached. Nodes move from `reachable` to `explored`, and their parents
 * lead back to the start.
 */
#include "kitchen/search.h"

#include <algorithm>

#include "core/common.h"
#include "engine/random.h"
#include "kitchen/map.h"

namespace dunelark {

Graph::Graph(const std::vector<std::vector<int>>& grid, const Map& MyMap)
    : Rows(Common::sizeMapY), Columns(Common::sizeMapX) {
    for (int number = 0; number < Rows * Columns; ++number) {
        // With 10 columns, number 23 is row 2, column 3, the same numbering as the map's nodes.
        const int row = number / Columns, column = number % Columns;
        const Vec2 position = MyMap.LstNodePostion.at(number);
        Node& node = LstNode.emplace_back(Node{.PosX = position.x, .PosY = position.y});
        // The node is added before this check, so that numbers stay equal to positions in LstNode.
        if (grid.at(row).at(column) == kBlocked) continue;
        if (row < Rows - 1) node.LstAdjacentNode.push_back(number + Columns);
        if (row > 0) node.LstAdjacentNode.push_back(number - Columns);
        if (column < Columns - 1) node.LstAdjacentNode.push_back(number + 1);
        if (column > 0) node.LstAdjacentNode.push_back(number - 1);
    }
}

void Search::Start(int start, int goal) {
    reachable = {start};
    goalNode = goal;
    explored.clear();
    path.clear();
    iterations = 0;
    finished = false;
    for (Node& node : graph.LstNode) node.Clear();
}

void Search::Step() {
    if (!path.empty()) return;
    if (reachable.empty()) {
        finished = true;
        return;
    }
    ++iterations;
    const int node = ChooseNode();
    if (node == goalNode) {
        // Walks back from the goal and inserts at the front, so the path reads forwards. The start
        // has no parent, which ends the loop.
        for (int each = node; each != Node::kNone; each = graph.LstNode[each].Parent) path.insert(path.begin(), each);
        finished = true;
        return;
    }
    std::erase(reachable, node);
    explored.push_back(node);
    for (const int adjacent : graph.LstNode.at(node).LstAdjacentNode) AddAdjacent(node, adjacent);
}

int Search::ChooseNode() const {
    return reachable[engine::Random::Range(0, int(reachable.size()))];
}

void Search::AddAdjacent(int node, int adjacent) {
    // A known node keeps its first parent; replacing it could close a loop in the walk back.
    if (FindNode(adjacent, explored) || FindNode(adjacent, reachable)) return;
    graph.LstNode[adjacent].Parent = node;
    reachable.push_back(adjacent);
}

int Search::GetNodeIndex(int node, const std::vector<int>& node_list) {
    const auto found = std::ranges::find(node_list, node);
    return found == node_list.end() ? -1 : int(found - node_list.begin());
}

}  // namespace dunelark
