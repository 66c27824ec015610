# vanta_library(NAME SOURCES ... [DEPS ...])
# One shared library; every source of the project includes from the top folder,
# so headers are named by their path ("values/CmxIsValueBCD.h").
# It carries the project's version (libNAME.so.0.1.0, soname libNAME.so.0.1:
# before 1.0 a minor version may change the interface) and is installed in
# the private library folder, where it finds the others beside itself.
function(vanta_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} SHARED ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  if(ARG_DEPS)
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  endif()
  # A library's calls of its own functions (and its virtual tables' entries
  # for them) are bound inside it when it is linked, not looked up by name
  # when a program starts: every program and test process loads the data
  # model's twenty thousand item classes. No program of ours replaces a
  # library's function with one of its own.
  target_link_options(${name} PRIVATE -Wl,-Bsymbolic-functions)
  set_target_properties(${name} PROPERTIES
    VERSION ${PROJECT_VERSION}
    SOVERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}
    INSTALL_RPATH "$ORIGIN")
  install(TARGETS ${name} LIBRARY DESTINATION ${VANTA_INSTALL_LIBDIR} NAMELINK_SKIP)
endfunction()

# vanta_link_allocator(NAME): the program NAME allocates through the
# programs' allocator (VANTA_MIMALLOC, top CMakeLists.txt) when there is one.
# The library is kept among the program's needed libraries although the
# program calls none of its functions by name, and so comes before the C
# library, whose allocation functions it replaces. Its option of large pages
# is set here for every program, by the start object of platform/alloc,
# before the allocator's first allocation.
function(vanta_link_allocator name)
  if(VANTA_MIMALLOC)
    target_link_libraries(${name} PRIVATE -Wl,--push-state,--no-as-needed ${VANTA_MIMALLOC} -Wl,--pop-state
      vanta_allocator_large_pages)
  endif()
endfunction()

# vanta_program(NAME)
# An installed program: in bin, finding the libraries in the private library
# folder relative to itself, with its version file (NAME.version, read by
# Verlan; values/version/VerlInfo.h) beside it in the build's bin folder and
# in the data folder of the installed tree (no data file among the programs).
function(vanta_program name)
  vanta_link_allocator(${name})
  set_target_properties(${name} PROPERTIES INSTALL_RPATH "$ORIGIN/${VANTA_LIB_FROM_BIN}")
  set(version_file ${CMAKE_BINARY_DIR}/bin/${name}.version)
  file(GENERATE OUTPUT ${version_file} CONTENT "# The product version of ${name}.\nProductVersion=${PROJECT_VERSION}.0\n")
  install(TARGETS ${name} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${version_file} DESTINATION ${VANTA_INSTALL_DATADIR})
endfunction()

# The test programs' own code is compiled for a short build rather than a fast
# run: no optimisation and line tables only (the libraries they test keep
# the flags of the build type). Most of a test file's compile time went into
# optimising and describing the inline code of the headers it includes; at
# -O0 a batch of test files compiles in half its time at -O1, and
# the tests, whose work is the libraries', run as fast. (The C library's
# fortified calls need optimisation: the test programs' own code, never
# shipped, goes without them; the checkers watch it instead.)
set(VANTA_TEST_COMPILE_OPTIONS -O0 -g1 CACHE STRING
  "Compile options of the test programs' own sources, after the build type's")

# Test files are compiled in batches of this many (1: each alone). A test file
# of the form families costs a second or two before its first line: GoogleTest
# and the kit headers leave templates pending that every compilation unit
# instantiates again, precompiled header or not. A batch pays that once.
set(VANTA_TEST_BATCH_SIZE 8 CACHE STRING "Test files compiled together in one unit (1: each alone)")

