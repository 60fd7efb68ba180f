/*
 * Turns values into MessagePack and back through one Formatter specialization per kind of type.
 * Write and Read choose it from the static type, and the container and record formatters call them
 * again for their contents, so a whole record unfolds from one call. A record travels as an array
 * whose positions are its keys, without names, so both directions must visit the members in the
 * same order.
 */
#pragma once

#include <algorithm>

#include "records/Decimal.h"
#include "records/Guid.h"
#include "records/Record.h"
#include "records/wire/Reader.h"
#include "records/wire/Writer.h"

// How each type of member is written and read. Deserialize expects a freshly constructed value.
namespace VEY::Brackwell::Wire {

// Left undefined, so that a member of a type without a specialization fails to compile.
template <class T>
struct Formatter;

template <class T>
void Write(Writer& out, const T& value) {
    Formatter<T>::Serialize(out, value);
}

template <class T>
void Read(Reader& in, T& value) {
    Formatter<T>::Deserialize(in, value);
}

// A key without a member still fills its place in the array: nil goes out, and one whole value of
// whatever kind is passed over on the way in, which keeps the later keys aligned.
inline void Write(Writer& out, const NoMember&) {
    out.Nil();
}
inline void Read(Reader& in, const NoMember&) {
    in.Skip(1);
}

// What a member holds when the data ends before its key, whatever the record's constructor gave it.
template <class T>
void Reset(T& value) {
    value = T();
}
// DateTime() would be the clock's epoch rather than kMinDate.
inline void Reset(DateTime& value) {
    value = kMinDate;
}
inline void Reset(const NoMember&) {}

// For the types that the reader and the writer handle by themselves.
template <class T, auto kWrite, auto kRead>
struct Primitive {
    static void Serialize(Writer& out, const T& value) { (out.*kWrite)(value); }
    static void Deserialize(Reader& in, T& value) { value = (in.*kRead)(); }
};

template <>
struct Formatter<bool> : Primitive<bool, &Writer::Bool, &Reader::Bool> {};
template <>
struct Formatter<float> : Primitive<float, &Writer::Float, &Reader::Float> {};
template <>
struct Formatter<DateTime> : Primitive<DateTime, &Writer::Timestamp, &Reader::Timestamp> {};
template <>
struct Formatter<std::string> : Primitive<std::string, &Writer::Text, &Reader::Text> {};
template <>
struct Formatter<char16_t> : Primitive<char16_t, &Writer::Integer, &Reader::Integer<std::uint16_t>> {};
template <std::integral T>
struct Formatter<T> : Primitive<T, &Writer::Integer, &Reader::Integer<T>> {};

template <NamedEnum Enum>
struct Formatter<Enum> {
    static void Serialize(Writer& out, Enum value) { out.Integer(static_cast<std::int64_t>(value)); }
    // The number must fit the underlying type but is not compared with the enumerators, so an
    // unnamed value comes through unchanged.
    static void Deserialize(Reader& in, Enum& value) {
        value = Enum{in.Integer<std::underlying_type_t<Enum>>()};
    }
};

template <class T>
concept TravelsAsText = std::same_as<T, Guid> || std::same_as<T, Decimal>;

template <TravelsAsText T>
struct Formatter<T> {
    static void Serialize(Writer& out, const T& value) { out.Text(value.ToString()); }
    static void Deserialize(Reader& in, T& value) {
        // Kept from before the read, so that a failure names the start of the text and not its
        // end.
        const std::size_t start = in.Offset();
        const std::optional<T> parsed = T::Parse(in.Text());
        if (!parsed) in.Fail(std::same_as<T, Guid> ? "a GUID" : "a decimal number", start);
        value = *parsed;
    }
};

template <>
struct Formatter<Bytes> {
    static void Serialize(Writer& out, const Bytes& bytes) { out.Binary(bytes); }
    static void Deserialize(Reader& in, Bytes& bytes) {
        const ByteView stored = in.Binary();
        bytes.assign(stored.begin(), stored.end());
    }
};

template <class Item>
struct Formatter<std::vector<Item>> {
    static void Serialize(Writer& out, const std::vector<Item>& items) {
        out.Length(kArrayForms, items.size());
        for (const Item& item : items) Write(out, item);
    }
    static void Deserialize(Reader& in, std::vector<Item>& items) {
        const std::size_t count = in.Length(kArrayForms);
        items.reserve(count);
        for (std::size_t i = 0; i < count; ++i) {
            // A vector of bool hands out proxies, which cannot bind to the reference that Read
            // needs.
            if constexpr (std::same_as<Item, bool>) {
                items.push_back(in.Bool());
            } else {
                Read(in, items.emplace_back());
            }
        }
    }
};

template <class Key, class Value>
struct Formatter<OrderedMap<Key, Value>> {
    using Entries = typename OrderedMap<Key, Value>::Entries;

