/*
 * Lays out one button per language in a grid of three columns and ties each to SettingLanguage by
 * the language's index. The same index runs through the click, the list of faces and the list of
 * check marks, so all of them must keep the order of Localization::Languages().
 */
#include "engine/text/localization.h"
#include "scenes/kit/kit.h"
#include "scenes/level/level_screens.h"
#include "scenes/services/service_screens.h"
#include "services/setting_language.h"

namespace dunelark {

namespace {

constexpr std::size_t kColumns = 3;
// Choices stand 14 apart across and 12 apart down. Five rows fit the 580 high panel; a sixth would
// be centred at -268 and reach -306, past the bottom edge at -290.
constexpr Vec2 kFirstPlace{-284, 172}, kStep{284, -88}, kChoiceSize{270, 76};

// Each language stands under its own name, so that a player finds theirs whichever is current.
void AddChoice(Object& panel, SettingLanguage& list, std::size_t index) {
    const engine::Localization::Language& language = engine::Localization::Languages()[index];
    // Index 4 gives column 1 and row 1, so {-284 + 284, 172 - 88} = {0, 84}.
    const Vec2 at = kFirstPlace + kStep * Vec2(index % kColumns, index / kColumns);
    const auto choice = kit::TextButton(panel, "language/" + language.code, "", at, kit::Tone::Blue, kChoiceSize);
    choice.label.style = kit::kLabel.Sized(27);
    choice.label.SetText(language.ownName);
    choice.button.onClick.Connect(list, [&list, index] { list.Choose(index); });
    list.LstImgButton.emplace_back(choice.face);

    Object& mark = kit::Icon(choice.button.object(), "ui/round-gold", {kChoiceSize.x / 2 - 14, 24}, 46).object();
    mark.name = "chosen";
    kit::Icon(mark, "icons/check", {0, 1}, 32);
    // Each call appends one face and one mark, so calling in ascending order from 0 is what makes
    // a position in these lists equal to the language's index.
    list.lstObjCheck.emplace_back(mark);
}

}  // namespace

SettingLanguage& AddLanguagePopup(Object& parent) {
    auto [root, panel, overlay, popup] = kit::PanelPopup(parent, "language", {960, 580});
    auto& list = root.Add<SettingLanguage>();
    panel.At({0, -24});
    PerchLark(panel, "sing");
    kit::Ribbon(panel, "settings.language");
    kit::CloseButton(panel, "language/close").onClick.Connect(list, &SettingLanguage::Close);

    list.sprchoose = "ui/button-green";
    list.sprUnchoose = "ui/button-blue";
    for (std::size_t i = 0; i < engine::Localization::Languages().size(); ++i) AddChoice(panel, list, i);
    return list;
}

}  // namespace dunelark
