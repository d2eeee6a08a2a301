#include "kitchen/tap_queue.h"

#include "core/game_test_setting.h"
#include "level/game_manage.h"
#include "level/game_play.h"

namespace dunelark::TapQueue {
namespace {

// Calls `use` with the two lists of the current restaurant's queue.
template <class Use>
auto WithLists(Use use) {
    if (GameTestSetting::IDRestaurant == kBurgerRestaurant) {
        return use(GameTestSetting::ListId, GameTestSetting::ListTypePos);
    }
    GameManage& controller = *GameManage::Existing();
    return use(controller.ListId, controller.ListTypePos);
}

template <class Controller, class Kind>
void Append(Controller& controller, std::vector<int>& indices, std::vector<Kind>& kinds, int index, Kind kind) {
    indices.push_back(index);
    kinds.push_back(kind);
    if (indices.size() == 1) controller.MoveCharacter(index, Target::PAYMENT);
    controller.TypePos = kind;
}

}  // namespace

void Add(int index, TypePosChar kind) {
    Append(*GamePlay::Existing(), GameTestSetting::ListId, GameTestSetting::ListTypePos, index, kind);
}

void Add(int index, TypeMovePos kind) {
    GameManage& controller = *GameManage::Existing();
    Append(controller, controller.ListId, controller.ListTypePos, index, kind);
}

std::size_t Size() {
    return WithLists([](auto& indices, auto&) { return indices.size(); });
}

std::optional<Tap> Head() {
    if (Size() == 0) return {};
    return WithLists([](auto& indices, auto& kinds) { return Tap{indices.front(), kinds.front()}; });
}

void DropHead() {
    if (Size() == 0) return;
    WithLists([](auto& indices, auto& kinds) {
        indices.erase(indices.begin());
        kinds.erase(kinds.begin());
    });
}

}  // namespace dunelark::TapQueue
