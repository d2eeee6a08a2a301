/*
 * Reads the map's layout from JSON into a MapLayout on the first call of Get. Small readers each
 * turn one JSON value into a struct, and ListOf applies them to whole arrays.
 */
#include "scenes/map/map_layout.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/resources/resources.h"

namespace dunelark {

using nlohmann::json;

namespace {

Vec2 Point(const json& pair) {
    return {pair.at(0).get<float>(), pair.at(1).get<float>()};
}

// A row is flat: ["palm", 120, -40, 0.8] gives the name, the place {120, -40} and the scale 0.8.
MapLayout::Prop Prop(const json& row) {
    return {row.at(0), {row.at(1).get<float>(), row.at(2).get<float>()}, row.at(3)};
}

MapLayout::Region Region(const json& each) {
    return {each.at("ground"), each.at("restaurant"), each.at("left"),
            each.at("right"),  Point(each.at("at")),  Point(each.at("board"))};
}

// Keeps the order of the file, on which the drawing from back to front depends.
template <class T>
std::vector<T> ListOf(T (*read)(const json&), const json& list) {
    std::vector<T> all;
    for (const json& each : list) all.push_back(read(each));
    return all;
}

MapLayout Read() {
    const json file = json::parse(std::ifstream(engine::Resources::FindFile("map/layout.json").value_or("")));
    return {.width = file.at("width"),
            .regions = ListOf(Region, file.at("regions")),
            .patches = ListOf(Prop, file.at("patches")),
            .props = ListOf(Prop, file.at("props")),
            .boardwalk = ListOf(Point, file.at("boardwalk")),
            .levels = ListOf(Point, file.at("levels")),
            .truck = Point(file.at("truck")),
            .signboard = Point(file.at("signboard")),
            .stroll = Point(file.at("stroll"))};
}

}  // namespace

const MapLayout& MapLayout::Get() {
    // If Read throws, the static stays uninitialised and the next call tries again.
    static const MapLayout layout = Read();
    return layout;
}

}  // namespace dunelark
