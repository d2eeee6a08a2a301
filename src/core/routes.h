#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

// The fixed walking routes, in lists: one list for each place to start from, one route for each destination.
namespace dunelark::Routes {

using Route = std::vector<int>;  // nodes of the walk grid; for the grid walker, its spawn points
using Library = std::map<std::string, std::vector<Route>, std::less<>>;

const Library& All();
// Throws for a name that is no list.
const std::vector<Route>& List(std::string_view name);
// The chef's list in a restaurant, by the zone she is in. Null for a zone that has none.
const std::vector<Route>* FromZone(int restaurant, int zone);

}  // namespace dunelark::Routes
