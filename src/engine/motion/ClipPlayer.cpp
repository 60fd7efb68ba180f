/*
 * Plays an animator's clips over one shared list of channels. Starting and stopping only edit the
 * list of playbacks; `Advance` then moves their times, drops what is finished and has `Pose` write
 * the values. Where playbacks meet on a channel, the one started last wins, and a channel that
 * none claims is released. Playbacks and `drivers_` point into `clips_`, so loading has to be done
 * before anything plays.
 */
#include "engine/motion/ClipPlayer.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/templates/Properties.h"

namespace VEY {

using Cue = Clip::Cue;

void ClipPlayer::Load(const Properties& animator, Object& owner) {
    for (const Properties& clip : animator.Elements("Clip"))
        clips_.push_back(Clip::Read(clip, owner, channels_));
    drivers_.resize(channels_.size());
}

// Pairs channels by index, so both players need the same tracks in the same order; if the counts
// differ, nothing is taken.
void ClipPlayer::TakeRestFrom(const ClipPlayer& original) {
    if (original.channels_.size() != channels_.size()) return;
    for (std::size_t i = 0; i < channels_.size(); ++i) channels_[i].TakeRestFrom(original.channels_[i]);
}

// Clips without a cue have an empty name, which must not count as known.
bool ClipPlayer::Knows(std::string_view name) const {
    return !name.empty() && std::ranges::find(clips_, name, &Clip::name) != clips_.end();
}

void ClipPlayer::Trigger(std::string_view name) {
    for (const Clip& clip : clips_) {
        if (clip.name == name) Start(clip);
    }
}

void ClipPlayer::SetFlag(std::string_view name, bool value) {
    // Setting a flag again must not restart its clips.
    if (flags_.contains(name) == value) return;
    if (value) {
        flags_.emplace(name);
    } else {
        flags_.erase(flags_.find(name));
    }
    for (const Clip& clip : clips_) {
        if (clip.name != name) continue;
        // A `Flag` clip starts on true and stops on false, an `Unless` clip the other way round.
        if (value != (clip.cue == Cue::Unless)) {
            Start(clip);
        } else {
            Stop(clip);
        }
    }
}

bool ClipPlayer::IsSet(std::string_view name) const {
    return flags_.contains(name) || std::ranges::any_of(playing_, [name](const Playback& playback) {
               return playback.clip->cue == Cue::Trigger && playback.clip->name == name && !playback.ended;
           });
}

void ClipPlayer::Begin() {
    const std::vector<Playback> askedFor = std::exchange(playing_, {});
    for (Channel& channel : channels_) channel.Release();
    for (const Clip& clip : clips_) {
        if (clip.cue == Cue::Always || (clip.cue == Cue::Unless && !flags_.contains(clip.name))) Start(clip);
    }
    // Restarted last, so they win over the clips started above.
    for (const Playback& playback : askedFor) Start(*playback.clip);
}

void ClipPlayer::Reset() {
    playing_.clear();
    flags_.clear();
    Begin();
}

void ClipPlayer::FinishTriggered() {
    bool any = false;
    for (Playback& playback : playing_) {
        if (playback.clip->cue != Cue::Trigger || playback.ended) continue;
        playback.time = playback.clip->length;
        any = true;
    }
    if (any) Advance(0);
}

bool ClipPlayer::IsBusy() const {
    // `Stop` may leave nothing running, yet the channels still need one `Pose` to be let go.
    return changed_ || !std::ranges::all_of(playing_, &Playback::ended);
}

void ClipPlayer::Advance(float seconds) {
    const auto isOver = [](const Playback& playback) {
        return !playback.clip->loop && playback.time >= playback.clip->length - Time::kSlack;
    };
    for (Playback& playback : playing_) {
        playback.time += seconds;
        // Keeps the surplus: 2.1 s into a loop of 2 s becomes 0.1 s.
        if (playback.clip->loop) playback.time = std::fmod(playback.time, playback.clip->length);
        if (isOver(playback)) playback.time = playback.clip->length;
    }
    // Erased before `Pose`, so older clips regain the channels in this same call.
    std::erase_if(playing_, [&](const Playback& playback) {
        return isOver(playback) && playback.clip->cue == Cue::Trigger && !playback.clip->hold;
    });
    // Cleared before `Pose`, whose callbacks may stop a clip and set it again.
    changed_ = false;
    Pose();
    // Marked only after `Pose`, which would otherwise skip the last values.
    for (Playback& playback : playing_) playback.ended = isOver(playback);
}

void ClipPlayer::Start(const Clip& clip) {
    std::erase_if(playing_, [&](const Playback& playback) { return playback.clip == &clip; });
    playing_.push_back({&clip, clip.randomStart ? Random::ForShow().Range(0.f, clip.length) : 0});
}

void ClipPlayer::Stop(const Clip& clip) {
    // A held clip that plays once runs on and keeps its last values even when its flag changes
    // back.
    if (clip.hold && !clip.loop) return;
    std::erase_if(playing_, [&](const Playback& playback) { return playback.clip == &clip; });
    changed_ = true;
}

void ClipPlayer::Pose() {
    struct Claim {
        const Curve* curve = nullptr;
        Playback playback{};
    };
    // Copied out first: switching a child on can call back into the animator.
    std::vector<Claim> claims(channels_.size());
    for (const Playback& playback : playing_) {
        for (const Curve& curve : playback.clip->curves) claims[curve.channel] = {&curve, playback};
    }

    for (std::size_t i = 0; i < channels_.size(); ++i) {
        const auto& [curve, playback] = claims[i];
        // An ended playback has its values in place already. It writes again only if another clip
        // drove the channel in the last pose, such as a younger trigger that has since finished.
        const bool sameDriver = std::exchange(drivers_[i], playback.clip) == playback.clip;
        if (!curve) {
            channels_[i].Release();
        } else if (!playback.ended || !sameDriver) {
            channels_[i].Drive(curve->At(playback.time));
        }
    }
}

}  // namespace VEY
