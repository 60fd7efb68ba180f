#pragma once

#include <cstdint>

// The first bytes of MessagePack values.
namespace VEY::Brackwell::Wire {

enum Code : std::uint8_t {
    kLastPositiveFixInt = 0x7F,
    kFixMap = 0x80,
    kFixArray = 0x90,
    kFixString = 0xA0,
    kNil = 0xC0,
    kNeverUsed,
    kFalse,
    kTrue,
    kBinary8,
    kBinary16,
    kBinary32,
    kExtension8,
    kExtension16,
    kExtension32,
    kFloat32,
    kFloat64,
    kUint8,
    kUint16,
    kUint32,
    kUint64,
    kInt8,
    kInt16,
    kInt32,
    kInt64,
    kFixExtension1,
    kFixExtension2,
    kFixExtension4,
    kFixExtension8,
    kFixExtension16,
    kString8,
    kString16,
    kString32,
    kArray16,
    kArray32,
    kMap16,
    kMap32,
    kFirstNegativeFixInt,
};

// The forms in which one kind of value states its length. kNeverUsed marks a form that it lacks.
struct LengthForms {
    const char* Name;
    Code Fixed;                // Holds the length in its low bits...
    std::uint32_t FixedLimit;  // ...when the length is below this
    Code With8, With16, With32;
};

inline constexpr LengthForms kArrayForms{"an array", kFixArray, 16, kNeverUsed, kArray16, kArray32};
inline constexpr LengthForms kMapForms{"a map", kFixMap, 16, kNeverUsed, kMap16, kMap32};
inline constexpr LengthForms kStringForms{"a string", kFixString, 32, kString8, kString16, kString32};
inline constexpr LengthForms kBinaryForms{"a byte array", kNeverUsed, 0, kBinary8, kBinary16, kBinary32};

inline constexpr std::uint8_t kTimestampExtension = 0xFF;
inline constexpr int kTimestampSecondsBits = 34;
inline constexpr std::uint8_t kLongTimestampSize = 12;

}  // namespace VEY::Brackwell::Wire
