#pragma once

#include <string_view>

namespace VEY {

// After Linear, each curve comes in three forms, always in this order.
// clang-format off
enum class Ease {
    Linear,
    InSine,    OutSine,    InOutSine,
    InQuad,    OutQuad,    InOutQuad,
    InCubic,   OutCubic,   InOutCubic,
    InQuart,   OutQuart,   InOutQuart,
    InQuint,   OutQuint,   InOutQuint,
    InExpo,    OutExpo,    InOutExpo,
    InCirc,    OutCirc,    InOutCirc,
    InBack,    OutBack,    InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce,  OutBounce,  InOutBounce,
};
// clang-format on

constexpr Ease kDefaultEase = Ease::OutQuad;

/// How far a movement has come at `t` of its time; exactly 0 at 0 and 1 at 1.
float Evaluate(Ease ease, float t);

/// Reads an enumerator's name, such as "OutQuad"; throws on any other text.
void Parse(std::string_view text, Ease& ease);

}  // namespace VEY
