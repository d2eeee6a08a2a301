#include "engine/text/localization.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/log.h"

namespace engine::Localization {

namespace {

using Terms = std::map<std::string, std::string, std::less<>>;

const Language kEnglish{"English", "English", "en"};

std::string localeFolder;
std::vector<Language> languages;
Language current = kEnglish;
Terms englishTerms, currentTerms;

// A file that is absent or damaged reads as empty, and counts as missing.
nlohmann::json ReadFile(const std::string& name) {
    std::ifstream in(fmt::format("{}/{}.json", localeFolder, name));
    nlohmann::json content = nlohmann::json::parse(in, nullptr, false);
    if (!content.is_discarded()) return content;
    Faults::ReportMissing(fmt::format("locale/{}.json", name));
    return nlohmann::json::object();
}

std::string Lookup(std::string_view term) {
    if (const auto found = currentTerms.find(term); found != currentTerms.end()) return found->second;
    Faults::ReportMissing(fmt::format("term {} ({})", term, current.code));
    const auto english = englishTerms.find(term);
    return english != englishTerms.end() ? english->second : std::string(term);
}

}  // namespace

void Load(const std::string& assetFolder) {
    localeFolder = assetFolder + "/locale";
    languages.clear();
    for (const nlohmann::json& entry : ReadFile("languages"))
        languages.push_back({entry.at("name"), entry.at("ownName"), entry.at("code")});
    current = kEnglish;
    currentTerms = englishTerms = ReadFile(kEnglish.code).get<Terms>();
}

const std::vector<Language>& Languages() {
    return languages;
}

const std::string& CurrentLanguage() {
    return current.name;
}

const std::string& CurrentCode() {
    return current.code;
}

void SetLanguage(std::string_view name) {
    const auto found = std::ranges::find(languages, name, &Language::name);
    if (found == languages.end() || name == current.name) return;
    current = *found;
    currentTerms = ReadFile(current.code).get<Terms>();
}

std::string Translate(std::string_view term, const std::vector<std::string>& arguments) {
    std::string text = Lookup(term);
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string placeholder = fmt::format("{{{}}}", i);
        for (std::size_t at = text.find(placeholder); at != std::string::npos;
             at = text.find(placeholder, at + arguments[i].size())) {
            text.replace(at, placeholder.size(), arguments[i]);
        }
    }
    return text;
}

}  // namespace engine::Localization
