#pragma once

#include "engine/Engine.h"

namespace VEY::Brackwell {

/// Dims a graphic and brings it back, at random intervals. Every public field is a template attribute.
class BlinkingObjectScript : public Component {
public:
    void StartBlink();

    float FirstBlinkMinDelay = 0.17f;
    float FirstBlinkMaxDelay = 2;
    float BlinkMinDelay = 2.01f;
    float BlinkMaxDelay = 4.2f;
    float DefaultAlpha = 1;
    float BlinkedMinAlpha = 0.2f;
    float BlinkedMaxAlpha = 0.4f;
    float BlinkInDuration = 1;
    float BlinkOutDuration = 1;
    Ease StartEase = Ease::Linear;
    Ease EndEase = Ease::Linear;
    /// By default the object's own.
    Ref<Graphic> BlinkingRenderer;
    bool IsActive = true;

protected:
    void Configure(const Properties& properties) override;
    void OnStart() override { StartBlink(); }

private:
    bool blinkedAtLeastOnce = false;
};

}  // namespace VEY::Brackwell
