#pragma once

#include <initializer_list>
#include <string>

namespace Engine {

/// A system library opened while the program runs instead of when it starts. The window, sound
/// and network libraries pull in some ninety more; a headless run that never opens a window
/// never pays for loading them.
class SharedLibrary {
public:
    /// Opens the first of `names` that loads and keeps it for the rest of the process (a library's
    /// exit handlers may run after main). False, with `Error()` naming what failed, when none does.
    bool Open(std::initializer_list<const char*> names);

    /// Points `function` at the library's function `name`; a missing one is added to `Error()`.
    template <typename Function>
    void Bind(Function*& function, const char* name) {
        function = reinterpret_cast<Function*>(Symbol(name));
    }

    /// True when the library is open and every Bind found its function.
    bool Complete() const { return _handle != nullptr && _error.empty(); }
    const std::string& Error() const { return _error; }

private:
    void* Symbol(const char* name);

    void* _handle = nullptr;
    std::string _error;
};

}  // namespace Engine
