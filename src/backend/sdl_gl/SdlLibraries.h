#pragma once

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <string>

namespace SdlGlBackend {

// The functions of SDL2, SDL2_ttf and fontconfig that the window backend calls. The three and what
// they pull in are more than half the libraries the program would load at start; they are opened
// when a window or a font is first wanted, so a headless run never loads them.
#define DUNVARRA_SDL_FUNCTIONS(X)         \
    X(SDL_CreateRGBSurfaceWithFormatFrom) \
    X(SDL_CreateWindow)                   \
    X(SDL_DestroyWindow)                  \
    X(SDL_FreeSurface)                    \
    X(SDL_GL_CreateContext)               \
    X(SDL_GL_DeleteContext)               \
    X(SDL_GL_GetDrawableSize)             \
    X(SDL_GL_SetAttribute)                \
    X(SDL_GL_SetSwapInterval)             \
    X(SDL_GL_SwapWindow)                  \
    X(SDL_GetCurrentVideoDriver)          \
    X(SDL_GetError)                       \
    X(SDL_GetNumVideoDrivers)             \
    X(SDL_GetRGBA)                        \
    X(SDL_GetVideoDriver)                 \
    X(SDL_GetWindowSize)                  \
    X(SDL_InitSubSystem)                  \
    X(SDL_LockSurface)                    \
    X(SDL_PollEvent)                      \
    X(SDL_Quit)                           \
    X(SDL_ResetHint)                      \
    X(SDL_SetHint)                        \
    X(SDL_SetWindowIcon)                  \
    X(SDL_ShowSimpleMessageBox)           \
    X(SDL_UnlockSurface)

#define DUNVARRA_TTF_FUNCTIONS(X) \
    X(TTF_CloseFont)              \
    X(TTF_FontAscent)             \
    X(TTF_FontDescent)            \
    X(TTF_FontLineSkip)           \
    X(TTF_GlyphIsProvided32)      \
    X(TTF_GlyphMetrics32)         \
    X(TTF_Init)                   \
    X(TTF_OpenFontIndex)          \
    X(TTF_Quit)                   \
    X(TTF_RenderGlyph32_Blended)  \
    X(TTF_SetFontStyle)

#define DUNVARRA_FONTCONFIG_FUNCTIONS(X) \
    X(FcConfigDestroy)                   \
    X(FcConfigSubstitute)                \
    X(FcDefaultSubstitute)               \
    X(FcFontMatch)                       \
    X(FcInitLoadConfigAndFonts)          \
    X(FcNameParse)                       \
    X(FcPatternDestroy)                  \
    X(FcPatternGetInteger)               \
    X(FcPatternGetString)

struct SdlLibraries {
#define DUNVARRA_SDL_POINTER(name) decltype(&::name) name = nullptr;
    DUNVARRA_SDL_FUNCTIONS(DUNVARRA_SDL_POINTER)
    DUNVARRA_TTF_FUNCTIONS(DUNVARRA_SDL_POINTER)
    DUNVARRA_FONTCONFIG_FUNCTIONS(DUNVARRA_SDL_POINTER)
#undef DUNVARRA_SDL_POINTER

    /// Opens the three libraries on the first call; false, with `error` saying which library or
    /// function is missing, when that failed (every later call answers the same).
    static bool Load(std::string& error);
};

/// The functions; only valid once SdlLibraries::Load has succeeded.
const SdlLibraries& Sdl();

}  // namespace SdlGlBackend
