# Every header under src/ compiles as the first include of an otherwise empty file, so that no
# file has to include something "before" a header that needs it. One translation unit per header,
# generated into the build tree and compiled with the flags of the header's layer, without the
# precompiled headers (they would supply the standard and third-party includes a header forgot).
# The targets are not part of the default build: the test HeaderCheck.EveryHeaderStandsAlone
# builds them, in release builds only (the sanitizer build would check the same text again).

# The check of the headers under src/`folder`, compiled as part of `layer` (a library target);
# further arguments are libraries whose include folders the layer's own sources see privately.
function(dunvarra_header_check folder layer)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE "${CMAKE_SOURCE_DIR}/src"
       "${CMAKE_SOURCE_DIR}/src/${folder}/*.h")
  set(sources)
  foreach(header IN LISTS headers)
    string(MAKE_C_IDENTIFIER "${header}" name)
    set(source "${CMAKE_BINARY_DIR}/header_check/${name}.cpp")
    # Written only when the text changes, so a configure run recompiles nothing.
    file(CONFIGURE OUTPUT "${source}" CONTENT "#include \"${header}\"\n" @ONLY)
    list(APPEND sources "${source}")
  endforeach()
  if(NOT sources)
    return()
  endif()
  string(MAKE_C_IDENTIFIER "header_check_${folder}" target)
  add_library(${target} OBJECT EXCLUDE_FROM_ALL ${sources})
  target_link_libraries(${target} PRIVATE ${layer} ${ARGN} dunvarra_warnings)
  # Only the parse matters: no optimiser time for code nobody runs. The checks of debug builds
  # stay on, as some inline code needs more of a type there (a checked reference names its type).
  target_compile_options(${target} PRIVATE -O0 -UNDEBUG)
  add_dependencies(header_check ${target})
endfunction()

add_custom_target(header_check)
