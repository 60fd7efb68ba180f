#pragma once

#include <string>
#include <string_view>

#include "records/Enums.h"

namespace VEY::Brackwell {

/// How much of the log reaches the console.
enum class LogLevel { NoLogs, Error, Warnings, Logs, Debug };

/// What is fixed for a build. The keys and the server's address are CMake settings; see cmake/Settings.cmake.
class AppConfig {
public:
    /// Whether the cheats and the debug window are there.
    static bool IsDevBuild();
    /// Whether every request goes to the development server, which keeps its players apart from the live
    /// one's. The version text says so.
    static bool IsDevDatabase();
    /// The base address of the game server, ending in "/": the development server's on the development
    /// database.
    static const std::string& ServerUrl();
    /// Shared with the game server. Never log it.
    static std::string_view VeyClientCommSecret();
    static std::string_view Version();

    static constexpr LogLevel LoggingLevel = LogLevel::Warnings;
    static constexpr Store AndroidStore = Store::GooglePlay;

    /// The package identifier, which is the same in every store.
    static constexpr std::string_view StoreId = "example.vey.brackwell";
    static constexpr std::string_view AppFanPage = "https://brackwell.example/friends";

    static constexpr int FireFlyFirstLocationId = 4;
    static constexpr int LivesRefillAmount = 5;

    static constexpr std::string_view SI_Key_LivesRefill = "LivesRefill";
    static constexpr std::string_view SI_Key_EpisodeUnlock = "EpisodeUnlock";
    static constexpr std::string_view SI_Key_Undo = "Undo";
    static constexpr std::string_view SI_Key_Boost_AddMoves = "Boost_AddMoves";
    static constexpr std::string_view SI_Key_Boost_UnblockCards = "Boost_UnblockCards";
    static constexpr std::string_view SI_Key_Boost_PlaceJoker = "Boost_PlaceJoker";
    static constexpr std::string_view SI_Key_Boost_ShowCards = "Boost_ShowCards";
    static constexpr std::string_view SI_Key_Boost_Broom = "Boost_Broom";
    static constexpr std::string_view SI_Key_Boost_Tornado = "Boost_Tornado";
};

}  // namespace VEY::Brackwell
