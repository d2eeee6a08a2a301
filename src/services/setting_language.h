#pragma once

#include <vector>

#include "engine/fwd.h"
#include "engine/resources/sprite.h"

namespace dunelark {

// The list of languages. It takes the settings popup's place, and gives it back when it closes.
class SettingLanguage : public engine::Component {
public:
    static inline Ref<SettingLanguage> Instance;

    // One of each for every language, in the order of the list.
    std::vector<Ref<engine::Image>> LstImgButton;
    std::vector<Ref<Object>> lstObjCheck;
    engine::Sprite sprchoose, sprUnchoose;
    Ref<Object> ObjSetting;

    // Switches every label to this language, now and for later launches.
    void Choose(std::size_t ID);
    // Marks this language and no other.
    void ResetButton(std::size_t ID);
    void Close();
    void showSetting();

protected:
    void OnEnable() override;
};

// A note that pops up beside its parent each time it is shown, and hides itself.
class ComingSoonLanguage : public engine::Component {
protected:
    void OnEnable() override;

private:
    void Rise();
    void hide();
};

}  // namespace dunelark
