#pragma once

#include "engine/fwd.h"

namespace dunelark {

// The save screen: sets a cloud copy of the burger restaurant's progress beside the current one, and keeps either.
class SaveGG : public engine::Component {
public:
    Ref<Object> Loading;
    Ref<engine::Text> numLevel1, numCoin1, numGem1;  // the cloud copy
    Ref<engine::Text> numLevel2, numCoin2, numGem2;  // the current progress

    // Takes over the cloud copy whole, or, if any of it is absent or no number, not at all.
    void LoadServer();
    // Sends the current progress, unless the player has no id, and closes.
    void SaveCurrent();

protected:
    void Start() override;
};

}  // namespace dunelark
