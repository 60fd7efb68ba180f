#include "engine/core/Ref.h"

#include <stdexcept>
#include <vector>

namespace VEY {
namespace {

// Generations are never reset, so a reference left over from an earlier world stays empty.
std::vector<std::uint32_t> generations;
std::vector<std::uint32_t> freeSlots;

}  // namespace

Tracked::Tracked() {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<std::uint32_t>(generations.size()));
        generations.push_back(1);
        Identity::generations = generations.data();
    }
    identity_ = {freeSlots.back(), generations[freeSlots.back()]};
    freeSlots.pop_back();
}

Tracked::~Tracked() {
    // A slot whose generations have run out is retired.
    if (++generations[identity_.slot] != 0) freeSlots.push_back(identity_.slot);
}

void ThrowEmptyRef() {
    throw std::logic_error("a reference was followed that is empty, or whose target is gone");
}

}  // namespace VEY
