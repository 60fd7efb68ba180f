/*
 * Runs the opening of a level as one routine, from the goals to the first dock card. `Deal` awaits
 * its steps in a fixed order, because later ones use what earlier ones left in `PlayScript` and
 * the other shared instances. The deck fills in a routine of its own alongside, and the deal waits
 * for it before `OpenPlay` clears the flags that were set at the start.
 */
#include "play/level/Deal.h"

#include "app/GameControllerScript.h"
#include "app/audio/AudioManager.h"
#include "app/audio/Sounds.h"
#include "features/rewards/BoostScript.h"
#include "play/CardScript.h"
#include "play/GameEvent.h"
#include "play/LevelLoader.h"
#include "play/PlayScript.h"
#include "play/hud/PlayUIScript.h"
#include "play/level/BoardFit.h"
#include "play/level/CardOrders.h"
#include "play/level/LevelFaults.h"
#include "progress/Api.h"

namespace VEY::Brackwell {
namespace {

constexpr float kBeat = 0.01f;
constexpr float kScheduleSeconds = 2;
constexpr float kDepthPerId = -0.01f;
constexpr int kFirstLocationWithFireflies = 4;
constexpr int kFireflies = 3;

void AddGoals() {
    GameControllerScript& game = *GameControllerScript::Inst;
    game.CurrentMainEpisodeData = GameControllerScript::GetMainEpisodeData(game.CurrentEpisode());
    const LoadedMainLocationData2* location =
        GameControllerScript::GetLocationMainData(game.CurrentLocation());
    // Without a record for the location, the level is dealt without goals.
    if (!location) return;
    for (const LoadedObjectiveData2& objective : location->Objectives)
        PlayUIScript::Inst->AddObjective(objective);
}

void CreateJoker(PlayScript& play) {
    auto& joker = CardScript::Prefab().Instantiate<CardScript>(play.dockJokerSlot);
    joker.Self().name = "Joker";
    joker.cardType = CardType::Joker;
    joker.ChangeValue(CardValue::Joker().suit, CardValue::Joker().rank);
    joker.ToggleFace(true, false, false);
    joker.SetOrderLayer(SortingLayer::UILayer, CardOrders::kJokerInSlot);
    play.joker = joker;
}

/// Something for the cards to come from, in a level without a deck.
Object& CreateFakeDeckCard(const PlayScript& play) {
    Object& card = CardScript::CreateCopy({}, play.dockDeck->Position(), CardOrders::kFakeDeckCard).Self();
    card.SetRotation(play.dockDeck->Rotation());
    return card;
}

// Fills both directions of the overlap for each layout. A record lists the ids beneath its card:
// if card 3 lists 5 in layout 0, card 3 gets 5 in `overlapping[0]` and card 5 gets 3 in
// `overlappedBy[0]`. No record may list more layouts than `layouts`, which `FindLevelFault`
// checks, or the index would run past these vectors.
void ListOverlaps(CardScript& card, const LoadedLocationData2& level, int layouts) {
    card.overlapping.assign(layouts, {});
    card.overlappedBy.assign(layouts, {});
    for (const LoadedCardData2& record : level.Cards) {
        for (std::size_t layout = 0; layout < record.OverlapList.size(); ++layout) {
            for (const int beneath : record.OverlapList[layout]) {
                // A card that lists itself would otherwise count as covered by itself.
                if (beneath == record.Id) continue;
                if (record.Id == card.Id) card.overlapping[layout].push_back(beneath);
                if (beneath == card.Id) card.overlappedBy[layout].push_back(record.Id);
            }
        }
    }
}

CardScript& CreateBoardCard(PlayScript& play, const LoadedCardData2& record,
                            const LoadedLocationData2& level) {
    CardScript& card = LevelLoader::Inst->GetNewCardInstance();
    Object& object = card.Self();
    object.name = fmt::format("Card_{}", record.Id);
    object.SetParent(play.Playground);
    object.SetPosition(play.dockDeck->Position());
    object.SetRotation(play.dockDeck->Rotation());
    // A higher id gets a lower z: card 10 lies at -0.1.
    object.z = record.Id * kDepthPerId;
    object.SetActive(true);

    card.Id = record.Id;
    card.loadedCardData = record;
    // Drawn once per deal and kept in the card's own copy of the record. The larger `Shown` is,
    // the likelier the result is true.
    card.loadedCardData.ShownBool = Random::ForRules().Value() < record.Shown;
    card.cardPosition = LevelLoader::XmlCardPositionToWorldPosition(record.X, record.Y);
    // Records turn the other way from the engine, so 30 becomes -30.
    card.cardRotation = -record.Rotation;
    // Compares against `card.Id`, so the id has to be set by now.
    ListOverlaps(card, level, play.TotalLayouts);
    play.AddActiveCard(card);

    for (const LoadedFeatureData2& feature : record.Features) card.AddFeature(feature);
    card.PickCardFromDeck();
    card.RandomizeBackground();
    return card;
}

// X and y ease differently, so the card flies in a curve, covering most of its sideways way first.
// The y tween also carries the callbacks that turn the card at the start and give it its resting
// order at the end. Until then it is drawn in the UI layer, at 55 plus its id.
void FlyToPlace(CardScript& card, float seconds) {
    card.OnCardStartedFlying();
    card.SetOrderLayer(SortingLayer::UILayer, CardOrders::kFirstDealtCard + card.Id);
    card.Animate().LocalMoveX(card.cardPosition.x, seconds).Eased(Ease::OutQuint);
    card.Animate().RotateTo(card.cardRotation, seconds).Eased(Ease::OutQuad);
    card.Animate()
        .LocalMoveY(card.cardPosition.y, seconds)
        .Eased(Ease::OutQuad)
        .OnStart([&card] { card.RefreshCardFacing(true, true, false); })
        .OnComplete([&card] {
            card.OnCardEndedFlying();
            card.SetRestingOrder();
        });
}

/// Late frames do not stretch the deal: behind its schedule, it deals without waiting.
Routine DealBoard(PlayScript& play, const LoadedLocationData2& level) {
    const auto count = static_cast<float>(level.Cards.size());
    // More cards mean shorter flights and shorter waits: 31 cards fly for about 0.5 s each, 0.05 s
    // apart. An empty board skips the loop, so `count` is never a zero divisor below.
    const float flightSeconds = 20 / (count + 9);
    const double start = Time::Now();
    AudioManager::PlayEffect(Sounds_UI_CardsPlacing, 0.216f);

    for (std::size_t i = 0; i < level.Cards.size(); ++i) {
        FlyToPlace(CreateBoardCard(play, level.Cards[i], level), std::max(flightSeconds - kBeat, 0.f));
        // Card `i` is due at its share of two seconds. Of 31 cards, number 10 is due at 0.65 s, so
        // the loop waits after it if less time than that has passed and goes straight on
        // otherwise.
        if (i / count * kScheduleSeconds > Time::Now() - start) co_await Seconds(flightSeconds / 10);
    }
    co_await NextFrame();
}

void AddFireflies(const PlayScript& play) {
    // A copy, so that filtering and shuffling leave the order of `play.cards` alone.
    PlayScript::Cards candidates = play.cards;
    std::erase_if(candidates, [](const auto& card) { return !card->features.empty(); });
    Random::ForRules().Shuffle(candidates);
    // With fewer than three plain cards, each of them gets a firefly.
    if (candidates.size() > kFireflies) candidates.resize(kFireflies);

    LoadedFeatureData2 record;
    record.Type = CardFeatureType::Firefly;
    for (const Ref<CardScript>& card : candidates) {
        const Ref<FeatureScript> firefly = card->AddFeature(record);
        if (!firefly) continue;
        // A card that has already landed will not land again, so its new feature is told here.
        if (!card->FlyiingIn) firefly->HandleCardEndedFlying();
        card->SortFeature(*firefly);
    }
}

void GetFirstDockDestCard(PlayScript& play) {
    CardScript& copy = CardScript::CreateCopy({}, play.dockDeck->Position(), CardOrders::kFirstDockCard);
    copy.PickCardFromDeck();
    copy.ToggleFace(true, true, false);
    // The dock takes the new value at once, and the flight that follows only shows it.
    play.SetNewDeckDestValue(copy.Suit(), copy.Rank(), false);
    play.FlyCopyToDock(copy, Ease::InOutQuart);
}

void OpenPlay(PlayScript& play) {
    play.AllCardsAreInPosition = true;
    play.RefreshDeckCards();
    play.Level().Animate(play.DeckCounterText()).Fade(1, 0.2f).Eased(Ease::OutCirc);
    play.LoadingLevel = false;
    play.PausingAnimPlaying = false;
    // Comes last, so that whatever it starts finds the flags cleared and the deck refreshed.
    play.OnLevelLoadFullyCompleted();
}

}  // namespace

// `level` is taken by value: the coroutine keeps its own copy across the waits, and `DealBoard`
// may hold a reference to it.
Routine Deal(LoadedLocationData2 level) {
    // The routine ends with its level, so these outlive it.
    PlayScript& play = *PlayScript::Inst;
    PlayUIScript& hud = *PlayUIScript::Inst;
    LevelLoader& loader = *LevelLoader::Inst;
    const int location = GameControllerScript::Inst->CurrentLocation();

    Api::LogDebug("InitLevelCoroutine()");
    play.LoadingLevel = play.PausingAnimPlaying = true;
    hud.DebugLocationInput = location;
    AddGoals();
    co_await Seconds(kBeat);

    CreateJoker(play);
    // The star thresholds come from this record, so it is set before the score is reset.
    GameControllerScript::Inst->CurrentLocationData = level;
    play.ResetScore();
    // `ListOverlaps` sizes its vectors by this, so it must be known before the first board card is
    // created.
    play.TotalLayouts = CountLayouts(level);
    Api::LogDebug("InitLevelCoroutine() locationCards.Count: {}, preInstCardsPool.count: {}",
                  level.Cards.size(), loader.FreeCardsInPool());
    play.SetBoardArea(BoardFit::AreaOf(level));
    Ref<Object> fakeDockDeckCard;
    if (level.DeckCards <= 0) fakeDockDeckCard = CreateFakeDeckCard(play);
    co_await Seconds(kBeat);

    // Returns at once while the cards arrive in their own routine, and does nothing for a level
    // without deck cards. It records no undo step, so the player cannot undo the deal.
    loader.AddCardsToDeck(level.DeckCards, false, false);
    hud.RefreshGoalsPositioning();
    co_await Seconds(kBeat);

    co_await DealBoard(play, level);
    BoostScript::SetupBoosts();
    co_await Seconds(0.08f);

    for (const GameEventData& event : level.Events) GameEvent::Events().push_back({event});
    co_await Seconds(kBeat);

    hud.InitTopPanelButtons();
    co_await Seconds(kBeat);

    // Runs after the board is dealt, since it picks among cards that the level gave no feature.
    if (location >= kFirstLocationWithFireflies) AddFireflies(play);
    if (fakeDockDeckCard) fakeDockDeckCard->Destroy();
    GetFirstDockDestCard(play);
    co_await Seconds(0.55f);

    while (loader.CardsComingToDeck() > 0) co_await NextFrame();
    OpenPlay(play);
}

}  // namespace VEY::Brackwell
