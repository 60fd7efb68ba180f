// Stand-in.
#pragma once

#include "engine/Engine.h"

namespace VEY::Brackwell {

class BoostScript {
public:
    static void RefreshBoostsAmountAvailable() {}
};

}  // namespace VEY::Brackwell
