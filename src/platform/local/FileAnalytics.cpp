#include "platform/local/FileAnalytics.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/Calendar.h"
#include "platform/Files.h"

namespace VEY::Platform {

void FileAnalytics::CustomEvent(std::string_view name, const EventParameters& parameters) {
    Record("event", name, parameters);
}

void FileAnalytics::SetUserId(std::string_view id) {
    RecordValue("user", "UserId", id);
}

void FileAnalytics::SetCrashMetadata(std::string_view key, std::string_view value) {
    RecordValue("crash-metadata", key, value);
}

Pending<bool> FileAnalytics::CheckServiceDependencies() {
    const Pending<bool> result;
    nextFrame_.Do([this, result] {
        const std::optional<std::string> status = faults_.Next("check");
        result.Finish(!status, status.value_or(""));
    });
    return result;
}

void FileAnalytics::ServiceEvent(std::string_view name, const TextParameters& parameters) {
    Record("service-event", name, {parameters.begin(), parameters.end()});
}

void FileAnalytics::SetServiceUserId(std::string_view id) {
    RecordValue("service-user", "UserId", id);
}

void FileAnalytics::SetServiceUserProperty(std::string_view name, std::string_view value) {
    RecordValue("service-property", name, value);
}

void FileAnalytics::RecordValue(std::string_view kind, std::string_view name, std::string_view value) {
    Record(kind, name, {{"value", std::string(value)}});
}

void FileAnalytics::Record(std::string_view kind, std::string_view name, const EventParameters& values) {
    using Json = nlohmann::ordered_json;
    Json entry = {{"time", Brackwell::ToString(calendar_.Now())},
                  {"kind", kind},
                  {"name", name},
                  {"values", Json::object()}};
    for (const auto& [key, value] : values) {
        entry["values"][key] = std::visit([](const auto& plain) { return Json(plain); }, value);
    }
    const std::string line = entry.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
    try {
        if (!tailWhole_) DropTornTail();
        tailWhole_ = false;
        if (data_.Append(kFile, AsBytes(line)) > kSizeCap) DropOlderHalf();
        tailWhole_ = true;
    } catch (const FileError&) {
        // A lost event is not worth troubling the player with.
    }
}

void FileAnalytics::DropTornTail() {
    const std::optional<Bytes> all = data_.Read(kFile);
    if (!all || all->empty() || all->back() == '\n') return;
    const std::string_view text = AsText(*all);
    const std::size_t lastLineEnd = text.rfind('\n');
    data_.Write(kFile, ByteView(*all).first(lastLineEnd == std::string_view::npos ? 0 : lastLineEnd + 1));
}

void FileAnalytics::DropOlderHalf() {
    const Bytes all = data_.Read(kFile).value_or(Bytes{});
    const ByteView newer = ByteView(all).last(std::min(all.size(), kSizeCap / 2));
    data_.Write(kFile, newer.subspan(AsText(newer).find('\n') + 1));
}

}  // namespace VEY::Platform