    static void Serialize(Writer& out, const OrderedMap<Key, Value>& map) {
        out.Length(kMapForms, map.size());
        for (const auto& [key, value] : map) {
            Write(out, key);
            Write(out, value);
        }
    }

    static void Deserialize(Reader& in, OrderedMap<Key, Value>& map) {
        const std::size_t start = in.Offset();
        Entries entries(in.Length(kMapForms));
        for (auto& [key, value] : entries) {
            Read(in, key);
            Read(in, value);
        }
        if (RepeatsAKey(entries)) in.Fail("a map without a repeated key", start);
        map = OrderedMap<Key, Value>::FromUnique(std::move(entries));
    }

    // Sorts rather than looks each key up, so that a huge map cannot stall the reader.
    static bool RepeatsAKey(const Entries& entries) {
        // Keys that strictly ascend cannot repeat, so 1, 2, 5 passes without a copy. For 5, 1, 5
        // the keys are copied and sorted to 1, 5, 5, which brings the equal ones together.
        const auto outOfOrder = [](const auto& a, const auto& b) { return a.first >= b.first; };
        if (std::adjacent_find(entries.begin(), entries.end(), outOfOrder) == entries.end()) return false;
        std::vector<Key> keys;
        keys.reserve(entries.size());
        for (const auto& entry : entries) keys.push_back(entry.first);
        std::sort(keys.begin(), keys.end());
        return std::adjacent_find(keys.begin(), keys.end()) != keys.end();
    }
};

template <class Container>
struct Formatter<Nullable<Container>> {
    // Container is named outright, since deduction would choose Nullable again and call this
    // formatter without end.
    static void Serialize(Writer& out, const Nullable<Container>& value) {
        value.IsAbsent() ? out.Nil() : Write<Container>(out, value);
    }
    static void Deserialize(Reader& in, Nullable<Container>& value) {
        if (in.TakeNil()) return Reset(value);
        // Marked before reading, so that a container of length zero ends up present and empty,
        // unlike one sent as nil.
        value.MakePresent();
        Read<Container>(in, value);
    }
};

template <NilableRecord R>
struct Formatter<std::optional<R>> {
    static void Serialize(Writer& out, const std::optional<R>& record) {
        record ? Write(out, *record) : out.Nil();
    }
    static void Deserialize(Reader& in, std::optional<R>& record) {
        // On nil the record stays empty, which relies on the value being freshly constructed.
        if (!in.TakeNil()) Read(in, record.emplace());
    }
};

template <Record R>
struct Formatter<R> {
    static void Serialize(Writer& out, const R& record) {
        if constexpr (NilableRecord<R>) {
            if (record.IsNil) return out.Nil();
        }
        // The count includes the kNoMember places, so SyncData is written as an array of 25.
        record.VisitKeys([&out](const auto&... members) {
            out.Length(kArrayForms, sizeof...(members));
            (Write(out, members), ...);
        });
    }

    static void Deserialize(Reader& in, R& record) {
        if (in.TakeNil()) return BecomeNil(in, record);
        // The fold runs through the keys from left to right. With 5 keys, an array of 3 fills the
        // first three and resets the other two; an array of 7 fills all five, and Skip passes over
        // the last 2 values so that the reader ends up behind the record.
        record.VisitKeys([&in](auto&... members) {
            const std::size_t count = in.Length(kArrayForms);
            std::size_t key = 0;
            ((key++ < count ? Read(in, members) : Reset(members)), ...);
            if (count > key) in.Skip(count - key);
        });
    }

    static void BecomeNil(const Reader& in, R& record) {
        if constexpr (NilableRecord<R>) {
            record.IsNil = true;
        } else {
            // TakeNil has already moved past the nil byte, so one is subtracted to point at it.
            in.Fail("a record (typecode is null, struct not supported)", in.Offset() - 1);
        }
    }
};

}  // namespace VEY::Brackwell::Wire
