#pragma once

#include "core/singleton.h"
#include "level/level_controller.h"

namespace dunelark {

class ItemClick;
enum class TypeMovePos;

// The level controller of the BBQ, the Seafood restaurant and the SteakHouse.
class GameManage : public Singleton<GameManage, LevelController> {
public:
    std::vector<Ref<ItemClick>> LstItemClick;  // by station number
    std::vector<Ref<engine::Image>> LstItem;   // ten station pictures; the BBQ has none

    // The tap queue: appended and removed together.
    std::vector<int> ListId;
    std::vector<TypeMovePos> ListTypePos;
    TypeMovePos TypePos{};  // of the last tap

protected:
    float BarHeight() const override;
    void LoadItem() override;
    void LockBarStations(bool locked) override;

private:
    void LoadSeafood();
    void LoadSteakhouse();
};

}  // namespace dunelark
