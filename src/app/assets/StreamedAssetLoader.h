#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/assets/StreamedAssetFileType.h"
#include "engine/core/Component.h"

namespace VEY::Brackwell {

struct StreamedFile {
    /// For the kinds that belong to an episode.
    int EpisodeId() const { return std::stoi(identifier); }

    StreamedAssetFileType type;
    std::string identifier;
    /// In the asset folder.
    std::string path;
    std::vector<std::uint8_t> bytes;
};

/// Reads files of the asset folder: never one twice at a time, with retries, and handing over at most one
/// picture or clip a frame. No name can lead outside the folder, since the platform's files refuse that.
class StreamedAssetLoader {
public:
    using Receiver = std::function<void(const StreamedFile&)>;

    /// The loads are routines of `host`. What `receiver` throws is logged with the file's path.
    StreamedAssetLoader(Component& host, Receiver receiver) : host_(host), receiver_(std::move(receiver)) {}

    /// The file arrives in a later frame, if at all.
    void Load(StreamedAssetFileType type, std::string identifier);
    bool IsLoading() const { return !activeDownloadJobs_.empty(); }

    /// An episode's id as the identifier of its files, such as "007".
    static std::string EpisodeIdentifier(int episodeId);
    static std::string GetAssetShortPath(StreamedAssetFileType type, const std::string& identifier);

private:
    Routine LoadStreamedAssetCourutine(StreamedFile file);
    /// Says whether to try again.
    static bool OnAssetLoadFailed(const StreamedFile& file, int retryCount, const std::string& error);
    void Deliver(const StreamedFile& file) const;

    Component& host_;
    Receiver receiver_;
    std::set<std::string> activeDownloadJobs_;
    std::optional<std::uint64_t> lastDecodeFrame_;
};

}  // namespace VEY::Brackwell
