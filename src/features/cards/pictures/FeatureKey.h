/*
 * A framed picture whose reward is set to open locks.
 */
#pragma once

#include "features/cards/pictures/UnblockerFeature.h"

namespace VEY::Brackwell {

class FeatureKey : public UnblockerFeature {
public:
    FeatureKey() : UnblockerFeature(kOpensLocks) {}
};

}  // namespace VEY::Brackwell
