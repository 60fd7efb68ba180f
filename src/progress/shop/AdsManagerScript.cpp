/*
 * The first component created becomes Inst; any created later leave it in place.
 */
#include "progress/shop/AdsManagerScript.h"

#include "progress/Api.h"

namespace VEY::Brackwell {

REGISTER_COMPONENT(AdsManagerScript);

void AdsManagerScript::OnCreate() {
    if (Inst) return;
    Inst = this;
    Api::LogDebug("AdsManagerScript.OnCreate()");
}

}  // namespace VEY::Brackwell
