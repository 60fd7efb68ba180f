/*
 * Decodes the MessagePack forms that the inline methods of Reader pass on, along with booleans,
 * floats, timestamps and skipped values. The methods share the cursor next_, which moves towards
 * end_ as bytes are taken; BigEndian goes through Take, whose bounds check throws when too few
 * bytes remain. A method that refuses a value reports the offset from before it moved the cursor,
 * so the DecodeError names where that value starts.
 */
#include "records/wire/Reader.h"

#include <fmt/format.h>

#include <bit>

namespace VEY::Brackwell::Wire {
namespace {

constexpr std::uint32_t kNanosecondsPerSecond = 1'000'000'000;

bool IsInteger(std::uint8_t code) {
    return code <= kLastPositiveFixInt || code >= kFirstNegativeFixInt || (code >= kUint8 && code <= kInt64);
}

// The bytes between an extension's code and its type; nothing for a code that starts no extension.
std::optional<std::size_t> ExtensionLengthSize(std::uint8_t code) {
    // These have no length bytes, as the code itself tells the size. The other three are followed
    // by 1, 2 or 4 of them.
    if (code >= kFixExtension1 && code <= kFixExtension16) return 0;
    if (code >= kExtension8 && code <= kExtension32) return 1 << (code - kExtension8);
    return std::nullopt;
}

}  // namespace

void Reader::Fail(std::string_view expected, std::size_t offset) {
    throw DecodeError(fmt::format("expected {} at offset {}", expected, offset));
}

template <std::integral T>
T Reader::BigEndian() {
    const std::uint8_t* bytes = Take(sizeof(T)).data();
    std::uint64_t value = 0;
    // The first byte is the highest: 0x01 0x2C gives 300. The cast then restores the sign, so 0xFF
    // 0xFE read as a signed 16-bit integer is -2.
    for (std::size_t i = 0; i < sizeof(T); ++i) value = value << 8 | bytes[i];
    return static_cast<T>(value);
}

// Expects Integer to have taken the one-byte values 0 to 127 already; here they would be refused.
template <std::integral T>
T Reader::LongerInteger() {
    const std::size_t start = Offset();
    const auto refuse = [start]() -> T {
        Fail(
            fmt::format("{} {}-bit integer", std::is_signed_v<T> ? "a signed" : "an unsigned", 8 * sizeof(T)),
            start);
    };
    const auto accept = [&]<class Form>(Form value) {
        // An unsigned member takes no signed form, and a signed byte not even the unsigned one.
        constexpr bool kSignFits =
            std::is_signed_v<Form> == std::is_signed_v<T> || (std::is_signed_v<T> && sizeof(T) > 1);
        // For a signed 16-bit member, 300 sent as kUint16 is accepted, 40,000 in the same form is
        // out of range, and 300 sent as kUint32 is refused for its width alone.
        return kSignFits && sizeof(Form) <= sizeof(T) && std::in_range<T>(value) ? static_cast<T>(value)
                                                                                 : refuse();
    };
    if (next_ == end_) return refuse();
    const std::uint8_t code = *next_++;
    switch (code) {
        case kUint8: return accept(BigEndian<std::uint8_t>());
        case kUint16: return accept(BigEndian<std::uint16_t>());
        case kUint32: return accept(BigEndian<std::uint32_t>());
        case kUint64: return accept(BigEndian<std::uint64_t>());
        case kInt8: return accept(BigEndian<std::int8_t>());
        case kInt16: return accept(BigEndian<std::int16_t>());
        case kInt32: return accept(BigEndian<std::int32_t>());
        case kInt64: return accept(BigEndian<std::int64_t>());
        default: return code >= kFirstNegativeFixInt ? accept(static_cast<std::int8_t>(code)) : refuse();
    }
}

// The header only declares LongerInteger, so Integer links just for the types listed here.
template std::int8_t Reader::LongerInteger();
template std::uint8_t Reader::LongerInteger();
template std::int16_t Reader::LongerInteger();
template std::uint16_t Reader::LongerInteger();
template std::int32_t Reader::LongerInteger();
template std::int64_t Reader::LongerInteger();

std::size_t Reader::LongerLength(const LengthForms& forms) {
    const std::size_t start = Offset();
    // kNeverUsed must be refused before the comparisons below, as it also fills the places of
    // missing forms: the With8 of kArrayForms would match it.
    if (next_ == end_ || *next_ == kNeverUsed) Fail(forms.Name, start);
    const std::uint8_t code = *next_++;
    // The subtraction wraps: for an array 0x93 gives 3, while 0x80 gives 240 and fails the limit
    // of 16.
    std::size_t length = static_cast<std::uint8_t>(code - forms.Fixed);
    if (code == forms.With8) {
        length = BigEndian<std::uint8_t>();
    } else if (code == forms.With16) {
        length = BigEndian<std::uint16_t>();
    } else if (code == forms.With32) {
        length = BigEndian<std::uint32_t>();
    } else if (length >= forms.FixedLimit) {
        Fail(forms.Name, start);
    }
    if (length > Remaining()) {
        Fail(fmt::format("{} that fits the {} bytes left, not one of {},", forms.Name, Remaining(), length),
             start);
    }
    return length;
}

bool Reader::Bool() {
    if (next_ == end_ || (*next_ != kTrue && *next_ != kFalse)) Fail("a boolean", Offset());
    return *next_++ == kTrue;
}

float Reader::Float() {
    if (next_ == end_ || (*next_ != kFloat32 && !IsInteger(*next_))) Fail("a 32-bit float", Offset());
    switch (*next_) {
        case kFloat32: ++next_; return std::bit_cast<float>(BigEndian<std::uint32_t>());
        // Read by itself because Integer for int64_t refuses values above that type's maximum.
        case kUint64: ++next_; return static_cast<float>(BigEndian<std::uint64_t>());
        default: return static_cast<float>(Integer<std::int64_t>());
    }
}

DateTime Reader::Timestamp() {
    using namespace std::chrono;
    const std::size_t start = Offset();
    const auto code = BigEndian<std::uint8_t>();
    const bool isLong = code == kExtension8 && BigEndian<std::uint8_t>() == kLongTimestampSize;
    const bool isKnownForm = isLong || code == kFixExtension4 || code == kFixExtension8;
    if (!isKnownForm || BigEndian<std::uint8_t>() != kTimestampExtension) Fail("a timestamp", start);

    std::uint32_t nanos = 0;
    std::int64_t count = 0;
    if (isLong) {
        nanos = BigEndian<std::uint32_t>();
        count = BigEndian<std::int64_t>();
    } else if (code == kFixExtension8) {
        const auto packed = BigEndian<std::uint64_t>();
        // 30 bits remain, which can hold up to 1,073,741,823, so this form too needs the check
        // below that the nanoseconds stay under one second.
        nanos = packed >> kTimestampSecondsBits;
        count = packed & ((1ULL << kTimestampSecondsBits) - 1);
    } else {
        count = BigEndian<std::uint32_t>();
    }

    // Compared in seconds, since ticks could overflow.
    const sys_seconds whole{seconds(count)};
    if (whole < floor<seconds>(kMinDate) || whole > floor<seconds>(kMaxDate) ||
        nanos >= kNanosecondsPerSecond) {
        Fail("a timestamp within the years 1 to 9999", start);
    }
    return whole + floor<Ticks>(nanoseconds(nanos));
}

bool Reader::TakeExtensionHeader(std::uint8_t type) {
    const auto lengthSize = next_ == end_ ? std::nullopt : ExtensionLengthSize(*next_);
    // The type comes after the code and the length: for kExtension32 it is at index 5, and 6 bytes
    // are taken. On a mismatch nothing is taken, so the caller can read the same bytes as
    // something else.
    if (!lengthSize || Remaining() < *lengthSize + 2 || next_[*lengthSize + 1] != type) return false;
    next_ += *lengthSize + 2;
    return true;
}

void Reader::Skip(std::size_t values) {
    for (; values > 0; --values) {
        // Each value takes a byte at least, which also keeps the tally from overflowing.
        if (values > Remaining()) Fail(fmt::format("{} more values", values), Offset());
        // Contents join the tally in place of recursion. For one value [1, [2]] it stands at 2, 1,
        // 1 and 0 after the four steps.
        values += SkipShallow();
    }
}

// Reads the first byte without a check of its own, relying on Skip's comparison with Remaining().
std::size_t Reader::SkipShallow() {
    const std::uint8_t code = *next_;
    const auto has = [code](const LengthForms& forms) {
        return static_cast<std::uint8_t>(code - forms.Fixed) < forms.FixedLimit || code == forms.With8 ||
               code == forms.With16 || code == forms.With32;
    };
    if (code == kNeverUsed) Fail("a value", Offset());
    if (has(kArrayForms)) return Length(kArrayForms);
    if (has(kMapForms)) return 2 * Length(kMapForms);
    if (has(kStringForms)) return Text(), 0;
    if (has(kBinaryForms)) return Binary(), 0;

    ++next_;
    constexpr std::size_t kTypeSize = 1;
    switch (code) {
        case kUint8:
        case kInt8: Take(1); break;
        case kUint16:
        case kInt16: Take(2); break;
        case kUint32:
        case kInt32:
        case kFloat32: Take(4); break;
        case kUint64:
        case kInt64:
        case kFloat64: Take(8); break;
        case kExtension8: Take(kTypeSize + BigEndian<std::uint8_t>()); break;
        case kExtension16: Take(kTypeSize + BigEndian<std::uint16_t>()); break;
        case kExtension32: Take(kTypeSize + BigEndian<std::uint32_t>()); break;
        default:
            // kFixExtension8 is 3 above kFixExtension1, so the shift gives 8 data bytes, and 9
            // with the type. Other codes that get here, such as nil or a small integer, end with
            // the byte already taken.
            if (ExtensionLengthSize(code)) Take(kTypeSize + (1U << (code - kFixExtension1)));
    }
    return 0;
}

}  // namespace VEY::Brackwell::Wire
