/*
 * Turns a file's kind and identifier into a path, reads it in a routine of the host and hands the
 * bytes to the receiver. The set of active paths does two jobs: it refuses a second load of the
 * same file and it answers whether anything is loading, so the routine must take its path out on
 * both of its exits. Read errors travel as text to the code that decides on another try. Data goes
 * over as soon as it is read, while pictures and clips queue for a frame of their own.
 */
#include "app/assets/StreamedAssetLoader.h"

#include "app/Game.h"
#include "app/GameControllerScript.h"
#include "app/loaders/ContentFault.h"
#include "app/text/LangResources.h"
#include "platform/Files.h"
#include "progress/Api.h"

namespace VEY::Brackwell {
namespace {

struct FileKind {
    std::string_view name;
    /// "{0}" is the identifier.
    std::string_view path;
    /// Nothing can go on without data, so it is never held back and gets one more try.
    bool isData = false;
};

/// In the order of `StreamedAssetFileType`.
constexpr std::array<FileKind, 13> kKinds{{
    {"EpisodeBook", "episodes/{0}/Episode{0}Book.resource"},
    {"EpisodeGameplayBG", "episodes/{0}/Episode{0}GameplayBG.resource"},
    {"EpisodeOverlay", "episodes/{0}/Episode{0}Overlay.resource"},
    {"EpisodeOverlayAlpha", "episodes/{0}/Episode{0}OverlayAlpha.resource"},
    {"EpisodeCardOfLife", "episodes/{0}/Episode{0}Card.resource"},
    {"EpisodePreview", "episodes/{0}/Episode{0}Preview.resource"},
    {"EpisodeData", "episodes/{0}/EpisodeData{0}.resource", true},
    {"EpisodeAudioClip", "audio/{0}.ogg"},
    {"MainData", "Main.bytes", true},
    {"IntroData", "Intro.bytes", true},
    {"OtherSprites", "{0}"},
    {"Test", "Test"},
    {"HelpPage", "help/{0}.jpg"},
}};

// Counts the tries after the first. The counter starts at 0, so data is read at most 5 times and
// other files at most 4.
constexpr int kDataRetries = 4;
constexpr int kOtherRetries = 3;

// The enum starts at 1 and the table at 0, so `EpisodeBook` (1) is row 0 and `HelpPage` (13) is
// row 12. A new kind needs its row at the same position; a value outside the table makes `at`
// throw.
const FileKind& KindOf(StreamedAssetFileType type) {
    return kKinds.at(static_cast<std::size_t>(type) - 1);
}

/// Returns what went wrong, or the empty text.
std::string TryRead(const std::string& path, Platform::Bytes& bytes) {
    // A missing file and a failing read both end as text, so they share one retry path. The bytes
    // are set only on success.
    try {
        std::optional<Platform::Bytes> content = Game::Services().assets.Read(path);
        if (!content) return "File not found: " + path;
        bytes = std::move(*content);
        return {};
    } catch (const Platform::FileError& failure) {
        return failure.what();
    }
}

}  // namespace

std::string StreamedAssetLoader::EpisodeIdentifier(int episodeId) {
    return fmt::format("{:03}", episodeId);
}

std::string StreamedAssetLoader::GetAssetShortPath(StreamedAssetFileType type,
                                                   const std::string& identifier) {
    // A path may use the identifier twice: "007" as an `EpisodeBook` gives
    // "episodes/007/Episode007Book.resource". Paths without a placeholder ignore it, so all loads
    // of `MainData` count as the same job.
    return fmt::format(fmt::runtime(KindOf(type).path), identifier);
}

void StreamedAssetLoader::Load(StreamedAssetFileType type, std::string identifier) {
    const std::string path = GetAssetShortPath(type, identifier);
    if (!activeDownloadJobs_.insert(path).second) {
        return Api::LogDebug("LoadStreamedAssetCourutine() already downloading: {}", path);
    }
    // The path was built above, before the identifier is moved away here.
    host_.Run(LoadStreamedAssetCourutine({type, std::move(identifier), path, {}}));
}

Routine StreamedAssetLoader::LoadStreamedAssetCourutine(StreamedFile file) {
    // Refers to the routine's own copy of the file, so it stays valid across the waits.
    const std::string& path = file.path;
    for (int retryCount = 0;; ++retryCount) {
        // Waiting before the first read too keeps the receiver from being called inside `Load`,
        // and puts retries in separate frames.
        co_await NextFrame();
        Api::LogDebug("LoadStreamedAssetCourutine() loading asset url: {}, retry: {}", path, retryCount);
        const std::string error = TryRead(path, file.bytes);
        Api::LogDebug("LoadStreamedAssetCourutine() asset downloaded: {}", path);
        if (error.empty()) break;
        if (OnAssetLoadFailed(file, retryCount, error)) continue;
        // If the path stayed in the set, later loads of this file would be refused as duplicates
        // and `IsLoading` would stay true.
        activeDownloadJobs_.erase(path);
        co_return;
    }
    // Several routines can wake in one frame, and the first takes it, so the others must check
    // again after each wait. Three pictures ready in frame 10 go over in frames 10, 11 and 12.
    if (!KindOf(file.type).isData) {
        while (lastDecodeFrame_ == Time::Frame()) co_await NextFrame();
        lastDecodeFrame_ = Time::Frame();
    }
    Deliver(file);
    activeDownloadJobs_.erase(path);
}

bool StreamedAssetLoader::OnAssetLoadFailed(const StreamedFile& file, int retryCount,
                                            const std::string& error) {
    const FileKind& kind = KindOf(file.type);
    const std::string what = fmt::format("for asset: {} - {}, error: {}", kind.name, file.identifier, error);
    if (retryCount < (kind.isData ? kDataRetries : kOtherRetries)) {
        Api::LogWarning("OnAssetLoadFailed() try failed, will try again. RetryCount: {} {}", retryCount,
                        what);
        return true;
    }
    Api::LogError("OnAssetLoadFailed() Final retry failed {}", what);
    if (kind.isData) {
        const LangData& texts = LangResources::Data();
        GameControllerScript::Inst->ShowCriticalProblemWindow(texts.ServerError_Caption,
                                                              texts.ServerError_Text);
    }
    return false;
}

void StreamedAssetLoader::Deliver(const StreamedFile& file) const {
    // Catching here lets the routine go on and release the path even when the receiver rejects the
    // content.
    try {
        receiver_(file);
        Api::LogDebug("LoadStreamedAssetCourutine() loading local completed: {}", file.path);
    } catch (const std::exception& failure) {
        Api::LogError("LoadStreamedAssetCourutine() cannot use {}", ContentFault(file.path, failure.what()));
    }
}

}  // namespace VEY::Brackwell
