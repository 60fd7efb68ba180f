/*
 * Keeps the lists that say where each card of the level is: on the board, played, in the deck or
 * drawn. Cards on the board are also found by id, and `AddActiveCard` and `RemoveActiveCard` keep
 * that index, the lists and the hit boxes in step. `ClearLevel` brings all of it back to an empty
 * state between levels. Score and combo calls are passed on to their own components.
 */
#include "play/PlayScript.h"

#include "play/CardScript.h"
#include "play/hud/ComboScript.h"
#include "play/hud/PlayUIScript.h"
#include "play/hud/ScoreScript.h"
#include "play/level/BoardFit.h"
#include "play/level/CardOrders.h"
#include "progress/Api.h"

// The level's lists and counts. The rest of the class is in controller/.
namespace VEY::Brackwell {
namespace {

/// A card lies the nearer the higher its id. From this far back, none can take a tap from a control.
constexpr float kPlaygroundDepth = 400;
constexpr int kVisibleDeckCards = 3;
// The shift between neighbouring cards of the visible pile.
constexpr Vec2 kDeckStep{-0.03f, -0.01f};

}  // namespace

REGISTER_COMPONENT(PlayScript);

void PlayScript::Configure(const Properties& properties) {
    properties.Require("dockCard", DockDestCard);
    properties.Require("playground", Playground);
    properties.Require("deck", dockDeck);
    properties.Require("jokerSlot", dockJokerSlot);
    properties.Require("background", GameplayBG);
    properties.Require("score", ScoreScript);
}

void PlayScript::OnCreate() {
    Inst = *this;
    Playground->SetDepth(kPlaygroundDepth);
    // The dock card only shows a value, so it takes no taps and counts as face up from the start.
    DockDestCard->hitBox->enabled = false;
    DockDestCard->isShown = true;
    DockDestCard->SetOrderLayer(SortingLayer::UILayer, CardOrders::kDock);
    // Needs `Playground` and `DockDestCard`, which `Configure` has filled in.
    BeginLevelScope();
}

// Whatever lives on the level's object ends with it, and a new one stands ready at once. The dock
// shows nothing until it is given a value and drawn, and a board area set for the last level is
// dropped.
void PlayScript::BeginLevelScope() {
    if (level_) level_->Self().Destroy();
    level_ = Object::Create("Level").Add<Component>();
    DockDestCard->HideBothSides();
    SetBoardArea(BoardFit::kUsualArea);
}

void PlayScript::OnUpdate() {
    PlayTime += Time::Delta();
    timeFromLastCardFromDeck_ += Time::Delta();
    timeFromLastCardPlayed_ += Time::Delta();
}

// Placed again each frame, besides the direct call in `SetBoardArea`, which makes a new area count
// without waiting for the frame's end.
void PlayScript::OnLateUpdate() {
    BoardFit::Place(*Playground, boardArea_);
}

void PlayScript::SetBoardArea(Rect area) {
    boardArea_ = area;
    BoardFit::Place(*Playground, area);
}

void PlayScript::ClearLevel() {
    ClearDockDestFeatures(false);
    BeginLevelScope();
    // The member is emptied before the object is destroyed, so nothing can reach a dying joker
    // through it. The cards in the lists below are only let go of, since the pool takes them back.
    if (joker) std::exchange(joker, {})->Self().Destroy();
    for (Cards* list : {&cards, &inactiveCards, &deckPoolCards, &deckInactiveCards, &CardsFlyingToDock})
        list->clear();
    CardsByIdDictionary.clear();
    destDeckValueHistory.clear();
    UndoMethods.Clear();
    // Writes to the counter in the HUD, so `PlayUIScript::Inst` must exist whenever a level is
    // cleared.
    ShowDeckCount(0);

    LevelGoalsStatus = Brackwell::LevelGoalsStatus::Reachable;
    UndosUsed = CurrLayoutId = TotalLayouts = 0;
    PausingAnimPlaying = LoadingLevel = CompletingLevel = AllCardsAreInPosition = jokerFlying_ = false;
    resultPending_ = false;
}

// The id is the key. If it is taken, the card is refused before any list or hit box changes.
void PlayScript::AddActiveCard(CardScript& card) {
    if (!CardsByIdDictionary.emplace(card.Id, card).second) {
        return Api::Log("AddActiveCard() Card already in dictionary! card.Id: {}", card.Id);
    }
    cards.emplace_back(card);
    // A card that comes back, as in an undo, must leave the played ones: `GameEvent` reads the
    // size of that list as the number of board cards played.
    std::erase(inactiveCards, Ref(card));
    card.hitBox->enabled = true;
}

// A card that is not on the board is ignored, so a second call cannot count it as played twice.
void PlayScript::RemoveActiveCard(CardScript& card) {
    if (std::erase(cards, Ref(card)) == 0) return;
    inactiveCards.emplace_back(card);
    CardsByIdDictionary.erase(card.Id);
    // On its way to the dock it must not catch taps meant for the cards that it passes over.
    card.hitBox->enabled = false;
}

Ref<CardScript> PlayScript::GetCardById(int cardId) const {
    const auto found = CardsByIdDictionary.find(cardId);
    return found == CardsByIdDictionary.end() ? nullptr : found->second;
}

// Compares the object and not just the id, because a copy of a card may bear the same id without
// lying on the board.
bool PlayScript::IsOnBoard(const CardScript& card) const {
    return GetCardById(card.Id).Get() == &card;
}

// Each call adds to the history. Without `refreshSprite` the dock holds the new value but goes on
// showing the old face until it is redrawn.
void PlayScript::SetNewDeckDestValue(int deckSuit, int dectRank, bool refreshSprite) {
    const int code = CardValue{deckSuit, dectRank}.HistoryCode();
    destDeckValueHistory.push_back(code);
    // Read back from the code, so that the dock holds exactly what an undo would restore.
    const CardValue value = CardValue::FromHistoryCode(code);
    DockDestCard->ChangeValueWithoutSpriteRefresh(value.suit, value.rank);
    if (refreshSprite) DockDestCard->RefreshCardSprite();
}

// Must run after the deck's list changes. Of five cards, the first three are drawn at (-0.09,
// -0.03), (-0.06, -0.02) and (-0.03, -0.01), each in front of the one before; the other two are
// hidden at the origin.
void PlayScript::RefreshDeckCards() {
    const int count = static_cast<int>(deckPoolCards.size());
    for (int i = 0; i < count; ++i) {
        CardScript& card = *deckPoolCards[i];
        const bool visible = i < kVisibleDeckCards;
        card.MainRenderer->enabled = visible;
        card.SetOrderLayer(SortingLayer::UILayer, CardOrders::kDeck + (visible ? i : 0));
        card.Self().SetLocalPosition(kDeckStep * (visible ? kVisibleDeckCards - i : 0));
    }
    ShowDeckCount(count);
}

// An empty deck shows no number at all instead of 0.
void PlayScript::ShowDeckCount(int count) {
    DeckCounterText().SetText(count > 0 ? std::to_string(count) : "");
}

Text& PlayScript::DeckCounterText() const {
    return PlayUIScript::Inst->CardsInDeckCounter->Child<Text>("Text");
}

void PlayScript::AddScore(int amount) {
    ScoreScript->AddScore(amount);
}

void PlayScript::AddScore(int amount, Vec2 position) {
    ScoreScript->AddScore(amount, position);
}

void PlayScript::ResetScore() {
    Api::LogDebug("ResetScore()");
    ScoreScript->ResetScore();
}

void PlayScript::AddComboPoints(int amount, bool addUndoStep) {
    ComboScript::Inst->AddComboPoints(amount, addUndoStep);
}

}  // namespace VEY::Brackwell
