// Stand-in.
#include "progress/online/SyncManager.h"

namespace VEY::Brackwell {

REGISTER_COMPONENT(SyncManager);

}  // namespace VEY::Brackwell
