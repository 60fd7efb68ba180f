/*
 * Keeps undo steps in one group per move and drops any step added while no group is open.
 */
#include "play/level/UndoHistory.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace VEY::Brackwell {

void UndoHistory::Add(UndoStep step, const void* value) {
    if (IsEmpty()) return;
    std::vector<Entry>& group = groups_.back();
    if (value && std::ranges::find(group, value, &Entry::value) != group.end()) return;
    group.push_back({std::move(step), value});
}

void UndoHistory::UndoNewest() {
    if (IsEmpty()) return;
    // The group leaves the history before its steps run, so a step that touches the history cannot
    // disturb this loop.
    const std::vector<Entry> group = std::move(groups_.back());
    groups_.pop_back();
    for (const Entry& entry : group) Log::Guard(entry.step);
}

}  // namespace VEY::Brackwell
