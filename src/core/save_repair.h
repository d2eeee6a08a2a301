#pragma once

namespace dunelark {

// Brings what an edited or garbled save holds back within what the game itself could have written, so that the
// rules may trust whatever they read. A sound save is left as it is.
void RepairSave();

}  // namespace dunelark
