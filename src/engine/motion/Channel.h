#pragma once

#include <optional>
#include <variant>

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/graphics/Sprite.h"

namespace VEY {

using KeyValue = std::variant<float, Color, bool, Sprite>;

/// One value of one object that clips can move, and the memory of where it rests.
/// What other code sets it to in the meantime becomes its new rest.
class Channel {
public:
    enum class Kind { X, Y, Rotation, ScaleX, ScaleY, Alpha, Color, Active, Sprite };

    /// Throws when the object has no such value.
    Channel(Object& target, Kind kind);

    bool Is(const Object& target, Kind kind) const { return target_.Get() == &target && kind_ == kind; }

    /// Places and angles are added to the rest value, scales multiply it, and the others replace it.
    void Drive(const KeyValue& value);
    /// Puts the value back at rest, and leaves it to others.
    void Release();
    /// For a clone, whose object was copied in mid-movement.
    void TakeRestFrom(const Channel& original);

private:
    bool IsAsWritten() const;
    KeyValue Combined(const KeyValue& value) const;
    KeyValue Read() const;
    void Write(const KeyValue& value) const;
    float& Number() const;
    Sprite& Picture() const;

    Ref<Object> target_;
    Kind kind_;
    std::optional<KeyValue> rest_;
    KeyValue written_;
};

}  // namespace VEY
