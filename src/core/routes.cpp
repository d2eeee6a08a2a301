/*
 * Builds a library of named route lists, each route a sequence of node numbers, and looks lists up
 * in it. Floors describes the layouts; AddChefLists turns each zone of a layout into a list with
 * one route per destination, using ChefWalk and Through, and AddCustomerLists adds the customers'
 * walks under names from a table. The first call to All builds everything, and List and FromZone
 * read from it. FromZone forms its names with the same Floor::ListName that stored them, so
 * storing and finding stay in step.
 */
#include "core/routes.h"

#include <fmt/core.h>

#include <array>
#include <stdexcept>

#include "core/common.h"

namespace dunelark::Routes {
namespace {

constexpr int kRow = Common::sizeMapX;

// The kitchen has one aisle, and one gate that leads out to the dining floor.
constexpr int kAisleRow = 1, kInsideGate = 43, kOutsideGate = 127;
constexpr int kNearTable = 125, kFarTable = 131;

// Whole rows are compared, so the row of the outside gate already counts as dining floor.
bool IsInKitchen(int node) {
    return node / kRow < kOutsideGate / kRow;
}

int OnAisle(int node) {
    return kAisleRow * kRow + node % kRow;
}

// From the first stop to each of the others in turn: along the row, then up or down the column.
Route Through(std::initializer_list<int> stops) {
    // There must be at least one stop. The first is the start itself, so the loop adds nothing for
    // it, nor for a stop equal to the one before.
    Route route{*stops.begin()};
    for (const int stop : stops) {
        for (int at = route.back(); at != stop; route.push_back(at)) {
            const int columns = stop % kRow - at % kRow;
            // A stop two columns right and one row down of node n adds n + 1, n + 2 and n + 2 +
            // kRow. Each step is pushed after the move, so the stop itself ends the route.
            at += columns != 0 ? (columns > 0 ? 1 : -1) : (stop > at ? kRow : -kRow);
        }
    }
    return route;
}

Route ChefWalk(int from, int to) {
    // Without this, a chef standing off the aisle would walk to it and back to reach her own spot.
    if (from == to) return {to};
    if (IsInKitchen(from)) {
        // Through moves along the row first, so the aisle stop in her own column makes her leave
        // her station before she moves sideways. If she is already on the aisle, that stop adds
        // nothing.
        return IsInKitchen(to) ? Through({from, OnAisle(from), to}) : Through({from, OnAisle(from), kOutsideGate, to});
    }
    return IsInKitchen(to) ? Through({from, kInsideGate, to}) : Through({from, to});
}

// A restaurant on one shape of screen. Its zones are the waiting spot, the payment spot, the food spots and the
// tables, in that order.
struct Floor {
    std::string prefix;
    int wait;
    std::vector<int> spots, tables;
    std::vector<int> destinations;  // by route index

