#pragma once

#include <string>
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

    // The three looks of a station that is announced; empty for one that simply appears.
    struct Looks {
        Ref<Object> locked, unlocked, highlight;
    };

    // By the stations that open with a food. The three lists share their entries, and may have gaps.
    std::vector<Ref<Object>> LstFood;
    std::vector<Ref<Object>> LockArray;
    std::vector<Looks> looks;
    engine::Template sparkle;

    // The goal banner calls this as it closes.
    void OpenFood();
    // Drops the no-burn booster's covers on the pans.
    virtual void UsingNofireBoost() = 0;
    void OnCreateEffect(Object& parent);

protected:
    // One second of an announcement.
    struct Reveal {
        std::vector<int> stations;  // the first pops in
        void (UIEffectItem::*bounce)() = nullptr;
        std::vector<int> locks{};  // that open only now
    };
    struct NewFood {
        int firstLevel;
        std::string key;
        std::vector<int> locks;
        std::vector<Reveal> reveals;
        bool silent = false;
        std::vector<int> alsoUncovers{};  // locks of other foods that it hides too when the level opens

        bool IsReached() const;
    };
    struct Lesson {
        int level;
        std::string key;
        std::optional<int> step{};
        bool releasesCustomer = false;
    };

    virtual std::vector<NewFood> Foods() const = 0;
    virtual void StartMachines() {}
    virtual void SetTutorial() = 0;

    void OnEnable() override;
    void LockEverything();
    engine::Routine Announce(NewFood food);

    // The pieces of SetTutorial. The first tells whether this level had a lesson still to be learnt.
    static bool BeginLesson(const std::vector<Lesson>& lessons);
    static bool NeedsNofireCovers();
    static void StartPlay();

    struct Cover {
        std::string sprite;
        Vec2 target;
    };
    // Drops the cover that fits a pan with one slot or with two.
    void CoverPan(engine::Image& cover, int panLevel, const Cover& single, const Cover& twin);
    void DropCover(engine::Image& cover, Vec2 target, bool withSound = true);

private:
    void ShowAsOpen(const NewFood& food);
    void HideLocks(const std::vector<int>& locks);
};

}  // namespace dunelark
