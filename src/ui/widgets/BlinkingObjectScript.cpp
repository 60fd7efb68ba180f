/*
 * Runs a chain of blinks: each is a wait, a fade down to a random alpha and a fade back, whose
 * completion starts the next. The first wait has a range of its own. StartBlink begins a new chain
 * on every call, so call it only while none is running.
 */
#include "ui/widgets/BlinkingObjectScript.h"

namespace VEY::Brackwell {

REGISTER_COMPONENT(BlinkingObjectScript);

void BlinkingObjectScript::Configure(const Properties& properties) {
    properties.Read("FirstBlinkMinDelay", FirstBlinkMinDelay);
    properties.Read("FirstBlinkMaxDelay", FirstBlinkMaxDelay);
    properties.Read("BlinkMinDelay", BlinkMinDelay);
    properties.Read("BlinkMaxDelay", BlinkMaxDelay);
    properties.Read("DefaultAlpha", DefaultAlpha);
    properties.Read("BlinkedMinAlpha", BlinkedMinAlpha);
    properties.Read("BlinkedMaxAlpha", BlinkedMaxAlpha);
    properties.Read("BlinkInDuration", BlinkInDuration);
    properties.Read("BlinkOutDuration", BlinkOutDuration);
    properties.Read("StartEase", StartEase);
    properties.Read("EndEase", EndEase);
    properties.Read("IsActive", IsActive);
    // The object needs a graphic of its own only when the template names no other.
    if (!properties.Read("BlinkingRenderer", BlinkingRenderer)) BlinkingRenderer = Self().Require<Graphic>();
}

void BlinkingObjectScript::StartBlink() {
    // Clearing IsActive lets the blink under way finish and then ends the chain. Setting it again
    // does not revive the chain; that takes another call.
    if (!IsActive) return;
    Random& random = Random::ForShow();
    // The flag is set as it is read, so only the first call gets the first-blink range.
    const float wait = std::exchange(blinkedAtLeastOnce, true)
                           ? random.Range(BlinkMinDelay, BlinkMaxDelay)
                           : random.Range(FirstBlinkMinDelay, FirstBlinkMaxDelay);
    const Tweener renderer = Animate(BlinkingRenderer);
    Sequence()
        .Wait(wait)
        .Then(renderer.Fade(random.Range(BlinkedMinAlpha, BlinkedMaxAlpha), BlinkInDuration).Eased(StartEase))
        .Then(renderer.Fade(DefaultAlpha, BlinkOutDuration).Eased(EndEase).OnComplete([this] {
            StartBlink();
        }));
}

}  // namespace VEY::Brackwell
