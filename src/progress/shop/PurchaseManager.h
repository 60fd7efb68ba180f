// Stand-in.
#pragma once

#include "engine/Engine.h"
#include "records/Enums.h"

namespace VEY::Brackwell {

class PurchaseManager : public Component {
public:
    static inline Ref<PurchaseManager> Inst;

    static Store GetStore() { return Store::GooglePlay; }
    void InitPurchaseManager() {}
    void BuyUndo();

private:
    void OnCreate() override { Inst = this; }
};

}  // namespace VEY::Brackwell
