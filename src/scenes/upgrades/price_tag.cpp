/*
 * Builds a price of coins and gems, side by side, and returns the parts so that a caller can fill
 * in the amounts and hide a currency. CentredRow closes the gap that a hidden one leaves.
 */
#include "scenes/kit/kit.h"
#include "scenes/upgrades/upgrade_screens.h"

namespace dunelark {
namespace {

// Keeps the visible children of its object side by side around its middle.
class CentredRow : public engine::Component {
protected:
    void LateUpdate() override {
        std::vector<Ref<Object>> shown = object().Children();
        std::erase_if(shown, [](const Ref<Object>& child) { return !child->IsActiveSelf(); });
        // Starts half the total width left of the middle. Widths of 108 and 73.8 start at -90.9
        // and get centres at -36.9 and 54; the first one alone lands on 0.
        float left = 0;
        for (const Ref<Object>& child : shown) left -= child->size.x / 2;
        for (const Ref<Object>& child : shown) {
            child->position.x = left + child->size.x / 2;
            left += child->size.x;
        }
    }
};

// Icon and digits fill the group exactly: with a height of 36 and digits 72 wide, the icon spans
// -54 to -18 and the digits -18 to 54.
engine::Text& AddAmount(Object& row, std::string name, engine::Sprite icon, float height, float digitsWidth) {
    Object& group = kit::Group(row, std::move(name)).Sized({height + digitsWidth, height});
    kit::Icon(group, std::move(icon), {-digitsWidth / 2, 0}, height);
    return kit::Label(group, "", {height / 2, 0}, {digitsWidth, height}, kit::kAmount.Sized(height * 0.7f));
}

}  // namespace

PriceTag AddPriceTag(Object& parent, Vec2 at, float height) {
    Object& row = kit::Group(parent, "price", at);
    row.Add<CentredRow>();
    engine::Text& coins = AddAmount(row, "coins", "icons/coin", height, height * 2);
    engine::Text& gems = AddAmount(row, "gems", "icons/gem", height, height * 1.05f);
    return {row, *coins.object().Parent(), *gems.object().Parent(), coins, gems};
}

}  // namespace dunelark
