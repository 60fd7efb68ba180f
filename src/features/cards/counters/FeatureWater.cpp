/*
 * Keeps a water level that rises by one at each step and wraps to 0 past the top, releasing the
 * reward. The rule value fillAmount changes at once, while drawnLevel_ follows it through a tween
 * and may lie between levels. An overflow is drawn in two flows, first up to the brim and then
 * down to the new level.
 */
#include "features/cards/counters/FeatureWater.h"

#include "app/audio/AudioManager.h"
#include "features/cards/FeatureEffects.h"
#include "play/CardScript.h"

namespace VEY::Brackwell {
namespace {

constexpr int kRandomLevel = -1;
/// Reached only while it overflows.
constexpr int kBrim = FeatureWater::MaxAmount + 1;
constexpr float kFlowSeconds = 0.6f;
constexpr float waterFullHeight = 1.86f;
constexpr float waterOffset = -0.93f;
constexpr float kEmptyFoamLift = 0.03f;
constexpr float kThinFoamAlpha = 0.3f;

}  // namespace

REGISTER_COMPONENT(FeatureWater);

void FeatureWater::Configure(const Properties& properties) {
    FramedFeature::Configure(properties);
    WaterMask = Picture->Child("WaterMask");
    Foam = Picture->Child("Foam");
}

void FeatureWater::Setup() {
    FramedFeature::Setup();
    fillAmount = LoadedFeatureData.Value == kRandomLevel ? Random::ForRules().Range(0, MaxAmount)
                                                         : LoadedFeatureData.Value;
    RefreshWaterLevel(false);
}

void FeatureWater::IncreaseCounter(int /*amount*/, bool addUndo) {
    const int oldLevel = fillAmount;
    // From level 4 the step reaches 5, which is over MaxAmount, so the level becomes 0 and the
    // reward plays.
    const bool overflows = ++fillAmount > MaxAmount;
    if (overflows) {
        fillAmount = 0;
        AudioManager::PlayEffect(Sounds_UI_Bubbles, 0.432f);
        ReleaseReward(ParentCard->Self());
    }
    RefreshWaterLevel(overflows);
    if (!addUndo) return;
    RecordUndo(&fillAmount, [this, oldLevel] {
        fillAmount = oldLevel;
        RefreshWaterLevel(false);
    });
}

void FeatureWater::RefreshWaterLevel(bool justFlipped) {
    // On an overflow fillAmount is already 0, so the brim has to be named as the target.
    const Tween flow = FlowTo(justFlipped ? kBrim : std::clamp(fillAmount, 0, kBrim));
    if (!justFlipped) return;
    flow.OnComplete([this] {
        FlowTo(fillAmount);
        ParentCard->RefreshCardSprite();
        if (Picture->IsActive())
            FeatureEffects::Burst(Template::Named("features/effects/Splash"), Foam->Position());
    });
}

Tween FeatureWater::FlowTo(int level) {
    flow_.Kill();
    // Starts from the level on screen, so a flow that replaces a running one goes on without a
    // leap.
    flow_ = Animate().Number(drawnLevel_, static_cast<float>(level), kFlowSeconds,
                             [this](float now) { DrawLevel(now); });
    return flow_;
}

// The water ends under the middle of the foam, which hides its straight edge.
void FeatureWater::DrawLevel(float level) {
    drawnLevel_ = level;
    // Level 5 puts the surface at -0.93 + 1.86 = 0.93. Level 0 would give -0.93, but the lift
    // keeps the foam at -0.90.
    const float surface = waterOffset + std::max(level / kBrim * waterFullHeight, kEmptyFoamLift);
    Foam->SetLocalPosition({0, surface});
    // At the top level it lies across the corner rank.
    Foam->Require<CanvasGroup>().alpha =
        Lerp(1.f, kThinFoamAlpha, std::clamp(level - (MaxAmount - 1), 0.f, 1.f));
    WaterMask->SetSize({WaterMask->Size().x, surface - WaterMask->LocalPosition().y});
}

}  // namespace VEY::Brackwell
