/*
 * Shows a frame and picture in place of the card's own frame, and gives that frame back when the
 * card is played. Both parts start hidden, appear when the card has ended its flight, and fade out
 * through SetPlayed, which the undo step calls again to reverse it.
 */
#include "features/cards/pictures/FramedFeature.h"

#include "play/CardScript.h"
#include "play/PlayScript.h"

namespace VEY::Brackwell {

void FramedFeature::Configure(const Properties& properties) {
    FeatureScript::Configure(properties);
    Frame = Graphics->Child("Frame");
    Picture = Graphics->Child("Picture");
}

void FramedFeature::Setup() {
    FeatureScript::Setup();
    ShowRenderer(*Frame, false);
    ShowRenderer(*Picture, false);
    ParentCard->Frame->SetActive(false);
}

void FramedFeature::HandleCardEndedFlying() {
    Reveal(true);
}

void FramedFeature::OnCardToggle(bool showFace, bool animate) {
    if (played_ || !IsMiddlePictureFeature()) return;
    // A reveal still pending from an earlier flip would show the picture on a card that has since
    // turned back.
    revealAfterFlip_.Stop();
    if (!showFace || !animate) return ShowRenderer(*Picture, showFace);
    // Waits for half the flip, when the card turns its other side to view.
    revealAfterFlip_ =
        After(cardToggleAnimLength / 2, [this] { Reveal(!PlayScript::Inst->AllCardsAreInPosition); });
}

bool FramedFeature::HandleCardPlayed(bool addUndoStep) {
    // Passes false because this method records its own undo step below.
    FeatureScript::HandleCardPlayed(false);
    // A repeated play must not record a second undo step.
    if (played_) return true;

    SetPlayed(true);
    if (addUndoStep) {
        RecordUndo(&played_, [this] {
            UndoCardPlayedBase();
            SetPlayed(false);
        });
    }
    return true;
}

void FramedFeature::SetPlayed(bool played) {
    played_ = played;
    ParentCard->Frame->SetActive(played);
    if (!played) return Reveal(false);

    revealAfterFlip_.Stop();
    FadeOutRenderer(*Frame);
    FadeOutRenderer(*Picture);
}

bool FramedFeature::IsPictureInView() const {
    return ParentCard->isShown || !IsMiddlePictureFeature();
}

void FramedFeature::Reveal(bool fade) {
    if (fade) {
        FadeInRenderer(*Frame);
        if (IsPictureInView()) FadeInRenderer(*Picture);
    } else {
        ShowRenderer(*Frame, true);
        ShowRenderer(*Picture, IsPictureInView());
    }
}

}  // namespace VEY::Brackwell
