#include "ui/intro/ListRandomPicker.h"

#include "engine/Engine.h"

namespace VEY::Brackwell {

std::optional<ListRandomPickerItem> ListRandomPicker::PickItem(std::span<const ListRandomPickerItem> items,
                                                               Random& random) {
    float total = 0;
    // An entry without weight has no share, whatever sign it has.
    for (const ListRandomPickerItem& item : items) total += std::max(item.Weight, 0.f);

    // Rounding may carry the draw past the end, where it belongs to the last entry that counts.
    std::optional<ListRandomPickerItem> picked;
    float draw = random.Range(0.f, total);
    for (const ListRandomPickerItem& item : items) {
        if (item.Weight <= 0) continue;
        picked = item;
        if (draw < item.Weight) break;
        draw -= item.Weight;
    }
    return picked;
}

}  // namespace VEY::Brackwell
