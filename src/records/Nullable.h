#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "records/OrderedMap.h"

namespace VEY::Brackwell {

// A container that can also be absent, which files and the server tell from empty.
//
// An absent one reads as empty, so most code need not care. It is absent when default-constructed, and
// present once it has been given a value or for as long as it holds anything.
template <class Container>
class Nullable : public Container {
public:
    Nullable() = default;
    Nullable(Container value) : Container(std::move(value)), given_(true) {}
    Nullable(std::initializer_list<typename Container::value_type> items) : Container(items), given_(true) {}
    template <class Char>
    requires std::is_same_v<Container, std::basic_string<Char>> Nullable(const Char* text)
        : Container(text), given_(true) {}

    // Present, with nothing in it.
    static Nullable Empty() { return Container(); }

    bool IsAbsent() const { return !given_ && this->empty(); }

    // Turns absent into empty, and keeps any content.
    void MakePresent() { given_ = true; }

    // Leaves it empty and present; assign {} to make it absent.
    void clear() {
        Container::clear();
        given_ = true;
    }

private:
    bool given_ = false;
};

template <class Container>
bool operator==(const Nullable<Container>& a, const Nullable<Container>& b) {
    return a.IsAbsent() == b.IsAbsent() &&
           static_cast<const Container&>(a) == static_cast<const Container&>(b);
}

using String = Nullable<std::string>;

template <class Item>
using List = Nullable<std::vector<Item>>;

template <class Key, class Value>
using Map = Nullable<OrderedMap<Key, Value>>;

// Travels as one binary value, not as an array of numbers.
using ByteArray = List<std::uint8_t>;

}  // namespace VEY::Brackwell
