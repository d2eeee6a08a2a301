/*
 * Keeps the word tables of the languages and turns a term with its arguments into text. Load comes
 * first: it sets the folder that file paths are built from, reads the language list and fills the
 * tables that SetLanguage later copies from. Translate looks in the current table, then the
 * English one, and ends with the term itself, so before Load it gives terms back unchanged.
 */
#include "engine/text/localization.h"

#include <algorithm>
#include <filesystem>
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
// Two separate copies, so that English stays at hand as the fallback while another language is
// current.
Terms englishTerms, currentTerms;
// By code: the files that were there at launch, each read whole then.
std::map<std::string, Terms, std::less<>> termsAtLaunch;

std::runtime_error Unreadable(const std::string& file, std::string_view why) {
    return std::runtime_error(fmt::format("The game's words in {} cannot be read: {}", file, why));
}

std::string FileOf(std::string_view name) {
    return fmt::format("{}/{}.json", localeFolder, name);
}

// A file that is absent or no JSON at all reads as empty, and counts as missing. One that is JSON but not of the
// expected shape is a fault of the package, and throws, naming the file.
nlohmann::json ReadFile(const std::string& name) {
    std::ifstream in(FileOf(name));
    // With exceptions off, a failed parse, even of a stream that did not open, gives a discarded
    // value instead of throwing.
    nlohmann::json content = nlohmann::json::parse(in, nullptr, false);
    if (!content.is_discarded()) return content;
    Faults::ReportMissing(fmt::format("locale/{}.json", name));
    return nlohmann::json::object();
}

Terms ReadTerms(const std::string& code) {
    const nlohmann::json content = ReadFile(code);
    if (!content.is_object()) throw Unreadable(FileOf(code), "it holds no object of terms");
    Terms terms;
    for (const auto& [term, text] : content.items()) {
        if (!text.is_string())
            throw Unreadable(FileOf(code), fmt::format("\"{}\" holds {}, not a text", term, text.dump()));
        terms.emplace(term, text.get<std::string>());
    }
    return terms;
}

std::vector<Language> ReadLanguages() {
    std::vector<Language> read;
    const nlohmann::json content = ReadFile("languages");
    // The empty object that stands for a missing file passes here and yields no languages.
    if (!content.is_array() && !content.empty()) throw Unreadable(FileOf("languages"), "it holds no list");
    for (const nlohmann::json& entry : content) {
        const auto text = [&](const char* field) {
            const auto found = entry.is_object() ? entry.find(field) : entry.end();
            if (found == entry.end() || !found->is_string())
                throw Unreadable(FileOf("languages"), fmt::format("{} has no text \"{}\"", entry.dump(), field));
            return found->get<std::string>();
        };
        read.push_back({text("name"), text("ownName"), text("code")});
    }
    return read;
}

// A language without a file at launch is looked for on disk again each time it is chosen.
Terms TermsOf(const std::string& code) {
    const auto read = termsAtLaunch.find(code);
    return read != termsAtLaunch.end() ? read->second : ReadTerms(code);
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
    languages = ReadLanguages();
    termsAtLaunch.clear();
    for (const Language& language : languages) {
        // The check keeps a listed language without a file from being reported as missing until
        // someone selects it.
        if (std::filesystem::exists(FileOf(language.code))) termsAtLaunch[language.code] = ReadTerms(language.code);
    }
    current = kEnglish;
    // English is loaded whether or not the list names it.
    currentTerms = englishTerms = TermsOf(kEnglish.code);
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
    // The terms are fetched before the language changes: if reading throws, the old language and
    // its terms both stay in place.
    currentTerms = TermsOf(found->code);
    current = *found;
}

std::string Translate(std::string_view term, const std::vector<std::string>& arguments) {
    std::string text = Lookup(term);
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string placeholder = fmt::format("{{{}}}", i);
        // The search goes on behind the inserted text, so an argument that itself contains "{0}"
        // cannot make the loop run forever. "{0} of {1}" with "3" and "10" becomes "3 of 10".
        for (std::size_t at = text.find(placeholder); at != std::string::npos;
             at = text.find(placeholder, at + arguments[i].size())) {
            text.replace(at, placeholder.size(), arguments[i]);
        }
    }
    return text;
}

}  // namespace engine::Localization
