#include "server/Handshake.h"

#include <array>
#include <charconv>

#include "server/Database.h"
#include "server/Players.h"

namespace VEY::Brackwell::Server {
namespace {

// "1.10" is {1, 10, 0, 0}, which comes after "1.9.5". Reading stops at the first thing that is no number.
std::array<unsigned, 4> VersionNumbers(std::string_view version) {
    std::array<unsigned, 4> numbers{};
    const char* const end = version.data() + version.size();
    const char* next = version.data();
    for (unsigned& number : numbers) {
        next = std::from_chars(next, end, number).ptr;
        if (next == end || *next != '.') break;
        ++next;
    }
    return numbers;
}

std::string MinVersion(Database& database) {
    Rows row = database.Query("SELECT min_version FROM settings");
    return row.Next() ? row.Text(0) : std::string();
}

// Those still to begin are sent too: the game keeps them, and shows them on time even when it is offline.
Map<std::int16_t, Announcement> Announcements(Database& database, DateTime now) {
    auto announcements = Map<std::int16_t, Announcement>::Empty();
    for (Rows row = database.Query("SELECT id, starts, ends, caption, text, show_times FROM announcements");
         row.Next();) {
        const std::optional<DateTime> starts = ParseDateTime(row.Text(1));
        const std::optional<DateTime> ends = ParseDateTime(row.Text(2));
        if (!starts || !ends || *ends < now) continue;
        const auto id = row.Number<std::int16_t>(0);
        announcements[id] = {id, *starts, *ends, row.Text(3), row.Text(4), row.Number<std::int16_t>(5)};
    }
    return announcements;
}

// An identity that this server does not know is replaced, or its player could never buy coins.
OfflinePlayer Identify(Players players, const AppStartData& request) {
    const auto known = players.FindOfflinePlayer(request.OfflineUserId, request.OfflineUserIdKey);
    return known ? *known : players.NewOfflinePlayer();
}

}  // namespace

AppStartResponse Greet(Database& database, const AppStartData& request, DateTime now) {
    AppStartResponse response{.MinVersion = MinVersion(database),
                              .Announcements = Announcements(database, now)};
    response.VersionAccepted = VersionNumbers(request.Version) >= VersionNumbers(response.MinVersion);
    if (request.FBUserId == kNoAccount) {
        const OfflinePlayer player = Identify(Players(database), request);
        response.OfflineUserId = player.id;
        response.OfflineUserIdKey = player.key;
    }
    return response;
}

}  // namespace VEY::Brackwell::Server
