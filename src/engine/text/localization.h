#pragma once

#include <string>
#include <string_view>
#include <vector>

// The game's words. Each language is a file in assets/locale: a JSON object from term to text.
namespace engine::Localization {

struct Language {
    std::string name;     // in English, as it is stored: "French"
    std::string ownName;  // "Français"
    std::string code;     // its file: "fr"
};

// Reads locale/languages.json and the files of its languages, and starts in English. Throws, naming the file, when
// one holds anything but texts.
void Load(const std::string& assetFolder);

const std::vector<Language>& Languages();
const std::string& CurrentLanguage();
const std::string& CurrentCode();
// An unknown name changes nothing.
void SetLanguage(std::string_view name);

// With "{0}", "{1}"... filled in. A missing term is counted, and gives its English text or else itself.
std::string Translate(std::string_view term, const std::vector<std::string>& arguments = {});

}  // namespace engine::Localization
