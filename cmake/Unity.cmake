# Unity build: the units of an area or a test suite are compiled in batches of eight, so that the headers
# they share are parsed once per batch and the templates they share (schemas, config rows, JSON, the test
# framework) are instantiated and emitted once per batch instead of once per unit. Units whose file-local
# names clash with a neighbour's compile on their own until they are renamed (cmake/UnitySkip.cmake).
option(HG_UNITY "Compile the areas and the test suites in batches (unity build)" ON)
set(HG_UNITY_BATCH_SIZE 8)
include(${CMAKE_CURRENT_LIST_DIR}/UnitySkip.cmake)

# hg_unity(TARGET): batches TARGET's units; call it where the target is defined (source properties are
# per folder), after its sources are known.
function(hg_unity target)
  if(NOT HG_UNITY)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${HG_UNITY_BATCH_SIZE})
  get_target_property(sources ${target} SOURCES)
  foreach(source IN LISTS sources)
    if(source MATCHES "^\\$<")
      continue()
    endif()
    file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${source})
    if(relative IN_LIST HG_UNITY_SKIP)
      set_source_files_properties(${source} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
endfunction()
