/*
 * Carries out a board card, a deck draw or the joker as one move. A move is refused unless the
 * table is at rest; then a `Move` object opens an undo group, the rules change dock value, score
 * and combo at once, and the flights are started to catch up. When that object goes out of scope,
 * it drops the undo history if a reward asked for that, and checks whether the board is empty.
 * Undo steps are recorded along the way, before the values they need are changed.
 */
#include "app/GameControllerScript.h"
#include "app/audio/AudioManager.h"
#include "app/audio/Sounds.h"
#include "play/CardScript.h"
#include "play/GameEvent.h"
#include "play/LevelLoader.h"
#include "play/PlayScript.h"
#include "play/hud/ComboScript.h"
#include "play/hud/GoalScript.h"
#include "play/hud/PlayUIScript.h"
#include "play/hud/ScoreScript.h"
#include "play/level/CardOrders.h"
#include "progress/Api.h"

// The player's three moves. Each changes the game at once; what flies afterwards is in Flights.cpp.
namespace VEY::Brackwell {
namespace {

constexpr float kSecondsBetweenDraws = 0.2f;
constexpr float kMoveVolume = 0.72f;
constexpr float kMistakeVolume = 0.288f;

}  // namespace

/// Lasts for one move, with all the rewards that it releases.
class PlayScript::Move {
public:
    // Ends the deal flights first, so that positions read during the move are those where the
    // cards come to rest.
    Move(PlayScript& play, bool addUndo) : play_(play) {
        for (const Ref<CardScript>& card : play.cards) card->FinishDealFlight();
        play.moveUnderWay_ = true;
        play.moveIsFinal_ = false;
        if (addUndo) play.AddNewUndo();
    }
    // A copy would end the same move twice.
    Move(const Move&) = delete;
    Move& operator=(const Move&) = delete;

