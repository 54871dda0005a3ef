# Shared by the install and the package checks: the files an installed game must have, relative
# to its prefix, and the run that proves the installed copy plays on its own resources.

# The icon sizes the desktop's theme expects; each file must be a PNG of its size.
set(icon_sizes 16 24 32 48 64 128 256 512)

function(installed_files out app_id)
  set(files bin/dunvarra share/dunvarra/text/statics/versions.json share/dunvarra/Kelvaro/BuildSetting.json
      share/applications/${app_id}.desktop share/metainfo/${app_id}.metainfo.xml
      share/man/man6/dunvarra.6.gz share/doc/dunvarra/copyright)
  foreach(size IN LISTS icon_sizes)
    list(APPEND files share/icons/hicolor/${size}x${size}/apps/${app_id}.png)
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# Fails unless `file` is a PNG picture `size` pixels square (the IHDR chunk follows the signature).
function(check_png file size)
  file(READ "${file}" header LIMIT 24 HEX)
  string(SUBSTRING "${header}" 0 16 signature)
  string(SUBSTRING "${header}" 32 16 dimensions)
  math(EXPR side "${size}" OUTPUT_FORMAT HEXADECIMAL)
  string(REPLACE "0x" "" side "${side}")
  string(LENGTH "${side}" length)
  while(length LESS 8)
    string(PREPEND side "0")
    string(LENGTH "${side}" length)
  endwhile()
  string(TOLOWER "${side}${side}" expected)
  if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT dimensions STREQUAL expected)
    message(FATAL_ERROR "${file} is not a ${size}x${size} PNG picture (header ${header})")
  endif()
endfunction()

# Runs the game under `root` (a prefix: bin/dunvarra, share/dunvarra) with the build tree's data
# folder out of reach: headless until the battle, then its table check.
function(check_installed_game root scratch)
  set(ENV{DUNVARRA_NO_BUILD_DATA} 1)
  set(ENV{SDL_VIDEODRIVER} offscreen)
  set(ENV{SDL_AUDIODRIVER} dummy)
  set(ENV{ALSOFT_DRIVERS} null)
  file(REMOVE_RECURSE "${scratch}")
  file(MAKE_DIRECTORY "${scratch}")
  execute_process(COMMAND "${root}/bin/dunvarra" --headless --frames 300 --seed 1 --data-dir "${scratch}"
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(NOT status EQUAL 0 OR NOT output MATCHES "\"frames\":300,[^\n]*\"activeScene\":\"Battle\"")
    message(FATAL_ERROR "the installed game did not reach the battle (status ${status}):\n${output}\n${errors}")
  endif()
  execute_process(COMMAND "${root}/bin/dunvarra" --check-tables
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(NOT status EQUAL 0 OR NOT output MATCHES "\n0 problems\n$")
    message(FATAL_ERROR "the installed table check failed (status ${status}):\n${output}\n${errors}")
  endif()
endfunction()
