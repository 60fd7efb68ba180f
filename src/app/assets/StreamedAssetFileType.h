#pragma once

namespace VEY::Brackwell {

/// The kind of a file in the asset folder, which fixes its path, its decoding and how often it is tried.
enum class StreamedAssetFileType {
    EpisodeBook = 1,
    EpisodeGameplayBG,
    EpisodeOverlay,
    EpisodeOverlayAlpha,
    EpisodeCardOfLife,
    EpisodePreview,
    EpisodeData,
    EpisodeAudioClip,
    MainData,
    IntroData,
    OtherSprites,
    Test,
    HelpPage,
};

}  // namespace VEY::Brackwell
