/*
 * Runs a magnet in two modes: a framed picture on a board card, or a pulsing, trembling field.
 * Playing the card switches from the first to the second through SetPlayed, and an undo switches
 * back. InitMagnet brings field, sound and picture in line with Mode, so it has to run after each
 * change of it.
 */
#include "features/cards/pictures/FeatureMagnet.h"

#include "app/audio/AudioManager.h"

namespace VEY::Brackwell {
namespace {

constexpr float kJitterSeconds = 0.03f;
constexpr float kJitterDegrees = 8;
constexpr float kJitterShiftPerDegree = 0.003f;

}  // namespace

REGISTER_COMPONENT(FeatureMagnet);

void FeatureMagnet::Configure(const Properties& properties) {
    FramedFeature::Configure(properties);
    field_ = Graphics->Child("Field");
    MagnetDock = field_->Child("MagnetDock");
    pulse_ = Self().Require<AudioSource>();
}

// The dock's magnet is a field only, and leaves the dock card's face as it is.
void FeatureMagnet::Setup() {
    if (Mode == MagnetMode::Layout) FramedFeature::Setup();
    AudioManager::Inst->AddOtherAudioSource(*pulse_);
    InitMagnet();
}

void FeatureMagnet::HandleCardEndedFlying() {
    if (Mode == MagnetMode::Layout) FramedFeature::HandleCardEndedFlying();
}

void FeatureMagnet::OnCardToggle(bool showFace, bool animate) {
    if (Mode == MagnetMode::Layout) FramedFeature::OnCardToggle(showFace, animate);
}

void FeatureMagnet::SetPlayed(bool played) {
    // The base call comes first, since its fades start from the picture that InitMagnet then
    // hides.
    FramedFeature::SetPlayed(played);
    Mode = played ? MagnetMode::DockDest : MagnetMode::Layout;
    InitMagnet();
}

void FeatureMagnet::InitMagnet() {
    field_->SetActive(Mode == MagnetMode::DockDest);
    if (Mode == MagnetMode::Layout) return pulse_->Stop();

    // Hides both at once, whether they are fading out after a play or, in a dock magnet, were
    // never hidden by the base setup.
    ShowRenderer(*Frame, false);
    ShowRenderer(*Picture, false);
    pulse_->Play();
    Graphics->Require<Animator>().SetTrigger("FieldStart");
}

void FeatureMagnet::OnUpdate() {
    if (Mode != MagnetMode::DockDest) return;
    fieldDelta += Time::Delta();
    if (fieldDelta < kJitterSeconds) return;

    fieldDelta = 0;
    const float degrees = Random::ForShow().Range(-kJitterDegrees, kJitterDegrees);
    // The shift goes against the turn: 8 degrees move it by -0.024 units.
    MagnetDock->SetLocalPosition({-kJitterShiftPerDegree * degrees, MagnetDock->LocalPosition().y});
    MagnetDock->SetLocalRotation(degrees);
}

}  // namespace VEY::Brackwell
