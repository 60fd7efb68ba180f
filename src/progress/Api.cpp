/*
 * Implements helpers that keep no state of their own; the clock, device facts and links come
 * through Game::Services(). Fades start an animation and return at once, and a fade-out reaches
 * its end state only in the completion callback. Parsing works on the argument alone: query
 * strings take any text, while base64 decoding throws on bad input. A link that cannot be opened
 * ends as a warning in the log, and the caller is not told.
 */
#include "progress/Api.h"

#include <stdexcept>

#include "app/Game.h"
#include "engine/Engine.h"
#include "platform/Calendar.h"
#include "platform/Device.h"
#include "platform/Host.h"
#include "progress/shop/PurchaseManager.h"
#include "records/ServerRecords.h"

namespace VEY::Brackwell {
namespace {

constexpr float kFullyVisible = 0.99f;

bool IsFullyVisible(const Graphic& graphic) {
    return graphic.enabled && graphic.color.a > kFullyVisible;
}

// `disabled` runs the animation and is switched off at its end; it may be the graphic itself or
// the canvas around it. The callback holds both by reference, so both must still exist when the
// fade completes.
void FadeOutThenDisable(Graphic& graphic, Component& disabled, float duration) {
    disabled.Animate(graphic).Fade(0, duration).OnComplete([&graphic, &disabled] {
        graphic.color.a = 1;
        disabled.enabled = false;
    });
}

/// Empty where the platform only has a placeholder.
std::string Known(const std::string& fact) {
    const bool placeholder =
        fact.find("n/a") != std::string::npos || fact.find("<unknown>") != std::string::npos;
    return placeholder ? std::string() : fact;
}

// A value counts only when the piece has exactly one "=": "a=1" gives "a" and "1", while "a" and
// "a=1=2" both give "a" with an empty value.
std::pair<std::string, std::string> ParseParameter(std::string_view piece) {
    const std::size_t equals = piece.find('=');
    const bool hasValue = equals != std::string_view::npos && equals == piece.rfind('=');
    return {std::string(piece.substr(0, equals)), std::string(hasValue ? piece.substr(equals + 1) : "")};
}

// The position in the alphabet is the digit's value, so "A" is 0 and "a" is 26. Both spellings of
// the last two digits are accepted, "-" with "+" and "_" with "/".
unsigned Base64Digit(char letter) {
    constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    const std::size_t value = kDigits.find(letter == '-' ? '+' : letter == '_' ? '/' : letter);
    if (value == std::string_view::npos)
        throw std::invalid_argument("FromUrlSafeBase64() not a base64 digit");
    return static_cast<unsigned>(value);
}

void OpenLink(std::string_view url) {
    if (!Game::Services().host.OpenLink(url)) Api::LogWarning("OpenLink() nothing here can open {}", url);
}

}  // namespace

DateTime Api::UtcNow() {
    return Game::Services().calendar.Now();
}

float Api::NormalizeAngle(float degrees) {
    // The outer remainder catches a tiny negative angle, whose sum rounds to 360.
    const float remainder = std::fmod(degrees, 360.f);
    // std::fmod keeps the sign of its input: -450 leaves -90, which becomes 270.
    return remainder < 0 ? std::fmod(remainder + 360, 360.f) : remainder;
}

void Api::FadeInImage(Graphic& image, bool force, float duration, float delay) {
    if (!force && IsFullyVisible(image)) return;
    image.enabled = true;
    image.color.a = 0;
    // The graphic is already enabled at zero alpha, so it stays invisible through the delay. A
    // negative delay counts as none.
    image.Animate(image).Fade(1, duration).Delayed(std::max(delay, 0.f));
}

void Api::FadeInText(Graphic& text, bool force, float duration, float delay) {
    FadeInImage(text, force, duration, delay);
}

void Api::FadeInRenderer(Graphic& sprite, float duration) {
    // Checked before the tint is reset, so a sprite that is already showing keeps its colour. The
    // call below is forced because the question is settled here.
    if (IsFullyVisible(sprite)) return;
    sprite.color = Color::Hex(0xffffff);
    FadeInImage(sprite, true, duration);
}

void Api::FadeOutRenderer(Graphic& sprite, float duration) {
    FadeOutThenDisable(sprite, sprite, duration);
}

void Api::FadeOutText(Graphic& text, float duration) {
    // Unlike FadeOutRenderer, this first shows a disabled text, which then fades from its current
    // alpha.
    text.enabled = true;
    FadeOutThenDisable(text, text, duration);
}

void Api::FadeOutCanvas(Canvas& canvas, float duration) {
    // Each image fades on its own, but it is the canvas that gets disabled; the images keep their
    // enabled flags.
    for (const Ref<Image>& image : canvas.Self().GetInBranch<Image>())
        FadeOutThenDisable(*image, canvas, duration);
}

DeviceData Api::GetDeviceData(bool enableLog) {
    const Platform::Device& device = Game::Services().device;
    const DeviceData data{
        .UniqueIdentifier = Known(device.uniqueIdentifier),
        .OperatingSystem = device.operatingSystem,
        .Store = PurchaseManager::GetStore(),
        .DeviceName = Known(device.name),
        .Model = device.model,
        .ScreenWidth = static_cast<std::int16_t>(device.screen.width),
        .ScreenHeight = static_cast<std::int16_t>(device.screen.height),
        .SystemLanguage = device.language,
        .AppVersion = std::string(AppConfig::Version()),
        .SystemMemory = device.memoryMegabytes,
    };
    if (enableLog) Log("GetDeviceData(): {}", data.ToString());
    return data;
}

std::string Api::GetFullVersionString() {
    return fmt::format("{}{}{}", AppConfig::Version(), AppConfig::IsDevBuild() ? " d" : "",
                       AppConfig::IsDevDatabase() ? " dDB" : "");
}

std::vector<std::pair<std::string, std::string>> Api::ParseQueryString(std::string_view link) {
    // Without a "?" the whole text is read as parameters.
    if (const std::size_t mark = link.find('?'); mark != std::string_view::npos) link.remove_prefix(mark + 1);
    std::vector<std::pair<std::string, std::string>> parameters;
    while (true) {
        const std::size_t end = link.find('&');
        // On the last piece `end` is npos, and substr then takes all that is left. Empty pieces
        // are kept, so an empty text yields one pair of empty strings.
        parameters.push_back(ParseParameter(link.substr(0, end)));
        if (end == std::string_view::npos) return parameters;
        link.remove_prefix(end + 1);
    }
}

std::vector<std::uint8_t> Api::FromUrlSafeBase64(std::string_view data) {
    while (data.ends_with('=')) data.remove_suffix(1);
    // One letter beyond a multiple of four carries only 6 bits, too few for a byte.
    if (data.size() % 4 == 1) throw std::invalid_argument("FromUrlSafeBase64() the text is cut short");
    // Logs the length as it would be with full padding: 6 letters count as 8.
    Api::LogDebug("FromUrlSafeBase64() data.Length: {}", data.size() + (4 - data.size() % 4) % 4);

    std::vector<std::uint8_t> bytes;
    unsigned bits = 0;
    int bitCount = 0;
    for (const char letter : data) {
        // Only the lowest `bitCount` bits are still waiting; older ones were already written and
        // may shift out. "TWE" gives 19, 22 and 4: the second letter completes byte 77, the third
        // byte 97, and the 2 bits left over are dropped.
        bits = bits << 6 | Base64Digit(letter);
        bitCount += 6;
        if (bitCount < 8) continue;
        bitCount -= 8;
        bytes.push_back(static_cast<std::uint8_t>(bits >> bitCount));
    }
    return bytes;
}

void Api::GotoStorePage() {
    if (AppConfig::AndroidStore != Store::AmazonApps)
        return OpenLink(fmt::format("market://details?id={}", GetStoreId()));
    const std::string url = fmt::format("amzn://apps/android?p={}", GetStoreId());
    LogWarning("GotoStorePage() url: {}", url);
    OpenLink(url);
}

void Api::GotoFBFanpage() {
    LogDebug("GotoFBFanpage() pageUrl: {}", AppConfig::AppFanPage);
    OpenLink(AppConfig::AppFanPage);
}

}  // namespace VEY::Brackwell
