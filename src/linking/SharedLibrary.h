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

    /// The function `name` as the library's header declares it: `Find<decltype(curl_free)>("curl_free")`.
    /// Throws `std::runtime_error` when the library lacks it.
    template <class Function>
    Function* Find(const char* name) const {
        return reinterpret_cast<Function*>(Address(name));  // NOLINT(*-reinterpret-cast): as dlsym gives it
    }

private:
    void* Address(const char* name) const;

    std::string fileName_;
    void* handle_;  // never closed
};

}  // namespace VEY
