#pragma once

#include "engine/Engine.h"
#include "play/level/UndoHistory.h"
#include "records/LevelRecords.h"

namespace VEY::Brackwell {

class CardScript;

/// The base of everything that hangs on a card, to hinder or to help. The card calls it at these moments.
///
/// Its template has a `Canvas` and a child "Graphics". The whole of it is drawn in tree order, as many orders
/// above the card as the attribute `above` says.
class FeatureScript : public Component {
public:
    static constexpr float showTweenDuration = 0.25f;
    /// The pixels in which records measure distances on a card, to a unit.
    static constexpr float cardPixelsToUnits = 49;
    static constexpr float cardToggleAnimLength = 0.37f;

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
    virtual void OnCardOrderLayerChanged(SortingLayer layer, int order);
    virtual void OnCardLayoutTrigger() {}
    virtual void OnCardNonLayoutTrigger() {}

    bool IsActive() const { return AmountActive > 0; }
    /// Whether it hides the middle picture, which is where small cards show their rank.
    virtual bool IsMiddlePictureFeature() const { return true; }

    /// Its own copy. The dock's magnet has one with just the type.
    LoadedFeatureData2 LoadedFeatureData;
    Ref<CardScript> ParentCard;
    Ref<Object> Graphics;
    /// Blank paper over the middle picture; most kinds have none.
    Ref<Object> Cover;
    /// The locks or roses left, or a bomb's or frog's count; 1 for the other kinds.
    int AmountActive = 0;

protected:
    void Configure(const Properties& properties) override;
    void OnDisable() override;

    /// False for the kinds that choose another moment for their reward.
    virtual bool RewardsCardPlay() const { return true; }
    /// Plays the record's reward, if it has one.
    void ReleaseReward(Object& releaser) const;

    /// It comes into view on its card, or leaves it. The card's middle picture gives way to any feature that
    /// needs its place, and a small card's corner rank grows meanwhile.
    void SetInView(bool inView);
    void OnFeatureActivated() { SetInView(true); }
    void OnFeatureDeactivated() { SetInView(false); }
    void UndoCardPlayedBase() { OnFeatureActivated(); }

    /// Records how to put `value` back. The step may capture `this`; it is skipped once the feature is gone.
    void RecordUndo(const void* value, UndoStep step);

    // A part is a child with a `CanvasGroup`. Each of these ends a fade that the part is still in.
    void ShowRenderer(Object& part, bool shown);
    void FadeInRenderer(Object& part);
    void FadeOutRenderer(Object& part, float seconds = showTweenDuration);

    int ordersAboveCard_ = 1;

private:
    Ref<Canvas> canvas_;
    bool inView_ = false;
};

}  // namespace VEY::Brackwell
