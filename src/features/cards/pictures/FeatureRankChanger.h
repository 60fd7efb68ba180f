#pragma once

#include "features/cards/pictures/FramedFeature.h"

namespace VEY::Brackwell {

/// A rank reward that comes from this feature flies to the free cards only.
class FeatureRankChanger : public FramedFeature {};

}  // namespace VEY::Brackwell
