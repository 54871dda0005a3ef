/*
 * Turns a runtime type into readable dotted text by demangling its name and replacing each "::"
 * with one dot.
 */
#include "dunvarra/common/TypeFullName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace Dunvarra::Common {

std::string TypeFullName(const std::type_info& type) {
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    // When demangling fails, the raw name is used, so the caller still gets some text.
    const std::string_view qualified = status == 0 && demangled ? demangled.get() : type.name();
    std::string dotted;
    dotted.reserve(qualified.size());
    for (std::size_t at = 0; at < qualified.size(); ++at) {
        const bool separator = qualified.compare(at, 2, "::") == 0;
        dotted.push_back(separator ? '.' : qualified[at]);
        if (separator) ++at;
    }
    return dotted;
}

}  // namespace Dunvarra::Common
