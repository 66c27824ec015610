# Run by CPack before it makes the package (CPACK_PRE_BUILD_SCRIPTS): strips
# the programs and shared libraries of the staged tree as Debian's dh_strip
# does, so that the package holds no debugging symbols and no compiler notes.
file(GLOB_RECURSE staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_DIRECTORY}/*")
foreach(file IN LISTS staged)
  if(IS_SYMLINK "${file}")
    continue()
  endif()
  file(READ "${file}" magic LIMIT 4 HEX)
  if(NOT magic STREQUAL "7f454c46")
    continue()
  endif()
  if(file MATCHES "\\.so(\\.[0-9]+)*$")
    set(what --strip-unneeded)
  else()
    set(what --strip-all)
  endif()
  execute_process(COMMAND ${CPACK_VANTA_STRIP} --remove-section=.comment --remove-section=.note ${what} "${file}"
    RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "cannot strip ${file}")
  endif()
endforeach()
