#pragma once

namespace VEY::Brackwell {

/// Moves the controller's `GlobalSettingsLd` from and to "Settings.json". A failure is logged, never thrown.
class GlobalSettingsLoader {
public:
    static void LoadGlobalSettings();
    static void CreateNewGlobalSettings();
    static void SaveGlobalSettings();
};

}  // namespace VEY::Brackwell
