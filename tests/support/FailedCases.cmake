# Names every failing GoogleTest case of a CTest run, one line each:
#   FAILED: Suite.Case (engine_tests.2)
# Each shard of a test program writes its results to RESULTS/<test>.xml;
# this runs after them all (a fixture's clean-up) and fails when any case
# failed, so the names stand together at the end of CTest's output. A shard
# that stops without writing its results (a crash) is named by CTest itself.
#
# cmake -DRESULTS=<folder> -P FailedCases.cmake
cmake_minimum_required(VERSION 3.22)
if(NOT DEFINED RESULTS)
  message(FATAL_ERROR "RESULTS must name the folder of the shards' results")
endif()

file(GLOB result_files ${RESULTS}/*.xml)
list(SORT result_files)
set(failed)
foreach(result_file IN LISTS result_files)
  get_filename_component(shard ${result_file} NAME_WLE)
  file(READ ${result_file} xml)
  # A failed case is a <testcase ...> element whose first child is a failure;
  # '>' inside attribute values is always written as &gt;.
  string(REGEX MATCHALL "<testcase [^>]*>[ \t\r\n]*<failure" cases "${xml}")
  foreach(case IN LISTS cases)
    string(REGEX MATCH " name=\"([^\"]*)\"" _ "${case}")
    set(case_name "${CMAKE_MATCH_1}")
    string(REGEX MATCH " classname=\"([^\"]*)\"" _ "${case}")
    set(suite_name "${CMAKE_MATCH_1}")
    set(line "FAILED: ${suite_name}.${case_name} (${shard})")
    foreach(entity IN ITEMS "&lt;|<" "&gt;|>" "&quot;|\"" "&apos;|'" "&amp;|&")
      string(REPLACE "|" ";" entity "${entity}")
      list(GET entity 0 from)
      list(GET entity 1 to)
      string(REPLACE "${from}" "${to}" line "${line}")
    endforeach()
    list(APPEND failed "${line}")
  endforeach()
endforeach()

list(LENGTH result_files shard_count)
list(LENGTH failed failed_count)
if(failed_count EQUAL 0)
  message("No failed cases in ${shard_count} shard results.")
  return()
endif()
list(JOIN failed "\n" failed_text)
message("${failed_text}")
message(FATAL_ERROR "${failed_count} failed cases in ${shard_count} shard results.")
