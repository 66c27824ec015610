# vanta_hardening_flags(DPKG_BUILDFLAGS CPPFLAGS_VAR CXXFLAGS_VAR LDFLAGS_VAR)
# Debian's hardening flags as dpkg-buildflags gives them with every
# hardening feature on (the stack protector, the fortified C library calls,
# format checks, relocations read-only and bound at start-up), without its
# optimisation, debug and path-mapping flags, which the build type gives.
#
# Where dpkg-buildflags (dpkg-dev) is not installed, the flags are those it
# gives on Debian 12, the system the project builds on: a build made before
# dpkg-dev comes has the flags of the build after it, and is not built a
# second time when the tests' packages bring it (the test hardening_flags
# compares the two where dpkg-buildflags is installed).
set(VANTA_DEBIAN12_HARDENING_CPPFLAGS -Wdate-time -D_FORTIFY_SOURCE=2)
set(VANTA_DEBIAN12_HARDENING_CXXFLAGS -fstack-protector-strong -Wformat -Werror=format-security)
set(VANTA_DEBIAN12_HARDENING_LDFLAGS -Wl,-z,relro -Wl,-z,now)

function(vanta_hardening_flags buildflags cppflags_var cxxflags_var ldflags_var)
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    if(buildflags)
      execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
        ${buildflags} --get ${kind} OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE)
      separate_arguments(flags UNIX_COMMAND "${flags}")
      list(FILTER flags EXCLUDE REGEX "^-g|^-O|^-f(file|debug|macro)-prefix-map=")
    else()
      set(flags ${VANTA_DEBIAN12_HARDENING_${kind}})
    endif()
    set(${kind} ${flags})
  endforeach()
  set(${cppflags_var} ${CPPFLAGS} PARENT_SCOPE)
  set(${cxxflags_var} ${CXXFLAGS} PARENT_SCOPE)
  set(${ldflags_var} ${LDFLAGS} PARENT_SCOPE)
endfunction()
