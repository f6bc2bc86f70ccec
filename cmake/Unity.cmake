# Unity build: the units of an area or a test suite are compiled in batches, so that the headers
# they share are parsed once per batch and the templates they share (schemas, config rows, JSON, the test
# framework) are instantiated and emitted once per batch instead of once per unit. Units whose file-local
# names clash with a neighbour's compile on their own until they are renamed (cmake/UnitySkip.cmake).
option(HG_UNITY "Compile the areas and the test suites in batches (unity build)" ON)
# A build from scratch (the CI presets) gains from batches of sixteen; a developer's build keeps them at eight,
# so that a change recompiles less.
set(HG_UNITY_BATCH_SIZE 8 CACHE STRING "Units per unity batch")
include(${CMAKE_CURRENT_LIST_DIR}/UnitySkip.cmake)

# hg_unity(TARGET): batches TARGET's units; call it where the target is defined (source properties are
# per folder), after its sources are known. A batch never spans two features (a folder, cut at four levels
# so that a feature's subfolders batch together): a new file reshuffles only its own feature's batches
# instead of every batch after it in the target, which would rebuild most of the area and pair units that
# never met before. A feature's units are spread evenly over as few batches as the size allows.
function(hg_unity target)
  if(NOT HG_UNITY)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  get_target_property(sources ${target} SOURCES)
  list(SORT sources)
  set(features "")
  foreach(source IN LISTS sources)
    if(source MATCHES "^\\$<" OR NOT source MATCHES "\\.cpp$")
      continue()
    endif()
    file(RELATIVE_PATH relative ${CMAKE_SOURCE_DIR} ${source})
    if(relative IN_LIST HG_UNITY_SKIP)
      continue()
    endif()
    get_filename_component(dir ${relative} DIRECTORY)
    string(REGEX MATCH "^[^/]+(/[^/]+)?(/[^/]+)?(/[^/]+)?" feature "${dir}")
    string(MAKE_C_IDENTIFIER "${feature}" feature)
    list(APPEND features ${feature})
    list(APPEND units_${feature} ${source})
  endforeach()
  list(REMOVE_DUPLICATES features)
  # Features of one to three units would each make a batch of their own; they batch together instead.
  set(small "")
  foreach(feature IN LISTS features)
    list(LENGTH units_${feature} count)
    if(count LESS 4)
      list(APPEND small ${units_${feature}})
      list(REMOVE_ITEM features ${feature})
    endif()
  endforeach()
  if(small)
    set(units_small_features ${small})
    list(APPEND features small_features)
  endif()
  foreach(feature IN LISTS features)
    list(LENGTH units_${feature} count)
    math(EXPR batches "(${count} + ${HG_UNITY_BATCH_SIZE} - 1) / ${HG_UNITY_BATCH_SIZE}")
    set(index 0)
    foreach(source IN LISTS units_${feature})
      math(EXPR batch "${index} * ${batches} / ${count}")
      set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${target}_${feature}_${batch})
      math(EXPR index "${index} + 1")
    endforeach()
  endforeach()
endfunction()
