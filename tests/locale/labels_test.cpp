#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>

#include "driver/tour/tour.h"
#include "engine/text/localization.h"
#include "engine/text/typesetter.h"
#include "engine/ui/text.h"
#include "support/play_test.h"

namespace Localization = engine::Localization;

namespace {

// A label may shrink to this size on the 1280x720 canvas, and no further.
constexpr float kLegibleSize = 14;

// Terms that take turns in one label, of which the tour sees only some.
const std::vector<std::string> kFamilies[] = {
    {"Tip"},
    {"dish."},
    {"item."},
    {"customer."},
    {"Levscreen"},
    {"2nd1", "2nd5"},
    {"2nd2", "2nd3", "2nd4"},
    {"Boost1", "Boost2", "Boost3", "Boost4", "Boost8", "Boost9"},
    {"Boost5", "Boost6", "Boost7", "Shop", "Tus26", "Tus27", "Tus28"},
};

class Labels : public PlayTest, public testing::WithParamInterface<const char*> {
protected:
    // Hidden labels are tried too: many show only for a moment.
    void CheckInEveryLanguage(const std::string& screen) {
        std::vector<std::pair<engine::Ref<engine::Text>, std::vector<std::string>>> labels;
        for (const auto& label : engine::Scenes::Root().GetAll<engine::Text>())
            labels.emplace_back(label, TermsLike(label->GetText()));

        for (const Localization::Language& language : Localization::Languages()) {
            Localization::SetLanguage(language.name);
            for (const auto& [label, terms] : labels) {
                ExpectFits(*label, label->GetText(), screen);
                for (const std::string& term : terms) ExpectFits(*label, Localization::Translate(term, {"30"}), screen);
            }
        }
        Localization::SetLanguage("English");
    }

private:
    // The term behind this English text, and the rest of its family. Some labels are given their words only once,
    // and would not follow the language by themselves.
    std::vector<std::string> TermsLike(const std::string& text) const {
        static const std::regex kNumber(R"(\d+)");
        const std::string pattern = std::regex_replace(text, kNumber, "{0}");
        const auto found = std::ranges::find_if(
            english_, [&](const Entry& entry) { return entry.second == text || entry.second == pattern; });
        if (found == english_.end()) return {};
        for (const std::vector<std::string>& prefixes : kFamilies) {
            const auto belongs = [&](const std::string& term) {
                return std::ranges::any_of(prefixes, [&](const std::string& each) { return term.starts_with(each); });
            };
            if (!belongs(found->first)) continue;
            std::vector<std::string> family;
            for (const Entry& entry : english_) {
                if (belongs(entry.first)) family.push_back(entry.first);
            }
            return family;
        }
        return {found->first};
    }

    void ExpectFits(const engine::Text& label, const std::string& text, const std::string& screen) {
        const engine::Vec2 box = label.object().LocalRect().Size();
        engine::TextStyle style = label.style;
        if (text.empty() || !tried_.emplace(text, box.x, box.y, style.size, style.wrap).second) return;
        style.smallestShare = std::max(style.smallestShare, kLegibleSize / style.size);
        if (!engine::TypesetText(text, style, box, 1).Overflows()) return;
        ADD_FAILURE() << fmt::format("{}: \"{}\" does not fit {}x{} at size {} ({}, {})", Localization::CurrentCode(),
                                     text, box.x, box.y, style.size, screen, label.object().Path());
    }

    using Entry = std::pair<const std::string, std::string>;
    const std::map<std::string, std::string> english_ =
        nlohmann::json::parse(support::ReadFile(support::SourceFolder() / "assets/locale/en.json"));
    std::set<std::tuple<std::string, float, float, float, bool>> tried_;
};

// The fixture itself fails a test that asked for a missing term.
TEST_P(Labels, FitLegiblyInEveryLanguage) {
    UseShippedDatabase();
    Launch();
    driver::TakeTour(
        *this, [this](const std::string& screen) { CheckInEveryLanguage(screen); }, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Tour, Labels,
                         testing::Values("title", "map", "prelevel", "rewards", "upgrades", "shop", "services", "level",
                                         "hints", "kitchens"),
                         [](const auto& leg) { return leg.param; });

}  // namespace
