#pragma once

#include <string>

namespace VEY {

/// A library opened when it is first needed rather than with the program: what the first frame does not need
/// is better loaded after it, and a library missing then costs its own feature only. It stays loaded for the
/// life of the process, since libraries keep state that outlives their last call.
class SharedLibrary {
public:
    /// Throws `std::runtime_error`, naming the library, when it cannot be loaded.
    explicit SharedLibrary(std::string fileName);

    /// A function of the library, which takes the type of the pointer that it is given to.
    class Symbol {
    public:
        template <class Function>
        operator Function*() const {  // NOLINT(google-explicit-constructor): the point of it
            return reinterpret_cast<Function*>(address_);  // NOLINT(*-reinterpret-cast): as dlsym gives it
        }

    private:
        friend class SharedLibrary;
        explicit Symbol(void* address) : address_(address) {}
        void* address_;
    };

    /// The function `name`, typed as the library's header declares it:
    /// `decltype(&curl_free) free = library.Find("curl_free");`. Throws `std::runtime_error` when the library
    /// lacks it.
    Symbol Find(const char* name) const;

private:
    std::string fileName_;
    void* handle_;  // never closed
};

}  // namespace VEY
