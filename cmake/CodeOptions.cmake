# Extra compile options by kind of code, set by the presets:
# - TEST: the suites, their support and the fuzz targets. The release preset builds them unoptimised: their
#   own speed does not matter, the code under test stays optimised, and -O2 on the schema round trips and the
#   decoder targets was a third of that build.
# - COLD: the windows and the common widgets (run once per touch, reply or opening, not per frame or per
#   record) and the devserver. At -O1 they compile in about 30% less time than at -O2; the engine, the
#   schemas, the config tables, the item model, the formation runtime and battle playback keep the build
#   type's level.
set(HG_TEST_CODE_OPTIONS "" CACHE STRING "Extra compile options of the test code")
set(HG_COLD_CODE_OPTIONS "" CACHE STRING "Extra compile options of the windows, the common widgets and the devserver")

# hg_code_options(TARGET KIND): adds HG_<KIND>_CODE_OPTIONS to TARGET's own units.
function(hg_code_options target kind)
  if(HG_${kind}_CODE_OPTIONS)
    separate_arguments(options UNIX_COMMAND "${HG_${kind}_CODE_OPTIONS}")
    target_compile_options(${target} PRIVATE ${options})
  endif()
endfunction()
