// Clang 14 has no __builtin_source_location, so the GCC 12 standard library it builds against offers
// no std::source_location; this stands in for it in the fuzzing build only (forced in with -include).
#pragma once

#include <version>

#if !defined(__cpp_lib_source_location)
#include <cstdint>

namespace std {
struct source_location {
    static constexpr source_location current(const char* file = __builtin_FILE(),
                                             const char* function = __builtin_FUNCTION(),
                                             uint_least32_t line = __builtin_LINE()) noexcept {
        source_location location;
        location._file = file;
        location._function = function;
        location._line = line;
        return location;
    }
    constexpr uint_least32_t line() const noexcept { return _line; }
    constexpr uint_least32_t column() const noexcept { return 0; }
    constexpr const char* file_name() const noexcept { return _file; }
    constexpr const char* function_name() const noexcept { return _function; }

private:
    const char* _file = "";
    const char* _function = "";
    uint_least32_t _line = 0;
};
}  // namespace std
#endif
