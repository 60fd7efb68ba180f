/*
 * Registers the scissors as a component; their behaviour is in UnblockerFeature.
 */
#include "features/cards/pictures/FeatureScissors.h"

namespace VEY::Brackwell {

REGISTER_COMPONENT(FeatureScissors);

}  // namespace VEY::Brackwell
