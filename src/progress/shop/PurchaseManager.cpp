// Stand-in.
#include "progress/shop/PurchaseManager.h"

#include "play/PlayScript.h"

namespace VEY::Brackwell {

REGISTER_COMPONENT(PurchaseManager);

void PurchaseManager::BuyUndo() {
    if (PlayScript::Inst->UndosUsed == 0) PlayScript::Inst->UndoAction();
}

}  // namespace VEY::Brackwell
