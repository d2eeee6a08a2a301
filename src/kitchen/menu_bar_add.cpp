/*
 * Turns a tap on a holding counter into a queued move for the chef, unless a customer is selected:
 * then the tap only clears that selection.
 */
#include "kitchen/menu_bar_add.h"

#include "core/audio_manage.h"
#include "kitchen/tap_queue.h"
#include "level/level_controller.h"

namespace dunelark {

void MenuBarAdd::StartMoveCharacter(int index) {
    LevelController& level = *LevelController::Current();
    if (level.IsSelectedCustomer) {
        CheckAnimAllCus();
        level.IsSelectedCustomer = false;
        return;
    }
    OnPlayEffect();
    CheckClick->SetActive(true);
    AudioManage::PlayButtonClick();
    TapQueue::Add(index, TypePos);
}

}  // namespace dunelark
