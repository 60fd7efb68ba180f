#pragma once

#include <unordered_map>

#include "engine/Engine.h"
#include "play/level/UndoHistory.h"
#include "records/Enums.h"

namespace VEY::Brackwell {

class CardScript;
class FeatureScript;
class LanternScript;
class ScoreScript;

enum class LevelGoalsStatus {
    Reachable,
    Completed,
    Unreachable_NoCardsInDeck,
    Unreachable_ComboUnobtainable
};

/// Runs a level: holds its cards, carries out the player's moves, takes them back and ends it.
///
/// The scene gives it the paths `dockCard`, `playground`, `deck`, `jokerSlot`, `background` and `score`. It
/// places and scales the playground itself; see BoardFit.h for the room that the controls may take.
class PlayScript : public Component {
public:
    using Cards = std::vector<Ref<CardScript>>;

    static inline Ref<PlayScript> Inst;

    // Before a level

    /// Chooses the card set, and starts the episode's pictures and sound.
    void InitPlayScript();
    void RefreshGameplayBG();
    void RefreshGameplayOverlay();
    /// Forgets the last level, and ends all that `Level` still runs.
    void ClearLevel();
    /// The part of the playground that must stay in view.
    void SetBoardArea(Rect area);
    void OnLevelLoadFullyCompleted();
    void ShowHelpIfFirstTime(SettingsIds helpToShow);

    /// The host of whatever must end with this level: `Level().Run(...)`, `Level().Animate(...)`, and effects
    /// made under `Level().Self()`, which stands unscaled at the world's origin.
    Component& Level() const { return *level_; }

    // Moves

    /// False before and during the deal, while input is locked or the shop is asked, and once the level ends.
    bool AcceptsMoves() const;
    /// Whether the last draw is long enough ago for another.
    bool IsDeckRested() const;
    bool HasJoker() const;
    /// True when the card was played.
    bool PlayCard(CardScript& playedCard, bool ignoreDockDest, bool addUndo);
    void NextCardToDockDest();
    void PlayJoker();
    /// For a card whose `OnCardPlayed` has agreed.
    void FlyLayoutCardToDeckDest(CardScript& playedCardScript, bool addUndo);
    void CheckIfLevelWinable();
    /// Swings a copy from the deck onto the dock, turning it up on the way. The dock then shows whatever
    /// value it has by that time.
    void FlyCopyToDock(CardScript& copy, Ease sideways);

    // Cards

    void AddActiveCard(CardScript& card);
    void RemoveActiveCard(CardScript& card);
    Ref<CardScript> GetCardById(int cardId) const;
    bool IsOnBoard(const CardScript& card) const;
    void SetNewDeckDestValue(int deckSuit, int dectRank, bool refreshSprite);
    /// Stacks the deck and writes its count.
    void RefreshDeckCards();
    void ShowDeckCount(int count);
    Text& DeckCounterText() const;

    // Score

    void AddScore(int amount);
    /// With a floating text at that place in the world.
    void AddScore(int amount, Vec2 position);
    void ResetScore();
    void AddComboPoints(int amount, bool addUndoStep);

    // Undo

    void AddNewUndo();
    void AddUndoStep(UndoStep step) { UndoMethods.Add(std::move(step)); }
    /// For a step that puts an old value back: when a move changes the value at this address twice, only the
    /// first step is kept.
    void AddUndoStepOnce(const void* value, UndoStep step) { UndoMethods.Add(std::move(step), value); }
    bool CanUndo() const;
    void UndoAction();
    /// For a change that cannot be taken back. Drops every group: at once or, when called during a move, as
    /// soon as that move has recorded its last step.
    void ResetUndoActions();
    /// Drops the dock's newest value, unless it is the level's first.
    void UndoDeckDestValue();

    // The dock's magnet and the layouts

    void ActivateMagnet(bool addUndo, bool activateGraphics);
    void ActivateMagnetGraphics();
    bool IsMagnetActive() const;
    void DeactivateMagnet(FeatureScript& magnet, bool addUndo);
    void DeactivateMagnet(bool addUndo) { ClearDockDestFeatures(addUndo); }
    void ClearDockDestFeatures(bool addUndo);
    void ChangeLayout(bool addUndoStep);
    int GetNextLayout() const { return CurrLayoutId + 1 < TotalLayouts ? CurrLayoutId + 1 : 0; }
    int GetPreviousLayout() const { return CurrLayoutId > 0 ? CurrLayoutId - 1 : TotalLayouts - 1; }

