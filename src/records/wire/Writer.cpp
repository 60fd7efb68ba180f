/*
 * Encodes values into one byte buffer that grows on demand, holding the parts too long or too rare
 * to sit inline in the class. Text and Binary write a length header and then hand their bytes to
 * Raw, while numbers go out as a code byte and a big-endian payload. The integer and length
 * helpers try forms from narrow to wide and stop at the first that fits. Finish comes last and
 * gives the buffer away.
 */
#include "records/wire/Writer.h"

#include <algorithm>
#include <utility>

namespace VEY::Brackwell::Wire {
namespace {

// Holds a full save without growing.
constexpr std::size_t kFirstCapacity = 2048;

}  // namespace

void Writer::Text(std::string_view text) {
    Length(kStringForms, text.size());
    Raw(AsBytes(text));
}

void Writer::Binary(ByteView bytes) {
    Length(kBinaryForms, bytes.size());
    Raw(bytes);
}

void Writer::Raw(ByteView bytes) {
    // Append may move the buffer, so `bytes` must not point into this writer's own storage.
    std::ranges::copy(bytes, Append(bytes.size()));
}

void Writer::Timestamp(DateTime time) {
    using namespace std::chrono;
    // A date beyond these could not be read back, and would cost the player the whole file.
    time = std::clamp(time, kMinDate, kMaxDate);
    // Rounds down rather than towards zero, so the rest is never negative: half a second before
    // 1970 becomes -1 s and 500,000,000 ns.
    const sys_seconds whole = floor<seconds>(time);
    const std::int64_t count = whole.time_since_epoch().count();
    const auto nanos = static_cast<std::uint64_t>(nanoseconds(time - whole).count());

    // A negative count keeps its sign bits through the shift, so dates before 1970 take the long
    // form too.
    if (count >> kTimestampSecondsBits != 0) {
        Coded(kExtension8, kLongTimestampSize);
        Coded(kTimestampExtension, static_cast<std::uint32_t>(nanos));
        BigEndian(count);
    } else if (nanos == 0 && std::in_range<std::uint32_t>(count)) {
        Byte(kFixExtension4);
        Coded(kTimestampExtension, static_cast<std::uint32_t>(count));
    } else {
        Byte(kFixExtension8);
        // The count is known to fit the low bits here, so the two numbers share 64 bits without
        // overlapping.
        Coded(kTimestampExtension, nanos << kTimestampSecondsBits | count);
    }
}

Bytes Writer::Finish() && {
    // Cuts off the spare room that Grow added. The writer is spent afterwards, as its pointers are
    // not reset.
    buffer_.resize(next_ - buffer_.data());
    return std::move(buffer_);
}

void Writer::Grow(std::size_t count) {
    // Measured before the resize, which may move the storage and leave `next_` dangling.
    const std::size_t used = next_ - buffer_.data();
    buffer_.resize(std::max({kFirstCapacity, 2 * buffer_.size(), used + count}));
    next_ = buffer_.data() + used;
    end_ = buffer_.data() + buffer_.size();
}

void Writer::LongerInteger(std::int64_t value) {
    if (std::in_range<std::uint8_t>(value)) return Coded(kUint8, static_cast<std::uint8_t>(value));
    if (std::in_range<std::uint16_t>(value)) return Coded(kUint16, static_cast<std::uint16_t>(value));
    if (std::in_range<std::uint32_t>(value)) return Coded(kUint32, static_cast<std::uint32_t>(value));
    // Anything positive left here exceeds 32 bits; the rest is negative. So 200 has already gone
    // out as uint8, and -200 fails int8 and goes out as int16.
    if (value > 0) return Coded(kUint64, value);
    if (std::in_range<std::int8_t>(value)) return Coded(kInt8, static_cast<std::int8_t>(value));
    if (std::in_range<std::int16_t>(value)) return Coded(kInt16, static_cast<std::int16_t>(value));
    if (std::in_range<std::int32_t>(value)) return Coded(kInt32, static_cast<std::int32_t>(value));
    Coded(kInt64, value);
}

void Writer::LongerLength(const LengthForms& forms, std::size_t length) {
    if (forms.With8 != kNeverUsed && std::in_range<std::uint8_t>(length)) {
        return Coded(forms.With8, static_cast<std::uint8_t>(length));
    }
    if (std::in_range<std::uint16_t>(length)) return Coded(forms.With16, static_cast<std::uint16_t>(length));
    Coded(forms.With32, static_cast<std::uint32_t>(length));
}

}  // namespace VEY::Brackwell::Wire
