/*
 * Answers a tap on a table with a squash and a click, then calls the chef with both of the table's
 * positions.
 */
#include "customers/table_click.h"

#include "core/audio_manage.h"
#include "customers/chef_call.h"
#include "customers/seat.h"

namespace dunelark {

void TableClick::StartMoveCharacterBurger(int index) {
    OnPlayEffect();
    AudioManage::PlayButtonClick();
    CallChef(index, TypePos, TypePosMove);
}

void TableClick::OnPlayEffect() {
    SquashFurniture(object());
}

}  // namespace dunelark
