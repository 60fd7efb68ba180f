#pragma once

#include <vector>

#include "ui/WindowScript.h"

namespace VEY::Brackwell {

/// A window that lists the current location's goals and can start it, from the map or in place.
class StartableLevelWindowScript : public WindowScript {
protected:
    void Configure(const Properties& properties) override;
    void WindowArrivedToPosition() override;
    void ListLocationGoals(bool shortVersion);
    /// Takes the player into the level. It closes the window, also when the level turns out to be broken.
    void OnPlayButtonClicked();
    /// True for the first caller only, who then decides where the player goes. Turns the buttons off.
    bool Commit();

    std::vector<Ref<Object>> windowGoals;
    Ref<Object> GoalsArea;

private:
    Routine OnPlayButtonClickedCourutine();
    Routine PlayStartCourutine();
    void PlayStart();
    void AbandonStart();
    void FlyGoalsIntoLevel();

    bool committed_ = false;
};

}  // namespace VEY::Brackwell
