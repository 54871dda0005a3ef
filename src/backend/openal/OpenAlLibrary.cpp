/*
 * Opens the OpenAL shared library at run time and fills one process-wide table of function
 * pointers, which the callers then read through a const reference.
 */
#include "backend/openal/OpenAlLibrary.h"

#include "engine/SharedLibrary.h"

namespace OpenAlBackend {

namespace {
OpenAlLibrary& Functions() {
    static OpenAlLibrary functions;
    return functions;
}

std::string OpenLibrary() {
    Engine::SharedLibrary library;
    if (library.Open({"libopenal.so.1"})) {
#define DUNVARRA_OPENAL_BIND(name) library.Bind(Functions().name, #name);
        // Expands to one Bind for each listed function, so adding a name to the list both declares
        // its pointer and binds it.
        DUNVARRA_OPENAL_FUNCTIONS(DUNVARRA_OPENAL_BIND)
#undef DUNVARRA_OPENAL_BIND
    }
    return library.Error();
}
}  // namespace

bool OpenAlLibrary::Load(std::string& error) {
    static const std::string failure = OpenLibrary();
    if (!failure.empty()) error = failure;
    return failure.empty();
}

const OpenAlLibrary& Al() {
    return Functions();
}

}  // namespace OpenAlBackend
