/*
 * Opens libraries in the given order and searches them in that same order for a function.
 */
#include "report/shared_libraries.hpp"

#include <dlfcn.h>

namespace qv::report {

std::expected<SharedLibraries, std::string> SharedLibraries::open(std::span<const char* const> names) {
    SharedLibraries libraries;
    for (const char* name : names) {
        // RTLD_NOW makes an unresolved function fail here, not at its first call.
        void* handle = dlopen(name, RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            // dlerror may return null, and the name then stands in.
            const char* why = dlerror();
            return std::unexpected(std::string(why ? why : name));
        }
        libraries.handles_.push_back(handle);
    }
    return libraries;
}

void* SharedLibraries::symbol(const char* name) const {
    for (void* handle : handles_)
        if (void* found = dlsym(handle, name)) return found;
    return nullptr;
}

}  // namespace qv::report
