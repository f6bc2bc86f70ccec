# How ctest runs the test programs (included before tests/ and tests/fuzz, which both add suites).
include(GoogleTest)

# How ctest runs a suite. With HG_TEST_BATCHES at 0 every test is its own ctest entry (its own process),
# so one test can be run and named by itself. With N > 0 a suite runs as N processes, each taking every
# N-th test (gtest's sharding): a process loads the client once for many tests and keeps what it parsed
# (layouts, tables), which makes the whole run several times faster; the CI presets use that.
set(HG_TEST_BATCHES 0 CACHE STRING "Run each test suite as this many processes (0: one process per test)")

# The every-window test opens some nine hundred windows, each on a client of its own, in eight shards: its
# suite runs as eight processes, and they start first, so that the longest processes do not end the run
# alone. HG_TEST_COST_<suite> is ctest's COST (higher starts earlier; with no earlier run to learn from,
# every test costs the same).
set(HG_TEST_BATCHES_game_windows_tests 8)
set(HG_TEST_COST_game_windows_tests 100)
# Suites with a test of 20 s or more in the sanitizer build (a scenario over the devserver) start early too;
# the timed-events suite holds several and runs as eight processes.
set(HG_TEST_BATCHES_game_timedevents_tests 8)
foreach(suite game_timedevents_tests game_teamdupwindows_tests game_mysterygames_tests game_jindixiulian_tests
              shell_tests)
  set(HG_TEST_COST_${suite} 90)
endforeach()

function(hg_add_gtest target timeout)
  if(HG_TEST_BATCHES GREATER 0)
    set(batches ${HG_TEST_BATCHES})
    if(DEFINED HG_TEST_BATCHES_${target} AND HG_TEST_BATCHES_${target} GREATER batches)
      set(batches ${HG_TEST_BATCHES_${target}})
    endif()
    set(cost 0)
    if(DEFINED HG_TEST_COST_${target})
      set(cost ${HG_TEST_COST_${target}})
    endif()
    math(EXPR last "${batches} - 1")
    foreach(index RANGE ${last})
      add_test(NAME ${target}/${index} COMMAND ${target})
      set_tests_properties(${target}/${index} PROPERTIES TIMEOUT 300 COST ${cost} ENVIRONMENT
                           "GTEST_TOTAL_SHARDS=${batches};GTEST_SHARD_INDEX=${index};GTEST_BRIEF=1")
    endforeach()
  else()
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT ${timeout})
  endif()
endfunction()
