# Makes the Debian package of the build and reads it back: its control fields (the dependencies
# computed from what the game links), its file list, the game unpacked from it playing on its own
# resources, and lintian's verdict where lintian is installed.
# Called by CTest with BUILD (the build tree), OUT (a scratch folder) and APP_ID set.
include("${CMAKE_CURRENT_LIST_DIR}/InstalledFiles.cmake")

file(REMOVE_RECURSE "${OUT}")
execute_process(COMMAND "${CMAKE_CPACK_COMMAND}" --config "${BUILD}/CPackConfig.cmake" -B "${OUT}"
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
file(GLOB packages "${OUT}/*.deb")
list(LENGTH packages count)
if(NOT status EQUAL 0 OR NOT count EQUAL 1)
  message(FATAL_ERROR "cpack made ${count} packages (status ${status}):\n${output}\n${errors}")
endif()

execute_process(COMMAND dpkg-deb --info "${packages}" RESULT_VARIABLE status OUTPUT_VARIABLE info)
# libc6 and GMP stand for the list dpkg-shlibdeps computes.
foreach(field "Package: dunvarra" "Section: games" "Architecture: [a-z0-9]+" "Depends: [^\n]*fonts-wqy-microhei"
              "Depends: [^\n]*libc6 " "Depends: [^\n]*libgmp10")
  if(NOT status EQUAL 0 OR NOT info MATCHES "\n ${field}")
    message(FATAL_ERROR "the package's control has no '${field}':\n${info}")
  endif()
endforeach()
# Every library opened at run time (the game's own dlopen and the GL and EGL that SDL and libepoxy
# open): its package is a dependency, at least at the version this machine has.
string(REGEX MATCH "\n Depends: [^\n]*" depends "${info}")
string(REPLACE "," ";" opened "${OPENED}")
foreach(soname IN LISTS opened)
  execute_process(COMMAND dpkg-query -S "*/${soname}" OUTPUT_VARIABLE owner RESULT_VARIABLE status ERROR_QUIET)
  string(REGEX MATCH "^[^:,]+" owner "${owner}")
  execute_process(COMMAND dpkg-query -W "-f=\${Version}" "${owner}" OUTPUT_VARIABLE version ERROR_QUIET)
  string(FIND "${depends}" "${owner} (>= ${version})" at)
  if(NOT status EQUAL 0 OR owner STREQUAL "" OR version STREQUAL "" OR at EQUAL -1)
    message(FATAL_ERROR "${soname} (package '${owner}' ${version}) is not in the package's Depends:${depends}")
  endif()
endforeach()

execute_process(COMMAND dpkg-deb --contents "${packages}" RESULT_VARIABLE status OUTPUT_VARIABLE contents)
installed_files(files "${APP_ID}")
foreach(file IN LISTS files)
  if(NOT status EQUAL 0 OR NOT contents MATCHES " \\./usr/${file}\n")
    message(FATAL_ERROR "the package has no /usr/${file}:\n${contents}")
  endif()
endforeach()
string(REGEX MATCHALL "[^\n]+" entries "${contents}")
foreach(entry IN LISTS entries)
  if(NOT entry MATCHES "^[-dlrwx]+ root/root ")
    message(FATAL_ERROR "the package holds a file that does not belong to root: ${entry}")
  endif()
endforeach()

execute_process(COMMAND dpkg-deb -x "${packages}" "${OUT}/root" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "dpkg-deb cannot unpack ${packages}")
endif()
check_installed_game("${OUT}/root/usr" "${OUT}/saves")

find_program(LINTIAN lintian)
if(LINTIAN)
  execute_process(COMMAND "${LINTIAN}" --fail-on error "${packages}"
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  message(STATUS "lintian:\n${output}")
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "lintian found errors:\n${output}")
  endif()
endif()
file(REMOVE_RECURSE "${OUT}")
