/*
 * Fills records with pseudo-random content by visiting their members and choosing a Fill overload
 * for each type. All draws come from one generator, so a seed stands for a fixed sequence of
 * values, and adding a draw or a member shifts those that follow.
 */
#pragma once

#include <random>

#include "records/IntroRecords.h"
#include "records/ReservedRecords.h"
#include "records/SyncRecords.h"

namespace VEY::Brackwell::Testing {

// Makes records of any type with random content, favouring the values at which the wire form changes.
class Samples {
public:
    explicit Samples(unsigned seed) : random_(seed) {}

    template <class T>
    T Make() {
        T value{};
        Fill(value);
        return value;
    }

private:
    bool OneIn(unsigned n) { return random_() % n == 0; }

    // Within two of a power of two, with either sign.
    std::int64_t Edgy(unsigned bits) {
        // With 8 bits the largest values are 126 to 130, on both sides of the step from 7F to CC
        // 80. Unsigned arithmetic lets 1 - 2 wrap harmlessly.
        const std::uint64_t near = (1ULL << random_() % bits) + random_() % 5 - 2;
        return static_cast<std::int64_t>(OneIn(2) ? near : -near);
    }

    template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T>
    void Fill(T& value) { value = static_cast<T>(Edgy(8 * sizeof(T))); }

    void Fill(bool& value) { value = OneIn(2); }
    // Small multiples of a quarter are exact in a float, so equality holds after a round trip.
    void Fill(float& value) { value = static_cast<float>(Edgy(12)) + 0.25F; }
    void Fill(const NoMember&) {}
    void Fill(Decimal& value) { value = *Decimal::Parse(std::to_string(Edgy(20)) + ".90"); }
    // Lengths reach 258, past the header changes after 31 and 255.
    void Fill(std::string& text) { text.assign(std::abs(Edgy(9)), static_cast<char>('a' + random_() % 26)); }
    void Fill(Guid& guid) {
        for (std::uint8_t& byte : guid.Bytes) byte = static_cast<std::uint8_t>(random_());
    }
    void Fill(DateTime& time) {
        // Up to about 2^35 seconds, beyond the limits of the 4-byte and 8-byte timestamps but
        // within years 1 to 9999.
        time = DateTime(std::chrono::seconds(Edgy(36))) + Ticks(OneIn(2) ? 0 : random_() % 10'000'000);
    }

    // Short headers count up to 15 elements, so 15 and 16 lie on either side of the change.
    std::size_t Count() { return OneIn(12) ? 15 + random_() % 2 : random_() % 3; }

    template <class Item>
    void Fill(std::vector<Item>& items) {
        for (std::size_t n = Count(); n > 0; --n) items.push_back(Make<Item>());
    }

    template <class Key, class Value>
    void Fill(OrderedMap<Key, Value>& map) {
        for (std::size_t n = Count(); n > 0; --n) map[Make<Key>()] = Make<Value>();
    }

    template <class Container>
    void Fill(Nullable<Container>& value) {
        value = OneIn(5) ? Nullable<Container>() : Nullable<Container>(Make<Container>());
    }

    template <Record R>
    void Fill(std::optional<R>& record) {
        if (!OneIn(5)) record = Make<R>();
    }

    template <Record R>
    void Fill(R& record) {
        record.VisitKeys([this](auto&... members) { (Fill(members), ...); });
    }

    std::mt19937 random_;
};

}  // namespace VEY::Brackwell::Testing
