// What becomes of each kind of file once it has been read, and who is told.

#include "app/GameControllerScript.h"
#include "app/assets/BookSlots.h"
#include "app/assets/GameAssetsScript.h"
#include "app/assets/StreamedAssetLoader.h"
#include "app/audio/AudioManager.h"
#include "app/loaders/ContentFault.h"
#include "app/loaders/EpisodeLoader.h"
#include "app/loaders/MainLoader.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Shares.h"
#include "play/PlayScript.h"
#include "progress/Api.h"
#include "ui/GUIControllerScript.h"
#include "ui/intro/IntroScript.h"
#include "ui/map/EpisodePageScript.h"
#include "ui/map/MapScript.h"
#include "ui/windows/help/HelpWindowScript.h"

namespace VEY::Brackwell {
namespace {

using FileType = StreamedAssetFileType;

/// The screen's script, while the game is on that screen.
template <class Screen>
Ref<Screen> Showing(GameStatus status) {
    // Null on every other screen, so a handler can store its result first and simply skip the
    // refresh.
    return GameControllerScript::Inst->GameStatus() == status ? Screen::Inst : nullptr;
}

Sprite WholeSprite(const Texture& picture) {
    return Sprite::Over(picture, GameAssetsScript::kPixelsPerUnit);
}

void OnEpisodeDataLoaded(const StreamedFile& file) {
    GameControllerScript& controller = *GameControllerScript::Inst;
    try {
        // Only a DecodeError is turned into the content window. Any other exception leaves this
        // function.
        controller.OnEpisodeDataLoaded(file.EpisodeId(), EpisodeLoader::DataToEpisodeData(file.bytes));
    } catch (const DecodeError& failure) {
        Api::LogError("OnEpisodeDataLoaded() Critical error, failed to parse episode {}! {}", file.identifier,
                      ContentFault(file.path, failure.what()));
        controller.ShowContentProblem();
    }
}

void OnIntroDataLoaded(const StreamedFile& file) {
    // Damaged news is no reason to keep anyone from playing, or waiting.
    IntroData& intro = GameControllerScript::Inst->IntroData.emplace();
    // The emplaced default is there before decoding starts. If decoding yields nothing, value_or
    // hands that default back, so IntroData is present either way and a wait for it can end.
    intro = DecodeEnveloped<IntroData>(file.bytes).value_or(intro);
}

/// Main data that cannot be used ends the game: nothing can be played without it.
template <class Step>
bool UseMainData(const StreamedFile& file, Step step) {
    // Catches every standard exception, not just DecodeError, because the step may do more than
    // decode. The result tells the caller whether to go on.
    try {
        step();
        return true;
    } catch (const std::exception& failure) {
        Api::LogError("OnMainDataLoaded() Critical error, failed to parse mainData! {}",
                      ContentFault(file.path, failure.what()));
        GameControllerScript::Inst->ShowContentProblem();
        return false;
    }
}

// The file is taken by value: the routine can still be waiting long after the reference given to
// OnFileLoaded has ended, and its path is needed for a late error.
Routine OnMainDataLoadedCourutine(StreamedFile file) {
    GameControllerScript& controller = *GameControllerScript::Inst;
    MainApplicationData2 mainData;
    if (!UseMainData(file, [&] { mainData = MainLoader::DataToMainData(file.bytes); })) co_return;

    Api::LogDebug("OnMainDataLoadedCourutine() Unlocks setting completed.");
    if (!controller.AppInitData) Api::Log("OnMainDataLoadedCourutine() waiting for AppInitData to load.");
    // Main data and AppInitData may arrive in either order, and the merge needs both. A crash ends
    // the wait, since AppInitData may then never come.
    while (!controller.AppInitData) {
        if (controller.AppStatus() == AppStatus::Crashed) co_return;
        co_await Seconds(GameControllerScript::kLoadingPollSeconds);
    }
    // Guarded a second time because the merge can fail on data that decoded well. The controller
    // receives the main data only after FillDataToMain has returned.
    UseMainData(file, [&] {
        MainLoader::FillDataToMain(mainData, *controller.AppInitData);
        controller.OnMainDataLoaded(std::move(mainData));
    });
}

/// As a picture drawn `pixels` wide is kept.
PictureSize DrawnAcross(PictureSize whole, float pixels) {
    // The ratio is picture pixels per drawn pixel: 2000 wide drawn across 500 gives 4. Treating
    // widths below 1 as 1 avoids a division by zero.
    return Shares::Kept(whole, static_cast<float>(whole.width) / std::max(pixels, 1.f));
}

/// As the map shows a page of the book. It is read for a turn that may come at any moment.
PictureSize AsTheMapShowsAPage(PictureSize whole) {
    // The page's width is in world units, so it is multiplied by the camera's pixels per unit to
    // get screen pixels.
    return DrawnAcross(whole, EpisodePageScript::kPageSize.x * Camera::Main().PixelsPerUnit());
}

/// As a play background is drawn.
PictureSize CoveringTheScreen(PictureSize whole) {
    // The smaller ratio wins, since the picture must cover both directions. For 2000 x 1000 on a
    // 1000 x 800 screen the ratios are 2 and 1.25. Dividing by 2 would leave 500 rows for 800, so
    // 1.25 is used.
    const Vec2 screen = Camera::Main().screenSize;
    return Shares::Kept(whole, std::min(static_cast<float>(whole.width) / std::max(screen.x, 1.f),
                                        static_cast<float>(whole.height) / std::max(screen.y, 1.f)));
}

/// As the play screen's overlay is drawn, from one side of the screen to the other.
PictureSize SpanningTheScreen(PictureSize whole) {
    return DrawnAcross(whole, Camera::Main().screenSize.x);
}

}  // namespace

// Sends each file to the handler for its type. Main data is the one kind handed to a routine, as
// it may have to wait for AppInitData.
void GameAssetsScript::OnFileLoaded(const StreamedFile& file) {
    // Decoding happens only when a case calls this, so data and audio files are never read as
    // pictures. The cases that pass a sizing function decode for themselves.
    const auto picture = [&file] { return Texture::FromEncoded(file.bytes); };
    switch (file.type) {
        case FileType::EpisodeBook:
            return OnEpisodeBookLoaded(file.EpisodeId(),
                                       Texture::FromEncoded(file.bytes, AsTheMapShowsAPage));
        case FileType::EpisodeGameplayBG:
            return OnEpisodeGameplayBGLoaded(file.EpisodeId(),
                                             Texture::FromEncoded(file.bytes, CoveringTheScreen));
        case FileType::EpisodeOverlay:
            return OnOverlayPartLoaded(file.EpisodeId(), overlay_.ColorData,
                                       Texture::FromEncoded(file.bytes, SpanningTheScreen));
        case FileType::EpisodeOverlayAlpha:
            return OnOverlayPartLoaded(file.EpisodeId(), overlay_.AlphaData,
                                       Texture::FromEncoded(file.bytes, SpanningTheScreen));
        case FileType::EpisodeCardOfLife: return OnEpisodeCardOfLifeLoaded(file.EpisodeId(), picture());
        case FileType::EpisodePreview: return OnEpisodePreviewLoaded(file.EpisodeId(), picture());
        case FileType::OtherSprites: return OnOtherSpriteLoaded(file.identifier, picture());
        case FileType::HelpPage: return OnHelpSpriteLoaded(file.identifier, picture());
        case FileType::EpisodeAudioClip: return OnEpisodeAudioClipLoaded(file);
        case FileType::EpisodeData: return OnEpisodeDataLoaded(file);
        case FileType::IntroData: return OnIntroDataLoaded(file);
        case FileType::MainData: Run(OnMainDataLoadedCourutine(file)); return;
        case FileType::Test:
            return Api::LogError(
                "LoadStreamedAssetCourutine() StreamedAssetFileType: Test is not implemented!");
    }
}

void GameAssetsScript::OnOtherSpriteLoaded(const std::string& identifier, const Texture& picture) {
    // Stored before the screen is told, so that a refresh which asks for the sprite again finds it
    // in the cache instead of starting another load.
    otherSprites_[identifier] = WholeSprite(picture);
    if (const auto intro = Showing<IntroScript>(GameStatus::Intro)) intro->RefreshIntroImages();
}

void GameAssetsScript::OnHelpSpriteLoaded(const std::string& identifier, const Texture& picture) {
    helpSprites_[identifier] = WholeSprite(picture);
    if (const auto help = GUIControllerScript::Inst->GetWindow<HelpWindowScript>("WindowHelp"))
        help->RefreshPageImages();
}

void GameAssetsScript::OnEpisodePreviewLoaded(int episodeId, const Texture& picture) {
    episodePreviewSprites_[episodeId] = WholeSprite(picture);
    if (const auto map = Showing<MapScript>(GameStatus::Map)) map->OnEpisodePreviewLoaded(episodeId);
}

void GameAssetsScript::OnEpisodeCardOfLifeLoaded(int episodeId, const Texture& picture) {
    // One sprite goes both into the cache and to the map, which therefore need not look it up.
    const Sprite card = cardOfLifeSprites_[episodeId] = WholeSprite(picture);
    if (const auto map = Showing<MapScript>(GameStatus::Map)) map->OnEpisodeCardOfLifeLoaded(episodeId, card);
}

void GameAssetsScript::OnEpisodeBookLoaded(int episodeId, const Texture& picture) {
    // Fill gives null when another episode has taken the slot while this page was loading. The
    // page is then dropped, and the map is not told.
    const Sprite page = bookSlots_->Fill(episodeId, picture);
    if (!page) return;
    if (const auto map = Showing<MapScript>(GameStatus::Map)) map->OnEpisodeBookLoaded(episodeId, page);
}

void GameAssetsScript::OnEpisodeGameplayBGLoaded(int episodeId, const Texture& picture) {
    // A background that arrives after the player has moved to another episode is dropped.
    // Otherwise a slow load could replace the picture of the episode now being played.
    if (episodeId != GameControllerScript::Inst->CurrentEpisode()) return;
    loadedGameplayBGSprite_.Describe().texture.Replace(picture);
    // Set only once the picture is in place, because GetGameplayBGSprite takes a matching id to
    // mean that the sprite can be shown.
    loadedGameplayBGId_ = episodeId;
    if (const auto play = Showing<PlayScript>(GameStatus::Play)) play->RefreshGameplayBG();
}

void GameAssetsScript::OnOverlayPartLoaded(int episodeId, Texture& part, const Texture& picture) {
    // `part` is one of the halves in `overlay_`, which GetOverlaySprite starts afresh for another
    // episode. Without this check, a late colour half of one episode could be joined to the alpha
    // half of the next.
    if (episodeId != overlay_.EpisodeId) return;
    part = picture;
    // The halves may arrive in either order. The first one stops here and the second one goes on
    // to build the sprite.
    if (!overlay_.ColorData || !overlay_.AlphaData) return;

    // Taken out first, so that a pair that does not fit is read afresh the next time it is asked for.
    const Texture colour = std::exchange(overlay_.ColorData, {});
    const Texture alpha = std::exchange(overlay_.AlphaData, {});
    // Once this sprite is set, GetOverlaySprite returns it before looking at the halves, so
    // emptying them causes no new load.
    overlay_.Sprite = Sprite::Sized(Texture::Cutout(colour, alpha), kOverlaySize);
    if (const auto play = Showing<PlayScript>(GameStatus::Play)) play->RefreshGameplayOverlay();
}

void GameAssetsScript::OnEpisodeAudioClipLoaded(const StreamedFile& file) {
    Api::LogDebug("OnAudioClipLoaded() identifier: {}", file.identifier);
    // Cached whether or not the clip is still wanted. One that arrives late stays until the next
    // PreloadEpisodeAudioClips finds it missing from its list.
    episodeClips_[file.identifier] = AudioClip::FromBytes("AudioClip_" + file.identifier, file.bytes);
    AudioManager::Inst->OnAudioClipLoaded(file.identifier);
}

}  // namespace VEY::Brackwell
