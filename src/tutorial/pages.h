#pragma once

#include <span>
#include <vector>

#include "engine/fwd.h"

namespace dunelark {

// Shows one of the pages and hides the others. Entries may be empty.
void ShowOnly(std::span<const Ref<Object>> pages, int shown);

// The explanation of something newly unlocked, which its buttons turn page by page.
class TutorialUnlock : public engine::Component {
public:
    static inline Ref<TutorialUnlock> Instance;  // the last one enabled

    std::vector<Ref<Object>> LstTutorial;

    void ActiveTutorial(int number);

protected:
    void OnEnable() override { Instance = this; }
};

// The panel that the very first lesson comes back to: before, between and after its two customers.
class FirstLessonPages : public engine::Component {
public:
    Ref<Object> welcome, nextCustomer, farewell;

protected:
    void OnEnable() override;
};

}  // namespace dunelark
