# Warning set for every target of the project; HG_WERROR turns them into errors (CI does).
function(hg_target_warnings target)
  # With optimisation GCC reports null dereferences on paths its own inlining made up (the schema codec's
  # variant visits give hundreds); the unoptimised builds keep the check where it means something.
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                           -Wcast-align -Woverloaded-virtual $<$<CONFIG:Debug>:-Wnull-dereference>
                                           -Wimplicit-fallthrough)
  if(HG_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# Collects the sources of a folder tree; CONFIGURE_DEPENDS so that a new file needs no list edit.
function(hg_glob_sources out)
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${ARGN})
  set(${out} ${found} PARENT_SCOPE)
endfunction()
