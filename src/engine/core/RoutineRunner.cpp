/*
 * Runs a new routine at once up to its first wait, then resumes it in later frames when its time
 * has come. A finished routine hands control back to its caller within the same `Resume`, and an
 * ended run stays in the list until `Sweep` frees it.
 */
#include "engine/core/RoutineRunner.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace VEY {

RoutineHandle RoutineRunner::Start(Component& owner, Routine routine) {
    RunningRoutine& run = *runs_.emplace_back(std::make_unique<RunningRoutine>(std::move(routine)));
    run.owner = owner;
    run.ownerEra = owner.routineEra_;
    run.innermost = run.outermost.frame_;
    run.innermost.promise().run = &run;
    Resume(run);
    return RoutineHandle(run);
}

void RoutineRunner::ResumeThoseDue() {
    const double now = Time::Now() + Time::kSlack;
    // Those started meanwhile have already run up to their first wait.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0, count = runs_.size(); i < count; ++i) {
        // Each run has its own allocation, so this holds even when a routine starts another and
        // `runs_` moves.
        RunningRoutine& run = *runs_[i];
        if (run.wakeTime <= now && run.waitingSinceFrame != Time::Frame() && IsRunning(run)) Resume(run);
    }
}

void RoutineRunner::Sweep() {
    // Set aside first: the destructor of a routine's local may start another routine.
    std::vector<std::unique_ptr<RunningRoutine>> ended;
    for (auto& run : runs_) {
        if (!IsRunning(*run)) ended.push_back(std::move(run));
    }
    if (!ended.empty()) std::erase(runs_, nullptr);
}

bool RoutineRunner::IsRunning(const RunningRoutine& run) {
    // A new era on the owner ends the routines started in an older one, without a search for them.
    return !run.ended && run.owner && run.owner->routineEra_ == run.ownerEra;
}

void RoutineRunner::Resume(RunningRoutine& run) {
    run.waiting = false;
    while (!run.waiting) {
        // Kept aside, since awaiting another routine during the resume replaces `innermost`.
        const Routine::Frame frame = run.innermost;
        frame.resume();
        if (!frame.done()) continue;

        run.innermost = frame.promise().caller;
        if (run.innermost) continue;

        run.ended = true;
        // Nobody awaits the outermost routine, so a failure stored in it is rethrown here for the
        // log.
        Log::Guard([&] { run.outermost.await_resume(); });
        return;
    }
}

}  // namespace VEY