# vanta_test_batches(OUT NAME SOURCES ...): the sources to compile for the test
# program NAME: its test files (*Test.cpp) in batches of VANTA_TEST_BATCH_SIZE,
# in the order given, each batch one generated unit (cmake/TestBatch.cmake),
# and its other sources (fixtures, kits, and a test file whose source property
# VANTA_TEST_ALONE is set) as they are.
function(vanta_test_batches out name)
  set(batchable "")
  set(result "")
  foreach(f ${ARGN})
    get_source_file_property(alone ${f} VANTA_TEST_ALONE)
    if(VANTA_TEST_BATCH_SIZE GREATER 1 AND f MATCHES "Test\\.cpp$" AND NOT alone)
      list(APPEND batchable ${f})
    else()
      list(APPEND result ${f})
    endif()
  endforeach()
  set(dir ${CMAKE_CURRENT_BINARY_DIR}/${name}_batches)
  set(n 0)
  list(LENGTH batchable left)
  while(left GREATER 0)
    set(members "")
    set(text "")
    foreach(i RANGE 1 ${VANTA_TEST_BATCH_SIZE})
      if(left EQUAL 0)
        break()
      endif()
      list(POP_FRONT batchable f)
      get_filename_component(f ${f} ABSOLUTE)
      list(APPEND members ${f})
      string(APPEND text "${f}\n")
      math(EXPR left "${left} - 1")
    endforeach()
    set(list_file ${dir}/batch${n}.txt)
    set(unit ${dir}/batch${n}.cpp)
    file(CONFIGURE OUTPUT ${list_file} CONTENT "${text}")
    add_custom_command(OUTPUT ${unit}
      COMMAND ${CMAKE_COMMAND} -DLIST=${list_file} -DOUT=${unit} -P ${PROJECT_SOURCE_DIR}/cmake/TestBatch.cmake
      DEPENDS ${members} ${list_file} ${PROJECT_SOURCE_DIR}/cmake/TestBatch.cmake
      COMMENT "Batching ${name}'s test files ${n}"
      VERBATIM)
    list(APPEND result ${unit})
    math(EXPR n "${n} + 1")
  endwhile()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# vanta_test_program(NAME SOURCES ... [DEPS ...] [PCH header ...]): the
# GoogleTest program itself, for the kinds of test below. A program of several
# units parses GoogleTest, and the kit headers that nearly all of its files
# include (PCH), once, in a precompiled header that each unit includes first.
function(vanta_test_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PCH" ${ARGN})
  vanta_test_batches(units ${name} ${ARG_SOURCES})
  add_executable(${name} ${units})
  list(LENGTH ARG_SOURCES files)
  set_target_properties(${name} PROPERTIES VANTA_TEST_FILES ${files})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main)
  target_compile_options(${name} PRIVATE ${VANTA_TEST_COMPILE_OPTIONS})
  # A program of one or two units gains nothing from it.
  list(LENGTH units count)
  if(count GREATER 2)
    set(headers <gtest/gtest.h>)
    foreach(h ${ARG_PCH})
      list(APPEND headers ${PROJECT_SOURCE_DIR}/${h})
    endforeach()
    target_precompile_headers(${name} PRIVATE ${headers})
  endif()
endfunction()

# vanta_program_run_cost(OUT NAME [EXTRA]): a rough cost of running the test
# program NAME's cases in one process, for CTest's COST: one for each of its
# test files, and EXTRA more (a PostgreSQL cluster to start). CTest starts
# the dearest tests first where it has no times of an earlier run (a fresh
# clone, as in CI), so that these long runs do not come last and leave the
# other cores idle.
function(vanta_program_run_cost out name)
  get_target_property(files ${name} VANTA_TEST_FILES)
  set(extra 0)
  if(ARGC GREATER 2)
    set(extra ${ARGV2})
  endif()
  math(EXPR cost "${files} + ${extra}")
  set(${out} ${cost} PARENT_SCOPE)
endfunction()

# How many times the time a test may take in a plain build it may take here:
# the programs of the checkers' build (CMakePresets.json) run several times
# slower, the whole-program runs most.
set(VANTA_TEST_TIME_SCALE 1 CACHE STRING "Factor on the time limits of the whole-program and window tests")

# vanta_test_timeout(OUT SECONDS): the limit of a test that takes SECONDS in
# a plain build.
function(vanta_test_timeout out seconds)
  math(EXPR limit "${seconds} * ${VANTA_TEST_TIME_SCALE}")
  set(${out} ${limit} PARENT_SCOPE)
endfunction()

