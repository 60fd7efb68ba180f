// Stand-in.
#include "progress/EventLogger.h"

namespace VEY::Brackwell {

void EventLogger::SendErrorReport(bool) {}

}  // namespace VEY::Brackwell
