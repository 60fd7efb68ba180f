#pragma once

#include <functional>
#include <vector>

namespace VEY::Brackwell {

/// Takes one change back, at once and whole. It captures what it needs when the change is made, and must not
/// count on the later changes of its move having been taken back.
using UndoStep = std::function<void()>;

/// One group of steps for each move, the newest last.
class UndoHistory {
public:
    void OpenGroup() { groups_.emplace_back(); }
    /// Joins the newest group, if there is one. Of the steps for one `value` a group keeps just the first,
    /// which knows what the value was before the move.
    void Add(UndoStep step, const void* value = nullptr);
    /// Runs the newest group's steps, oldest first, and drops the group.
    void UndoNewest();
    void Clear() { groups_.clear(); }

    bool IsEmpty() const { return groups_.empty(); }
    int Count() const { return static_cast<int>(groups_.size()); }
    int StepsInNewest() const { return IsEmpty() ? 0 : static_cast<int>(groups_.back().size()); }

private:
    struct Entry {
        UndoStep step;
        const void* value;
    };

    std::vector<std::vector<Entry>> groups_;
};

}  // namespace VEY::Brackwell
