#pragma once

#include "records/Enums.h"
#include "ui/WindowScript.h"

namespace VEY::Brackwell {

/// The boosters that the player owns, and those still to be unlocked.
class InventoryWindowScript : public WindowScript {
public:
    void RefreshWindowContent() override;

private:
    void OnShow() override;
    void AddBoostItem(const std::string& slotPath, GameRewardType type);
};

}  // namespace VEY::Brackwell
