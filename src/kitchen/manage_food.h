#pragma once

#include "kitchen/kitchen_setup.h"

namespace dunelark {

class ClockManage;

// The burger kitchen's set-up.
class ManageFood : public KitchenSetup {
public:
    static inline Ref<ManageFood> Instance;

    // Entries of LstFood, LockArray and looks. The fries tray has no looks of its own.
    enum Entry {
        kLettuce,
        kTomato,
        kSausages,
        kHotdogPan,
        kHotdogBuns,
        kKetchup,
        kFryer,
        kFries,
        kCupcakes,
        kSnacks,
        kEntries
    };

    Ref<ClockManage> ObjClockCola;
    Ref<engine::Image> imgNofireBurger, imgNofireHotdog;

    void UsingNofireBoost() override;
    void ShowHotdog1() { StartRoutine(Announce(Foods().front())); }

protected:
    void Awake() override { Instance = this; }
    void OnEnable() override;

    std::vector<NewFood> Foods() const override;
    void StartMachines() override;
    void SetTutorial() override;

private:
    void StartLevelLesson();
};

}  // namespace dunelark
