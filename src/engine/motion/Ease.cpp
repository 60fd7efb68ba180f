/*
 * Computes how far a movement has come under an ease, and reads eases by name. Only the In form of
 * a curve is stored; `Evaluate` mirrors it for Out and joins two halves for InOut. Both functions
 * number the eases by curve and then by form, so `kCurves` and `kFormNames` must keep the order of
 * the enum.
 */
#include "engine/motion/Ease.h"

#include <fmt/core.h>

#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace VEY {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBackOvershoot = 1.70158f;
constexpr float kBackOvershootInOut = kBackOvershoot * 1.525f;

// Falls below zero before it climbs to 1: with an overshoot of 1.70158, t = 0.5 gives about
// -0.088.
float Back(float t, float overshoot) {
    return t * t * ((overshoot + 1) * t - overshoot);
}

float Elastic(float t) {
    constexpr float kPeriod = 0.3f;
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

// Four parabolas, each a quarter as high as the next.
float Bounce(float t) {
    // Runs backwards: x falls from 2.75 to 0 as t rises, and neighbouring arcs meet at height 0
    // where x is 2.5, 2 and 1.
    const float x = (1 - t) * 2.75f;
    const auto arc = [x](float peak, float height) { return height - (x - peak) * (x - peak); };
    if (x < 1) return arc(0, 1);
    if (x < 2) return arc(1.5f, 1.f / 4);
    if (x < 2.5f) return arc(2.25f, 1.f / 16);
    return arc(2.625f, 1.f / 64);
}

struct Curve {
    std::string_view name;
    float (*easeIn)(float);
};

constexpr std::array<Curve, 10> kCurves{{
    {"Sine", [](float t) { return 1 - std::cos(t * kPi / 2); }},
    {"Quad", [](float t) { return t * t; }},
    {"Cubic", [](float t) { return t * t * t; }},
    {"Quart", [](float t) { return t * t * t * t; }},
    {"Quint", [](float t) { return t * t * t * t * t; }},
    {"Expo", [](float t) { return std::exp2(10 * (t - 1)); }},
    {"Circ", [](float t) { return 1 - std::sqrt(1 - t * t); }},
    {"Back", [](float t) { return Back(t, kBackOvershoot); }},
    {"Elastic", Elastic},
    {"Bounce", Bounce},
}};

enum class Form { In, Out, InOut };
constexpr std::array<std::string_view, 3> kFormNames{"In", "Out", "InOut"};

}  // namespace

float Evaluate(Ease ease, float t) {
    // Makes the ends exact; Expo by itself would start at 2^-10.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    if (ease == Ease::Linear) return t;

    // `OutCubic` is 8, so its index is 7: curve 7 / 3 = 2 and form 7 % 3 = 1.
    const std::size_t index = static_cast<std::size_t>(ease) - 1;
    auto easeIn = kCurves[index / kFormNames.size()].easeIn;
    if (ease == Ease::InOutBack) easeIn = [](float half) { return Back(half, kBackOvershootInOut); };

    const auto form = static_cast<Form>(index % kFormNames.size());
    if (form == Form::In) return easeIn(t);
    if (form == Form::Out) return 1 - easeIn(1 - t);
    // InOutQuad gives 0.125 at t = 0.25 and 0.875 at t = 0.75.
    return t < 0.5f ? easeIn(2 * t) / 2 : 1 - easeIn(2 - 2 * t) / 2;
}

void Parse(std::string_view text, Ease& ease) {
    ease = Ease::Linear;
    if (text == "Linear") return;

    int number = 0;
    for (const Curve& curve : kCurves) {
        for (const std::string_view form : kFormNames) {
            ease = static_cast<Ease>(++number);
            // `InOutSine` also starts with `In`, but the remaining `OutSine` names no curve, so
            // the search goes on to `InOut`.
            if (text.starts_with(form) && text.substr(form.size()) == curve.name) return;
        }
    }
    throw std::invalid_argument(fmt::format("\"{}\" is no ease", text));
}

}  // namespace VEY
