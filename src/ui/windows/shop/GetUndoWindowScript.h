#pragma once

#include "ui/windows/shop/ShopWindowScript.h"

namespace VEY::Brackwell {

/// Sells one undo, the first time in a level that an undo is not free.
class GetUndoWindowScript : public ShopWindowScript {
public:
    void RefreshWindowContent() override;

private:
    void OnShow() override;
};

}  // namespace VEY::Brackwell
