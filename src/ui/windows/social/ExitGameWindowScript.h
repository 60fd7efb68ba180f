#pragma once

#include "ui/WindowScript.h"

namespace VEY::Brackwell {

/// Asks whether to quit the game.
class ExitGameWindowScript : public WindowScript {
public:
    void RefreshWindowContent() override;

private:
    void OnShow() override;
    void OnExitButtonClicked();
};

}  // namespace VEY::Brackwell
