/*
 * Registers the key as a component; its behaviour is in UnblockerFeature.
 */
#include "features/cards/pictures/FeatureKey.h"

namespace VEY::Brackwell {

REGISTER_COMPONENT(FeatureKey);

}  // namespace VEY::Brackwell
