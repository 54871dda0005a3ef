/*
 * Opens a library by trying names in turn and looks up its functions, gathering failures in one
 * error text.
 */
#include "engine/SharedLibrary.h"

#include <dlfcn.h>

namespace Engine {

bool SharedLibrary::Open(std::initializer_list<const char*> names) {
    std::string tried;
    for (const char* name : names) {
        // Lazy binding: only the functions a run calls are looked up.
        _handle = ::dlopen(name, RTLD_LAZY | RTLD_LOCAL);
        if (_handle != nullptr) return true;
        // dlerror reports the latest failure and clears it, so it is read once per attempt.
        const char* reason = ::dlerror();
        tried += (tried.empty() ? "" : "; ") + std::string(reason != nullptr ? reason : name);
    }
    _error = "cannot load " + tried;
    return false;
}

void* SharedLibrary::Symbol(const char* name) {
    void* symbol = _handle != nullptr ? ::dlsym(_handle, name) : nullptr;
    // Nothing is added without an open library, which keeps the load error readable.
    if (symbol == nullptr && _handle != nullptr)
        _error += (_error.empty() ? "missing functions: " : ", ") + std::string(name);
    return symbol;
}

}  // namespace Engine
