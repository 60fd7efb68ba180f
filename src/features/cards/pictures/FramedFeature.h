#pragma once

#include "features/FeatureScript.h"

namespace VEY::Brackwell {

/// A feature that gives its card another frame and a picture, until the card is played.
///
/// Its `Graphics` has the parts "Frame" and "Picture". The frame shows on the card's back too. A picture that
/// takes the place of the middle one belongs to the face; any other shows whenever the frame does.
class FramedFeature : public FeatureScript {
public:
    void Setup() override;
    void HandleCardEndedFlying() override;
    void OnCardToggle(bool showFace, bool animate) override;
    bool HandleCardPlayed(bool addUndoStep) override;

protected:
    void Configure(const Properties& properties) override;
    /// At once, on the feature and on the card.
    virtual void SetPlayed(bool played);

    Ref<Object> Frame;
    Ref<Object> Picture;

private:
    bool IsPictureInView() const;
    void Reveal(bool fade);

    RoutineHandle revealAfterFlip_;
    bool played_ = false;
};

}  // namespace VEY::Brackwell
