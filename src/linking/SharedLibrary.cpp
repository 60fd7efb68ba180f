/*
 * Opens a shared library with dlopen and looks up its functions by name, turning each failure into
 * an exception that carries the loader's own message.
 */
#include "linking/SharedLibrary.h"

#include <dlfcn.h>
#include <fmt/format.h>

#include <stdexcept>

namespace VEY {
namespace {

std::string LastError() {
    const char* error = dlerror();
    return error ? error : "unknown error";
}

}  // namespace

SharedLibrary::SharedLibrary(std::string fileName)
    : fileName_(std::move(fileName)), handle_(dlopen(fileName_.c_str(), RTLD_NOW | RTLD_LOCAL)) {
    if (!handle_) throw std::runtime_error(fmt::format("Cannot load {}: {}", fileName_, LastError()));
}

// Clears any older loader error first, so the message describes this lookup. A null address counts
// as missing.
SharedLibrary::Symbol SharedLibrary::Find(const char* name) const {
    dlerror();
    void* address = dlsym(handle_, name);
    if (!address) throw std::runtime_error(fmt::format("{} lacks {}: {}", fileName_, name, LastError()));
    return Symbol(address);
}

}  // namespace VEY
