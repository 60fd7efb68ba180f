/*
 * Holds the fixed table of help pages in static storage, so the returned span stays valid.
 */
#include "ui/windows/help/HelpPageData.h"

namespace VEY::Brackwell {

std::span<const HelpPageData> HelpPageData::GetHelpPagesDatas() {
    // The score page, for example, can be leafed to from location 2 but comes up unasked at 52.
    static constexpr HelpPageData kPages[] = {
        {SettingsIds::HelpHowToPlay, 0, 0, "HowToPlay"},
        {SettingsIds::HelpScore, 52, 2, "Score"},
        {SettingsIds::HelpGoals, 28, 2, "Goals"},
        {SettingsIds::HelpFireflies, 47, 4, "Fireflies"},
        {SettingsIds::HelpBoosters, 10, 10, "Boosters"},
        {SettingsIds::HelpCombo, 11, 11, "Combo"},
        {SettingsIds::HelpCardOfLife, 33, 11, "CardOfLife"},
    };
    return kPages;
}

}  // namespace VEY::Brackwell
