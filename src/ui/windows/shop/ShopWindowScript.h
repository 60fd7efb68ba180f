#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "ui/WindowScript.h"

namespace VEY::Brackwell {

/// What the windows that sell something share: buy buttons that wait, prices, count-downs and the purse.
class ShopWindowScript : public WindowScript {
protected:
    void Configure(const Properties& properties) override;

    /// Puts the button at `path` at rest. `buy` tells whether a purchase has started; the button then shows a
    /// spinner until the window is refreshed.
    void SetUpBuyButton(const std::string& path, const std::string& label, std::function<bool()> buy);
    /// The template's sample stays where there is no price to show.
    void ShowPrice(std::string_view path, std::string_view itemKey, int amount);
    /// Calls `tick` now and then at each interval, for as long as the window is open.
    Routine TickWhileOpen(float interval, std::function<void()> tick);

private:
    void OnUpdate() override;

    /// None in a window without a purse.
    Ref<Text> CoinsOwnedText;
};

}  // namespace VEY::Brackwell
