#pragma once

#include <string>
#include <vector>

#include "core/database_rule.h"

// What docs/content.md asks of our own content, written once: the launch tells the log of each of these rules that a
// database breaks, and plays it all the same; the content tests hold our own database to every one of them.
namespace dunelark::DatabaseCheck {

// The rules of the levels, orders, upgrades, boosters, rewards and rows, and of the lessons tied to their levels
// where a break of them would not stop play.
std::vector<Rule> DesignRules();

// The views that the design rules read, over those of Views: Boosters (row 2 of `PriceBoostShop`).
std::string DesignViews();

// The pacing of the campaign that players get, held by the content tests on our own levels alone: the tests' levels
// are short and alike on purpose, and the launch says nothing of these. They read the views of CampaignViews too.
std::vector<Rule> CampaignRules();

// Pans (the dishes that come from a pan) and Pressure (the work that a level's customers bring each second).
std::string CampaignViews();

}  // namespace dunelark::DatabaseCheck
