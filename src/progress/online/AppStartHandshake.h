// Stand-in.
#pragma once

#include "engine/Engine.h"

namespace VEY::Brackwell {

class AppStartHandshake {
public:
    static Routine SendAppStart() { co_return; }
};

}  // namespace VEY::Brackwell
