# The hardening flags a build takes without dpkg-buildflags are those that
# dpkg-buildflags gives on this machine: a build made before dpkg-dev was
# installed is not built again after it.
#
#   cmake -DSOURCE_DIR=<the source tree> -P cmake/tests/hardening-flags-test.cmake
include(${SOURCE_DIR}/cmake/VantaHardening.cmake)
find_program(buildflags dpkg-buildflags)
if(NOT buildflags)
  message("not run: dpkg-buildflags (dpkg-dev) is not installed")
  return()
endif()
vanta_hardening_flags("${buildflags}" given_cpp given_cxx given_ld)
vanta_hardening_flags("" fixed_cpp fixed_cxx fixed_ld)
set(failed FALSE)
foreach(kind cpp cxx ld)
  if(NOT "${given_${kind}}" STREQUAL "${fixed_${kind}}")
    message(SEND_ERROR "the ${kind} flags of dpkg-buildflags are \"${given_${kind}}\", the build's own list "
      "\"${fixed_${kind}}\": set the list VANTA_DEBIAN12_HARDENING_* of cmake/VantaHardening.cmake to them")
    set(failed TRUE)
  endif()
endforeach()
if(NOT failed)
  message("the build's own hardening flags are those of dpkg-buildflags: ${given_cpp} ${given_cxx} ${given_ld}")
endif()
