# Precompiled headers: every unit of an area parses the same few hundred thousand lines of standard, JSON and
# engine headers before its own code, which was most of the build's time. One header per group of targets
# with the same flags; the other targets of a group reuse its precompiled file instead of building their own.
option(HG_PCH "Build with precompiled headers" ON)

# Clang stamps a precompiled header with its inputs' times and refuses it when they differ: a checkout whose
# files were written after the cached one was made could then not use it.
if(HG_PCH AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

# hg_pch(TARGET HEADER): TARGET builds and uses the precompiled HEADER, named as the target includes it (by
# one of its include folders): CMake then includes it by that name, not by absolute path, and a clone at
# another path compiles the same text.
function(hg_pch target header)
  if(HG_PCH)
    target_precompile_headers(${target} PRIVATE "\"${header}\"")
  endif()
endfunction()

# hg_pch_reuse(TARGET FROM): TARGET uses FROM's precompiled header; the two must share their compile flags.
function(hg_pch_reuse target from)
  if(HG_PCH)
    target_precompile_headers(${target} REUSE_FROM ${from})
  endif()
endfunction()
