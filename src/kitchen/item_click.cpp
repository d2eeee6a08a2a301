/*
 * Answers a tap by discarding burnt food, giving sound and visual feedback and queueing the
 * station for the chef, or by passing it to the animation hooks.
 */
#include "kitchen/item_click.h"

#include "core/audio_manage.h"
#include "kitchen/item_spine.h"
#include "kitchen/tap_queue.h"
#include "kitchen/ui_effect_item.h"

namespace dunelark {

void ItemClick::StartMoveCharacter(int index) {
    DiscardBurntFood();
    AudioManage::PlayButtonClick();
    if (ItemClickEffect) ItemClickEffect->OnPlayEffectClick();
    CheckClick->SetActive(true);
    TapQueue::Add(index, TypePos);
}

void ItemClick::OnClickSpineBBQ() {
    for (const Ref<ItemSpine>& hook : itemSpines) hook->OnTapItemRes2();
}

}  // namespace dunelark
