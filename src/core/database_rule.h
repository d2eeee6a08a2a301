#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A rule of the launch check, over the views of DatabaseCheck::Views.
namespace dunelark::DatabaseCheck {

// Each rule's query gives the table, the row and the rules' name of the column of each offender, and its value; then,
// for a rule that joins the offender to cells of other rows, the same four of each, or nulls where an offender joins
// none.
inline constexpr int kColumnsOfACell = 4;
struct Rule {
    std::string says;
    std::string query;
};

// An offender is a row of `view` that meets `condition`; the rule names `column`.
inline Rule ValueRule(std::string says, std::string_view view, std::string_view column, std::string_view condition) {
    return {std::move(says), fmt::format("select t, k, '{1}', {1} from {0} where {2}", view, column, condition)};
}

// A place that a rule may find out of order: the column, and when it is.
struct Place {
    std::string column, condition;
};

// An offender is a row of `view` that meets `where` and has a place out of order; the rule names the first. One query
// for the whole row keeps the launch quick, and plain comparisons take any number that the row holds.
inline Rule FirstPlaceRule(std::string says, std::string_view view, std::string_view where,
                           const std::vector<Place>& places) {
    std::string columns, values;
    for (const auto& [column, condition] : places) {
        columns += fmt::format(" when {} then '{}'", condition, column);
        values += fmt::format(" when {} then {}", condition, column);
    }
    return {std::move(says),
            fmt::format("select * from (select t, k, case{} end c, case{} end v from {} where {}) where c is not null",
                        columns, values, view, where)};
}

// The first of `columns` whose value meets `condition`, in which `{}` stands for the column.
inline Rule ColumnsRule(std::string says, std::string_view view, std::string_view where,
                        const std::vector<std::string_view>& columns, std::string_view condition) {
    std::vector<Place> places;
    places.reserve(columns.size());
    for (const std::string_view column : columns) {
        places.push_back({std::string(column), fmt::format(fmt::runtime(condition), column)});
    }
    return FirstPlaceRule(std::move(says), view, where, places);
}

}  // namespace dunelark::DatabaseCheck
