/*
 * Turns a reward record into its effect on the board. PlayReward() settles whether the effect may
 * still be undone, and Dispatch() picks it by type. Some effects are done when the call returns,
 * while the sweeps and the card flips are routines that the level goes on running. The joker, the
 * card swap and the sweeps clear the undo history and add no step of their own.
 */
#include "features/rewards/GameRewardScript.h"

#include "app/assets/GameAssetsScript.h"
#include "app/audio/AudioManager.h"
#include "features/cards/visitors/FeatureCountDown.h"
#include "features/rewards/BoostScript.h"
#include "play/CardScript.h"
#include "play/LevelLoader.h"
#include "play/PlayScript.h"
#include "progress/Api.h"

namespace VEY::Brackwell {
namespace {

constexpr float kRewardVolume = 0.288f;
constexpr int kJokerOrder = 100;
constexpr float kJokerFlightSeconds = 1;
constexpr float kJokerFadeSeconds = 0.7f;
constexpr float kSecondsBetweenFlips = 0.03f;

std::string NameOf(Ref<Object> parent) {
    return parent ? parent->name : "";
}

/// Those that the player can own, and so meet in a window.
bool IsOwnable(GameRewardType type) {
    // Stork has a shop type but is left out by name, so the text and sprite lookups below give
    // nothing for it.
    return type != GameRewardType::Stork && BoostScript::GetBoostTypeLD(type) != BoostType::None;
}

/// An event may grant a joker before its booster is unlocked; it then comes in from the left edge.
Vec2 JokerStart() {
    const Ref<BoostScript> button = BoostScript::GetBoost(GameRewardType::PlaceJoker);
    return button ? button->Self().Position() : Camera::Main().View().At({0, 0.5f});
}

// Built for a card that was taken off the board and deactivated, not destroyed. Its graphics are
// put back to their resting place, angle and size before it is shown, as an animation may have
// left them elsewhere.
UndoStep UndoRemoveCard(Ref<CardScript> card) {
    return [card] {
        Api::LogDebug("IEnumerator UndoRemoveCard() start");
        card->Graphics->SetLocalPosition({});
        card->Graphics->SetLocalRotation(0);
        card->Graphics->scale = {1, 1};
        card->Self().SetActive(true);
        PlayScript::Inst->AddActiveCard(*card);
    };
}

}  // namespace

void GameRewardScript::PlayReward(GameRewardData gameRewardData, bool addUndo, Ref<Object> Parent) {
    Api::Log("Playing reward type: {} value = {}, parentName: {}", ToString(gameRewardData.Type),
             gameRewardData.Value, NameOf(Parent));
    // A reward released during a tornado gets no undo step. The exchange turns addUndo off and, if
    // it was on, clears the history, so that no older move can be undone across this effect. If it
    // was already off, the history is left as it is.
    if (IsTornadoPlaying() && std::exchange(addUndo, false)) PlayScript::Inst->ResetUndoActions();
    Dispatch(gameRewardData, addUndo, Parent);
    Api::LogDebug("Playing reward done.");
}

void GameRewardScript::Dispatch(const GameRewardData& reward, bool addUndo, Ref<Object> parent) {
    PlayScript& play = *PlayScript::Inst;
    // The history is cleared before the routine is handed over. The level runs it, not the parent,
    // which may be a card or button that goes away sooner.
    const auto sweep = [&play](Routine routine) {
        play.ResetUndoActions();
        play.Level().Run(std::move(routine));
    };

    using enum GameRewardType;
    switch (reward.Type) {
        case AddMoves:
            AudioManager::PlayEffect(Sounds_Reward_ExtraMoves, kRewardVolume);
            return LevelLoader::Inst->AddCardsToDeck(reward.Value, true, addUndo);
        case UnblockCards:
        case Scissors: return PlayUnblockCards(reward, addUndo, parent);
        case PlaceJoker: return PlayPlaceJoker();
        case SwapCard: return PlaySwapCard(reward, parent);
        case IncreaseCounter: return PlayIncreaseCounter(reward, addUndo);
        case IncreaseCardRank: return PlayIncreaseCardRank(reward, addUndo, parent);
        // Without a parent this passes a null card, which PlayRemoveCard() logs and refuses.
        case RemoveCard: return PlayRemoveCard(addUndo, parent ? parent->Get<CardScript>() : nullptr);
        case Broom: return sweep(PlayBroom());
        case Stork: return sweep(PlayStorkCourutine(reward));
        case Tornado: return sweep(PlayTornadoCourutine());
        // ShowCards has no case and ends up here; it is played by calling PlayShowCards()
        // directly.
        default: Api::LogError("Reward type: {} Could not be played", ToString(reward.Type));
    }
}

void GameRewardScript::PlayPlaceJoker() {
    Api::LogDebug("PlayPlaceJoker() Start");
    PlayScript& play = *PlayScript::Inst;
    constexpr CardValue kJoker = CardValue::Joker();
    play.ResetUndoActions();
    // The dock takes its new value before the flight, and its sprite is refreshed when the joker
    // lands. Rules that read the dock's value therefore need not wait for the animation.
    play.SetNewDeckDestValue(kJoker.suit, kJoker.rank, false);
    play.ClearDockDestFeatures(false);
    AudioManager::PlayEffect(Sounds_Reward_PlaceJoker, kRewardVolume);

    // A copy made just for show: it flies to the dock and is destroyed there, while the dock's own
    // card remains.
    CardScript& joker = CardScript::CreateCopy(kJoker, JokerStart(), kJokerOrder);
    joker.ToggleFace(true, false, false);
    Template::Named("effects/JokerTrail").Instantiate(joker.Self());
    // Starts invisible and fades in over the first 0.7 seconds of the 1 second flight.
    joker.Self().Add<CanvasGroup>().alpha = 0;

    const Vec2 dock = play.DockDestCard->Self().Position();
    joker.Animate().Fade(1, kJokerFadeSeconds).Eased(Ease::OutQuad);
    joker.Animate().MoveY(dock.y, kJokerFlightSeconds).Eased(Ease::InOutQuad);
    // Different easing on the two axes curves the path. Both last equally long, so the end of this
    // one marks the landing.
    joker.Animate().MoveX(dock.x, kJokerFlightSeconds).Eased(Ease::OutCubic).OnComplete([&play, &joker] {
        Api::LogDebug("PlayPlaceJoker() jokerDummy.DOMoveX Start");
        play.DockDestCard->RefreshCardSprite();
        joker.Self().Destroy();
        Api::LogDebug("PlayPlaceJoker() jokerDummy.DOMoveX End");
    });
    Api::Log("PlayPlaceJoker() End");
}

void GameRewardScript::PlaySwapCard(const GameRewardData& gameRewardData, Ref<Object> parent) {
    // The parent has to be the count-down itself, since the card to change is found through it.
    const Ref<FeatureCountDown> countDown = parent ? parent->Get<FeatureCountDown>() : nullptr;
    if (!countDown) {
        return Api::LogError("PlaySwapCard for non countdown not implemented, parent:{}", NameOf(parent));
    }
    // Checked before the conversion: valid codes run from 0 to kCount - 1, so kCount itself is
    // refused.
    if (gameRewardData.Value < 0 || gameRewardData.Value >= CardValue::kCount) {
        return Api::LogError("PlaySwapCard() {} is not the value of a card", gameRewardData.Value);
    }
    const CardValue value = CardValue::FromDeckCode(gameRewardData.Value);
    countDown->ParentCard->ChangeValue(value.suit, value.rank);
    PlayScript::Inst->ResetUndoActions();
}

void GameRewardScript::PlayRemoveCard(bool addUndo, Ref<CardScript> parentCard) {
    if (!parentCard) return Api::LogError("PlayRemoveCard() There is no card to remove");
    PlayScript& play = *PlayScript::Inst;
    // The card may have left the board already, and removing it again must do nothing.
    if (!play.IsOnBoard(*parentCard)) return;

    // Leaves refuse the first play, which would leave the cards beneath covered for good. A card that refuses
    // twice is just being played, and leaves the board by itself.
    const bool letGo = parentCard->OnCardPlayed(addUndo) || parentCard->OnCardPlayed(addUndo);
    if (!letGo) return;

    play.RemoveActiveCard(*parentCard);
    // Hidden and not destroyed, because the undo step keeps the card and activates it again.
    parentCard->Self().SetActive(false);
    if (addUndo) play.AddUndoStep(UndoRemoveCard(parentCard));
    // Comes last, once the card is off the active list, so that removing the final card can
    // complete the level.
    play.CompleteLevelIfBoardIsEmpty();
}

void GameRewardScript::PlayShowCards() {
    PlayScript::Inst->Level().Run(PlayShowCardsCourutine());
}

Routine GameRewardScript::PlayShowCardsCourutine() {
    Api::LogDebug("IEnumerator PlayShowCards() start");
    // A copy, because the routine pauses after each card and the board may change in between.
    PlayScript::Cards cards = PlayScript::Inst->cards;
    // Drops cards that are face up without the flag, so they are not marked as permanently shown.
    // Face-down ones stay in the list, even those whose flip is blocked.
    std::erase_if(cards, [](const auto& card) { return card->isShown && !card->loadedCardData.ShownBool; });
    for (const Ref<CardScript>& card : cards) {
        if (!card->isShown && !card->IsToggleFaceBlocked()) card->ToggleFace(true, true, true);
        // So that it stays up, or comes up once its feature lets go.
        card->loadedCardData.ShownBool = true;
        // One card every 0.03 seconds makes the flips run across the board: ten cards take about
        // 0.3 seconds.
        co_await Seconds(kSecondsBetweenFlips);
    }
    Api::LogDebug("IEnumerator PlayShowCards() Done");
}

std::string GameRewardScript::GetGameRewardUIText(GameRewardType type) {
    // Types that are not ownable give an empty text here without an error being logged, as
    // GetBoostUIText() is not called for them.
    return IsOwnable(type) ? BoostScript::GetBoostUIText(type) : "";
}

Sprite GameRewardScript::GetGameRewardSprite(GameRewardType type) {
    // The same test as for the text, so a type has either both or neither.
    return IsOwnable(type) ? GameAssetsScript::GetBoostSprite(type) : nullptr;
}

}  // namespace VEY::Brackwell
