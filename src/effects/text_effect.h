#pragma once

#include <string>

#include "engine/fwd.h"

namespace dunelark {

// Types out the text on its object, a character at a time.
class TextEffect : public engine::Component {
public:
    Ref<Object> icon, btnOK;  // hidden for good; each may be empty

protected:
    void Awake() override;

private:
    engine::Routine PlayText(Ref<engine::Text> txt, std::string story);
};

}  // namespace dunelark
