#pragma once

#include <concepts>
#include <utility>

#include "records/DateTime.h"
#include "records/Serializer.h"
#include "records/wire/Codes.h"

namespace VEY::Brackwell::Wire {

// Reads MessagePack values one after another. Whatever does not fit throws DecodeError.
class Reader {
public:
    explicit Reader(ByteView bytes) : begin_(bytes.data()), next_(begin_), end_(begin_ + bytes.size()) {}

    std::size_t Offset() const { return next_ - begin_; }
    ByteView Rest() const { return {next_, end_}; }

    // Takes the next value only if it is nil.
    bool TakeNil() {
        if (next_ == end_ || *next_ != kNil) return false;
        ++next_;
        return true;
    }

    // Accepts the forms no wider than T, and of those the values that T can hold.
    template <std::integral T>
    T Integer() {
        if (next_ != end_ && *next_ <= kLastPositiveFixInt) return static_cast<T>(*next_++);
        return LongerInteger<T>();
    }

    // A count of elements or bytes, never more than the bytes that remain: it is safe to allocate by.
    std::size_t Length(const LengthForms& forms) {
        if (next_ != end_) {
            const std::size_t length = static_cast<std::uint8_t>(*next_ - forms.Fixed);
            if (length < forms.FixedLimit && length < Remaining()) return ++next_, length;
        }
        return LongerLength(forms);
    }

    bool Bool();
    float Float();
    DateTime Timestamp();
    std::string_view Text() { return AsText(Take(Length(kStringForms))); }
    ByteView Binary() { return Take(Length(kBinaryForms)); }

    // Takes the header of an extension of that type, if one comes next. Its length is not looked at.
    bool TakeExtensionHeader(std::uint8_t type);

    // Passes over whole values of any kind, without recursion.
    void Skip(std::size_t values);

    [[noreturn]] static void Fail(std::string_view expected, std::size_t offset);

private:
    std::size_t Remaining() const { return end_ - next_; }

    ByteView Take(std::size_t count) {
        if (count > Remaining()) Fail("more data", end_ - begin_);
        return {std::exchange(next_, next_ + count), count};
    }

    template <std::integral T>
    T BigEndian();
    template <std::integral T>
    T LongerInteger();
    std::size_t LongerLength(const LengthForms& forms);

    // Passes over one value but for what it contains, and returns how many values that is.
    std::size_t SkipShallow();

    const std::uint8_t* begin_;
    const std::uint8_t* next_;
    const std::uint8_t* end_;
};

}  // namespace VEY::Brackwell::Wire
