# The benchmarks, each in a bench folder beside the tests of what it measures: built with the tests, or
# alone with KERVO_BENCH (preset bench: a release build); never run by ctest.
add_subdirectory(citire/bench)
add_subdirectory(legatura/bench)
