#pragma once

#include <array>
#include <optional>

#include "engine/fwd.h"

namespace dunelark {

class LikeEffect;

// Sends a customer's like to the heads-up bar, on levels whose goal is likes.
class ManageLike : public engine::Component {
public:
    static constexpr int kLines = 6;
    static inline Ref<ManageLike> Instance;

    std::array<Ref<LikeEffect>, kLines> LstObjLikes;  // each under a parent of its own

    // Three bar slots share a line, so `from` (a canvas position) says whose like it is.
    void ShowLikeEffect(int IndexLine, std::optional<Vec2> from = {});

protected:
    void Awake() override { Instance = this; }
};

}  // namespace dunelark