# Each GoogleTest program below runs once: all its cases in one process (or,
# for a long program, in SHARDS processes, each with its share of the cases as
# GoogleTest's sharding deals them out), in an order shuffled afresh at every
# run. GoogleTest prints the seed of the order on the run's first line
# ("Randomizing tests' orders with a seed of N"); GTEST_RANDOM_SEED=N in the
# environment of ctest or of the program gives that order again. A case that
# passes only after another one (it finds the clock, the settings folder, a
# file or the registry as an earlier case left them), or fails after one,
# meets its neighbours in a different order at each run. A failing case is
# named in the output CTest prints for a failed test ("[  FAILED  ] Suite.Case")
# and in the run's report, test-reports/<test>.xml in the build folder.
set(VANTA_TEST_REPORT_DIR ${CMAKE_BINARY_DIR}/test-reports)

# vanta_test_shards(OUT NAME ARGS ...): ARGS without "SHARDS n", and the n
# (1 when not given) in NAME_shards of the caller.
macro(vanta_test_shards out prefix)
  cmake_parse_arguments(VTS "" "SHARDS" "" ${ARGN})
  set(${out} ${VTS_UNPARSED_ARGUMENTS})
  set(${prefix}_shards 1)
  if(VTS_SHARDS)
    set(${prefix}_shards ${VTS_SHARDS})
  endif()
endmacro()

# vanta_program_run(TEST NAME ENVIRONMENT COST SECONDS [ARGS ...]): the test
# TEST runs the program NAME with ARGS, its order shuffled, its report
# written; its time limit is SECONDS in a plain build.
function(vanta_program_run test name env cost seconds)
  add_test(NAME ${test} COMMAND $<TARGET_FILE:${name}> --gtest_shuffle
    --gtest_output=xml:${VANTA_TEST_REPORT_DIR}/${test}.xml ${ARGN})
  vanta_test_timeout(timeout ${seconds})
  set_tests_properties(${test} PROPERTIES TIMEOUT ${timeout} ENVIRONMENT "${env}" COST ${cost})
endfunction()

# vanta_whole_program_test(NAME ENVIRONMENT SHARDS [ARGS ...])
# The program's cases as NAME_whole, or with SHARDS above 1 as NAME_shard1 to
# NAME_shardN, each process its share (GTEST_TOTAL_SHARDS, GTEST_SHARD_INDEX).
function(vanta_whole_program_test name env shards)
  vanta_program_run_cost(cost ${name})
  if(shards LESS_EQUAL 1)
    vanta_program_run(${name}_whole ${name} "${env}" ${cost} 900 ${ARGN})
    return()
  endif()
  math(EXPR share_cost "(${cost} + ${shards} - 1) / ${shards}")
  math(EXPR last "${shards} - 1")
  foreach(i RANGE ${last})
    math(EXPR n "${i} + 1")
    vanta_program_run(${name}_shard${n} ${name} "${env};GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${i}"
      ${share_cost} 900 ${ARGN})
  endforeach()
endfunction()

# vanta_test(NAME SOURCES ... [DEPS ...] [PCH header ...] [SHARDS n])
# A GoogleTest program whose cases run once, whole in one process (NAME_whole)
# or in n shards.
function(vanta_test name)
  if(NOT VANTA_BUILD_TESTS)
    return()
  endif()
  vanta_test_shards(args run ${ARGN})
  vanta_test_program(${name} ${args})
  # The keys of the databases that tests make go to a key folder of the
  # build's own (VANTA_KEY_DIR), not the machine's, whatever settings folder
  # a test points to.
  vanta_whole_program_test(${name} "VANTA_KEY_DIR=${CMAKE_BINARY_DIR}/test-keys" ${run_shards})
endfunction()

# vanta_engine_run(TEST NAME ENVIRONMENT COST FILTER): the test TEST runs the
# cases of the program NAME that FILTER (a --gtest_filter) selects. A run
# whose filter selects no case fails: GoogleTest would run nothing and pass,
# and the cases meant for the engine would never run unnoticed.
function(vanta_engine_run test name env cost filter)
  vanta_program_run(${test} ${name} "${env}" ${cost} 900 --gtest_filter=${filter})
  set_tests_properties(${test} PROPERTIES FAIL_REGULAR_EXPRESSION "Running 0 tests from")
endfunction()

