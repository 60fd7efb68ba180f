/*
 * Fills one collection tile. Setup asks the loader whether the item is earned; if so, it switches
 * the button off and shows the item's picture. If not, it looks up the level that gives the item
 * and wires the click. Hint and OnClicked later rely on the level id and the can-play flag that
 * Setup found.
 */
#include "ui/map/collections/CollectibleItemScript.h"

#include "app/GameControllerScript.h"
#include "app/assets/GameAssetsScript.h"
#include "app/text/LangResources.h"
#include "progress/ProgressLoader.h"
#include "ui/GUIControllerScript.h"
#include "ui/map/MapScript.h"
#include "ui/widgets/ButtonScript.h"
#include "ui/widgets/TooltipParentScript.h"

namespace VEY::Brackwell {
namespace {

constexpr Color kDimmed = kWhite.WithAlpha(0.5f);
constexpr float kHopHeight = 0.1f;
constexpr float kRiseSeconds = 0.15f;
constexpr float kFallSeconds = 0.45f;

}  // namespace

REGISTER_COMPONENT(CollectibleItemScript);

// Both ids are narrowed to eight bits, so they must stay below 256.
bool CollectibleItemScript::IsEarned(int collectionId, int itemId) {
    return ProgressLoader::Inst->IsUnlockCompleted(
        {.RewardId = static_cast<std::uint8_t>(collectionId), .ItemId = static_cast<std::uint8_t>(itemId)});
}

void CollectibleItemScript::Configure(const Properties&) {
    Chest = Child<Image>("Chest");
    EarnedItem = Child<Image>("EarnedItem");
}

void CollectibleItemScript::Setup(int collectionId, int itemId) {
    if (IsEarned(collectionId, itemId)) return ShowEarned(collectionId, itemId);

    // locationId_ keeps its 0 both when there is no unlock and when the unlock's level has no
    // data; Hint then answers "coming soon".
    const Unlock* unlock = GameControllerScript::GetUnlockLD(collectionId, itemId);
    if (unlock && GameControllerScript::GetLocationMainData(unlock->LocationId))
        locationId_ = unlock->LocationId;
    const int nextLocation = GameControllerScript::Inst->LocationsState->LastCompletedLocationId + 1;
    // With level 11 completed last, an item in level 12 can be played for and one in level 13
    // cannot.
    CanPlayToCollect = locationId_ != 0 && locationId_ <= nextLocation;

    auto& button = Self().Require<ButtonScript>();
    // Only the colour changes: the tile must stay clickable, since a click brings up the hint.
    if (!CanPlayToCollect) button.NormalColor = button.PressedColor = kDimmed;
    button.RefreshColor(false);
    button.onClickMethod = [this] { OnClicked(); };
    Self().Require<TooltipParentScript>().SetText(Hint());
}

void CollectibleItemScript::ShowEarned(int collectionId, int itemId) {
    auto& button = Self().Require<ButtonScript>();
    button.InactiveColor = kDimmed;
    button.SetButtonActive(false, true);
    Chest->sprite = Sprite::Named("ui/chest_open");
    EarnedItem->sprite = GameAssetsScript::GetCollectionSprite(collectionId - 1, itemId);
}

std::string CollectibleItemScript::Hint() const {
    const LangData& texts = LangResources::Data();
    if (locationId_ == 0) return texts.CollectionItemComingSoon;
    const std::string where =
        LangResources::Fill(texts.CollectionItemCollectInLevel, "{locationId}", locationId_);
    return CanPlayToCollect ? where + '\n' + texts.CollectionItemPressAgainToPlay : where;
}

void CollectibleItemScript::OnClicked() {
    auto& tooltip = Self().Require<TooltipParentScript>();
    if (tooltip.IsTooltipShown() && CanPlayToCollect) {
        MapScript::Inst->GotoEpisode(GameControllerScript::GetLocationEpisode(locationId_)->Id);
        MapScript::EnterLocation(locationId_, OpenWindowMethod::OpenNow);
    }
    // The tooltip gets the click in both cases. The test above has to come first, or the first tap
    // could already find the hint shown.
    tooltip.OnClicked();
}

void CollectibleItemScript::Hop() {
    // The fall ends at the height read here, so the item must be at rest when the hop starts.
    const float rest = EarnedItem->Self().LocalPosition().y;
    Sequence()
        .Then(Animate(EarnedItem).LocalMoveY(rest + kHopHeight, kRiseSeconds).Eased(Ease::OutCubic))
        .Then(Animate(EarnedItem).LocalMoveY(rest, kFallSeconds).Eased(Ease::OutBounce));
}

}  // namespace VEY::Brackwell
