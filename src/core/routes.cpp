#include "core/routes.h"

#include <map>

namespace dunelark::Routes {

// TODO(dormant): the chef's and the customers' lists.
const std::vector<Route>& List(std::string_view name) {
    static const std::map<std::string_view, std::vector<Route>> lists{
        {"LstWaitToPoint", {{0}, {1}, {5, 2}, {5, 3}}},         {"LstPoint1ToPoint", {{0}, {1}, {4, 5, 2}, {4, 5, 3}}},
        {"LstPoint2ToPoint", {{0}, {1}, {4, 5, 2}, {4, 5, 3}}}, {"LstPoint3ToPoint", {{5, 4, 0}, {5, 4, 1}, {2}, {3}}},
        {"LstPoint4ToPoint", {{5, 4, 0}, {5, 4, 1}, {2}, {3}}},
    };
    return lists.at(name);
}

}  // namespace dunelark::Routes
