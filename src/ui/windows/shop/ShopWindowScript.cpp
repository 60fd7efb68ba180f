/*
 * Gives shop windows a buy button that turns into a spinner, price texts, a repeating tick and a
 * coin count refreshed on each update. Whether a button is waiting is stored in no field: it is
 * read from the scene, where children under its "Graphics/Button" mean a spinner. Setting the
 * button up again restores the label and so ends the wait.
 */
#include "ui/windows/shop/ShopWindowScript.h"

#include "app/GameControllerScript.h"
#include "progress/shop/Prices.h"
#include "ui/GUIControllerScript.h"
#include "ui/widgets/ButtonScript.h"
#include "ui/widgets/NumberText.h"

namespace VEY::Brackwell {

namespace {

Object& SpinnerHolder(const ButtonScript& button) {
    return button.Child("Graphics/Button");
}

void ShowLabel(ButtonScript& button, std::string_view label) {
    button.SetCaption(label);
    SpinnerHolder(button).DestroyChildren();
}

void ShowSpinner(ButtonScript& button) {
    ShowLabel(button, "");
    GUIControllerScript::LoadingCirclePrefab().Instantiate(SpinnerHolder(button));
}

}  // namespace

void ShopWindowScript::Configure(const Properties& properties) {
    WindowScript::Configure(properties);
    if (const Ref<Object> purse = Self().Find("CoinsHolder"))
        CoinsOwnedText = purse->Child<Text>("CoinsOwned/Text");
}

void ShopWindowScript::OnUpdate() {
    if (CoinsOwnedText) CoinsOwnedText->SetText(WithThousands(GameControllerScript::Inst->GetCoins()));
}

void ShopWindowScript::SetUpBuyButton(const std::string& path, const std::string& label,
                                      std::function<bool()> buy) {
    ButtonScript& button = Child<ButtonScript>(path);
    ShowLabel(button, label);
    Connect(path, [this, &button, label, buy = std::move(buy)] {
        if (TestMode) return;
        // A tap on a waiting button still calls `buy`, but a refusal then must not remove the
        // spinner of the purchase already under way.
        const bool wasWaiting = !SpinnerHolder(button).Children().empty();
        // Before the call, which may end the purchase and refresh the window at once.
        if (!wasWaiting) ShowSpinner(button);
        const bool started = buy();
        if (IsClosing() || (!started && !wasWaiting)) ShowLabel(button, label);
    });
}

void ShopWindowScript::ShowPrice(std::string_view path, std::string_view itemKey, int amount) {
    if (TestMode) return;
    if (const std::optional<int> price = PriceOf(itemKey, amount)) SetText(path, std::to_string(*price));
}

// The first tick comes at once. Closing is noticed after the current wait, and no tick follows it.
Routine ShopWindowScript::TickWhileOpen(float interval, std::function<void()> tick) {
    while (!TestMode && !IsClosing()) {
        tick();
        co_await Seconds(interval);
    }
}

}  // namespace VEY::Brackwell
