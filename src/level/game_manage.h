#pragma once

#include "core/singleton.h"
#include "level/level_controller.h"

namespace dunelark {

class ItemClick;

// The level controller of the BBQ, the Seafood restaurant and the SteakHouse.
class GameManage : public Singleton<GameManage, LevelController> {
public:
    std::vector<Ref<ItemClick>> LstItemClick;  // by station number
    std::vector<Ref<engine::Image>> LstItem;   // ten station pictures; the BBQ has none

    // Before the first tap the last one counts as the first seat's, so a first tap there queues nothing.
    GameManage() { TypePos = TypeMovePos{}; }

    Station& StationAt(int number) const override;
    Station& CounterAt(int entry) const override { return StationAt(entry); }

protected:
    float BarHeight() const override;
    void LoadItem() override;

private:
    void LoadSeafood();
    void LoadSteakhouse();
};

}  // namespace dunelark
