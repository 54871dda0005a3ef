# Warnings are errors in every build of our own code; third-party headers come in as system headers.
add_library(dunvarra_warnings INTERFACE)
target_compile_options(dunvarra_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Werror -Wnon-virtual-dtor -Woverloaded-virtual -Wimplicit-fallthrough
  -Wconversion -Wshadow)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  # Clang's -Wconversion also flags every signed/unsigned mix, which GCC's leaves out in C++; the
  # fuzzing build (clang) holds the code to the same rule as the GCC builds.
  target_compile_options(dunvarra_warnings INTERFACE -Wno-sign-conversion)
endif()

add_library(dunvarra_sanitizers INTERFACE)
if(DUNVARRA_SANITIZE)
  target_compile_options(dunvarra_sanitizers INTERFACE
    -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(dunvarra_sanitizers INTERFACE -fsanitize=address,undefined)
endif()

# One call per layer: sources are the .cpp files under the layer's folder.
function(dunvarra_layer target folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp")
  if(NOT sources)
    # A layer that has no code yet still links as an empty library.
    set(sources "${CMAKE_CURRENT_BINARY_DIR}/${target}_empty.cpp")
    file(WRITE "${sources}" "// empty layer\n")
  endif()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC "${CMAKE_SOURCE_DIR}/src")
  target_link_libraries(${target} PRIVATE dunvarra_warnings PUBLIC dunvarra_sanitizers)
  dunvarra_pch(${target} ${DUNVARRA_PCH_COMMON})
endfunction()
