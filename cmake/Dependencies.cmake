# Every library comes from a Debian package; see docs/dependencies.md for why each is here.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(simdjson REQUIRED)
pkg_check_modules(GMPXX REQUIRED IMPORTED_TARGET gmpxx)

if(DUNVARRA_TESTS)
  find_package(GTest REQUIRED)
endif()
if(DUNVARRA_BENCHMARKS)
  find_package(benchmark REQUIRED)
endif()
