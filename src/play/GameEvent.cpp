/*
 * Checks the level's events after a combo, a board play, a draw or the joker, and carries out
 * those whose trigger holds. For card moves the board cards' own features are told first, then the
 * events. Progress is not stored here: the counts are the sizes of PlayScript's lists and the
 * combo comes from ComboScript, so both must be up to date before a Run function is called. An
 * event that fires puts a countdown on a random free card or plays its reward.
 */
#include "play/GameEvent.h"

#include "app/GameControllerScript.h"
#include "features/rewards/GameRewardScript.h"
#include "play/CardScript.h"
#include "play/PlayScript.h"
#include "play/hud/ComboScript.h"
#include "progress/Api.h"

namespace VEY::Brackwell {
namespace {

// One list shared by all callers through `World::Use`. `LevelLoader::ClearLevelData` empties it,
// so that no event outlasts its level.
struct LevelEvents : Service {
    std::vector<GameEvent> list;
};

bool HasTrigger(const GameEvent& event, TriggerType type) {
    return event.GameEventData.Trigger && event.GameEventData.Trigger->Type == type;
}

// The test for 0 keeps the remainder from dividing by zero; an interval of 0 then matches a count
// of 0 alone. With an interval of 5 it holds at 0, 5 and 10, as zero is a multiple too.
bool IsMultiple(int count, int interval) {
    return interval == 0 ? count == 0 : count % interval == 0;
}

// Walks a copy of the list, since a feature that reacts may take cards off the board or add some.
void TellCards(void (CardScript::*trigger)()) {
    for (const Ref<CardScript>& card : PlayScript::Cards(PlayScript::Inst->cards)) ((*card).*trigger)();
}

// The `false` leaves butterflies and fireflies out of the test, so a card that carries one of them
// can still be picked.
bool CanCarryCountDown(const CardScript& card) {
    return !card.IsCardOverlapped() && !card.Value().IsJoker() && !card.HasFrontalFeature(false);
}

// The counter may be gone when the step runs, hence the test. It leaves the card's list before it
// is destroyed, so that the list keeps no reference to a dead feature.
UndoStep UndoAddCounter(Ref<FeatureScript> counter) {
    return [counter] {
        if (!counter) return;
        std::erase(counter->ParentCard->features, counter);
        counter->Self().Destroy();
    };
}

}  // namespace

std::vector<GameEvent>& GameEvent::Events() {
    return World::Use<LevelEvents>().list;
}

std::vector<GameEvent> GameEvent::GetEventsWithTrigger(TriggerType triggerType) {
    std::vector<GameEvent> found = Events();
    std::erase_if(found, [=](const GameEvent& event) { return !HasTrigger(event, triggerType); });
    return found;
}

void GameEvent::RunComboAddedTrigger(bool addUndo) {
    for (const GameEvent& event : GetEventsWithTrigger(TriggerType::Combo)) event.CheckComboTrigger(addUndo);
}

void GameEvent::RunCardLayoutTrigger(bool addUndo) {
    TellCards(&CardScript::OnCardLayoutTrigger);
    // Walks events of all trigger types; `IsCardCountReached` turns down the combo ones through
    // its default case.
    for (const GameEvent& event : Events()) event.CheckCardTrigger(addUndo);
}

void GameEvent::RunCardNonLayoutTrigger(bool addUndo) {
    TellCards(&CardScript::OnCardNonLayoutTrigger);
    for (const GameEvent& event : GetEventsWithTrigger(TriggerType::CardsEvery))
        event.CheckCardTrigger(addUndo);
}

void GameEvent::CheckComboTrigger(bool addUndo) const {
    // Equality, not a threshold: a trigger at 5 fires when the combo stands at 5, and not at 6.
    if (HasTrigger(*this, TriggerType::Combo) &&
        ComboScript::Inst->ComboPoints() == GameEventData.Trigger->Value) {
        TriggerEvent(addUndo);
    }
}

void GameEvent::CheckCardTrigger(bool addUndo) const {
    if (GameEventData.Trigger && IsCardCountReached()) TriggerEvent(addUndo);
}

bool GameEvent::IsCardCountReached() const {
    const PlayScript& play = *PlayScript::Inst;
    const int played = static_cast<int>(play.inactiveCards.size());
    const int drawn = static_cast<int>(play.deckInactiveCards.size());
    const int value = GameEventData.Trigger->Value;

    switch (GameEventData.Trigger->Type) {
        case TriggerType::CardsLayoutSpecific: return played == value;
        case TriggerType::CardsLayoutEvery: return IsMultiple(played, value);
        // With a value of 4, five board cards played, two drawn and a joker in the level make 8,
        // and the event fires.
        case TriggerType::CardsEvery:
            // The joker counts as one move from the start, played or not.
            if (value > 0) return IsMultiple(played + drawn + (play.joker ? 1 : 0), value);
            Api::LogError(
                "CheckCardTrigger() CardsEvery trigger value is {}. Must be > 0. CurrentLocation: {}", value,
                GameControllerScript::Inst->CurrentLocation());
            return false;
        default: return false;
    }
}

void GameEvent::TriggerEvent(bool addUndo) const {
    Api::Log("Event triggered, pasing reward: {}", ToString(GameEventData.Type));
    // The timer comes first because its reward must not be played now: it goes into the counter's
    // record.
    if (GameEventData.Type == GameEventType::OnCardTimer) {
        PlaceCountDown(addUndo);
    } else if (GameEventData.GameReward) {
        GameRewardScript::PlayReward(*GameEventData.GameReward, true, GameControllerScript::Inst->Self());
    } else {
        Api::LogError("TriggerEvent() the event has no reward");
    }
}

void GameEvent::PlaceCountDown(bool addUndo) const {
    PlayScript::Cards candidates = PlayScript::Inst->cards;
    std::erase_if(candidates, [](const auto& card) { return !CanCarryCountDown(*card); });
    // With no card free to carry it, the countdown is dropped, not put off.
    if (candidates.empty()) return;

    CardScript& card = *Random::ForRules().Pick(candidates);
    Api::LogDebug("Adding Countdown to card = {}", card.Self().name);
    const Template prefab = GameControllerScript::GetFeaturePrefab(CardFeatureType::CountdownTimed, 0);
    const LoadedFeatureData2 record{CardFeatureType::Counter, GameEventData.Value, 0,
                                    GameEventData.GameReward};
    FeatureScript& counter = card.AttachFeature(prefab, *card.Graphics, record);
    // `AttachFeature` leaves `Setup` to its caller. Sorting follows because the card already has
    // its layer and order, which the new feature must take over.
    counter.Setup();
    card.SortFeature(counter);
    if (addUndo) PlayScript::Inst->AddUndoStep(UndoAddCounter(counter));
}

}  // namespace VEY::Brackwell
