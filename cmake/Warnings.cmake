# Warning set for every target of the project; HG_WERROR turns them into errors (CI does).
function(hg_target_warnings target)
  # With optimisation GCC reports null dereferences on paths its own inlining made up (the schema codec's
  # variant visits give hundreds); the unoptimised builds keep the check where it means something.
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                           -Wcast-align -Woverloaded-virtual $<$<CONFIG:Debug>:-Wnull-dereference>
                                           -Wimplicit-fallthrough)
  # GCC 12's optimiser sees a write past the small-string buffer in `std::string(literal) + "..."` that
  # never happens (known false positives of that release, reported as array bounds or as a string overflow
  # depending on what was inlined); the checks stay on for every other compiler.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE "$<$<NOT:$<CONFIG:Debug>>:-Wno-array-bounds;-Wno-stringop-overflow>")
  endif()
  if(HG_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# Collects the sources of a folder tree; CONFIGURE_DEPENDS so that a new file needs no list edit.
function(hg_glob_sources out)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${ARGN})
  set(${out} ${found} PARENT_SCOPE)
endfunction()
