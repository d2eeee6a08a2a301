/*
 * Moves an item by tweens and destroys it at the end of its flight.
 */
#include "effects/food_effect.h"

#include "engine/tween/tween.h"

namespace dunelark {

namespace tween = engine::tween;

void FoodEffect::Start() {
    if (pathName.empty()) return;
    tween::FollowPath(this, engine::NamedPath::Find(pathName), time).OnComplete(this, [this] { object().Destroy(); });
}

// A carrier travels straight while the item rises and drops on it.
void MoveOrder::Start() {
    constexpr float kHop = 0.3f * engine::kCanvasUnitsPerWorldUnit;
    Object& carrier = object().Parent()->AddChild("Parent");
    carrier.SetCanvasPosition(object().CanvasPosition());
    // With the carrier as parent, the world move and the local hop act on two objects and don't
    // fight over one position.
    object().SetParent(carrier, true);
    tween::MoveWorld(carrier, _target->WorldPosition(), 0.5f).Linear().OnComplete(this, [this] {
        // The parent is the carrier by now, and the item goes with it.
        object().Parent()->Destroy();
    });
    // 0.25 s up and 0.25 s down match the carrier's 0.5 s, so the item is back at local height 0
    // on arrival.
    tween::Sequence(this)
        .Then(tween::MoveLocalY(this, kHop, 0.25f).Eased(engine::Ease::OutQuart))
        .Then(tween::MoveLocalY(this, 0, 0.25f).Eased(engine::Ease::InCubic));
}

}  // namespace dunelark
