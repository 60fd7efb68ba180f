#pragma once

#include <memory>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/World.h"

namespace VEY {

struct RunningRoutine : Tracked {
    explicit RunningRoutine(Routine routine) : outermost(std::move(routine)) {}

    Routine outermost;
    /// The routine in the chain of awaited ones that goes on next.
    Routine::Frame innermost;
    Ref<Component> owner;
    std::uint32_t ownerEra = 0;
    double wakeTime = 0;
    std::uint64_t waitingSinceFrame = 0;
    bool waiting = false;
    bool ended = false;
};

/// Resumes routines in the order in which they were started.
class RoutineRunner : public Service {
public:
    RoutineHandle Start(Component& owner, Routine routine);
    void ResumeThoseDue();
    /// Frees what has ended. Runs before objects are deleted, so that a routine's locals never outlive it.
    void Sweep();

    static bool IsRunning(const RunningRoutine& run);

private:
    static void Resume(RunningRoutine& run);

    std::vector<std::unique_ptr<RunningRoutine>> runs_;
};

}  // namespace VEY
