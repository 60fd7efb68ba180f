/*
 * Reads and copies an alpha that multiplies the context's own: 0.5 applied after 0.5 leaves 0.25.
 */
#include "engine/widgets/CanvasGroup.h"

#include "engine/templates/Template.h"

namespace VEY {

REGISTER_COMPONENT(CanvasGroup);

void CanvasGroup::Configure(const Properties& properties) {
    properties.Read("alpha", alpha);
}

void CanvasGroup::CopyStateFrom(const Component& original) {
    alpha = static_cast<const CanvasGroup&>(original).alpha;
}

}  // namespace VEY
