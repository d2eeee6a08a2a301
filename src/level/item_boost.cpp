#include "level/item_boost.h"

#include <iterator>

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace dunelark {

void itemBoost::Start() {
    // By TYPE_BOOST. The rescues, which come last, keep the look that the scene gave them.
    constexpr std::size_t kPictures[] = {0, 1, 5, 3, 4, 2};
    if (int(typeBoost) >= std::ssize(kPictures)) return;
    boost->sprite = boostImage.at(kPictures[int(typeBoost)]);
    numberBoost->SetNumber(2);
}

}  // namespace dunelark
