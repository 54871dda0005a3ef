# Every library comes from a Debian package; see docs/dependencies.md for why each is here.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(simdjson REQUIRED)
pkg_check_modules(GMPXX REQUIRED IMPORTED_TARGET gmpxx)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET bullet)
# The window backend: SDL2 for the window, context and events; libepoxy loads GL entry points
# (it also works on headless EGL contexts); stb writes and reads PNG (compiled into -lstb).
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
# Sound output of the window build; its null driver (ALSOFT_DRIVERS=null) serves headless tests.
pkg_check_modules(OPENAL REQUIRED IMPORTED_TARGET openal)
# Interface text: SDL2_ttf rasterises glyphs of the font that fontconfig finds.
pkg_check_modules(SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
pkg_check_modules(FRIBIDI REQUIRED IMPORTED_TARGET fribidi)

if(DUNVARRA_TESTS)
  find_package(GTest REQUIRED)
  pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
endif()
if(DUNVARRA_BENCHMARKS)
  find_package(benchmark REQUIRED)
endif()
