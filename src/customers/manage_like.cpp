/*
 * Prepares the like effect of one line, with its start, path and duration, and switches it on
 * last, once all of these are set.
 */
#include "customers/manage_like.h"

#include "core/game_test_setting.h"
#include "effects/like_effect.h"
#include "level/level_type.h"

namespace dunelark {
namespace {

struct Line {
    Vec2 burgerStart;
    float burgerSeconds, otherSeconds;
};
constexpr std::array<Line, ManageLike::kLines> kFlights{{
    {{-505, 117.2f}, 1, 1},
    {{-303, 117.2f}, 1, 1},
    {{-231, 256}, 0.5f, 1},
    {{7, 256}, 0.5f, 0.5f},
    {{207.9f, 256}, 0.5f, 0.5f},
    {{439, 256}, 0.5f, 1},
}};

}  // namespace

void ManageLike::ShowLikeEffect(int IndexLine, std::optional<Vec2> from) {
    if (LevelRules::Current().measure != LEVEL_TYPE::LIKE) return;
    LikeEffect& like = *LstObjLikes.at(IndexLine);
    // A like still in flight is left alone, so a second one on the same line is not shown.
    if (like.IsActiveSelf()) return;

    const Line& line = kFlights.at(IndexLine);
    const bool burger = GameTestSetting::IDRestaurant == kBurgerRestaurant;
    if (burger) like.object().SetLocalPosition(line.burgerStart);
    // The gap is measured after the burger start is set, and the parent takes the shift, leaving
    // the like's local position as it is.
    if (from) like.object().Parent()->position += *from - like.object().CanvasPosition();
    like.path = "Line" + std::to_string(IndexLine + 1);
    like._time = burger ? line.burgerSeconds : line.otherSeconds;
    like.SetActive(true);
}

}  // namespace dunelark
