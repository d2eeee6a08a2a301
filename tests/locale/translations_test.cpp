/*
 * Compares the file of each language with the English one: the same terms in the same order, the
 * same placeholders, and no text that is empty or needs a glyph the fonts lack. Terms are read
 * from the raw files, while the texts come from Localization after switching the language.
 */
#include <nlohmann/json.hpp>
#include <regex>
#include <set>

#include "engine/text/localization.h"
#include "engine/text/typesetter.h"
#include "support/engine_test.h"

namespace Localization = engine::Localization;

namespace {

using Translations = EngineTest;

// In the file's order, and a term that is there twice is listed twice.
std::vector<std::string> TermsOf(const std::string& code) {
    using Json = nlohmann::json;
    std::vector<std::string> terms;
    // The parser reports keys in file order and repeats duplicates, whereas the finished object
    // would sort them and keep one of each. Returning true lets the parser carry on with every
    // value.
    const auto noteKey = [&](int, Json::parse_event_t event, const Json& parsed) {
        if (event == Json::parse_event_t::key) terms.push_back(parsed);
        return true;
    };
    std::ignore = Json::parse(support::ReadFile(support::SourceFolder() / "assets/locale" / (code + ".json")), noteKey);
    return terms;
}

std::multiset<std::string> PlaceholdersIn(const std::string& text) {
    // A whole placeholder is tried first, so a brace matches alone only when it is stray: "{0} of
    // {1" gives "{0}" and "{". As a multiset, the result lets a translation reorder placeholders
    // but not drop or repeat one.
    static const std::regex kBraces(R"(\{\d\}|[{}])");
    return {std::sregex_token_iterator(text.begin(), text.end(), kBraces), {}};
}

// Without a box, nothing else makes a text overflow.
bool LacksAGlyph(const std::string& text) {
    return engine::TypesetText(text, {}, {}, 1).Overflows();
}

TEST_F(Translations, EveryLanguageHasTheEnglishTermsAndPlaceholdersAndAllItsGlyphs) {
    const std::vector<std::string> terms = TermsOf("en");
    std::map<std::string, std::multiset<std::string>> placeholders;
    for (const std::string& term : terms) {
        // Has to run before the loop below changes the language, since these texts are the English
        // reference.
        EXPECT_TRUE(placeholders.emplace(term, PlaceholdersIn(Localization::Translate(term))).second)
            << term << " is there twice";
    }
    // Proves that the check can fail at all. If this private-use character passed as drawable, the
    // glyph checks below would mean nothing.
    ASSERT_TRUE(LacksAGlyph("\U0010FFFD"));
    ASSERT_EQ(Localization::Languages().size(), 15u);

    for (const Localization::Language& language : Localization::Languages()) {
        SCOPED_TRACE(language.name);
        Localization::SetLanguage(language.name);
        EXPECT_THAT(TermsOf(language.code), testing::ContainerEq(terms));
        EXPECT_FALSE(LacksAGlyph(language.ownName));
        for (const std::string& term : terms) {
            const std::string text = Localization::Translate(term);
            EXPECT_FALSE(text.empty() || LacksAGlyph(text)) << term;
            EXPECT_EQ(PlaceholdersIn(text), placeholders[term]) << term;
        }
    }
}

}  // namespace
