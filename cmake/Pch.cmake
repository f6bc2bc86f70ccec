# Precompiled headers: every unit of an area parses the same few hundred thousand lines of standard, JSON and
# engine headers before its own code, which was most of the build's time. One header per group of targets
# with the same flags; the other targets of a group reuse its precompiled file instead of building their own.
option(HG_PCH "Build with precompiled headers" ON)

# hg_pch(TARGET HEADER): TARGET builds and uses the precompiled HEADER.
function(hg_pch target header)
  if(HG_PCH)
    target_precompile_headers(${target} PRIVATE ${header})
  endif()
endfunction()

# hg_pch_reuse(TARGET FROM): TARGET uses FROM's precompiled header; the two must share their compile flags.
function(hg_pch_reuse target from)
  if(HG_PCH)
    target_precompile_headers(${target} REUSE_FROM ${from})
  endif()
endfunction()
