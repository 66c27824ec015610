# cmake -DIN=CHANGELOG.md -DOUT=changelog -DPACKAGE=vanta "-DMAINTAINER=Name <mail>" -P DebianChangelog.cmake
#
# Writes the project's changelog (CHANGELOG.md: "## <version> (<YYYY-MM-DD>)"
# headings, each followed by "- " items whose further lines are indented by
# two spaces) in the form of a Debian changelog, the one the package
# installs: an entry per version, newest first as in the source, each item a
# "  * " line with its further lines indented by four spaces, and the
# maintainer's line with the version's date.
file(STRINGS ${IN} lines ENCODING UTF-8)
set(out "")
set(version "")
set(date "")

function(close_entry)
  if(version STREQUAL "")
    return()
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C date -u -R -d "${date}"
    OUTPUT_VARIABLE when OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "${IN}: the version ${version} has no date of the form YYYY-MM-DD (\"${date}\")")
  endif()
  string(APPEND out "\n -- ${MAINTAINER}  ${when}\n")
  set(out "${out}" PARENT_SCOPE)
endfunction()

foreach(line IN LISTS lines)
  if(line MATCHES "^## ([0-9][^ ]*) \\(([0-9-]+)\\)$")
    close_entry()
    if(NOT out STREQUAL "")
      string(APPEND out "\n")
    endif()
    set(version ${CMAKE_MATCH_1})
    set(date ${CMAKE_MATCH_2})
    string(APPEND out "${PACKAGE} (${version}) unstable; urgency=medium\n\n")
  elseif(line MATCHES "^## ")
    message(FATAL_ERROR "${IN}: \"${line}\" is no heading \"## <version> (<YYYY-MM-DD>)\"")
  elseif(version STREQUAL "")
    # The title and anything before the first version.
  elseif(line MATCHES "^- (.*)$")
    string(APPEND out "  * ${CMAKE_MATCH_1}\n")
  elseif(line MATCHES "^  (.*)$")
    string(APPEND out "    ${CMAKE_MATCH_1}\n")
  elseif(NOT line STREQUAL "")
    message(FATAL_ERROR "${IN}: \"${line}\" is neither an item (\"- \") nor its continuation (two spaces)")
  endif()
endforeach()
close_entry()
if(out STREQUAL "")
  message(FATAL_ERROR "${IN} holds no version")
endif()
file(WRITE ${OUT} "${out}")
