#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/motion/Clip.h"

namespace VEY {

/// An animator's clips, and how far each has come. It has no clock of its own.
class ClipPlayer {
public:
    void Load(const Properties& animator, Object& owner);
    void TakeRestFrom(const ClipPlayer& original);

    bool Knows(std::string_view name) const;
    void Trigger(std::string_view name);
    void SetFlag(std::string_view name, bool value);
    bool IsSet(std::string_view name) const;

    /// Lets go of every value and starts the clips that need no cue, beneath any that were asked for already.
    void Begin();
    /// As `Begin`, with nothing playing and no flag set.
    void Reset();
    /// Takes the triggered clips to their ends.
    void FinishTriggered();

    /// Whether `Advance` has anything to do.
    bool IsBusy() const;
    void Advance(float seconds);

private:
    struct Playback {
        const Clip* clip;
        float time = 0;
        /// It has written its last values, and stays only to keep them.
        bool ended = false;
    };

    void Start(const Clip& clip);
    void Stop(const Clip& clip);
    void Pose();

    std::vector<Channel> channels_;
    std::vector<Clip> clips_;
    /// The youngest last.
    std::vector<Playback> playing_;
    std::set<std::string, std::less<>> flags_;
    /// Which playback drove each channel in the last pose.
    std::vector<const Clip*> drivers_;
    bool changed_ = false;
};

}  // namespace VEY
