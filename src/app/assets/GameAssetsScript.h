#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/assets/StreamedAssetFileType.h"
#include "engine/Engine.h"
#include "records/Enums.h"

namespace VEY::Brackwell {

class BookSlots;
class StreamedAssetLoader;
struct LocationInfoData;
struct StreamedFile;

/// The pictures, sounds and data that are read from the asset folder on demand.
///
/// A getter answers with what is cached, or else starts the load and answers null. When the item arrives, the
/// screen that is showing is told, and asks again. Built-in sprites and templates are found by name instead.
class GameAssetsScript : public Component {
public:
    static inline Ref<GameAssetsScript> Inst;

    // The sizes of the sprites in world units, whatever the files' resolutions.
    static constexpr Vec2 kBookSize{12.18f, 8.45f};
    static constexpr Vec2 kGameplayBGSize{Px(1280), Px(720)};
    static constexpr Vec2 kOverlaySize{Px(1707), Px(200)};
    /// Of every other picture.
    static constexpr float kPixelsPerUnit = 100;

    GameAssetsScript();
    ~GameAssetsScript() override;

    /// By its path in the asset folder, such as "intro/news/Frogs.jpg".
    Sprite GetOtherSprite(const std::string& identifier);
    Sprite GetHelpSprite(SettingsIds page);
    Sprite GetEpisodePreviewSprite(int episodeId);
    /// These two also fetch the neighbouring episodes' a moment later.
    Sprite GetCardOfLifeSprite(int episodeId);
    Sprite GetEpisodeBookSprite(int episodeId);
    /// Only the current episode's ever arrives.
    Sprite GetGameplayBGSprite(int episodeId);
    Sprite GetOverlaySprite(int episodeId);

    AudioClip GetEpisodeAudioClip(const std::string& identifier);
    /// Drops every other episode clip.
    void PreloadEpisodeAudioClips(const std::vector<std::string>& identifiers);

    /// Takes the collection's id less 1, and an item's id or 0 for the collection's own picture. Built in.
    static Sprite GetCollectionSprite(int collectionIdx, int itemIdx);
    /// A booster's icon; null for a reward that is no booster. Built in.
    static Sprite GetBoostSprite(GameRewardType type);

    /// The friends' scores at a location, from the server: the cached record itself, or null while it is
    /// fetched.
    static LocationInfoData* GetLocationInfoData(int locationId, bool forceRefresh);

    void LoadMainData();
    void LoadIntroData();
    void LoadEpisodeData(int episodeId);
    void LoadStreamedAsset(StreamedAssetFileType type, int episodeId);
    void LoadStreamedAsset(StreamedAssetFileType type, std::string identifier);
    /// Whether any file is on its way.
    bool IsLoading() const;

private:
    /// The one episode whose overlay is wanted, and as much of it as has arrived.
    struct SpriteAssetWithAlpha {
        int EpisodeId = 0;
        Texture ColorData;
        Texture AlphaData;
        VEY::Sprite Sprite;
    };

    void OnCreate() override;

    void OnFileLoaded(const StreamedFile& file);
    void OnOtherSpriteLoaded(const std::string& identifier, const Texture& picture);
    void OnHelpSpriteLoaded(const std::string& identifier, const Texture& picture);
    void OnEpisodePreviewLoaded(int episodeId, const Texture& picture);
    void OnEpisodeCardOfLifeLoaded(int episodeId, const Texture& picture);
    void OnEpisodeBookLoaded(int episodeId, const Texture& picture);
    void OnEpisodeGameplayBGLoaded(int episodeId, const Texture& picture);
    void OnOverlayPartLoaded(int episodeId, Texture& part, const Texture& picture);
    void OnEpisodeAudioClipLoaded(const StreamedFile& file);
    void CheckEpisodeGraphicsForLoad(int centerEpisode, int episodeId);

    std::unique_ptr<StreamedAssetLoader> loader_;
    std::unique_ptr<BookSlots> bookSlots_;
    std::map<std::string, Sprite> otherSprites_;
    std::map<std::string, Sprite> helpSprites_;
    std::map<std::string, AudioClip> episodeClips_;
    std::map<int, Sprite> episodePreviewSprites_;
    std::map<int, Sprite> cardOfLifeSprites_;
    Sprite loadedGameplayBGSprite_;
    int loadedGameplayBGId_ = 0;
    SpriteAssetWithAlpha overlay_;
};

}  // namespace VEY::Brackwell
