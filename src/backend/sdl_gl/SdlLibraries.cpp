/*
 * Fills one process-wide table of function pointers from three shared libraries opened at run
 * time. SdlLibraries::Load triggers the opening and keeps its outcome, while Sdl() hands out the
 * same table without looking at that outcome, so Load has to come first.
 */
#include "backend/sdl_gl/SdlLibraries.h"

#include "engine/SharedLibrary.h"

namespace SdlGlBackend {

namespace {
SdlLibraries& Libraries() {
    static SdlLibraries libraries;
    return libraries;
}

std::string OpenAll() {
    SdlLibraries& functions = Libraries();
    Engine::SharedLibrary sdl, ttf, fontconfig;
    if (sdl.Open({"libSDL2-2.0.so.0"})) {
#define DUNVARRA_SDL_BIND(name) sdl.Bind(functions.name, #name);
        DUNVARRA_SDL_FUNCTIONS(DUNVARRA_SDL_BIND)
#undef DUNVARRA_SDL_BIND
    }
    if (ttf.Open({"libSDL2_ttf-2.0.so.0"})) {
#define DUNVARRA_TTF_BIND(name) ttf.Bind(functions.name, #name);
        DUNVARRA_TTF_FUNCTIONS(DUNVARRA_TTF_BIND)
#undef DUNVARRA_TTF_BIND
    }
    if (fontconfig.Open({"libfontconfig.so.1"})) {
#define DUNVARRA_FONTCONFIG_BIND(name) fontconfig.Bind(functions.name, #name);
        DUNVARRA_FONTCONFIG_FUNCTIONS(DUNVARRA_FONTCONFIG_BIND)
#undef DUNVARRA_FONTCONFIG_BIND
    }
    // Only the first incomplete library is reported, in the order SDL, SDL2_ttf, fontconfig.
    for (const Engine::SharedLibrary* library : {&sdl, &ttf, &fontconfig}) {
        if (!library->Complete()) return library->Error();
    }
    return {};
}
}  // namespace

bool SdlLibraries::Load(std::string& error) {
    // A function-local static is initialised once, even with several threads calling, so a failure
    // is remembered and not retried.
    static const std::string failure = OpenAll();
    if (!failure.empty()) error = failure;
    return failure.empty();
}

const SdlLibraries& Sdl() {
    return Libraries();
}

}  // namespace SdlGlBackend
