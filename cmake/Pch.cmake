# Precompiled headers: every unit of an area parses the same few hundred thousand lines of standard, JSON and
# engine headers before its own code, which was most of the build's time. One header per group of targets
# with the same flags; the other targets of a group reuse its precompiled file instead of building their own.
option(HG_PCH "Build with precompiled headers" ON)

# hg_pch(TARGET <HEADER>): TARGET builds and uses the precompiled HEADER. A precompiled header records its
# headers by the absolute path the include directories give (CMake writes them absolute), so one compiled in a
# clone elsewhere must never be served here: a unit compiled against it would include this checkout's headers a
# second time beside the other's. Each precompiled header therefore also includes a file that names this
# checkout, which makes its cache entry, and those of the units that use it, this checkout's own; units without
# one are still shared between clones (CCACHE_BASEDIR).
file(WRITE "${CMAKE_BINARY_DIR}/hg_checkout.h.in" "// Precompiled headers of the checkout at ${CMAKE_SOURCE_DIR}\n")
configure_file("${CMAKE_BINARY_DIR}/hg_checkout.h.in" "${CMAKE_BINARY_DIR}/hg_checkout.h" COPYONLY)
function(hg_pch target header)
  if(HG_PCH)
    target_precompile_headers(${target} PRIVATE ${header} "${CMAKE_BINARY_DIR}/hg_checkout.h")
  endif()
endfunction()

# hg_pch_reuse(TARGET FROM): TARGET uses FROM's precompiled header; the two must share their compile flags.
function(hg_pch_reuse target from)
  if(HG_PCH)
    target_precompile_headers(${target} REUSE_FROM ${from})
  endif()
endfunction()
