/*
 * Holds the decorations that several shop screens share: the wallet counters on their awning, the
 * shine, and the floating motion.
 */
#include "scenes/shop/shop_screens.h"
#include "scenes/start/motion.h"
#include "shop/shop_window.h"

namespace dunelark {

WalletIcons AddWalletCounters(ShopWindow& window, Object& parent, const std::string& name, Vec2 at) {
    constexpr Vec2 kApart{352, 0};
    kit::Box(parent, "shop/awning", at + Vec2{0, 90}, {3200, 280}).fill = engine::Image::Fill::Tiled;
    const kit::CounterParts coins = kit::Counter(parent, name + "/coins", "icons/coin", at - kApart, 190);
    const kit::CounterParts gems = kit::Counter(parent, name + "/gems", "icons/gem", at + kApart, 190);
    window.txtCoins = coins.value;
    window.txtGems = gems.value;
    return {coins.icon.object(), gems.icon.object()};
}

void AddShine(Object& parent, Vec2 at, float size) {
    kit::Rays(parent, at, size);
    kit::Icon(parent, "ui/glow", at, size * 0.6f).color = kit::kCream.WithAlpha(0.8f);
    kit::Sparkles(parent, at, Vec2{size * 0.6f});
}

void Bob(Object& picture, float height, float period) {
    // The resting height is read once, when Bob is called, so a picture must be in place
    // beforehand; a later change of its y is overwritten.
    picture.Add<Motion>([y = picture.position.y, height, period](Object& each, float seconds) {
        each.position.y = y + height * Motion::Wave(seconds, period);
    });
}

}  // namespace dunelark
