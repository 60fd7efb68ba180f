/*
 * Creates cards for the deck one at a time, flying them in or placing them directly, and can take
 * a whole batch back. The coroutine, the landing callbacks and the undo step of one call share a
 * `Delivery`. `cardsComingToDeck_` counts the cards still on their way across all calls, and
 * `Deal` waits for it to reach zero.
 */
#include "play/CardScript.h"
#include "play/LevelLoader.h"
#include "play/PlayScript.h"
#include "play/level/CardOrders.h"
#include "progress/Api.h"

// How the level loader brings cards into the deck, at the deal and as a reward.
namespace VEY::Brackwell {
namespace {

constexpr Vec2 kEntryOffset{1, 2};
constexpr Vec2 kLandingOffset{-0.03f, 0};
constexpr float kEntryDegrees = -35;
constexpr float kFlightSeconds = 1;
constexpr float kSecondsBetweenCards = 0.1f;

}  // namespace

/// The cards of one call.
struct LevelLoader::Delivery {
    int amount = 0;
    int arrived = 0;
    std::vector<Ref<CardScript>> created;
    RoutineHandle routine;
};

void LevelLoader::AddCardsToDeck(int amount, bool animate, bool undoAble) {
    if (amount <= 0) return;
    PlayScript& play = *PlayScript::Inst;
    const auto delivery = std::make_shared<Delivery>();
    delivery->amount = amount;
    // The whole amount is counted before the first card exists, so the count does not touch zero
    // between two cards.
    cardsComingToDeck_ += amount;
    if (undoAble) play.AddUndoStep([this, delivery] { UndoAddedCardsToDeck(*delivery); });
    delivery->routine = play.Level().Run(AddCardsToDeckCoroutine(delivery, animate));
}

Routine LevelLoader::AddCardsToDeckCoroutine(std::shared_ptr<Delivery> delivery, bool animate) {
    Api::LogDebug("AddCardsToDeckCoroutine() start");
    // Taken once, so all cards of a delivery share one order.
    const int order = NextDeliveryOrder();
    for (int i = 0; i < delivery->amount; ++i) {
        CardScript& card = CreateDeckCard();
        delivery->created.emplace_back(card);
        if (animate) {
            FlyIntoDeck(card, delivery, order);
        } else {
            PutOnDeck(card, *delivery);
        }
        co_await Seconds(animate ? kSecondsBetweenCards : 0);
    }
}

/// A delivery that follows another closely slips in behind it.
int LevelLoader::NextDeliveryOrder() {
    // Within one flight time of the last card's start, that card may still be in the air. A first
    // delivery gets order 14, one that follows 0.6 s later gets 13, and after a longer gap it is
    // 14 again.
    const bool followsClosely = lastCardToDeckTime_ && Time::Now() - *lastCardToDeckTime_ <= kFlightSeconds;
    cardsToDeckNextSortingOrder_ =
        followsClosely ? cardsToDeckNextSortingOrder_ - 1 : CardOrders::kFirstAddedCard;
    return cardsToDeckNextSortingOrder_;
}

CardScript& LevelLoader::CreateDeckCard() {
    CardScript& card = GetNewCardInstance();
    card.Self().name = fmt::format("Card_Deck_{}", nextCardInDeckIndex_++);
    card.Self().SetParent(PlayScript::Inst->dockDeck);
    card.Self().SetActive(true);
    card.hitBox->enabled = false;
    card.PickCardFromDeck();
    return card;
}

void LevelLoader::FlyIntoDeck(CardScript& card, const std::shared_ptr<Delivery>& delivery, int order) {
    const Object& deck = *PlayScript::Inst->dockDeck;
    lastCardToDeckTime_ = Time::Now();
    card.Self().SetPosition(deck.Position() + kEntryOffset);
    card.Self().SetRotation(kEntryDegrees);
    card.SetOrderLayer(SortingLayer::UILayer, order);
    card.MainRenderer->color = kClearWhite;

    card.Animate(card.MainRenderer).Fade(1, 0.25f);
    card.Animate().RotateTo(deck.Rotation(), kFlightSeconds);
    // The card joins the deck on landing, not on creation. Holding the shared pointer keeps the
    // delivery alive until then.
    card.Animate().LocalMove(kLandingOffset, kFlightSeconds).OnComplete([this, &card, delivery] {
        PutOnDeck(card, *delivery);
    });
}

void LevelLoader::PutOnDeck(CardScript& card, Delivery& delivery) {
    ++delivery.arrived;
    --cardsComingToDeck_;
    PlayScript::Inst->deckPoolCards.emplace_back(card);
    PlayScript::Inst->RefreshDeckCards();
}

void LevelLoader::UndoAddedCardsToDeck(Delivery& delivery) {
    Api::LogDebug("UndoAddedCardToDeck()");
    // Stopped first, so that no card is created after the list is cleared away.
    delivery.routine.Stop();
    // Cards that arrived have already lowered the count. If 2 of 5 have landed, the other 3 are
    // taken off here, whether or not they were created.
    cardsComingToDeck_ -= delivery.amount - delivery.arrived;
    for (const Ref<CardScript>& card : delivery.created) {
        // Finds nothing for a card still in flight, which is harmless.
        std::erase(PlayScript::Inst->deckPoolCards, card);
        ReturnCardToPool(*card);
    }
    PlayScript::Inst->RefreshDeckCards();
}

}  // namespace VEY::Brackwell
