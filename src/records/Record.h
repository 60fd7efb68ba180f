#pragma once

#include <cstdint>
#include <optional>

#include "records/Enums.h"
#include "records/Nullable.h"

// Names the stored members of a record that can never be nil, in key order. Reading, writing and equality all
// derive from this list; a member left out of it lives in memory only.
#define BRACKWELL_VALUE_KEYS(...)           \
    template <class Visitor>                \
    auto VisitKeys(Visitor&& visit) {       \
        return visit(__VA_ARGS__);          \
    }                                       \
    template <class Visitor>                \
    auto VisitKeys(Visitor&& visit) const { \
        return visit(__VA_ARGS__);          \
    }                                       \
    using IsRecord = void

// The same for an ordinary record. Where nil stands in a list or map, the element is a blank record with
// `IsNil` set: it is written back as nil, and no reader trips over it.
#define BRACKWELL_KEYS(...)            \
    BRACKWELL_VALUE_KEYS(__VA_ARGS__); \
    bool IsNil = false

namespace VEY::Brackwell {

template <class T>
concept Record = requires {
    typename T::IsRecord;
};

template <class T>
concept NilableRecord = Record<T> && requires(T record) {
    record.IsNil;
};

// Stands in a key list for a key that no member carries: written as nil, skipped when read.
struct NoMember {
    bool operator==(const NoMember&) const = default;
};
inline constexpr NoMember kNoMember;

// Records are equal when they would be stored alike.
template <Record R>
bool operator==(const R& a, const R& b) {
    if constexpr (NilableRecord<R>) {
        if (a.IsNil || b.IsNil) return a.IsNil == b.IsNil;
    }
    return a.VisitKeys([&](const auto&... ours) {
        return b.VisitKeys([&](const auto&... theirs) { return ((ours == theirs) && ...); });
    });
}

}  // namespace VEY::Brackwell
