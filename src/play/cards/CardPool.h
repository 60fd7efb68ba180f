#pragma once

#include <vector>

#include "engine/core/Ref.h"

namespace VEY::Brackwell {

class CardScript;

/// Card objects, kept from level to level and from scene to scene.
class CardPool {
public:
    /// The one returned last, or a new one. The caller parents, places, activates and values it.
    CardScript& Take();
    void Return(CardScript& card);
    void ReturnAll();
    std::size_t FreeCount() const { return free_.size(); }

private:
    std::vector<Ref<CardScript>> free_;
    std::vector<Ref<CardScript>> used_;
};

}  // namespace VEY::Brackwell
