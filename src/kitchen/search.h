#pragma once

#include <vector>

#include "engine/fwd.h"

namespace dunelark {

class Map;

// A cell of the walk grid. Nodes name each other by their numbers in the graph.
struct Node {
    static constexpr int kNone = -1;

    std::vector<int> LstAdjacentNode;
    float PosX = 0, PosY = 0;
    int Parent = kNone;  // where a search reached it from

    void Clear() { Parent = kNone; }
};

struct Graph {
    static constexpr int kBlocked = 1;

    // `grid` has a row of cells for each row of the walk grid. A blocked cell can be entered, but leads nowhere.
    Graph(const std::vector<std::vector<int>>& grid, const Map& MyMap);

    int Rows, Columns;
    std::vector<Node> LstNode;
};

// Looks for a path by widening its frontier at random, a node for each step. The path need not be the shortest.
class Search {
public:
    explicit Search(Graph _graph) : graph(std::move(_graph)) {}

    Graph graph;
    std::vector<int> path;  // from the start to the goal; empty when there is none
    int iterations = 0;
    bool finished = false;

    void Start(int start, int goal);
    void Step();

    static int GetNodeIndex(int node, const std::vector<int>& node_list);  // -1 when it is not there
    static bool FindNode(int node, const std::vector<int>& list) { return GetNodeIndex(node, list) >= 0; }

private:
    int ChooseNode() const;
    void AddAdjacent(int node, int adjacent);

    std::vector<int> reachable, explored;
    int goalNode = Node::kNone;
};

}  // namespace dunelark
