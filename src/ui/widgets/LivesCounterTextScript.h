#pragma once

#include "engine/Engine.h"

namespace VEY::Brackwell {

class ButtonScript;

/// Shows the player's lives and the time to the next one. Its own button, if it has one, works only while a
/// life is missing.
///
/// Template attributes, all paths: `TimerTextHolder`, `LivesCounterHolder` and, if there is one, `PlusImage`.
class LivesCounterTextScript : public Component {
protected:
    void Configure(const Properties& properties) override;
    void OnEnable() override;

private:
    Routine TickEverySecond();
    void Refresh();

    Ref<Text> timerText;
    Ref<Text> livesCounterText;
    Ref<Object> PlusImage;
    Ref<ButtonScript> buttonScript;
};

}  // namespace VEY::Brackwell
