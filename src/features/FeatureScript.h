#pragma once

#include "engine/Engine.h"
#include "records/LevelRecords.h"

namespace VEY::Brackwell {

class CardScript;

/// The base of everything that hangs on a card, to hinder or to help. The card calls it at these moments.
class FeatureScript : public Component {
public:
    /// Whether a feature of this type hangs under the card's `Graphics`, and so flips and shakes with it.
    static bool FeatureParentIsGraphics(CardFeatureType type);

    /// Once, after the record and the card have been set.
    virtual void Setup();
    /// The deal has put the card in its place.
    virtual void HandleCardEndedFlying() {}
    /// Before the card takes its new side.
    virtual void OnCardToggle(bool /*showFace*/, bool /*animate*/) {}
    virtual void OnCardUnblocked() {}
    /// An undo has put a cover back.
    virtual void OnCardReBlocked() {}
    /// While the card is still on the board. False keeps it there.
    virtual bool HandleCardPlayed(bool addUndoStep);
    virtual bool IsBlockingCardToggleFace() const { return false; }
    virtual bool IsBlockingCardPlay() const { return false; }
    virtual void OnCardOrderLayerChanged(SortingLayer /*layer*/, int /*order*/) {}
    virtual void OnCardLayoutTrigger() {}
    virtual void OnCardNonLayoutTrigger() {}

    bool IsActive() const { return AmountActive > 0; }

    /// Its own copy. The dock's magnet has one with just the type.
    LoadedFeatureData2 LoadedFeatureData;
    Ref<CardScript> ParentCard;
    Ref<Object> Graphics;
    Ref<Object> Cover;
    /// The locks or roses left, or a bomb's or frog's count; 1 for the other kinds.
    int AmountActive = 0;
};

}  // namespace VEY::Brackwell
