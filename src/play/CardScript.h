#pragma once

#include "features/FeatureScript.h"
#include "play/cards/CardLook.h"
#include "play/level/UndoHistory.h"
#include "records/LevelRecords.h"

namespace VEY::Brackwell {

enum class CardType : std::uint8_t { Card, Joker, Magic };

using OnArrivedToDeckAction = std::function<void()>;

/// A card: on the board, in the deck, on the dock, the joker, or a passing copy of one of them.
class CardScript : public CardLook {
public:
    using Features = std::vector<Ref<FeatureScript>>;
    /// For each layout, a list of card ids.
    using Overlaps = std::vector<std::vector<int>>;

    /// A card just for show, outside the pool and out of reach of taps. It ends with the level at the latest.
    static CardScript& CreateCopy(CardValue value, Vec2 position, int uiOrder);
    /// Throws a copy of a scrapped value off the dock.
    static void PlayScrappedAnimation(int scrapedSuit, int scrapedRank);
    static Template Prefab() { return Template::Named("play/Card"); }
    /// For the pool.
    void ResetCard();

    // Value

    int Suit() const { return value_.suit; }
    int Rank() const { return value_.rank; }
    CardValue Value() const { return value_; }
    void ChangeValue(int suit, int rank);
    void ChangeValueWithoutSpriteRefresh(int suit, int rank) { value_ = {suit, rank}; }
    /// An amount of 0 draws another value. A card that is given a trigger redraws itself in that animation.
    void IncreaseRank(int amount, bool refreshSprite, std::string_view animationTrigger, bool addUndo);
    UndoStep UndoChangeCardValue(int oldSuit, int oldRank);
    /// Takes the first of the deck's values that its record allows.
    void PickCardFromDeck();

    // Look

    void RefreshCardSprite() { SetSpriteOnly(Suit(), Rank()); }
    void SetSpriteOnly(int suit, int rank);
    void EnhanceNumbers(bool enhance, bool changeSprite);
    void SetOrderLayer(SortingLayer layer, int order);
    /// Back to the layer and order of a card that lies on the board.
    void SetRestingOrder();

    void ToggleFace(bool showFace, bool animate, bool playSound);
    /// Turns the card up if it is free or was dealt so.
    void RefreshCardFacing(bool animate, bool allowToHide, bool allowSound);
    Routine RefreshCardFacingCourutine(bool animate, bool allowToHide, bool allowSound, float delay);
    bool IsToggleFaceBlocked() const;

    // Rules

    /// The move rule.
    bool IsPlayable(bool ignoreOverlaps = false, bool ignoreFeatures = false,
                    bool ignoreDockDest = false) const;
    /// Whether it is covered, or held by a feature other than `ignoredFeature`.
    bool IsCardPlayBlocked(const FeatureScript* ignoredFeature = nullptr, bool previousLayout = false) const;
    bool IsCardOverlapped() const;

    // Features

    /// Creates the record's feature where it belongs and sets it up. None if it has no template.
    Ref<FeatureScript> AddFeature(const LoadedFeatureData2& record);
    /// Creates a feature under `parent` and lists it. The caller runs its `Setup`.
    FeatureScript& AttachFeature(Template prefab, Object& parent, const LoadedFeatureData2& record);
    /// Brings a feature that came late to the card's layer and order.
    void SortFeature(FeatureScript& feature) const;

    /// Those of one class.
    template <class Kind>
    std::vector<Ref<Kind>> GetFeatures(bool onlyActive) const {
        std::vector<Ref<Kind>> found;
        for (const Ref<FeatureScript>& feature : features) {
            auto* match = dynamic_cast<Kind*>(feature.Get());
            if (match && (!onlyActive || match->IsActive())) found.push_back(match);
        }
        return found;
    }
    Features GetFeatures(CardFeatureType type, bool onlyActive) const;
    Features GetActiveFeatures(CardFeatureType type) const { return GetFeatures(type, true); }
    Features GetActiveFeatures() const { return GetFeatures<FeatureScript>(true); }
    Ref<FeatureScript> GetFeature(CardFeatureType type, bool onlyActive) const;
    bool HasActiveFeature(CardFeatureType type) const { return static_cast<bool>(GetFeature(type, true)); }
    /// With `includeMovingCard`, any active feature; without, any but a butterfly or a firefly.
    bool HasFrontalFeature(bool includeMovingCard) const;

    // Play

    void OnCardStartedFlying() { FlyiingIn = true; }
    void OnCardEndedFlying();
    /// On a small board the deal's flights outlast the input lock; this ends the card's at once.
    void FinishDealFlight();
    /// Lets the features act, uncovers the cards beneath and counts for the goal. False when a feature keeps
    /// the card on the board, or when a reward asks again for a card that is just being played.
    bool OnCardPlayed(bool addUndoStep);
    void RemoveOverlap(int layout, int cardId);
    void AddOnCardArrivedToDockDestAction(OnArrivedToDeckAction action);
    void OnCardArrivedToDockDest();
    void OnCardLayoutTrigger() { TellFeatures(&FeatureScript::OnCardLayoutTrigger); }
    void OnCardNonLayoutTrigger() { TellFeatures(&FeatureScript::OnCardNonLayoutTrigger); }

    /// Its own copy; empty for a card that is not from the level's record.
    LoadedCardData2 loadedCardData;
    /// In the order of their creation.
    Features features;
    /// The cards that this one lies on, and those that lie on it.
    Overlaps overlapping, overlappedBy;
    int Id = 0;
    bool isShown = false;
    bool IsAnimatingToogle = false;
    /// During the deal's flight.
    bool FlyiingIn = false;
    /// Where it was dealt, in the board's space, and its turn there in counter-clockwise degrees.
    Vec2 cardPosition;
    float cardRotation = 0;
    CardType cardType = CardType::Card;

protected:
    void OnDisable() override;

private:
    struct LiftedCover {
        Ref<CardScript> card;
        int layout;
    };

    /// Walks a snapshot, since a feature may add or remove others.
    template <class... Parameters, class... Arguments>
    void TellFeatures(void (FeatureScript::*event)(Parameters...), Arguments... arguments) {
        for (const Ref<FeatureScript>& feature : Features(features)) {
            if (feature) (feature.Get()->*event)(arguments...);
        }
    }
    Routine Flip();
    bool IsCoveredIn(int layout) const;
    bool IsHeldByFeature(const FeatureScript* ignoredFeature) const;
    bool FeaturesAllowPlay(bool addUndoStep);
    void UncoverCardsBeneath(int layout, std::vector<LiftedCover>& lifted);
    UndoStep OnCardPlayedUndo(std::vector<LiftedCover> lifted);

    CardValue value_;
    std::vector<OnArrivedToDeckAction> onArrivedToDeckActions_;
    bool askingFeatures_ = false;
};

}  // namespace VEY::Brackwell