    std::string ListName(std::size_t zone) const {
        // On the BBQ_ floor, with three spots and two tables, zones 0 to 5 give CharWait, Payment,
        // Food1, Food2, Table1 and Table2.
        const std::string place = zone == 0              ? "CharWait"
                                  : zone == 1            ? "Payment"
                                  : zone <= spots.size() ? fmt::format("Food{}", zone - 1)
                                                         : fmt::format("Table{}", zone - spots.size());
        return fmt::format("{}Lst{}ToPoint", prefix, place);
    }
    std::size_t Zones() const { return 1 + spots.size() + tables.size(); }
    int NodeOf(std::size_t zone) const {
        return zone == 0 ? wait : zone <= spots.size() ? spots[zone - 1] : tables[zone - 1 - spots.size()];
    }
};

Floor Seafood(const char* prefix) {
    // The tables are listed among the spots here, so their lists are named Food4 and Food5. The
    // destinations swap the first two spots: route 0 leads to node 41, while zone 1 is node 38.
    return {prefix, 66, {38, 41, 13, 45, kNearTable, kFarTable}, {}, {41, 38, 13, 45, kNearTable, kFarTable}};
}

Floor SteakHouse(const char* prefix) {
    return {
        prefix, 74, {66, 38, 69, 41, 46, 74}, {kFarTable, kNearTable}, {66, 38, 69, 41, 46, 74, kFarTable, kNearTable}};
}

// The phone layouts come first, by restaurant.
const std::vector<Floor>& Floors() {
    // FromZone picks a floor by position: 1 to 4 are the phone layouts and 5 to 8 the IPAD ones,
    // so the order matters.
    static const std::vector<Floor> floors{
        {"", 44, {45, 39, kNearTable, kFarTable}, {}, {45, 39, kNearTable, kFarTable}},
        {"BBQ_", 43, {41, 39, 45}, {kNearTable, kFarTable}, {41, 39, 45, kNearTable, kFarTable}},
        Seafood("S"),
        SteakHouse("SH"),
        {"IPAD_", 44, {45, 39, 40, 41, 46}, {kNearTable, kFarTable}, {45, 39, 40, 41, 46, kNearTable, kFarTable}},
        {"BBQIPAD_", 43, {45, 39}, {kNearTable, kFarTable}, {45, 39, kNearTable, kFarTable}},
        Seafood("IPADS"),
        SteakHouse("IPAD_SH"),
    };
    return floors;
}

// Only the routes from the waiting spot begin with the node that she stands on.
void AddChefLists(Library& library, const Floor& floor) {
    for (std::size_t zone = 0; zone < floor.Zones(); ++zone) {
        std::vector<Route>& list = library[floor.ListName(zone)];
        for (const int destination : floor.destinations) {
            Route& route = list.emplace_back(ChefWalk(floor.NodeOf(zone), destination));
            // A walk to the spot she is already on has a single node, which is kept so that no
            // route is empty.
            if (zone != 0 && route.size() > 1) route.erase(route.begin());
        }
    }
}

// The names of a floor's lists for coming in, going to the bar, going to a chair, leaving, and being done.
constexpr std::array<const char*, 5> kCustomerLists[] = {
    {"LstPositionStart", "LstTypeCus0TakeABar", "LstTypeCus0TakeAChair", "LstTypeCusTakeExit", "LstTypeCusComplete"},
    {"IPAD_LstPositionStart", "IPAD_LstTypeCus0TakeABar", "IPAD_LstTypeCus0TakeAChair", "IPAD_LstTypeCusTakeExit",
     "IPAD_LstTypeCusComplete"},
    {"BBQ_LstPositionStart", "BBQ_LstTypeCus0TakeABar", "BBQ_LstTypeCus0TakeAChair", "BBQ_LstTypeCusTakeExit",
     "BBQ_LstTypeComplete"},
    {"BBQIPAD_LstPositionStart", "BBQIPAD_LstTypeCus0TakeABar", "BBQIPAD_LstTypeCus0TakeAChair",
     "BBQIPAD_LstTypeCusTakeExit", "BBQIPAD_LstTypeCusComplete"},
    {"S_LstPositionStart", "SLstTypeCus0TakeABar", "S_LstTypeCus0TakeAChair", "SLstTypeCusTakeExit",
     "SLstTypeCusComplete"},
    {"IPADS_LstPositionStart", "IPADSLstTypeCus0TakeABar", "IPADS_LstTypeCus0TakeAChair", "IPADSLstTypeCusTakeExit",
     "IPADSLstTypeCusComplete"},
    {"LstCusToStart", "LstCus0ToBar", "LstCus0ToChair", "SHLstTypeCusTakeExit", "SHLstTypeCusComplete"},
    {"IPAD_LstCusToStart", "IPAD_LstCus0ToBar", "IPAD_LstCus0ToChair", "IPAD_SHLstTypeCusTakeExit",
     "IPAD_SHLstTypeCusComplete"},
};

void AddCustomerLists(Library& library) {
    constexpr int kRightDoor = 194, kLeftDoor = 199, kAway = 222, kFirstInLine = 148, kSecondInLine = 149;
    const std::vector<int> bars{120, 123}, chairs{152, 154, 158, 160};
    for (const auto& [start, toBar, toChair, toExit, complete] : kCustomerLists) {
        // Only the last two rows of names match. Their customers come in by the left door, and
        // route 0 leads to the second place in line instead of the first.
        const bool entersLeft = std::string_view(start).ends_with("CusToStart");
        library[start] = entersLeft
                             ? std::vector{Through({kLeftDoor, kSecondInLine}), Through({kLeftDoor, kFirstInLine})}
                             : std::vector{Through({kRightDoor, kFirstInLine}), Through({kRightDoor, kSecondInLine})};
        for (const int bar : bars) library[toBar].push_back(Through({kFirstInLine, bar}));
        for (const int chair : chairs) library[toChair].push_back(Through({kFirstInLine, chair}));
        // This order fixes the route index: 0 from the line, 1 and 2 from the bars, 3 to 6 from
        // the chairs. Chair 154 is therefore route 4.
        for (const std::vector<int>& places : {std::vector{kFirstInLine}, bars, chairs}) {
            for (const int place : places) library[toExit].push_back(Through({place, kRightDoor - 2}));
        }
        // Picks up at the node where the exit routes end, two short of the right door.
        library[complete] = {Through({kRightDoor - 2, kAway})};
    }
    library["IPAD_LstPositionSweepForward"] = {Through({149, 148}), Through({150, 149}), Through({151, 150})};
}

Library BuildLibrary() {
    // In the first five lists, route i ends at point i, and the nodes before it are those passed
    // on the way.
    Library library{
        {"LstWaitToPoint", {{0}, {1}, {5, 2}, {5, 3}}},
        {"LstPoint1ToPoint", {{0}, {1}, {4, 5, 2}, {4, 5, 3}}},
        {"LstPoint2ToPoint", {{0}, {1}, {4, 5, 2}, {4, 5, 3}}},
        {"LstPoint3ToPoint", {{5, 4, 0}, {5, 4, 1}, {2}, {3}}},
        {"LstPoint4ToPoint", {{5, 4, 0}, {5, 4, 1}, {2}, {3}}},
        {"LstCharToWait", {ChefWalk(kInsideGate, Floors().front().wait)}},
    };
    for (const Floor& floor : Floors()) AddChefLists(library, floor);
    AddCustomerLists(library);
    return library;
}

}  // namespace

const Library& All() {
    static const Library library = BuildLibrary();
    return library;
}

const std::vector<Route>& List(std::string_view name) {
    const auto found = All().find(name);
    if (found == All().end()) throw std::out_of_range(fmt::format("there is no route list called {}", name));
    return found->second;
}

const std::vector<Route>* FromZone(int restaurant, int zone) {
    // Restaurants count from 1, and a number outside the list makes at() throw. A zone outside the
    // floor, even a negative one, which turns into a huge unsigned number, gives null instead. For
    // example, restaurant 2 with zone 4 finds BBQ_LstTable1ToPoint, and zone 6 gives null.
    const Floor& floor = Floors().at(restaurant - 1);
    return std::size_t(zone) < floor.Zones() ? &List(floor.ListName(zone)) : nullptr;
}

}  // namespace dunelark::Routes
