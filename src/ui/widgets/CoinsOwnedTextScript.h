#pragma once

#include "engine/Engine.h"

namespace VEY::Brackwell {

/// Shows the player's coins in its object's text, and rolls to each new balance.
class CoinsOwnedTextScript : public Component {
public:
    void ChangeAmount(int amount);

protected:
    void Configure(const Properties&) override { text = Self().Require<Text>(); }
    void OnStart() override;

private:
    void OnUpdate() override;
    void Display(int amount);

    Ref<Text> text;
    Tween tween;
    int previousAmount = 0;
    int currentlyDisplaying = 0;
};

}  // namespace VEY::Brackwell
