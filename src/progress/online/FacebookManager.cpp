// Stand-in.
#include "progress/online/FacebookManager.h"

namespace VEY::Brackwell {

REGISTER_COMPONENT(FacebookManager);

}  // namespace VEY::Brackwell
