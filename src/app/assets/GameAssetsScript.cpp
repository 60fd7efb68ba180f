/*
 * Hands out sprites and audio clips, and starts a load for a streamed one that is not there yet.
 * Such a getter does not wait: it returns an empty item, and the loader later passes the file to
 * OnFileLoaded, which stores the result where the getter looks and tells the screen concerned.
 * Book pages, the play background and the overlay share a few reused places, while the other
 * streamed pictures are kept in maps. OnCreate must run before any load, since it makes the loader
 * and the book's slots.
 */
#include "app/assets/GameAssetsScript.h"

#include "app/GameControllerScript.h"
#include "app/assets/BookSlots.h"
#include "app/assets/StreamedAssetLoader.h"
#include "progress/Api.h"

namespace VEY::Brackwell {

REGISTER_COMPONENT(GameAssetsScript);

namespace {

using FileType = StreamedAssetFileType;

/// Lets the picture that was asked for go first.
constexpr float kNeighbourDelay = 0.2f;

template <class Key, class Item>
Item CachedOrLoad(const std::map<Key, Item>& cache, FileType type, const Key& key) {
    if (const auto cached = cache.find(key); cached != cache.end()) return cached->second;
    // Nothing is noted in the cache while a load is under way, so each call before the item
    // arrives asks the loader again.
    GameAssetsScript::Inst->LoadStreamedAsset(type, key);
    return {};
}

Sprite FindCollectionSprite(int collectionIdx, int itemIdx) {
    // Collections count from 0 in code but from 1 in the assets, while items are used as they are:
    // collection 0, item 3 is "collections/1/3".
    return Sprite::Find(fmt::format("collections/{}/{}", collectionIdx + 1, itemIdx));
}

}  // namespace

GameAssetsScript::GameAssetsScript() = default;
// Defined here, where the loader and the slots are complete types, as destroying them through
// unique_ptr requires.
GameAssetsScript::~GameAssetsScript() = default;

void GameAssetsScript::OnCreate() {
    Inst = this;
    loader_ = std::make_unique<StreamedAssetLoader>(*this,
                                                    [this](const StreamedFile& file) { OnFileLoaded(file); });
    bookSlots_ = std::make_unique<BookSlots>();
    loadedGameplayBGSprite_ = Sprite::Sized(Texture::Blank(1, 1), kGameplayBGSize);
}

Sprite GameAssetsScript::GetOtherSprite(const std::string& identifier) {
    return CachedOrLoad(otherSprites_, FileType::OtherSprites, identifier);
}

Sprite GameAssetsScript::GetHelpSprite(SettingsIds page) {
    return CachedOrLoad(helpSprites_, FileType::HelpPage, ToString(page));
}

Sprite GameAssetsScript::GetEpisodePreviewSprite(int episodeId) {
    return CachedOrLoad(episodePreviewSprites_, FileType::EpisodePreview, episodeId);
}

Sprite GameAssetsScript::GetCardOfLifeSprite(int episodeId) {
    After(kNeighbourDelay, [this, episodeId] {
        for (const int neighbour : {episodeId - 1, episodeId + 1}) {
            if (neighbour < 1 || neighbour >= GameControllerScript::EpisodesCount()) continue;
            CachedOrLoad(cardOfLifeSprites_, FileType::EpisodeCardOfLife, neighbour);
        }
    });
    return CachedOrLoad(cardOfLifeSprites_, FileType::EpisodeCardOfLife, episodeId);
}

Sprite GameAssetsScript::GetEpisodeBookSprite(int episodeId) {
    // The wanted page reserves its slot before its neighbours do. All three measure distance from
    // it, so with the reader at 5, a page for episode 1 gives way before one for 3.
    CheckEpisodeGraphicsForLoad(episodeId, episodeId);
    After(kNeighbourDelay, [this, episodeId] {
        CheckEpisodeGraphicsForLoad(episodeId, episodeId - 1);
        CheckEpisodeGraphicsForLoad(episodeId, episodeId + 1);
    });
    return bookSlots_->Find(episodeId);
}

void GameAssetsScript::CheckEpisodeGraphicsForLoad(int centerEpisode, int episodeId) {
    // Skips neighbours beyond either end of the book, and every page until the main data is there.
    if (!GameControllerScript::GetMainEpisodeData(episodeId)) return;
    // Reserve returns false for a page that is present or on its way, so repeated calls do not
    // load it twice, unless its load seems stuck.
    if (bookSlots_->Reserve(centerEpisode, episodeId)) LoadStreamedAsset(FileType::EpisodeBook, episodeId);
}

Sprite GameAssetsScript::GetGameplayBGSprite(int episodeId) {
    if (episodeId == loadedGameplayBGId_) return loadedGameplayBGSprite_;
    LoadStreamedAsset(FileType::EpisodeGameplayBG, episodeId);
    return {};
}

Sprite GameAssetsScript::GetOverlaySprite(int episodeId) {
    // Changing episode discards the old sprite and any half already received. Files still under
    // way for the old episode are then turned away by OnOverlayPartLoaded.
    if (overlay_.EpisodeId != episodeId) overlay_ = {.EpisodeId = episodeId};
    if (overlay_.Sprite) return overlay_.Sprite;
    if (!overlay_.ColorData) LoadStreamedAsset(FileType::EpisodeOverlay, episodeId);
    if (!overlay_.AlphaData) LoadStreamedAsset(FileType::EpisodeOverlayAlpha, episodeId);
    return {};
}

AudioClip GameAssetsScript::GetEpisodeAudioClip(const std::string& identifier) {
    return CachedOrLoad(episodeClips_, FileType::EpisodeAudioClip, identifier);
}

void GameAssetsScript::PreloadEpisodeAudioClips(const std::vector<std::string>& identifiers) {
    // Clips that the new list does not name are released before any new one is requested. Those in
    // both lists stay cached and are not read again.
    std::erase_if(episodeClips_, [&](const auto& cached) {
        const bool needed = std::ranges::count(identifiers, cached.first) > 0;
        Api::LogDebug("PreloadEpisodeAudioClips() {}: {}", needed ? "still needed" : "not needed anymore",
                      cached.second.Name());
        return !needed;
    });
    for (const std::string& identifier : identifiers) GetEpisodeAudioClip(identifier);
}

Sprite GameAssetsScript::GetCollectionSprite(int collectionIdx, int itemIdx) {
    if (Sprite sprite = FindCollectionSprite(collectionIdx, itemIdx)) return sprite;
    // Item 0 serves as a probe for the collection itself: if it exists, only the item index was
    // wrong, and the log says which.
    if (FindCollectionSprite(collectionIdx, 0)) {
        Api::LogError("GetCollectionSprite() collectionIdx: {} sprite itemId: {} is out of range!",
                      collectionIdx, itemIdx);
    } else {
        Api::LogError("GetCollectionSprite() collectionIdx: {} is out of range!", collectionIdx);
    }
    return {};
}

Sprite GameAssetsScript::GetBoostSprite(GameRewardType type) {
    switch (type) {
        case GameRewardType::AddMoves: return Sprite::Named("boosters/more-cards");
        case GameRewardType::UnblockCards: return Sprite::Named("boosters/open-locks");
        case GameRewardType::PlaceJoker: return Sprite::Named("boosters/joker");
        case GameRewardType::ShowCards: return Sprite::Named("boosters/show-cards");
        case GameRewardType::Broom: return Sprite::Named("boosters/broom");
        case GameRewardType::Tornado: return Sprite::Named("boosters/tornado");
        case GameRewardType::Scissors: return Sprite::Named("boosters/scissors");
        case GameRewardType::Stork: return Sprite::Named("boosters/stork");
        // Rewards that are not boosts have no picture here and give a null sprite.
        default: return {};
    }
}

void GameAssetsScript::LoadMainData() {
    loader_->Load(FileType::MainData, {});
}

void GameAssetsScript::LoadIntroData() {
    loader_->Load(FileType::IntroData, {});
}

void GameAssetsScript::LoadEpisodeData(int episodeId) {
    LoadStreamedAsset(FileType::EpisodeData, episodeId);
}

void GameAssetsScript::LoadStreamedAsset(FileType type, int episodeId) {
    loader_->Load(type, StreamedAssetLoader::EpisodeIdentifier(episodeId));
}

void GameAssetsScript::LoadStreamedAsset(FileType type, std::string identifier) {
    loader_->Load(type, std::move(identifier));
}

bool GameAssetsScript::IsLoading() const {
    return loader_->IsLoading();
}

}  // namespace VEY::Brackwell
