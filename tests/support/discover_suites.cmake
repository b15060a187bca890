# Registers one ctest case per GoogleTest suite of a test program (or per shard of a long
# suite) instead of one per test case. The sanitizer build and the make builds use it: every
# process start costs a set-up of Qt and the test program (about a second of instrumented
# start-up and leak check under the sanitizers), more than most cases take.
#
# Run at ctest time by the include file that tv_test_suite writes (the way
# gtest_discover_tests' PRE_TEST mode works), whenever the program is newer than the list:
#
#   PROGRAM      the test program
#   TESTS_FILE   the ctest file to write
#   WORKING_DIR  where the cases run
#   FILTER       the gtest filter every case keeps (its negative part leaves cases out)
#   ENVIRONMENT  ctest ENVIRONMENT of every case
#   TIMEOUT      ctest TIMEOUT of every case
#   COSTS        a file of "<suite> <seconds>" lines: what each suite's cases take together
#                in this kind of build, measured. A suite that takes longer than SHARD_SECONDS
#                runs as several ctest cases (gtest's own sharding), and every ctest case gets
#                its share as its COST, so ctest starts the long ones first and a pair of
#                cores ends together. A suite missing from the file counts
#                DEFAULT_CASE_SECONDS per case. Suites shorter than SHARD_SECONDS run
#                together, in listing order, up to SHARD_SECONDS to a ctest case.
#
# Every case still runs, and a failure's output names the failing case ("[  FAILED  ]").

foreach(var PROGRAM TESTS_FILE WORKING_DIR FILTER TIMEOUT COSTS SHARD_SECONDS DEFAULT_CASE_SECONDS)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "discover_suites.cmake: ${var} is not set")
  endif()
endforeach()

execute_process(
  COMMAND "${PROGRAM}" --gtest_list_tests "--gtest_filter=${FILTER}"
  WORKING_DIRECTORY "${WORKING_DIR}"
  TIMEOUT 120
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE listing_errors
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --gtest_list_tests failed (${rc}):\n${listing}\n${listing_errors}")
endif()

# The measured seconds per suite.
if(EXISTS "${COSTS}")
  file(STRINGS "${COSTS}" cost_lines REGEX "^[^#]")
  foreach(line IN LISTS cost_lines)
    if(line MATCHES "^([^ \t]+)[ \t]+([0-9.]+)")
      string(MAKE_C_IDENTIFIER "${CMAKE_MATCH_1}" key)
      set("cost_${key}" "${CMAKE_MATCH_2}")
    endif()
  endforeach()
endif()

# "Suite.  # TypeParam = ..." starts a suite, "  Case  # GetParam() = ..." is one of its
# cases. The comments go first: a parameter's printed value may hold list characters.
string(REGEX REPLACE "[ ]+#[^\n]*" "" listing "${listing}")
string(REPLACE ";" "" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(suites "")
set(suite "")
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ ].*)\\.$")
    set(suite "${CMAKE_MATCH_1}")
    string(MAKE_C_IDENTIFIER "${suite}" key)
    list(APPEND suites "${suite}")
    set("cases_${key}" 0)
  elseif(line MATCHES "^  ([^ ]+)$" AND NOT suite STREQUAL "")
    math(EXPR "cases_${key}" "${cases_${key}} + 1")
  endif()
endforeach()

# The part of FILTER after its "-": the cases every suite leaves out.
set(negative "")
if(FILTER MATCHES "-(.*)$")
  set(negative "-${CMAKE_MATCH_1}")
endif()

set(out "# Written by discover_suites.cmake from ${PROGRAM} --gtest_list_tests\n")
# add_case(<name> <filter> <shards> <cost>): one ctest case, or `shards` of them.
macro(add_case name filter shards share)
  set(command "[==[${PROGRAM}]==] [==[--gtest_filter=${filter}${negative}]==]")
  math(EXPR last "${shards} - 1")
  foreach(index RANGE ${last})
    if(${shards} EQUAL 1)
      set(case_name "${name}")
      set(env "${ENVIRONMENT}")
    else()
      math(EXPR number "${index} + 1")
      set(case_name "${name}/${number}of${shards}")
      set(env "${ENVIRONMENT};GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${index}")
    endif()
    string(APPEND out
      "add_test([==[${case_name}]==] ${command})\n"
      "set_tests_properties([==[${case_name}]==] PROPERTIES"
      " WORKING_DIRECTORY [==[${WORKING_DIR}]==]"
      " ENVIRONMENT [==[${env}]==]"
      " TIMEOUT ${TIMEOUT} COST ${share})\n")
  endforeach()
endmacro()

# Short suites run together, a run of them in listing order up to SHARD_SECONDS in one
# process, so that their start is paid once: most suites take less than the start itself.
# The case is named by its first and last suite and how many it holds.
set(group "")
set(group_seconds 0)
set(group_count 0)
macro(flush_group)
  if(group_count GREATER 0)
    if(group_count EQUAL 1)
      set(group_name "${group_first}")
    else()
      set(group_name "${group_first} to ${group_last} (${group_count} suites)")
    endif()
    add_case("${group_name}" "${group}" 1 ${group_seconds})
  endif()
  set(group "")
  set(group_seconds 0)
  set(group_count 0)
endmacro()

foreach(suite IN LISTS suites)
  string(MAKE_C_IDENTIFIER "${suite}" key)
  set(cases ${cases_${key}})
  if(cases EQUAL 0)
    continue()
  endif()
  if(DEFINED "cost_${key}")
    set(seconds "${cost_${key}}")
  else()
    math(EXPR seconds "${cases} * ${DEFAULT_CASE_SECONDS}")
  endif()
  # CMake's math is integral: whole seconds, rounded up, at least one.
  string(REGEX REPLACE "\\..*$" "" whole "${seconds}")
  if(whole STREQUAL "")
    set(whole 0)
  endif()
  math(EXPR whole "${whole} + 1")
  if(whole LESS SHARD_SECONDS)
    math(EXPR together "${group_seconds} + ${whole}")
    if(together GREATER SHARD_SECONDS)
      flush_group()
    endif()
    if(group_count EQUAL 0)
      set(group_first "${suite}")
      set(group "${suite}.*")
    else()
      string(APPEND group ":${suite}.*")
    endif()
    set(group_last "${suite}")
    math(EXPR group_seconds "${group_seconds} + ${whole}")
    math(EXPR group_count "${group_count} + 1")
    continue()
  endif()
  math(EXPR shards "(${whole} + ${SHARD_SECONDS} - 1) / ${SHARD_SECONDS}")
  if(shards GREATER cases)
    set(shards ${cases})
  endif()
  math(EXPR share "(${whole} + ${shards} - 1) / ${shards}")
  add_case("${suite}" "${suite}.*" ${shards} ${share})
endforeach()
flush_group()

file(WRITE "${TESTS_FILE}" "${out}")
