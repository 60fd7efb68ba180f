/*
 * Moves one value of an object relative to its rest and can put it back. Drive notes the rest
 * value, combines the key with it and remembers what it wrote; comparing that with the present
 * value shows whether other code has stepped in. Read and Write reach the value through Number and
 * Picture, or directly for the other kinds.
 */
#include "engine/motion/Channel.h"

#include "engine/graphics/SpriteRenderer.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"

namespace VEY {

Channel::Channel(Object& target, Kind kind) : target_(target), kind_(kind) {
    // The result is dropped: reading here makes a missing component show at construction rather
    // than in the first Drive.
    Read();
}

void Channel::Drive(const KeyValue& value) {
    if (!target_) return;
    // With x at rest at 100, keys 5 and 8 write 105 and 108, not 113. If other code sets x to 50
    // in between, 50 becomes the rest and 8 writes 58. The check for a rest comes first, because
    // written_ holds nothing comparable before the first Drive.
    if (!rest_ || !IsAsWritten()) rest_ = Read();
    written_ = Combined(value);
    Write(written_);
}

void Channel::Release() {
    const std::optional<KeyValue> rest = std::exchange(rest_, std::nullopt);
    // A value that other code has changed since is left alone, though the rest is forgotten either
    // way.
    if (rest && target_ && IsAsWritten()) Write(*rest);
}

void Channel::TakeRestFrom(const Channel& original) {
    rest_ = original.rest_;
    // Without the written value, the clone's first Drive would mistake its mid-movement value for
    // a new rest.
    written_ = original.written_;
}

bool Channel::IsAsWritten() const {
    // A place that has been to the world's space and back is not quite the same.
    constexpr float kRounding = 1e-3f;
    const KeyValue now = Read();
    if (const auto* number = std::get_if<float>(&now)) {
        const float written = std::get<float>(written_);
        return std::abs(kind_ == Kind::Rotation ? ShortestTurn(written, *number) : *number - written) <
               kRounding;
    }
    // Alpha is a kind of its own, so a change of it alone doesn't count as a change of colour.
    if (const auto* color = std::get_if<Color>(&now))
        return *color == std::get<Color>(written_).WithAlpha(color->a);
    return now == written_;
}

KeyValue Channel::Combined(const KeyValue& value) const {
    switch (kind_) {
        case Kind::X:
        case Kind::Y:
        case Kind::Rotation: return std::get<float>(*rest_) + std::get<float>(value);
        case Kind::ScaleX:
        case Kind::ScaleY: return std::get<float>(*rest_) * std::get<float>(value);
        // Keys for alpha, colour, activity and sprite are absolute, and the rest value serves only
        // Release.
        default: return value;
    }
}

KeyValue Channel::Read() const {
    switch (kind_) {
        case Kind::Rotation: return target_->LocalRotation();
        case Kind::Color: return target_->Require<Graphic>().color;
        case Kind::Active: return target_->IsActiveSelf();
        case Kind::Sprite: return Picture();
        default: return Number();
    }
}

void Channel::Write(const KeyValue& value) const {
    switch (kind_) {
        case Kind::Rotation: target_->SetLocalRotation(std::get<float>(value)); break;
        case Kind::Color: {
            Color& color = target_->Require<Graphic>().color;
            color = std::get<Color>(value).WithAlpha(color.a);
            break;
        }
        case Kind::Active: target_->SetActive(std::get<bool>(value)); break;
        case Kind::Sprite: Picture() = std::get<Sprite>(value); break;
        default: Number() = std::get<float>(value);
    }
}

float& Channel::Number() const {
    switch (kind_) {
        case Kind::X: return target_->anchoredPosition.x;
        case Kind::Y: return target_->anchoredPosition.y;
        case Kind::ScaleX: return target_->scale.x;
        case Kind::ScaleY: return target_->scale.y;
        default:
            // A canvas group takes precedence over the object's own graphic, for reading and
            // writing alike.
            if (const Ref<CanvasGroup> group = target_->Get<CanvasGroup>()) return group->alpha;
            return target_->Require<Graphic>().color.a;
    }
}

Sprite& Channel::Picture() const {
    if (const Ref<Image> image = target_->Get<Image>()) return image->sprite;
    return target_->Require<SpriteRenderer>().sprite;
}

}  // namespace VEY
