/*
 * Fills an episode tile and keeps it up to date while its preview loads. Init may run many times
 * on the same tile, each time for another episode, so it sets every visible part anew. If the
 * preview is not there yet, the picture stays empty until OnEpisodePreviewImageLoaded fills it and
 * fades it in. A click sends the map to the episode, and on non-mobile platforms hovering enlarges
 * the tile.
 */
#include "ui/map/contents/ContentEpisodeScript.h"

#include "app/GameControllerScript.h"
#include "app/assets/GameAssetsScript.h"
#include "app/audio/AudioManager.h"
#include "progress/Api.h"
#include "progress/ProgressLoader.h"
#include "ui/map/MapScript.h"
#include "ui/widgets/ButtonScript.h"

namespace VEY::Brackwell {
namespace {

constexpr float kFadeInSeconds = 0.25f;
constexpr float kSwishVolume = 0.6f;
constexpr float kHoverScale = 1.05f;
constexpr float kHoverSeconds = 0.2f;
/// Shapes for the edge of a preview, one above the other, so that neighbouring tiles need not look alike.
constexpr std::string_view kMaskSprite = "map/tile_mask";
constexpr int kMaskVariants = 2;

/// Variant 0 is the lowest shape.
Rect MaskPart(const Sprite& mask, int variant) {
    const Rect whole = mask.Describe().part;
    const float height = whole.Size().y / kMaskVariants;
    // Texture rows count downwards, so the lowest shape has the largest y. For a mask 200 high,
    // variant 0 covers 100 to 200 and variant 1 covers 0 to 100.
    const float top = whole.min.y + static_cast<float>(kMaskVariants - 1 - variant) * height;
    return {{whole.min.x, top}, {whole.max.x, top + height}};
}

Sprite Masked(const Sprite& preview, int variant) {
    // Without a preview the result is an empty sprite, which OnEpisodePreviewImageLoaded takes as
    // the sign that the picture is still missing.
    if (!preview) return {};
    const Sprite mask = Sprite::Named(kMaskSprite);
    const Texture picture =
        Texture::Masked(preview.Describe().texture, mask.Describe().texture, MaskPart(mask, variant));
    // Keeps the size of the preview, whatever the size of the masked texture.
    return Sprite::Sized(picture, preview.Size());
}

std::string LocationRange(const MainEpisodeData2& episode) {
    if (episode.Locations.empty()) return {};
    // The first and last entries give the range, so the locations have to be in order. Locations
    // 21 to 40 read "21-40".
    return fmt::format("{}-{}", episode.Locations.front().Id, episode.Locations.back().Id);
}

bool HasItemsLeft(int episodeId) {
    const auto items = GameControllerScript::GetEpisodeUnlocks(episodeId, false, /*allowCollections=*/true);
    // For an episode with no unlocks all_of is true, so the tile shows no chest.
    return !std::ranges::all_of(
        items, [](const Unlock& item) { return ProgressLoader::Inst->IsUnlockCompleted(item); });
}

}  // namespace

REGISTER_COMPONENT(ContentEpisodeScript);

void ContentEpisodeScript::Configure(const Properties&) {
    EpisodeButtonScript = Self().Require<ButtonScript>();
    EpisodeGraphicsRenderer = Child<Image>("EpisodeGraphics");
    CollectibleChest = Child("CollectibleChest");
    LocationsFrameText = Child<Text>("LocationsPad/Text");
    EpisodeNameText = Child<Text>("Text");
    Glow = Child("Glow");
    padlock_ = Child("Padlock");
}

void ContentEpisodeScript::OnCreate() {
    EpisodeButtonScript->onClickMethod = [this] { OnEpisodeClicked(); };
    // Touch screens have no hover, so the tile leaves those handlers unset there.
    if (GameControllerScript::IsMobile) return;
    EpisodeButtonScript->onMouseOverStarted = [this] { OnEpisodeMouseover(); };
    EpisodeButtonScript->onMouseOverEnded = [this] { OnEpisodeMouseoverEnded(); };
}

void ContentEpisodeScript::Init(const MainEpisodeData2& episode) {
    const GameControllerScript& game = *GameControllerScript::Inst;
    // Episodes unlock in the order of their ids: if the last one unlocked is 5, tiles 1 to 5 are
    // open and 6 has a padlock.
    const bool unlocked = game.LocationsState->LastUnlockedEpisodeId >= episode.Id;
    episodeId_ = episode.Id;
    Self().name = fmt::format("ContentEpisode_{}", episode.Id);
    Self().SetActive(true);

    // A fade may still be running for the episode shown before. Finishing it leaves the picture
    // fully opaque for the new one.
    fadeIn_.Complete();
    // Chosen before ShowPreview, which cuts the edge with it. A preview that arrives later uses
    // the same variant.
    maskVariant_ = Random::ForShow().Range(0, kMaskVariants);
    ShowPreview();
    EpisodeGraphicsRenderer->material = unlocked ? Material::Normal : Material::Greyed;
    EpisodeButtonScript->SetButtonActive(unlocked, true);
    padlock_->SetActive(!unlocked);
    Glow->SetActive(episode.Id == game.CurrentEpisode());
    CollectibleChest->SetActive(HasItemsLeft(episode.Id));
    EpisodeNameText->SetText(episode.Name);
    LocationsFrameText->SetText(LocationRange(episode));
}

void ContentEpisodeScript::OnEpisodePreviewImageLoaded() {
    // A picture already on show is left alone, so it does not blink out and fade in again.
    if (EpisodeGraphicsRenderer->sprite) return;
    ShowPreview();
    Object& picture = EpisodeGraphicsRenderer->Self();
    picture.Require<CanvasGroup>().alpha = 0;
    fadeIn_ = Animate(picture).Fade(1, kFadeInSeconds);
}

void ContentEpisodeScript::ShowPreview() {
    EpisodeGraphicsRenderer->sprite =
        Masked(GameAssetsScript::Inst->GetEpisodePreviewSprite(episodeId_), maskVariant_);
}

void ContentEpisodeScript::OnEpisodeClicked() const {
    MapScript::Inst->OnMapButtonClicked();
    MapScript::Inst->GotoEpisode(episodeId_, /*forceAnimate=*/true);
}

void ContentEpisodeScript::OnEpisodeMouseover() {
    AudioManager::PlayEffect(Sounds_Book_Swish, kSwishVolume);
    ScaleTo(kHoverScale);
}

void ContentEpisodeScript::OnEpisodeMouseoverEnded() {
    ScaleTo(1);
}

void ContentEpisodeScript::ScaleTo(float scale) {
    // Ends a running change of scale first, or growing and shrinking would pull at the tile
    // together when the pointer passes quickly.
    CompleteTweens(Self());
    Animate().Scale(scale, kHoverSeconds).Eased(Ease::OutBack);
}

}  // namespace VEY::Brackwell
