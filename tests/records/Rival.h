/*
 * Walks a record's members at compile time through VisitKeys and turns each one into msgpack-cxx
 * calls. Encode packs straight into a buffer, while Decode first unpacks the bytes into a tree of
 * objects and then fills a fresh record from it. Pack and Convert are overload sets that call
 * themselves down from records through containers to plain values. Each Pack has a Convert that
 * undoes it, so a change to one needs the same change to the other. Nothing is kept between calls.
 */
#pragma once

#define MSGPACK_NO_BOOST
// g++ 12 misreads the operator new of msgpack::zone, which is malloc.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#include <msgpack.hpp>
#pragma GCC diagnostic pop

#include "records/DateTime.h"
#include "records/Decimal.h"
#include "records/Guid.h"
#include "records/Record.h"
#include "records/Serializer.h"

// Our records through msgpack-cxx: the independent check of the tests, and the benchmark's yardstick.
namespace VEY::Brackwell::Testing {

class Rival {
public:
    template <class R>
    static msgpack::sbuffer Encode(const R& record) {
        msgpack::sbuffer buffer;
        Packer packer(buffer);
        Pack(packer, record);
        return buffer;
    }

    template <class R>
    static R Decode(ByteView bytes) {
        // Its fastest way: strings stay where they are until they are converted.
        const auto byReference = [](msgpack::type::object_type, std::size_t, void*) { return true; };
        // The tree may point into bytes, and its arrays belong to the handle, so both must outlive
        // the conversion below.
        const msgpack::object_handle tree = msgpack::unpack(AsText(bytes).data(), bytes.size(), byReference);
        R record;
        Convert(tree.get(), record);
        return record;
    }

private:
    using Packer = msgpack::packer<msgpack::sbuffer>;
    using Object = msgpack::object;

    static std::span<const Object> Elements(const Object& object) {
        if (object.type != msgpack::type::ARRAY) throw msgpack::type_error();
        return {object.via.array.ptr, object.via.array.size};
    }

    // The general case, taken when no overload below fits better. Those can be called from here
    // although they are declared later, since member bodies see the whole class.
    template <class T>
    static void Pack(Packer& out, const T& value) {
        if constexpr (Record<T>) {
            value.VisitKeys([&](const auto&... members) {
                // The count includes members without content, which go out as nil, so that every
                // later member keeps its position.
                out.pack_array(sizeof...(members));
                (Pack(out, members), ...);
            });
        } else if constexpr (std::is_enum_v<T> || std::is_same_v<T, char16_t>) {
            // Enums and characters travel as plain integers in the smallest form that holds them:
            // u'é' is 233 and becomes CC E9.
            out.pack(static_cast<int>(value));
        } else if constexpr (requires { T::Parse(""); }) {
            out.pack(value.ToString());
        } else {
            out.pack(value);
        }
    }

    template <class T>
    static void Convert(const Object& object, T& value) {
        if constexpr (Record<T>) {
            value.VisitKeys([elements = Elements(object)](auto&... members) {
                // Here the count must match exactly. The program's own reader also takes shorter
                // and longer arrays.
                if (elements.size() != sizeof...(members)) throw msgpack::type_error();
                // A fold over the comma runs from left to right, so key moves in step with the
                // members.
                std::size_t key = 0;
                (Convert(elements[key++], members), ...);
            });
        } else if constexpr (std::is_enum_v<T> || std::is_same_v<T, char16_t>) {
            value = static_cast<T>(object.as<int>());
        } else if constexpr (requires { T::Parse(""); }) {
            value = T::Parse(object.as<std::string_view>()).value();
        } else {
            object.convert(value);
        }
    }

    // Through timespec, since the time point that it knows spans too few years.
    static void Pack(Packer& out, const DateTime& time) {
        // Rounding down keeps the nanoseconds from being negative before 1970: -500 ms becomes
        // second -1 plus 500,000,000 ns.
        const auto whole = std::chrono::floor<std::chrono::seconds>(time);
        out.pack(timespec{whole.time_since_epoch().count(), std::chrono::nanoseconds(time - whole).count()});
    }
    static void Convert(const Object& object, DateTime& time) {
        const auto stamp = object.as<timespec>();
        time = DateTime(std::chrono::seconds(stamp.tv_sec)) +
               std::chrono::floor<Ticks>(std::chrono::nanoseconds(stamp.tv_nsec));
    }

    static void Pack(Packer& out, const NoMember&) { out.pack_nil(); }
    static void Convert(const Object&, const NoMember&) {}

    template <class R>
    static void Pack(Packer& out, const std::optional<R>& record) {
        record ? Pack(out, *record) : Pack(out, kNoMember);
    }
    template <class R>
    static void Convert(const Object& object, std::optional<R>& record) {
        if (!object.is_nil()) Convert(object, record.emplace());
    }

    template <class Container>
    static void Pack(Packer& out, const Nullable<Container>& value) {
        // Without the cast the call would choose this same overload again and never end.
        value.IsAbsent() ? Pack(out, kNoMember) : Pack(out, static_cast<const Container&>(value));
    }
    template <class Container>
    static void Convert(const Object& object, Nullable<Container>& value) {
        if (object.is_nil()) return void(value = Nullable<Container>());
        // Must come before the elements are read: an empty array adds none, and would otherwise be
        // taken for an absent one.
        value.MakePresent();
        Convert(object, static_cast<Container&>(value));
    }

    // It has its own ways with vectors of bytes and of booleans.
    template <class Item>
    static constexpr bool kIsOurs = !std::is_same_v<Item, std::uint8_t> && !std::is_same_v<Item, bool>;

    // Vectors of bytes fall through to the library, which writes them as one binary value, not as
    // an array of numbers. Those of booleans do too, as their elements cannot be bound to a bool&.
    template <class Item>
    requires kIsOurs<Item>
    static void Pack(Packer& out, const std::vector<Item>& items) {
        out.pack_array(items.size());
        for (const Item& item : items) Pack(out, item);
    }
    template <class Item>
    requires kIsOurs<Item>
    static void Convert(const Object& object, std::vector<Item>& items) {
        items.reserve(Elements(object).size());
        for (const Object& element : Elements(object)) Convert(element, items.emplace_back());
    }

    template <class Key, class Value>
    static void Pack(Packer& out, const OrderedMap<Key, Value>& map) {
        out.pack_map(map.size());
        for (const auto& [key, value] : map) {
            Pack(out, key);
            Pack(out, value);
        }
    }
    template <class Key, class Value>
    static void Convert(const Object& object, OrderedMap<Key, Value>& map) {
        if (object.type != msgpack::type::MAP) throw msgpack::type_error();
        // Sized at once and filled in the order of the bytes, then handed over whole instead of
        // key by key.
        typename OrderedMap<Key, Value>::Entries entries(object.via.map.size);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            Convert(object.via.map.ptr[i].key, entries[i].first);
            Convert(object.via.map.ptr[i].val, entries[i].second);
        }
        map = OrderedMap<Key, Value>::FromUnique(std::move(entries));
    }
};

}  // namespace VEY::Brackwell::Testing
