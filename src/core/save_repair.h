#pragma once

namespace dunelark {

// Brings what an edited or garbled save holds back within what the game itself could have written, so that the
// rules may trust whatever they read. A sound save is left as it is. Meant to run while the save is being opened,
// when the spare copy of the last good launch still answers for what makes no sense; every repair is logged.
void RepairSave();

}  // namespace dunelark
