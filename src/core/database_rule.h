#pragma once

#include <fmt/core.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A rule of the launch check, over the views of DatabaseCheck::Views.
namespace dunelark::DatabaseCheck {

// Each rule's query gives the table, the row and the rules' name of the column of each offender, and its value.
struct Rule {
    std::string says;
    std::string query;
};

// An offender is a row of `view` that meets `condition`; the rule names `column`.
inline Rule ValueRule(std::string says, std::string_view view, std::string_view column, std::string_view condition) {
    return {std::move(says), fmt::format("select t, k, '{1}', {1} from {0} where {2}", view, column, condition)};
}

// A rule for each of `columns`.
inline void AddValueRules(std::vector<Rule>& rules, const std::string& says, std::string_view view,
                          std::initializer_list<std::string_view> columns, std::string_view condition) {
    for (const std::string_view column : columns) {
        rules.push_back(ValueRule(says, view, column, fmt::format(fmt::runtime(condition), column)));
    }
}

}  // namespace dunelark::DatabaseCheck
