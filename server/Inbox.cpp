/*
 * Stores players' feedback and error reports as database rows, trimming each table straight after
 * the insert. Feedback comes as a URL query, which is split at "&" and "=" and unescaped before
 * its numbers and any token are checked. Error reports come already decoded and are only flattened
 * to text. Malformed feedback throws a Refusal before anything is written.
 */
#include "server/Inbox.h"

#include <fmt/format.h>

#include <charconv>
#include <map>

#include "server/Database.h"
#include "server/Messages.h"
#include "server/Players.h"

namespace VEY::Brackwell::Server {
namespace {

constexpr int kFeedbackKept = 10'000;
constexpr int kReportsKept = 500;
constexpr std::size_t kLongestLog = 128 << 10;

[[noreturn]] void RefuseQuery() {
    throw Refusal(Status::BadRequest, "Malformed query");
}

// Takes the whole text or refuses it: empty text, a character left over and a value too large for
// T all end in the same Refusal. In base 16, "4G" stops at the G and is refused.
template <class T>
T ReadNumber(std::string_view text, int base = 10) {
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base);
    if (error != std::errc{} || end != text.data() + text.size()) RefuseQuery();
    return number;
}

std::string Unescape(std::string_view text) {
    std::string plain;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '%') {
            plain += text[at] == '+' ? ' ' : text[at];
            continue;
        }
        // "%41" passes at the very end of the text, but "%4" does not. Without this check substr
        // would shorten the piece, and one digit would be read as a whole byte.
        if (at + 2 >= text.size()) RefuseQuery();
        plain += static_cast<char>(ReadNumber<std::uint8_t>(text.substr(at + 1, 2), 16));
        at += 2;
    }
    return plain;
}

// The names are views into `query` and stay escaped, so the map must not outlive that text. A
// repeated name keeps its last value.
std::map<std::string_view, std::string> ReadQuery(std::string_view query) {
    std::map<std::string_view, std::string> values;
    while (!query.empty()) {
        const std::string_view pair = query.substr(0, query.find('&'));
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos) RefuseQuery();
        values[pair.substr(0, equals)] = Unescape(pair.substr(equals + 1));
        query.remove_prefix(std::min(pair.size() + 1, query.size()));
    }
    return values;
}

// The end of a log is nearest to the error, so it is the beginning that gives way.
std::string LogText(const List<VeyLogData>& entries) {
    std::string log;
    for (const VeyLogData& entry : entries) {
        log +=
            fmt::format("{} {}: {}\n", ToString(entry.Date), ToString(entry.VeyLogType), entry.Log.c_str());
    }
    if (log.size() > kLongestLog) log.erase(0, log.size() - kLongestLog);
    return log;
}

}  // namespace

void StoreFeedback(Database& database, std::string_view query, DateTime now) {
    auto values = ReadQuery(query);
    // A name that was not sent gives an empty string here, which ReadNumber refuses. UserId and
    // Permission are therefore required, while the fields in `details` may be missing.
    const auto user = ReadNumber<std::int64_t>(values["UserId"]);
    const bool signedIn = values.contains("UserToken");
    if (signedIn && !IsValidToken(values["UserToken"], user, now))
        throw Refusal(Status::Forbidden, "Invalid facebook token");

    const std::string details = fmt::format(
        "Level {}, {} coins, version {}, {}, {}, {}", values["LastCompletedLocationId"], values["Coins"],
        values["Version"], values["Platform"], values["Store"], values["Device"]);
    // The game escapes what a person has typed twice.
    database.Run("INSERT INTO feedback VALUES (NULL, ?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)", ToString(now), user,
                 signedIn, Unescape(values["UserName"]), Unescape(values["Email"]),
                 Unescape(values["Message"]), ReadNumber<std::int32_t>(values["Permission"]), details);
    // Inserting id 10,050 deletes ids up to 50 and leaves the newest 10,000.
    database.Run("DELETE FROM feedback WHERE id <= last_insert_rowid() - ?1", kFeedbackKept);
}

void StoreErrorReport(Database& database, const ReportErrorData& report, DateTime now) {
    const std::string details = fmt::format(
        "{:.100}; {}, episode {}, level {}; {:.1000}", report.UserName.c_str(), ToString(report.GameStatus),
        report.CurrentEpisode, report.CurrentLocation, report.Device ? report.Device->ToString() : "");
    database.Run("INSERT INTO error_reports VALUES (NULL, ?1, ?2, ?3, ?4, ?5)", ToString(now), report.UserId,
                 report.ManualReport, details, LogText(report.LogsList));
    database.Run("DELETE FROM error_reports WHERE id <= last_insert_rowid() - ?1", kReportsKept);
}

}  // namespace VEY::Brackwell::Server
