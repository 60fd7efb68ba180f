#pragma once

#include "ui/WindowScript.h"

namespace VEY::Brackwell {

/// Thanks the player after the last level of the game.
class GameCompleteWindowScript : public WindowScript {
public:
    void RefreshWindowContent() override;
    void OnFeedbackButtonClicked();

protected:
    void OnShow() override;
};

}  // namespace VEY::Brackwell
