#pragma once

#include <string_view>
#include <vector>

#include "engine/fwd.h"
#include "kitchen/kitchen_rules.h"

namespace dunelark {

class UIEffectItem;

// What the four kitchens do as a level starts: draw the foods that are open, announce the new ones once the goal
// banner has left, begin the level's lesson, and start the clock.
class KitchenSetup : public engine::Component {
public:
    // The running level's, whichever restaurant it is.
    static inline Ref<KitchenSetup> Current;

    // The three looks of a station that is announced.
    struct Looks {
        Ref<Object> locked, unlocked, highlight;
    };

    std::vector<Ref<Object>> LstFood;  // the stations that open with a food
    std::vector<Ref<Object>> LockArray;
    std::vector<Looks> looks;
    engine::Template sparkle;

    // The goal banner calls this as it closes.
    void OpenFood();
    // Drops the no-burn booster's covers on the pans.
    virtual void UsingNofireBoost() = 0;
    void OnCreateEffect(Object& parent);

protected:
    static constexpr int kNoLooks = -1;

    // One second of an announcement.
    struct Reveal {
        std::vector<int> stations;
        int looks = kNoLooks;
        void (UIEffectItem::*bounce)() = nullptr;
        std::vector<int> locks{};  // that open only now
    };
    struct NewFood {
        const int* firstLevel;
        std::string_view key;
        std::vector<int> locks;
        std::vector<Reveal> reveals;
        bool silent = false;
    };
    struct Lesson {
        int level;
        std::string_view key;
        std::optional<int> step{};
        bool releasesCustomer = false;
    };
    struct CookTime {
        std::string_view key;
        float* seconds;
    };

    virtual std::vector<NewFood> Foods() const = 0;
    virtual std::vector<CookTime> CookTimes() const = 0;
    virtual void StartMachines() {}
    virtual void SetTutorial() = 0;

    void OnEnable() override;

    // The pieces of SetTutorial. The first tells whether this level has a lesson still to be learnt.
    bool BeginLesson(const std::vector<Lesson>& lessons);
    static bool NeedsNofireCovers();
    static void StartPlay();

    void DropCover(engine::Image& cover, Vec2 target, bool withSound = true);

private:
    void ShowAsOpen(const NewFood& food);
    void Announce(NewFood food, std::size_t step);
    void HideLocks(const std::vector<int>& locks);
    engine::Routine PopIn(Looks station, void (UIEffectItem::*bounce)());
};

}  // namespace dunelark
