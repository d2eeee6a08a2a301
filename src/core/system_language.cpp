/*
 * Reduces a device locale to its language code and, for Chinese alone, the script.
 */
#include "core/system_language.h"

#include "engine/application.h"

namespace dunelark {

SystemLanguage SystemLanguage::Current() {
    return FromLocale(engine::Application::System().locale);
}

SystemLanguage SystemLanguage::FromLocale(std::string_view locale) {
    const std::string code(locale.substr(0, locale.find_first_of("_-.@")));
    if (code != "zh") return {code};

    const auto names = [locale](std::string_view part) { return locale.find(part) != locale.npos; };
    // A stated script is tested before the region, so "zh-Hans-HK" is Simplified although HK alone
    // means Traditional.
    if (names("Hans")) return {code, Script::Simplified};
    if (names("Hant") || names("TW") || names("HK") || names("MO")) return {code, Script::Traditional};
    if (names("CN") || names("SG")) return {code, Script::Simplified};
    return {code};
}

}  // namespace dunelark
