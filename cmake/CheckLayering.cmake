# cmake -DSOURCE_DIR=... -DLIBRARIES=a.so;b.so -DFORBIDDEN=platform_ui;... -P CheckLayering.cmake
#
# Fails when a source directly in SOURCE_DIR includes a header of a forbidden
# layer ("platform/ui/...") or when one of LIBRARIES needs a forbidden layer's
# shared library, directly or through another library (ldd lists them all).
foreach(var SOURCE_DIR LIBRARIES FORBIDDEN)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "CheckLayering.cmake: ${var} is not set")
  endif()
endforeach()

set(faults "")

file(GLOB sources ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
foreach(layer IN LISTS FORBIDDEN)
  string(REPLACE "platform_" "platform/" folder "${layer}")
  foreach(source IN LISTS sources)
    file(STRINGS ${source} hits REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]${folder}/")
    foreach(hit IN LISTS hits)
      list(APPEND faults "${source}: ${hit}")
    endforeach()
  endforeach()
endforeach()

foreach(library IN LISTS LIBRARIES)
  execute_process(COMMAND ldd ${library} OUTPUT_VARIABLE needed RESULT_VARIABLE rc)
  # A library that lists none of the platform layers means ldd told us nothing.
  if(NOT rc EQUAL 0 OR NOT needed MATCHES "libplatform_")
    list(APPEND faults "ldd ${library} failed or lists no platform layer:\n${needed}")
    continue()
  endif()
  foreach(layer IN LISTS FORBIDDEN)
    if(needed MATCHES "lib${layer}\\.so")
      list(APPEND faults "${library} needs lib${layer}.so")
    endif()
  endforeach()
endforeach()

if(faults)
  list(JOIN faults "\n" text)
  message(FATAL_ERROR "Layering broken:\n${text}")
endif()
message(STATUS "Checked ${SOURCE_DIR} and ${LIBRARIES}: none of ${FORBIDDEN}")
