/*
 * Polls the balance on each update and, when it differs from the last one seen, rolls the number
 * on display to the new one. Two numbers are kept apart: the balance last seen decides whether a
 * roll starts, and the number on display is where that roll begins.
 */
#include "ui/widgets/CoinsOwnedTextScript.h"

#include "app/GameControllerScript.h"
#include "progress/Api.h"
#include "ui/widgets/NumberText.h"

namespace VEY::Brackwell {
namespace {

constexpr float kRollDelay = 0.5f;
constexpr float kRollSeconds = 0.26f;

}  // namespace

REGISTER_COMPONENT(CoinsOwnedTextScript);

void CoinsOwnedTextScript::OnStart() {
    previousAmount = GameControllerScript::Inst->GetCoins();
    Display(previousAmount);
}

void CoinsOwnedTextScript::OnUpdate() {
    const int coins = GameControllerScript::Inst->GetCoins();
    if (std::exchange(previousAmount, coins) != coins) ChangeAmount(coins);
}

void CoinsOwnedTextScript::ChangeAmount(int amount) {
    Api::LogDebug("CoinsOwnedTextScript ChangeAmount() amount: {}", amount);
    // In doubles, since a float cannot hold every balance.
    const auto roll = [this, from = currentlyDisplaying, amount](float share) {
        Display(static_cast<int>(std::lround(std::lerp(from, amount, double{share}))));
    };
    // The roll starts from the number on display, so a change in mid-roll carries on from there
    // without a jump. The old roll must end first, or both would write the text.
    tween.Kill();
    tween = Animate().Number(0, 1, kRollSeconds, roll).Delayed(kRollDelay);
}

void CoinsOwnedTextScript::Display(int amount) {
    currentlyDisplaying = amount;
    text->SetText(WithThousands(amount));
}

}  // namespace VEY::Brackwell
