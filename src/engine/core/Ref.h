#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

namespace VEY {

/// A slot in the process-wide table of living things, and which of the slot's tenants is meant.
struct Identity {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool IsAlive() const { return generation != 0 && generations[slot] == generation; }
    friend bool operator==(Identity, Identity) = default;

    static inline const std::uint32_t* generations = nullptr;
};

/// The base of everything that a `Ref` can point at.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    ~Tracked();

    Identity TrackedAs() const { return identity_; }

private:
    Identity identity_;
};

[[noreturn]] void ThrowEmptyRef();

/// A reference that owns nothing and reads as null once its target is gone.
/// Following an empty one throws, which the frame loop logs as an error.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <std::convertible_to<T*> Pointer>
    requires std::is_pointer_v<Pointer> Ref(Pointer target)
        : target_(target), identity_(target ? target->TrackedAs() : Identity{}) {}
    Ref(T& target) : target_(&target), identity_(target.TrackedAs()) {}
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : Ref(other.Get()) {}

    T* Get() const { return identity_.IsAlive() ? target_ : nullptr; }
    explicit operator bool() const { return identity_.IsAlive(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!identity_.IsAlive()) ThrowEmptyRef();
        return *target_;
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* target_ = nullptr;
    Identity identity_;
};

}  // namespace VEY
