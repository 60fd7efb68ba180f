#pragma once

#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace VEY::Brackwell {

// A small map that iterates in insertion order, as stored maps must. Lookups are linear, and as with a
// vector, adding or erasing an entry invalidates references to the others.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;
    using Entries = std::vector<value_type>;
    using iterator = typename Entries::iterator;
    using const_iterator = typename Entries::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) (*this)[key] = value;
    }

    // Takes over entries whose keys are known to differ.
    static OrderedMap FromUnique(Entries entries) {
        OrderedMap map;
        map.entries_ = std::move(entries);
        return map;
    }

    // Null when the key is missing.
    const Value* Find(const Key& key) const {
        for (const auto& entry : entries_) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    bool contains(const Key& key) const { return Find(key) != nullptr; }

    const Value& at(const Key& key) const {
        if (const Value* value = Find(key)) return *value;
        throw std::out_of_range("The key is not in the map");
    }
    Value& at(const Key& key) { return const_cast<Value&>(std::as_const(*this).at(key)); }

    // Appends a default value when the key is missing.
    Value& operator[](const Key& key) {
        if (Value* value = Find(key)) return *value;
        return entries_.emplace_back(key, Value{}).second;
    }

    // Erases the entries for which `doomed(key, value)` holds, and counts them.
    template <class Predicate>
    std::size_t EraseIf(Predicate doomed) {
        return std::erase_if(entries_,
                             [&](const value_type& entry) { return doomed(entry.first, entry.second); });
    }
    std::size_t erase(Key key) {
        return EraseIf([&](const Key& other, const Value&) { return other == key; });
    }
    void clear() { entries_.clear(); }

    bool empty() const { return entries_.empty(); }
    std::size_t size() const { return entries_.size(); }
    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    bool operator==(const OrderedMap&) const = default;

private:
    Entries entries_;
};

}  // namespace VEY::Brackwell
