/*
 * Appends encoded values through two pointers into a buffer that is sized ahead of its contents.
 * An append compares the room left with what it needs, calls Grow if that is too little, and steps
 * `next_` forward. Short integers and lengths are finished inline as one byte; longer ones go to
 * the out-of-line helpers.
 */
#pragma once

#include <bit>
#include <concepts>

#include "records/DateTime.h"
#include "records/Serializer.h"
#include "records/wire/Codes.h"

namespace VEY::Brackwell::Wire {

// Writes MessagePack values one after another, each in its smallest form.
class Writer {
public:
    Writer() = default;
    // A copy's pointers would still lead into the first writer's buffer.
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    void Nil() { Byte(kNil); }
    void Bool(bool value) { Byte(value ? kTrue : kFalse); }
    void Float(float value) { Coded(kFloat32, std::bit_cast<std::uint32_t>(value)); }

    void Integer(std::int64_t value) {
        // The cast reads the code byte as a signed number, so the single-byte range is -32 to 127;
        // -5 goes out as 0xFB.
        if (value < static_cast<std::int8_t>(kFirstNegativeFixInt) || value > kLastPositiveFixInt) {
            return LongerInteger(value);
        }
        Byte(static_cast<std::uint8_t>(value));
    }

    void Length(const LengthForms& forms, std::size_t length) {
        if (length >= forms.FixedLimit) return LongerLength(forms, length);
        Byte(static_cast<std::uint8_t>(forms.Fixed + length));
    }

    void Text(std::string_view text);
    void Binary(ByteView bytes);
    void Timestamp(DateTime time);

    // One byte, then a number in its full width.
    template <std::integral T>
    void Coded(std::uint8_t code, T value) {
        *Append(1) = code;
        // The type of `value` sets how many bytes follow, which is why callers cast before they
        // call.
        BigEndian(value);
    }
    void Byte(std::uint8_t byte) { *Append(1) = byte; }
    void Raw(ByteView bytes);

    Bytes Finish() &&;

private:
    // The returned place holds only until the next Append, which may move the buffer.
    std::uint8_t* Append(std::size_t count) {
        if (count > static_cast<std::size_t>(end_ - next_)) Grow(count);
        std::uint8_t* place = next_;
        next_ += count;
        return place;
    }

    template <std::integral T>
    void BigEndian(T value) {
        std::uint8_t* place = Append(sizeof(T));
        for (std::size_t i = 0; i < sizeof(T); ++i)
            place[i] = static_cast<std::uint8_t>(value >> 8 * (sizeof(T) - 1 - i));
    }

    void Grow(std::size_t count);
    void LongerInteger(std::int64_t value);
    void LongerLength(const LengthForms& forms, std::size_t length);

    // Its size is the room available; the bytes written end at `next_`.
    Bytes buffer_;
    std::uint8_t* next_ = nullptr;
    std::uint8_t* end_ = nullptr;
};

}  // namespace VEY::Brackwell::Wire
