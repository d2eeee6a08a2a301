/*
 * Launches coin objects along named paths, or places a single burst on the canvas. Emitters
 * register themselves by place in a shared table as they awake, and OfPlace looks them up there.
 * Each launched coin runs on its own and destroys itself on landing.
 */
#include "customers/coin_emitter.h"

#include "customers/reward_flights.h"
#include "engine/scene/scenes.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

namespace dunelark {

void CollectingAnimation::Initialize(Object& parent, Vec2 localPosition, Vec2 localScale) {
    img->SetEnabled(true);
    object().SetParent(parent);
    // The position is local, so the parent has to be set first.
    object().SetLocalPosition(localPosition);
    object().scale = localScale;
}

void CollectingAnimation::PlayAnim() {
    _animationRunning = true;
    engine::tween::FollowPath(this, engine::NamedPath::Find(path), _time).Linear().OnComplete(this, [this] {
        scaleTopbar();
    });
}

void CollectingAnimation::scaleTopbar() {
    LandCoins(0, _target);
    img->SetEnabled(false);
    _animationRunning = false;
    object().Destroy();
}

Ref<CoinEmitter> CoinEmitter::OfPlace(int place) {
    // Place 6 reads entry 5, while 0 or 7 gives an empty reference instead of reading outside the
    // table.
    return place >= 1 && place <= kPlaces ? emitters_[place - 1] : nullptr;
}

engine::Routine CoinEmitter::PopItems(int quantity, Ref<Object> target, std::string path, float time) {
    // Kept as a copy, since the routine pauses between coins and another payer may move `from`
    // meanwhile.
    const Vec2 start = from;
    for (int launched = 0; launched < quantity; ++launched) {
        const auto coin = engine::Instantiate(_itemPrefab, object(), "coin").Get<CollectingAnimation>();
        coin->Initialize(object(), start, Vec2{1});
        coin->path = path;
        coin->_target = target;
        coin->_time = time;
        coin->PlayAnim();
        // At the default rate five coins leave over 0.4 seconds, the first at once, without
        // waiting for earlier ones to land.
        co_await engine::Seconds(_emissionRate);
    }
}

void CoinEmitter::CollectItem(int quantity, Ref<Object> target, std::string path, float time) {
    StartRoutine(PopItems(quantity, std::move(target), std::move(path), time));
}

void CoinEmitter::OnClickEffect(Vec2 worldPosition) {
    CopyOntoCanvas().Scaled(0.4f).SetWorldPosition(worldPosition);
}

Object& CoinEmitter::CopyOntoCanvas() {
    return engine::Instantiate(_itemPrefab, *engine::Scenes::Find("Canvas"), "coin-burst");
}

}  // namespace dunelark
