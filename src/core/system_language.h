#pragma once

#include <string>
#include <string_view>

namespace dunelark {

// The language that the device is set to.
struct SystemLanguage {
    enum class Script { Unstated, Simplified, Traditional };

    std::string code;                  // "fr"
    Script script = Script::Unstated;  // of Chinese

    static SystemLanguage Current();
    // "fr_FR.UTF-8", "zh-Hant-HK"
    static SystemLanguage FromLocale(std::string_view locale);
};

}  // namespace dunelark
