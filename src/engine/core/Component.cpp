/*
 * Starts routines on behalf of a component and turns a delayed call into one, so that both are
 * stopped in the same way.
 */
#include "engine/core/Component.h"

#include "engine/core/RoutineRunner.h"

namespace VEY {
namespace {

// Takes `action` by value, so that it lives in the coroutine's frame after `After` has returned.
Routine CallAfter(float seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    action();
}

}  // namespace

RoutineHandle Component::Run(Routine routine) {
    if (!object_->IsActive()) return {};
    return World::Use<RoutineRunner>().Start(*this, std::move(routine));
}

RoutineHandle Component::After(float seconds, std::function<void()> action) {
    return Run(CallAfter(seconds, std::move(action)));
}

}  // namespace VEY
