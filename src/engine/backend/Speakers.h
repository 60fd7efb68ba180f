#pragma once

#include <memory>

#include "engine/audio/AudioOutput.h"

namespace VEY {

/// The machine's sound output, or null when it has none.
std::unique_ptr<AudioOutput> OpenSpeakers();

}  // namespace VEY
