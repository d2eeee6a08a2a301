#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// An array as JSON and back, wrapped in an object: {"Items":[1,2]}.
namespace dunelark::JsonHelper {

template <class T>
std::string ToJson(const std::vector<T>& array, bool prettyPrint = false) {
    return nlohmann::json{{"Items", array}}.dump(prettyPrint ? 4 : -1);
}

template <class T>
std::vector<T> FromJson(const std::string& json) {
    return nlohmann::json::parse(json).value("Items", std::vector<T>{});
}

}  // namespace dunelark::JsonHelper
