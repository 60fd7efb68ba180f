#pragma once

#include "engine/Engine.h"
#include "play/cards/CardPool.h"
#include "play/cards/DeckValues.h"
#include "records/LevelRecords.h"

namespace VEY::Brackwell {

/// Turns a level's record into a board. It outlives scenes, and so does its pool of cards.
class LevelLoader : public Component {
public:
    static inline Ref<LevelLoader> Inst;

    /// Layout pixels to a unit of the board.
    static constexpr float cardSpritePPU = 49.6241f;

    static bool LevelExists(int episodeId, int locationId);
    static bool LevelExists(int locationId);
    /// From a record's layout pixels to the board's space.
    static Vec2 XmlCardPositionToWorldPosition(float x, float y);

    /// Clears the last level and fetches this one's record. False, with the reason logged, when the record is
    /// not there or cannot be played: the start must then be given up, before a life is spent. With
    /// `preload`, data that is still on its way is no error.
    bool LoadLevel(int locationId, bool preload);
    /// Deals the level that `LoadLevel` fetched. The goal widgets exist when it returns.
    void InitLevel();
    void ClearLevelData();
    /// Takes the cards back before the scene goes.
    void OnPlaySceneEnd();

    CardScript& GetNewCardInstance() { return pool_.Take(); }
    void ReturnCardToPool(CardScript& card) { pool_.Return(card); }
    void UnloadCardsPoolUsed() { pool_.ReturnAll(); }
    std::size_t FreeCardsInPool() const { return pool_.FreeCount(); }

    /// The cards arrive one by one. The undo step is recorded at once, and also stops those not yet there.
    void AddCardsToDeck(int amount, bool animate, bool undoAble);
    /// How many of them have yet to reach the deck.
    int CardsComingToDeck() const { return cardsComingToDeck_; }

    DeckValues CardsInDeck;
    /// None unless the last `LoadLevel` succeeded.
    std::optional<LoadedLocationData2> loadedLocation;

protected:
    void OnCreate() override;

private:
    struct Delivery;

    Routine AddCardsToDeckCoroutine(std::shared_ptr<Delivery> delivery, bool animate);
    CardScript& CreateDeckCard();
    void FlyIntoDeck(CardScript& card, const std::shared_ptr<Delivery>& delivery, int order);
    void PutOnDeck(CardScript& card, Delivery& delivery);
    void UndoAddedCardsToDeck(Delivery& delivery);
    int NextDeliveryOrder();

    CardPool pool_;
    int nextCardInDeckIndex_ = 0;
    int cardsComingToDeck_ = 0;
    int cardsToDeckNextSortingOrder_ = 0;
    std::optional<double> lastCardToDeckTime_;
};

}  // namespace VEY::Brackwell
