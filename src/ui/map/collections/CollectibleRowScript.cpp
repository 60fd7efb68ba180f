/*
 * Builds one row of a collection and plays the claim of its reward. Setup copies the collection,
 * creates the item tiles and the reward button, then reads the saved status to choose between the
 * ring frame, the claim button and the finished picture. A claim is recorded first and animated
 * afterwards, as a routine that pops copies of the items out, gathers them and reveals the
 * picture. The animation ends in the same state that Setup gives a row claimed earlier.
 */
#include "ui/map/collections/CollectibleRowScript.h"

#include <ranges>

#include "app/assets/GameAssetsScript.h"
#include "app/audio/AudioManager.h"
#include "app/text/LangResources.h"
#include "features/RewardScript.h"
#include "progress/Api.h"
#include "progress/ProgressLoader.h"
#include "ui/map/collections/CollectibleItemScript.h"
#include "ui/widgets/ButtonScript.h"
#include "ui/widgets/TooltipParentScript.h"

namespace VEY::Brackwell {
namespace {

constexpr Color kCollectedTextColor{0.807f, 0.717f, 0.482f, 0.5f};
constexpr float kItemSpacing = 1.4948f;
// 88 design pixels apart, centred under the collection's name as a row of three is.
constexpr float kLongRowSpacing = 1.32f;
constexpr float kLongRowFirstX = -5.205f;

// The claim: the items come out in a ring, fall together, and become the collection's picture.
constexpr float kClaimVolume = 0.2f;
constexpr float kPopSoundDelay = 0.17f;
constexpr float kFanfareDelay = 0.13f;
constexpr float kRingRadius = 1.35f;
constexpr int kRingStartDegrees = 135;
constexpr float kPopSeconds = 0.2f;
constexpr float kSecondsBetweenItems = 0.3f;
constexpr float kGatherSeconds = 0.5f;
// Shorter than kGatherSeconds, so the picture appears 0.1 seconds before the gathered items are
// gone and no gap shows between them.
constexpr float kSecondsBeforeResult = 0.4f;
constexpr float kResultSeconds = 0.45f;
constexpr float kFaint = 0.5f;
constexpr Vec2 kHalfSize{0.5f, 0.5f};
constexpr float kEchoScale = 1.5f;
constexpr float kEchoSeconds = 1.1f;
constexpr float kRewardRise = 0.5f;
constexpr float kRewardRiseSeconds = 1;

/// The line of items sags towards the book's edge, as the page does.
Vec2 ItemPlace(int index, int count) {
    const bool longRow = count >= ProgressLoader::kCollectionSlots;
    // A long row stands closer, so that it keeps clear of the plate's corner and of the book's gutter.
    const float spacing = longRow ? kLongRowSpacing : kItemSpacing;
    const float firstX = longRow ? kLongRowFirstX : -4.9092f;
    const std::array sag = longRow ? std::array{-0.2222f, -0.0808f} : std::array{-0.1212f, -0.0404f};
    // Only the first two items are lowered; from the third on the line is flat. In a short row,
    // item 1 stands at x = -4.9092 + 1.4948 = -3.4144 and y = -0.0404.
    return {firstX + static_cast<float>(index) * spacing, index < std::ssize(sag) ? sag[index] : 0};
}

/// Empty for a collection that the text table does not know.
std::string NameOf(int collectionId) {
    int id = 0;
    for (const auto name : std::views::split(LangResources::Data().Collection_Names, '|')) {
        // The count goes up before the comparison, so ids start at 1: in "A|B|C", id 2 gives "B".
        // An id of 0 or one past the last name falls through to the empty string.
        if (++id == collectionId) return {name.begin(), name.end()};
    }
    return {};
}

}  // namespace

REGISTER_COMPONENT(CollectibleRowScript);

void CollectibleRowScript::Configure(const Properties&) {
    resultFrame_ = Child("ResultFrame");
    resultImage_ = resultFrame_->Child<Image>("ResultImage");
    claimButton_ = resultFrame_->Child<ButtonScript>("ClaimButton");
    reward_ = Child<ButtonScript>("Reward");
}

void CollectibleRowScript::Setup(const CollectionLD& collection) {
    // The copy must come first, because AddItems, OfferReward and Picture all read collection_
    // instead of the parameter.
    collection_ = collection;
    Self().name = fmt::format("Collection_{}", collection.CollectionId);
    Child<Text>("Name").SetText(NameOf(collection.CollectionId));
    AddItems();
    OfferReward();

    const CollectionProgress* progress =
        ProgressLoader::Inst->GetCollectionProgress(collection.CollectionId, false);
    // A collection without a progress record counts as incomplete.
    const CollectionStatus status = progress ? progress->Status : CollectionStatus::Incomplete;
    const bool claimable = status == CollectionStatus::Completed;
    const bool claimed = status == CollectionStatus::Claimed;
    // The empty ring stands only for an incomplete collection; otherwise the claim button or the
    // finished picture takes its place.
    resultFrame_->Child("RingFrame").SetActive(!claimable && !claimed);
    claimButton_->Self().SetActive(claimable);
    claimButton_->SetCaption(LangResources::Data().Button_Claim);
    claimButton_->onClickMethod = [this] { OnClaimCollectionClicked(); };
    if (!claimed) return;
    ShowResult();
    ShowRewardCollected();
}

void CollectibleRowScript::AddItems() {
    for (int index = 0; index < collection_.ItemsCount; ++index) {
        auto& item = Template::Named("map/CollectibleItem").Instantiate<CollectibleItemScript>(Self());
        item.Self().name = fmt::format("CollectibleItem{}", index);
        item.Self().SetLocalPosition(ItemPlace(index, collection_.ItemsCount));
        // Places count from 0 and item ids from 1. CollectibleItems keeps the order of the places,
        // so PopItemOut can use one index for both the tile and its picture.
        item.Setup(collection_.CollectionId, index + 1);
        CollectibleItems.emplace_back(item);
    }
}

// Item 0 is the picture of the whole collection, and 1 upwards are the single items. The sprite
// lookup counts collections from 0, hence the - 1.
Sprite CollectibleRowScript::Picture(int itemId) const {
    return GameAssetsScript::GetCollectionSprite(collection_.CollectionId - 1, itemId);
}

void CollectibleRowScript::ShowResult() {
    resultImage_->sprite = Picture(0);
    resultImage_->Self().SetActive(true);
}

void CollectibleRowScript::OfferReward() {
    const RewardScript reward = RewardScript::For(collection_);
    reward_->SetCaption(fmt::format("x{}", collection_.RewardAmount));
    reward_->Child<Image>("Image").sprite = reward.GetRewardSprite();

    auto& tooltip = reward_->Self().Require<TooltipParentScript>();
    tooltip.SetText(fmt::format("{}x {}.\n{}", collection_.RewardAmount, reward.GetRewardUIText(),
                                LangResources::Data().CollectionRewardCompleteToObtain));
    // The capture refers to the tooltip component itself, not to the local name. The component
    // sits on the same object as the button that holds this handler.
    reward_->onClickMethod = [&tooltip] { tooltip.OnClicked(); };
}

// Used both for a row that was claimed earlier and at the end of the claim animation, so the two
// look alike.
void CollectibleRowScript::ShowRewardCollected() {
    reward_->SetButtonActive(false, true);
    reward_->SetButtonMaterial(Material::Greyed);
    reward_->Child<Text>("Text").color = kCollectedTextColor;
    reward_->Child("Tick").SetActive(true);
    reward_->Self().Require<TooltipParentScript>().SetText({});
}

void CollectibleRowScript::OnClaimCollectionClicked() {
    // Hidden before anything else, so that a second tap cannot claim again while the animation
    // runs.
    claimButton_->Self().SetActive(false);
    // The reward is the player's from here on, whatever becomes of the animation.
    ProgressLoader::Inst->ClaimCollectibleReward(collection_.CollectionId);
    Run(AnimateClaimCollection());
}

// The waits set the pace: one item every 0.3 seconds, then the gathering, then the picture, and
// halfway through its growth the echo and the floating reward. Tweens started between two waits
// run side by side.
Routine CollectibleRowScript::AnimateClaimCollection() {
    Api::LogDebug("AnimateClaimCollection(), collectionLD.ItemsCount: {}", collection_.ItemsCount);
    std::vector<Ref<Object>> ring;
    for (int index = 0; index < collection_.ItemsCount; ++index) {
        ring.emplace_back(PopItemOut(index));
        // Longer than the 0.2 seconds of a pop, so even the last item has finished appearing
        // before the gathering starts to fade it.
        co_await Seconds(kSecondsBetweenItems);
    }

    for (const Ref<Object>& item : ring) {
        Animate(item).Fade(kFaint, kGatherSeconds);
        // The copies are children of the result frame, so the local origin is the point they meet
        // at.
        Animate(item).LocalMove({}, kGatherSeconds);
        item->DestroyAfter(kGatherSeconds);
    }
    AudioManager::PlayEffectDelayed(Sounds_UI_BoostUnlocked, kClaimVolume, kFanfareDelay);
    co_await Seconds(kSecondsBeforeResult);

    ShowResult();
    // The start values are set before the next wait, so the picture is not seen at full size
    // before it grows.
    resultImage_->color.a = kFaint;
    resultImage_->Self().scale = kHalfSize;
    Animate(resultImage_).Fade(1, kResultSeconds).Eased(Ease::OutBack);
    Animate(resultImage_).Scale(1, kResultSeconds).Eased(Ease::OutBack);
    co_await Seconds(kResultSeconds / 2);

    EchoResult();
    // The reward's copy has to be taken before ShowRewardCollected greys the button and ticks it
    // off.
    FloatRewardAway();
    ShowRewardCollected();
}

Object& CollectibleRowScript::PopItemOut(int index) {
    // Items go clockwise from the upper left. Four of them stand at 135, 45, -45 and -135 degrees.
    // The step is a whole number of degrees, so seven items are 51 apart. With no items this
    // method is not called, which keeps the division valid.
    const int degrees = kRingStartDegrees - index * (360 / collection_.ItemsCount);
    const float angle = static_cast<float>(degrees) * kRadiansPerDegree;
    auto& copy = Template::Named("map/ClaimedItem").Instantiate<Image>(resultFrame_);
    copy.sprite = Picture(index + 1);
    copy.Self().SetLocalPosition(Vec2{std::cos(angle), std::sin(angle)} * kRingRadius);
    Animate(copy).Scale(1, kPopSeconds).Eased(Ease::InCubic);
    Animate(copy).Fade(1, kPopSeconds).Eased(Ease::InCubic);
    AudioManager::PlayEffectDelayed(Sounds_Card_Pop, kClaimVolume, kPopSoundDelay);
    // The tile in the row hops while its copy pops out in the ring.
    CollectibleItems[index]->Hop();
    return copy.Self();
}

void CollectibleRowScript::EchoResult() {
    // The clone is taken while the original is still growing, so its opacity and scale are set
    // afresh below instead of being left at whatever they had reached.
    auto& echo = resultImage_->Self().Clone(resultFrame_).Require<Image>();
    echo.Self().name = "Echo";
    // One step lower in the order keeps the echo behind the picture as it spreads to one and a
    // half times the size.
    echo.SetOrder(resultImage_->Order() - 1);
    echo.color.a = kFaint;
    echo.Self().scale = kHalfSize;
    Animate(echo).Scale(kEchoScale, kEchoSeconds).Eased(Ease::OutCubic);
    Animate(echo).Fade(0, kEchoSeconds).Eased(Ease::OutCubic);
    echo.Self().DestroyAfter(kEchoSeconds);
}

void CollectibleRowScript::FloatRewardAway() {
    // A copy flies off, so the button keeps its own icon.
    Object& copy = reward_->Child("Image").Clone(reward_->Self());
    // The target is in world units: the copy rises half a unit from where the icon stands now.
    Animate(copy).MoveY(copy.Position().y + kRewardRise, kRewardRiseSeconds).Eased(Ease::OutQuint);
    Animate(copy).Fade(0, kRewardRiseSeconds).Eased(Ease::OutQuint);
    copy.DestroyAfter(kRewardRiseSeconds);
    AudioManager::PlayEffectDelayed(Sounds_Card_Pop, kClaimVolume, kPopSoundDelay);
}

}  // namespace VEY::Brackwell
