#pragma once

#include <string_view>
#include <vector>

// The fixed walking routes, in lists: one list for each place to start from, one route for each destination.
namespace dunelark::Routes {

using Route = std::vector<int>;  // nodes of the walk grid; for the grid walker, its spawn points

// Throws for a name that is no list.
const std::vector<Route>& List(std::string_view name);

}  // namespace dunelark::Routes
