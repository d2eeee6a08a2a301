#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace engine {

// Keeps the routines and timed calls that components start, and runs them when they are due.
class Scheduler {
public:
    static RoutineHandle Start(Component& owner, Routine routine);
    static void StopRoutinesOf(const Component& owner);
    static void StopRoutinesOfInactiveObjects();
    static void ResumeRoutines();
    static void ResumeRoutinesAtEndOfFrame();

    // A period of 0 calls once.
    static void Schedule(Component& owner, std::string_view name, float delay, float period,
                         std::function<void()> call);
    // Without a name, all of the owner's calls.
    static void Cancel(const Component& owner, std::optional<std::string_view> name);
    static bool IsScheduled(const Component& owner, std::string_view name);
    static void RunTimedCalls();

    static void DropAll();

private:
    static void Resume(RoutineState& state);
    static void ResumeThoseDue(bool atEndOfFrame);
};

}  // namespace engine
