#pragma once

#include <string>
#include <vector>

#include "engine/motion/Channel.h"
#include "engine/motion/Ease.h"

namespace VEY {

class Properties;

struct KeyFrame {
    float time = 0;
    KeyValue value;
    /// The way from the key before.
    Ease ease = Ease::Linear;
};

/// The course of one channel through a clip.
struct Curve {
    KeyValue At(float time) const;

    std::size_t channel = 0;
    std::vector<KeyFrame> keys;
};

struct Clip {
    enum class Cue { Always, Trigger, Flag, Unless };

    /// From a <Clip> element of an animator on `owner`. Adds to `channels` those that are not there yet.
    static Clip Read(const Properties& element, Object& owner, std::vector<Channel>& channels);

    Cue cue = Cue::Always;
    /// Of the trigger or the flag.
    std::string name;
    float length = 0;
    bool loop = true;
    bool hold = false;
    bool randomStart = false;
    std::vector<Curve> curves;
};

}  // namespace VEY
