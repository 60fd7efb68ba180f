#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/AppConfig.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "records/DateTime.h"
#include "records/Enums.h"

namespace VEY {
class Canvas;
class Component;
class Graphic;
}  // namespace VEY

namespace VEY::Brackwell {

class ServerRequest;
struct DeviceData;
struct VeyLogData;

enum class ConnectionToServerStatus { Offline = 1, Connected, ServerMaintenance };

/// The log, and small services that the whole game shares.
class Api {
public:
    // The log (ApiLog.cpp). Every entry goes into the ring that error reports carry; the logging level
    // decides only what is printed. After `Init`, any thread may write. Never log a token, a receipt or a
    // key.

    /// Makes the ring, and has the engine's exceptions recorded in it.
    static void Init();

    template <class... Args>
    static void LogDebug(fmt::format_string<Args...> text, Args&&... args) {
        Write(LogLevel::Debug, VeyLogType::Log, fmt::vformat(text, fmt::make_format_args(args...)));
    }
    /// Routine progress, at the level `Logs`.
    template <class... Args>
    static void Log(fmt::format_string<Args...> text, Args&&... args) {
        Write(LogLevel::Logs, VeyLogType::Log, fmt::vformat(text, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void Log(LogLevel level, fmt::format_string<Args...> text, Args&&... args) {
        Write(level, VeyLogType::Log, fmt::vformat(text, fmt::make_format_args(args...)));
    }
    template <class... Args>
    static void LogWarning(fmt::format_string<Args...> text, Args&&... args) {
        Write(LogLevel::Warnings, VeyLogType::Warning, fmt::vformat(text, fmt::make_format_args(args...)));
    }
    /// Also asks for an automatic error report.
    template <class... Args>
    static void LogError(fmt::format_string<Args...> text, Args&&... args) {
        WriteError(fmt::vformat(text, fmt::make_format_args(args...)));
    }
    /// A flag as the log writes it, which is how the server's readers of error reports expect it.
    static constexpr std::string_view Flag(bool value) { return value ? "True" : "False"; }
    /// An error entry "name :: reason: log" that asks for no report.
    static void LogNamedError(std::string_view log, std::string_view name, std::string_view reason);

    static void AddToLogList(std::string log, VeyLogType type);
    /// A copy of the ring, oldest first.
    static std::vector<VeyLogData> LogList();
    /// Sets what sends an automatic error report. It is called on the main thread, for as long as `owner`
    /// lives.
    static void OnErrorReportRequested(Ref<Component> owner, std::function<void()> send);

    // The game server (online/ApiServer.cpp). Requests are sent with `ServerRequest`.

    static const std::string& GetServerUrl() { return AppConfig::ServerUrl(); }
    /// The payload behind its signature.
    static std::vector<std::uint8_t> HashDataFile(std::span<const std::uint8_t> payload);
    /// The payload of a signed reply; nothing, with an error, when the signature is missing or wrong.
    static std::optional<std::vector<std::uint8_t>> GetWWWIncomingFileHashed(const ServerRequest& reply);
    /// Whether the server answered that it is in maintenance. Any other answer counts as being connected.
    static bool WWWVerifyMaintenance(const ServerRequest& reply, bool showWindow);
    static bool IsConnectionProblem(std::string_view error);

    static ConnectionToServerStatus GetConnectionStatus();
    static void ConnectionStatusRefresh(ConnectionToServerStatus status);
    /// `showWindow` tells the player why not.
    static bool IsConnectedToServer(bool showWindow);
    /// Asks the server, and updates the status when it has answered.
    static void CheckConnectionToServer();

    // Utilities (Api.cpp)

    /// The calendar's date and time.
    static DateTime UtcNow();

    template <class List>
    static void Shuffle(List& list) {
        Random::ForRules().Shuffle(list);
    }
    /// From 0 up to but not including 360.
    static float NormalizeAngle(float degrees);

    /// Enables the graphic and fades it in from nothing; unless forced, not when it is fully visible already.
    static void FadeInImage(Graphic& image, bool force, float duration, float delay = 0);
    static void FadeInText(Graphic& text, bool force, float duration, float delay = 0);
    static void FadeInRenderer(Graphic& sprite, float duration);
    /// These leave the graphic disabled, and opaque again for its next use.
    static void FadeOutRenderer(Graphic& sprite, float duration);
    static void FadeOutText(Graphic& text, float duration);
    static void FadeOutCanvas(Canvas& canvas, float duration);

    static DeviceData GetDeviceData(bool enableLog);
    static std::string GetFullVersionString();

    /// The names and values after a link's "?", in order and with repeats; nothing is unescaped.
    static std::vector<std::pair<std::string, std::string>> ParseQueryString(std::string_view link);
    /// Throws std::invalid_argument when the text is not base64.
    static std::vector<std::uint8_t> FromUrlSafeBase64(std::string_view data);

    static std::string_view GetStoreId() { return AppConfig::StoreId; }
    static void GotoStorePage();
    static void GotoFBFanpage();

private:
    static void Write(LogLevel level, VeyLogType type, std::string text);
    static void WriteError(std::string text);
};

}  // namespace VEY::Brackwell
