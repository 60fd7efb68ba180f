/*
 * Registers the rank changer, which adds nothing to FramedFeature's behaviour.
 */
#include "features/cards/pictures/FeatureRankChanger.h"

namespace VEY::Brackwell {

REGISTER_COMPONENT(FeatureRankChanger);

}  // namespace VEY::Brackwell
