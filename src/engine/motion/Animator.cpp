/*
 * Drives a ClipPlayer from a routine that runs while the player is busy. Changes to triggers and
 * flags go to the player first and then call Wake, which starts Play if it is not already running;
 * Play ends by itself when nothing is left to advance.
 */
#include "engine/motion/Animator.h"

#include <fmt/core.h>

#include "engine/core/Log.h"
#include "engine/motion/ClipPlayer.h"
#include "engine/templates/Template.h"

namespace VEY {

REGISTER_COMPONENT(Animator);

Animator::Animator() : player_(std::make_unique<ClipPlayer>()) {}

Animator::~Animator() = default;

void Animator::SetTrigger(std::string_view trigger) {
    if (!Knows(trigger)) return;
    player_->Trigger(trigger);
    Wake();
}

void Animator::SetBool(std::string_view flag, bool value) {
    if (!Knows(flag)) return;
    player_->SetFlag(flag, value);
    Wake();
}

bool Animator::GetBool(std::string_view flag) const {
    return Knows(flag) && player_->IsSet(flag);
}

void Animator::Rebind() {
    player_->Reset();
    Wake();
}

void Animator::Configure(const Properties& properties) {
    properties.Read("speed", speed);
    player_->Load(properties, Self());
}

void Animator::CopyStateFrom(const Component& original) {
    const auto& other = static_cast<const Animator&>(original);
    speed = other.speed;
    player_->TakeRestFrom(*other.player_);
}

void Animator::OnCreate() {
    player_->Begin();
}

void Animator::OnEnable() {
    Wake();
}

void Animator::OnDisable() {
    // The handle is emptied as the routine stops, so a later Wake can start a new one.
    std::exchange(playing_, {}).Stop();
    if (!Self().IsDoomed()) player_->FinishTriggered();
}

bool Animator::Knows(std::string_view name) const {
    if (player_->Knows(name)) return true;
    Log::Write(Severity::Error,
               fmt::format("The animator of {} has no clip for \"{}\"", Self().Path(), name));
    return false;
}

// A routine rather than an update, so that an animator with nothing to play is on no list at all.
void Animator::Wake() {
    // While the object is inactive nothing is started here; OnEnable calls Wake again.
    if (!Self().IsActive() || !player_->IsBusy()) return;
    if (enabled) player_->Advance(0);
    // A second routine would advance the same clips twice in a frame.
    if (!playing_.IsRunning()) playing_ = Run(Play());
}

Routine Animator::Play() {
    while (player_->IsBusy()) {
        co_await NextFrame();
        // Disabled, the routine goes on waiting but passes no time on. At speed 2, a frame of 0.02
        // seconds advances the clips by 0.04.
        if (enabled) player_->Advance(Time::Delta() * speed);
    }
}

}  // namespace VEY
