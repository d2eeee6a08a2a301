#pragma once

#include "engine/fwd.h"

// The screens of the settings and the online services. Each popup is added hidden, and opens when it is activated.
namespace dunelark {

class SettingControler;
class SettingLanguage;

SettingControler& AddSettingsPopup(Object& parent);
SettingLanguage& AddLanguagePopup(Object& parent);
// Makes `root` itself the popup; `term` says what the connection is needed for.
void FillNoInternetPopup(Object& root, const char* term = "offline.words");

}  // namespace dunelark
