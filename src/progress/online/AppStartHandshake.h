#pragma once

#include <string_view>

#include "engine/core/Routine.h"

namespace VEY::Brackwell {

enum class AppStartSuccess;

std::string_view NameOf(AppStartSuccess outcome);

/// Introduces the game to its server, which judges the version and hands out offline ids and announcements.
class AppStartHandshake {
public:
    /// Tries until it succeeds, keeping the controller's `AppStartSuccess` up to date.
    static Routine SendAppStart();
    static bool SendAppStartReady();
    /// Queues the stored announcements that are due and not yet shown since the start, drops those that have
    /// ended, and saves the user state.
    static void HandleAnnouncements();
};

}  // namespace VEY::Brackwell