# vanta_engine_test(NAME SOURCES ... [DEPS ...] [PCH header ...] [SHARDS n]
#                   [APART fixture ...] [ALONE fixture ...])
# A GoogleTest program whose cases run on both database engines
# (VANTA_ON_BOTH_ENGINES of storage/tests/DbTestKit.h). The cases of
# PostgreSQL ("*/Postgres") run as one test, NAME_postgres, so that the
# program starts its throwaway cluster (storage/tests/kit/PgTestCluster.h)
# once, under ${CMAKE_BINARY_DIR}/pg-test, and stops it when it ends; it fails
# when the program has no such case (vanta_engine_run). The PostgreSQL cases
# of each fixture named APART (cases of minutes, that mostly wait) run as a
# test of their own, NAME_<fixture>, with a cluster of their own, beside the
# others rather than after them; a case there that prints "not run: ..."
# (root or a tool missing) has CTest report the test as not run. The cases
# of each fixture named ALONE (cases on the data folder that time how long
# its saves wait or how large its log grows) run as a test of their own, NAME_<fixture>, with no other
# test beside them (RUN_SERIAL): the disk and processors the rest of the
# suite takes would stand in their figures. The other cases (SQLite's and
# those on no engine) run as vanta_test's do.
function(vanta_engine_test name)
  if(NOT VANTA_BUILD_TESTS)
    return()
  endif()
  vanta_test_shards(args run ${ARGN})
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PCH;APART;ALONE" ${args})
  vanta_test_program(${name} SOURCES ${ARG_SOURCES} DEPS ${ARG_DEPS} storage_pgtest PCH ${ARG_PCH})
  set(env "VANTA_KEY_DIR=${CMAKE_BINARY_DIR}/test-keys;VANTA_PG_TEST_DIR=${CMAKE_BINARY_DIR}/pg-test")
  # Without the PostgreSQL engine or the server's programs the cases skip,
  # and CTest reports the test as skipped (not passed).
  vanta_program_run_cost(cost ${name} 100)
  set(apart "")
  foreach(fixture ${ARG_APART})
    list(APPEND apart "Engines/${fixture}.*")
    vanta_engine_run(${name}_${fixture} ${name} "${env}" 150 Engines/${fixture}.*/Postgres)
    set_tests_properties(${name}_${fixture} PROPERTIES
      SKIP_REGULAR_EXPRESSION "no PostgreSQL test cluster on this machine;not run: ")
  endforeach()
  set(postgres "*/Postgres")
  if(apart)
    list(JOIN apart ":" apart)
    string(APPEND postgres "-${apart}")
  endif()
  vanta_engine_run(${name}_postgres ${name} "${env}" ${cost} ${postgres})
  set_tests_properties(${name}_postgres PROPERTIES
    SKIP_REGULAR_EXPRESSION "no PostgreSQL test cluster on this machine")
  set(plain "-*/Postgres")
  foreach(fixture ${ARG_ALONE})
    string(APPEND plain ":${fixture}.*")
    vanta_engine_run(${name}_${fixture} ${name} "${env}" 100 ${fixture}.*)
    set_tests_properties(${name}_${fixture} PROPERTIES RUN_SERIAL TRUE)
  endforeach()
  vanta_whole_program_test(${name} "${env}" ${run_shards} --gtest_filter=${plain})
endfunction()

# vanta_xvfb_test(NAME SOURCES ... [DEPS ...] [PCH header ...])
# A GoogleTest program that shows real windows: CTest runs it whole, as one
# test, on an X server of its own (scripts/with-xvfb.sh), so that tests with
# windows never share a display. Screenshots it takes go to
# ${CMAKE_BINARY_DIR}/artifacts (environment VANTA_ARTIFACTS).
function(vanta_xvfb_test name)
  if(NOT VANTA_BUILD_TESTS)
    return()
  endif()
  vanta_test_program(${name} ${ARGN})
  add_test(NAME ${name} COMMAND ${PROJECT_SOURCE_DIR}/scripts/with-xvfb.sh $<TARGET_FILE:${name}>)
  vanta_program_run_cost(cost ${name} 20)
  vanta_test_timeout(timeout 300)
  set_tests_properties(${name} PROPERTIES
    TIMEOUT ${timeout} COST ${cost}
    ENVIRONMENT "VANTA_ARTIFACTS=${CMAKE_BINARY_DIR}/artifacts;VANTA_BIN_DIR=${CMAKE_BINARY_DIR}/bin;VANTA_KEY_DIR=${CMAKE_BINARY_DIR}/test-keys")
endfunction()
