/*
 * A framed picture whose reward is set to open roses.
 */
#pragma once

#include "features/cards/pictures/UnblockerFeature.h"

namespace VEY::Brackwell {

class FeatureScissors : public UnblockerFeature {
public:
    FeatureScissors() : UnblockerFeature(kOpensRoses) {}
};

}  // namespace VEY::Brackwell
