#pragma once

#include "ui/WindowScript.h"

namespace VEY::Brackwell {

/// Announces that a collection has got its last item.
class CollectionCompletedWindowScript : public WindowScript {
public:
    void RefreshWindowContent() override;
    void OnOkButtonClicked() { HideWindow(); }
    void OnViewButtonClicked();

protected:
    void OnShow() override;
    void WindowArrivedToPosition() override;
};

}  // namespace VEY::Brackwell