    // The end

    /// Offers the end-level button.
    void CompleteIsReady();
    /// Wins or fails the level, once.
    void StartCompleteLevelCoroutine(bool noDelay);
    /// Ends the level if no card is left on the board or in the air. During a move, that move's end decides.
    void CompleteLevelIfBoardIsEmpty();
    /// From the start of the level end until its result is shown and recorded.
    bool IsResultPending() const { return resultPending_; }
    void ReloadLevel();

    // For the debug window (debug/Cheats.cpp)

    void CheatWin();
    /// These two do nothing outside a development build.
    void CheatSetBoosts(int amount);
    void CheatAddCoins(int amount);
    /// Records the locations before the current one as completed, and starts the next. False if there is
    /// none.
    bool SkipLevel();

    Ref<CardScript> DockDestCard;
    Ref<Object> Playground;
    Ref<Object> dockDeck;
    Ref<Object> dockJokerSlot;
    Ref<Image> GameplayBG;
    Ref<Brackwell::LanternScript> LanternScript;
    Ref<Brackwell::ScoreScript> ScoreScript;
    /// Inactive once played.
    Ref<CardScript> joker;

    /// The board's cards: those still in play, and those that have left it.
    Cards cards, inactiveCards;
    std::unordered_map<int, Ref<CardScript>> CardsByIdDictionary;
    /// The deck, whose last card is drawn next, and the cards drawn from it.
    Cards deckPoolCards, deckInactiveCards;
    /// The oldest flight first.
    Cards CardsFlyingToDock;
    /// Every value of the dock, oldest first, as `CardValue::HistoryCode`.
    std::vector<int> destDeckValueHistory;
    UndoHistory UndoMethods;
    int UndosUsed = 0;
    int CurrLayoutId = 0;
    int TotalLayouts = 0;
    Brackwell::LevelGoalsStatus LevelGoalsStatus = Brackwell::LevelGoalsStatus::Reachable;
    float PlayTime = 0;

    /// The input lock.
    bool PausingAnimPlaying = false;
    /// While any board card flies to the dock.
    bool CardIsBeingPlayed() const { return !CardsFlyingToDock.empty(); }
    bool LoadingLevel = false;
    bool AllCardsAreInPosition = false;
    bool CompletingLevel = false;

protected:
    void Configure(const Properties& properties) override;
    void OnCreate() override;

private:
    class Move;

    void OnUpdate() override;
    void OnLateUpdate() override;
    void BeginLevelScope();
    void ChooseCardSet();
    void StartAmbience();

    bool IsAtPlayersDisposal() const;
    void LaunchToDock(CardScript& card);
    void Land(CardScript& card);
    void ShakeMissedCards();
    void DrawTopCard();
    void OfferGiveUp(Brackwell::LevelGoalsStatus reason);
    Routine FlyJokerToDock();
    int PointsForNextCard() const;

    UndoStep UndoPlayCard(CardScript& playedCard, Vec2 place, float turn);
    UndoStep UndoNextCardToDockDest(CardScript& card);
    void UndoJokerToDockDest();
    UndoStep UndoDockValues();
    void ShowNewestDockValue();
    /// Before the magnet comes or goes.
    void RecordMagnetForUndo();
    void UndoChangeLayout(int oldLayout);

    Routine StartMagnetPullingCoroutine();
    Routine UpdateMagnetAffectedCardsCourutine(float delay);
    Routine CompleteLevel(bool noDelay);

    static constexpr float kLongAgo = 999;

    Ref<Component> level_;
    Rect boardArea_;
    float timeFromLastCardFromDeck_ = kLongAgo;
    float timeFromLastCardPlayed_ = kLongAgo;
    int flyingCardLayoutBonus_ = 0;
    // The input lock is shared, and whoever ends first lifts it; the joker's flight must outlast that.
    bool jokerFlying_ = false;
    bool moveUnderWay_ = false;
    bool moveIsFinal_ = false;
    bool resultPending_ = false;
};

}  // namespace VEY::Brackwell
