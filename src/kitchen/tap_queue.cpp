/*
 * Keeps the queue as two parallel lists in the running level's controller, an index and its kind
 * at the same position, so both are pushed and erased together.
 */
#include "kitchen/tap_queue.h"

#include "level/level_controller.h"

namespace dunelark::TapQueue {

void Add(int index, TapKind kind) {
    LevelController& level = *LevelController::Current();
    level.ListId.push_back(index);
    level.ListTypePos.push_back(kind);
    // A tap that finds others waiting only joins them: with one already queued the size is now 2,
    // and the chef is left to finish the head.
    if (level.ListId.size() == 1) level.MoveCharacter(index, Target::PAYMENT);
    level.TypePos = kind;
}

std::size_t Size() {
    const Ref<LevelController> level = LevelController::Current();
    return level ? level->ListId.size() : 0;
}

std::optional<Tap> Head() {
    if (Size() == 0) return {};
    const LevelController& level = *LevelController::Current();
    return Tap{level.ListId.front(), level.ListTypePos.front()};
}

void DropHead() {
    if (Size() == 0) return;
    LevelController& level = *LevelController::Current();
    level.ListId.erase(level.ListId.begin());
    level.ListTypePos.erase(level.ListTypePos.begin());
}

}  // namespace dunelark::TapQueue