    ~Move() {
        // Lowered first, because `ResetUndoActions` would otherwise only note the request again
        // and the check for an empty board would refuse.
        play_.moveUnderWay_ = false;
        // A destructor may not let an exception out, or the program ends.
        Log::Guard([this] {
            if (play_.moveIsFinal_) play_.ResetUndoActions();
            play_.CompleteLevelIfBoardIsEmpty();
        });
    }

private:
    PlayScript& play_;
};

bool PlayScript::AcceptsMoves() const {
    return IsAtPlayersDisposal() && !GameControllerScript::Inst->IsWaitingForShopResponse();
}

bool PlayScript::IsAtPlayersDisposal() const {
    return AllCardsAreInPosition && !PausingAnimPlaying && !jokerFlying_ && !CompletingLevel;
}

bool PlayScript::IsDeckRested() const {
    // The slack lets a draw through when the summed frame times fall a hair short of 0.2 seconds.
    return timeFromLastCardFromDeck_ + Time::kSlack >= kSecondsBetweenDraws;
}

bool PlayScript::HasJoker() const {
    return joker && joker->Self().IsActiveSelf() && !jokerFlying_;
}

bool PlayScript::PlayCard(CardScript& playedCard, bool ignoreDockDest, bool addUndo) {
    // These refusals are silent; a card that is on the board but does not fit the dock shakes and
    // sounds instead.
    if (!AcceptsMoves() || !IsOnBoard(playedCard) || playedCard.IsCardPlayBlocked()) return false;
    if (!playedCard.IsPlayable(false, false, ignoreDockDest)) {
        playedCard.AnimatorSetTrigger("playFailed");
        AudioManager::PlayEffect(Sounds_Card_InvalidMove, kMistakeVolume);
        return false;
    }

    AudioManager::PlayEffect(Sounds_Card_Move, kMoveVolume);
    const Move move(*this, addUndo);
    // Noted before the card's features run and before it flies off, since undo puts the card back
    // here.
    const Vec2 place = playedCard.Self().LocalPosition();
    const float turn = playedCard.Self().LocalRotation();
    // A reward that the card releases may itself take the card off the board.
    const bool played = playedCard.OnCardPlayed(addUndo) && IsOnBoard(playedCard);
    if (played) {
        // The step stores the points for this card now, before the combo is told of it, so that
        // undo takes off the same sum that the flight adds.
        if (addUndo) AddUndoStep(UndoPlayCard(playedCard, place, turn));
        FlyLayoutCardToDeckDest(playedCard, addUndo);
        GameEvent::RunCardLayoutTrigger(addUndo);
    }
    CheckIfLevelWinable();
    return played;
}

void PlayScript::FlyLayoutCardToDeckDest(CardScript& playedCardScript, bool addUndo) {
    CardScript& card = playedCardScript;
    SetNewDeckDestValue(card.Suit(), card.Rank(), false);
    RemoveActiveCard(card);
    ClearDockDestFeatures(addUndo);
    // The card has already left `cards`, so clearing the dock's magnet did not reach it.
    card.AnimatorSetBool("MagnetPulling", false, true);
    // Follows the clearing of the old magnet, which would otherwise take the new one along.
    if (card.GetFeature(CardFeatureType::Changeling, false)) ActivateMagnet(addUndo, false);

    LaunchToDock(card);
    AddScore(PointsForNextCard(), card.Self().Position());
    ComboScript::Inst->OnCardPlayCompleted(addUndo);
}

int PlayScript::PointsForNextCard() const {
    return ScoreScript::ScorePerLayoutCard + ScoreScript::ScorePerCombo * ComboScript::Inst->ComboPoints();
}

void PlayScript::NextCardToDockDest() {
    if (!AcceptsMoves()) return;
    if (deckPoolCards.empty()) return Api::LogDebug("No more cards in deck");
    if (!IsDeckRested()) return;
    timeFromLastCardFromDeck_ = 0;

    const Move move(*this, true);
    // Must come before the draw: the missed cards are those playable on the value that the dock
    // still has.
    ShakeMissedCards();
    ComboScript::Inst->ResetComboPoints(true);
    DrawTopCard();
    ClearDockDestFeatures(true);
    GameEvent::RunCardNonLayoutTrigger(true);
    CheckIfLevelWinable();
}

void PlayScript::ShakeMissedCards() {
    for (const Ref<CardScript>& card : cards) {
        if (!card->IsPlayable()) continue;
        card->AnimatorSetTrigger("PlayMissed");
        AudioManager::PlayEffect(Sounds_Card_MissedMove, kMistakeVolume);
    }
}

void PlayScript::DrawTopCard() {
    // The back of the vector is the top of the deck.
    CardScript& card = *deckPoolCards.back();
    deckPoolCards.pop_back();
    deckInactiveCards.emplace_back(card);
    AddUndoStep(UndoNextCardToDockDest(card));

    // The copy flies while the card itself is hidden and kept in `deckInactiveCards`, from where
    // undo returns it to the pool.
    CardScript& copy = CardScript::CreateCopy(card.Value(), card.Self().Position(), CardOrders::kDrawnCard);
    copy.Self().SetRotation(card.Self().Rotation());
    copy.CopyPaperFrom(card);
    copy.ToggleFace(true, true, true);
    FlyCopyToDock(copy, Ease::InOutQuint);

    card.Self().SetActive(false);
    SetNewDeckDestValue(card.Suit(), card.Rank(), false);
    RefreshDeckCards();
}

void PlayScript::PlayJoker() {
    if (!AcceptsMoves() || !HasJoker()) return;
    AudioManager::PlayEffect(Sounds_Card_Move, kMoveVolume);

    const Move move(*this, true);
    Level().Run(FlyJokerToDock());
    AddUndoStep([this] { UndoJokerToDockDest(); });
    ClearDockDestFeatures(true);
    GameEvent::RunCardNonLayoutTrigger(true);
    SetNewDeckDestValue(CardValue::Joker().suit, CardValue::Joker().rank, false);
}

// Offers the win once all goals are met. Otherwise it offers to give up in two cases: deck and
// joker are spent and no board card can be played, or there is still something to draw but a goal
// can no longer be completed.
void PlayScript::CheckIfLevelWinable() {
    if (GoalScript::IsAllObjectivesCompleted()) return CompleteIsReady();

    // Cards on their way to the deck still count as cards to draw.
    const bool deckIsSpent = deckPoolCards.empty() && LevelLoader::Inst->CardsComingToDeck() == 0;
    if (deckIsSpent && !HasJoker()) {
        // Also true of an empty board, so open goals with nothing left to play lead here too.
        if (std::ranges::none_of(cards, [](const auto& card) { return card->IsPlayable(); })) {
            OfferGiveUp(Brackwell::LevelGoalsStatus::Unreachable_NoCardsInDeck);
        }
    } else if (std::ranges::any_of(GoalScript::GetGoals(),
                                   [](const auto& goal) { return !goal->IsCompletable(); })) {
        OfferGiveUp(Brackwell::LevelGoalsStatus::Unreachable_ComboUnobtainable);
    }
}

void PlayScript::OfferGiveUp(Brackwell::LevelGoalsStatus reason) {
    LevelGoalsStatus = reason;
    PlayUIScript::Inst->ShowEndLevelButton(true, true);
}

}  // namespace VEY::Brackwell
