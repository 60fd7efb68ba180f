// Stand-in.
#include "progress/shop/PurchaseManager.h"

namespace VEY::Brackwell {

REGISTER_COMPONENT(PurchaseManager);

}  // namespace VEY::Brackwell
