#pragma once

#include <optional>
#include <span>

namespace VEY {
class Random;
}

namespace VEY::Brackwell {

struct ListRandomPickerItem {
    int Id = 0;
    float Weight = 0;
};

class ListRandomPicker {
public:
    /// Each entry is as likely as its share of the weight. None only when no entry has any.
    static std::optional<ListRandomPickerItem> PickItem(std::span<const ListRandomPickerItem> items,
                                                        Random& random);
};

}  // namespace VEY::Brackwell
