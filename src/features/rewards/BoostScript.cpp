/*
 * Drives one booster button: its picture, its stock badge, whether it can be used, and what a
 * click does. Two questions are kept apart: HasSomethingToActOn() decides whether the button is
 * greyed or hidden, and CanActNow() is asked at the click alone. UseBoost() runs the checks, plays
 * the reward, records the use with the player's progress and then refreshes the button from the
 * new state.
 */
#include "features/rewards/BoostScript.h"

#include "features/cards/blockers/FeatureLocks.h"
#include "features/cards/blockers/FeatureRoses.h"
#include "features/rewards/GameRewardScript.h"
#include "play/CardScript.h"
#include "play/PlayScript.h"
#include "progress/ProgressLoader.h"
#include "ui/GUIControllerScript.h"
#include "ui/widgets/ButtonScript.h"
#include "ui/windows/shop/GetBoosterWindowScript.h"

namespace VEY::Brackwell {
namespace {

constexpr int kExtraCards = 5;
constexpr int kEveryLock = 999;
constexpr float kBadgeMargins = Px(16);
constexpr Color kDefaultTextColor{0.996f, 0.8f, 0.431f, 1};
// WithAlpha(1) keeps the dimmed text opaque whatever the halving does to alpha.
constexpr Color kDisabledTextColor = (kDefaultTextColor * 0.5f).WithAlpha(1);

// Takes a plain function pointer, so the tests passed in cannot carry any state of the button.
bool IsOnAnyCard(bool (*holds)(const CardScript&)) {
    return std::ranges::any_of(PlayScript::Inst->cards, [holds](const auto& card) { return holds(*card); });
}

template <class Kind>
bool HasActive(const CardScript& card) {
    return !card.GetFeatures<Kind>(true).empty();
}

bool HasLeaves(const CardScript& card) {
    return card.HasActiveFeature(CardFeatureType::XClick);
}

bool HasFrog(const CardScript& card) {
    return static_cast<bool>(card.GetFeature(CardFeatureType::MovingCountingBlocker, false));
}

bool CanBeTurnedUp(const CardScript& card) {
    return !card.isShown && !card.IsToggleFaceBlocked();
}

bool IsFree(const CardScript& card) {
    return card.IsPlayable(false, false, true);
}

}  // namespace

REGISTER_COMPONENT(BoostScript);

void BoostScript::Configure(const Properties&) {
    Graphics = Child<Image>("Graphics");
    Text = Child<VEY::Text>("Text");
    count_ = Child("Count");
    plus_ = Child("Plus");
    button_ = Self().Require<ButtonScript>();
}

void BoostScript::Setup() {
    Graphics->sprite = GetBoostImage(GameReward.Type);
    // These two amounts replace whatever the loaded reward held, so changing that record's value
    // does not change what the button gives.
    if (GameReward.Type == GameRewardType::AddMoves) GameReward.Value = kExtraCards;
    if (GameReward.Type == GameRewardType::UnblockCards) GameReward.Value = kEveryLock;
    button_->onClickMethod = [this] { UseBoost(); };
    RefreshAmountAvailable();
}

void BoostScript::RefreshAmountAvailable() {
    AmountAvailable = ProgressLoader::Inst->GetBoostData(GameReward.Type).AmountAvailable;
    const bool inStock = AmountAvailable > 0;
    Text->SetText(inStock ? std::to_string(AmountAvailable) : "");
    plus_->SetActive(!inStock);
    count_->SetActive(inStock);
    // The badge grows with the number, away from the board.
    count_->sizeDelta.x = std::max(count_->sizeDelta.y, Text->PreferredWidth() + kBadgeMargins);
    // Uses the width just set, so the number moves by half of any growth and has to be placed
    // last.
    Text->Self().anchoredPosition.x = count_->anchoredPosition.x - count_->sizeDelta.x / 2;
}

void BoostScript::RefreshDisabled(bool refreshPositions, bool hideDisabled) {
    Disabled = !HasSomethingToActOn();
    button_->SetButtonActive(!Disabled, true);
    Text->color = Disabled ? kDisabledTextColor : kDefaultTextColor;
    for (const Ref<Image>& image : Self().GetInBranch<Image>()) {
        image->material = Disabled ? Material::Greyed : Material::Normal;
    }

    const bool wasShown = Self().IsActiveSelf();
    // A usable button is always shown. A useless one is hidden if hideDisabled is set; otherwise
    // its visibility is left alone, so a visible one stays in its place, greyed.
    if (!Disabled || hideDisabled) Self().SetActive(!Disabled);
    // Showing or hiding a button opens or closes a gap, so the column is laid out again even when
    // the caller did not ask for it.
    if (refreshPositions || Self().IsActiveSelf() != wasShown) RefreshPositions();
}

bool BoostScript::HasSomethingToActOn() const {
    switch (GameReward.Type) {
        case GameRewardType::UnblockCards: return IsOnAnyCard(HasActive<FeatureLocks>);
        case GameRewardType::Scissors: return IsOnAnyCard(HasActive<FeatureRoses>);
        case GameRewardType::Broom: return IsOnAnyCard(HasLeaves);
        case GameRewardType::Stork: return IsOnAnyCard(HasFrog);
        // Usable once per button. The flips are spread over time, so right after use there may
        // still be cards face down that would count as work to do.
        case GameRewardType::ShowCards: return !UsedOnce && IsOnAnyCard(CanBeTurnedUp);
        default: return true;
    }
}

// These come and go from move to move, so they refuse a click without greying the button.
bool BoostScript::CanActNow() const {
    switch (GameReward.Type) {
        // Refuses while the dock already holds a joker, where another would be wasted.
        case GameRewardType::PlaceJoker: return !PlayScript::Inst->DockDestCard->Value().IsJoker();
        case GameRewardType::Tornado: return !GameRewardScript::IsTornadoPlaying() && IsOnAnyCard(IsFree);
        case GameRewardType::Stork: return !GameRewardScript::GetVulnerableFrogCards().empty();
        default: return true;
    }
}

void BoostScript::UseBoost() {
    if (!PlayScript::Inst->AcceptsMoves() || Disabled) return;
    // Comes before CanActNow(), so an empty stock leads to the offer even at a moment when the
    // booster could not act.
    if (AmountAvailable <= 0) return GetBoosterWindowScript::Open(GameReward.Type);
    if (!CanActNow()) return;

    Play();
    // Has to be set before RefreshDisabled() below, which reads it for ShowCards.
    UsedOnce = true;
    // A booster's effect cannot be taken back, so earlier moves must not be undone past it.
    PlayScript::Inst->ResetUndoActions();
    ProgressLoader::Inst->AddEventBoostUsed(GameReward.Type);
    // Reads the stock again from the progress, so it has to follow the recording of the use.
    RefreshAmountAvailable();
    // Nothing is hidden here, so a button that has just run out of work greys under the player's
    // finger and does not vanish.
    RefreshDisabled(true, false);
}

void BoostScript::Play() {
    Self().Require<Animator>().SetTrigger("Used");
    Child<ParticleEmitter>("Sparks").Play();
    // ShowCards has its own entry because the reward dispatch has no case for it and would just
    // log an error.
    if (GameReward.Type == GameRewardType::ShowCards) {
        GameRewardScript::PlayShowCards();
    } else {
        GameRewardScript::PlayReward(GameReward, false, Self());
    }
}

}  // namespace VEY::Brackwell
