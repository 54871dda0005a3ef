# Installs the build into a fresh prefix and plays the installed copy on its own resources.
# Called by CTest with BUILD (the build tree), PREFIX (a scratch folder) and APP_ID set.
include("${CMAKE_CURRENT_LIST_DIR}/InstalledFiles.cmake")

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${PREFIX}/usr"
  RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed:\n${errors}")
endif()
set(root "${PREFIX}/usr")

installed_files(files "${APP_ID}")
foreach(file IN LISTS files)
  if(NOT EXISTS "${root}/${file}")
    message(FATAL_ERROR "the install has no ${file}")
  endif()
endforeach()
foreach(size IN LISTS icon_sizes)
  check_png("${root}/share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png" ${size})
endforeach()

# The desktop's own validators, where installed, read the entry as a desktop would.
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
if(DESKTOP_FILE_VALIDATE)
  execute_process(COMMAND "${DESKTOP_FILE_VALIDATE}" "${root}/share/applications/${APP_ID}.desktop"
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status EQUAL 0 OR output MATCHES "error:")
    message(FATAL_ERROR "the desktop entry is not valid:\n${output}")
  endif()
endif()
find_program(APPSTREAMCLI appstreamcli)
if(APPSTREAMCLI)
  execute_process(COMMAND "${APPSTREAMCLI}" validate --no-net "${root}/share/metainfo/${APP_ID}.metainfo.xml"
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the metainfo file is not valid:\n${output}")
  endif()
endif()

check_installed_game("${root}" "${PREFIX}/saves")

# Without its resources the installed copy must say so rather than read the sources' data
# folder (check_installed_game keeps DUNVARRA_NO_BUILD_DATA set).
file(RENAME "${root}/share/dunvarra" "${root}/share/dunvarra.away")
execute_process(COMMAND "${root}/bin/dunvarra" --check-tables
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
if(status EQUAL 0 OR NOT errors MATCHES "no shipped resources found")
  message(FATAL_ERROR "without its resources the installed game ran on (status ${status}):\n${output}\n${errors}")
endif()
file(REMOVE_RECURSE "${PREFIX}")
