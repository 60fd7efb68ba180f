// Stand-in.
#include "ui/windows/shop/GetBoosterWindowScript.h"

namespace VEY::Brackwell {

REGISTER_COMPONENT(GetBoosterWindowScript);

}  // namespace VEY::Brackwell
