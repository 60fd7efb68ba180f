#pragma once

#include "engine/Engine.h"
#include "play/cards/CardValue.h"

namespace VEY::Brackwell {

/// What a card looks like: its parts, their pictures and its animations. It knows no rules.
class CardLook : public Component {
public:
    static constexpr Vec2 kSize{Px(100), Px(140)};

    int FrameId() const { return frameId_; }
    void SetFrameId(int id);
    int BackgroundId() const { return backgroundId_; }
    void SetBackgroundId(int id);
    /// Picks a frame and a background, which show at the next redraw.
    void RandomizeBackground();
    void CopyPaperFrom(const CardLook& other);

    /// Shows neither side until the next redraw.
    void HideBothSides();
    void FadeOutCard(float duration, Ease easeType, float delay);

    /// The triggers are "toggleFace", "PlayMissed", "playFailed", "RankChanger" and "Spin".
    void AnimatorSetTrigger(std::string_view trigger);
    /// The one flag is "MagnetPulling".
    void AnimatorSetBool(std::string_view boolName, bool value, bool onlyIfActive);

    Ref<Object> Graphics;
    /// Draws the back.
    Ref<SpriteRenderer> MainRenderer;
    Ref<Animator> animator;
    Ref<HitBox> hitBox;
    /// Holds the six parts of the face.
    Ref<Object> PartsHolder;
    Ref<Object> Backgroud, MiddleImage, TopLeftNumber, TopLeftIcon, Frame, BotRightNumber;
    Ref<SpriteRenderer> BackgroudRenderer, MiddleImageRenderer, TopLeftNumberRenderer, TopLeftIconRenderer,
        FrameRenderer, BotRightNumberRenderer;
    /// Whether the corner rank comes from the large set, whichever set is in use.
    bool enhancedNumbers = false;

protected:
    void Configure(const Properties& properties) override;
    void OnCreate() override;

    void DrawBack();
    void DrawFace(CardValue value);
    /// Lets the corner rank grow or shrink into the picture that it should now have.
    void MorphCornerRank(CardValue value);
    void SortRenderers(SortingLayer layer, int order);
    /// Ends all motion and undoes what features and fades did to the parts.
    void ResetLook();

private:
    std::array<Ref<SpriteRenderer>, 7> Renderers() const;
    const Sprite& CornerRank(CardValue value) const;
    void SettleCornerRank();

    int frameId_ = 0;
    int backgroundId_ = 0;
};

}  // namespace VEY::Brackwell
