# Precompiled headers: the standard library and the third-party headers almost every file
# includes are parsed once per target instead of once per file (most of a test file's compile
# time was the test framework's headers). Only headers from outside the project go in, so a file
# that forgets one of the project's own includes still fails to build.
set(DUNVARRA_PCH_COMMON
  <algorithm> <array> <cmath> <cstdint> <functional> <limits> <map> <memory> <optional> <string>
  <string_view> <unordered_map> <utility> <vector> <fmt/format.h> <glm/glm.hpp>)
set(DUNVARRA_PCH_TESTS ${DUNVARRA_PCH_COMMON} <gtest/gtest.h> <gmock/gmock.h>)

option(DUNVARRA_PCH "Precompile the common standard and third-party headers" ON)

function(dunvarra_pch target)
  if(DUNVARRA_PCH)
    target_precompile_headers(${target} PRIVATE ${ARGN})
  endif()
endfunction()
