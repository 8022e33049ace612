# The benchmarks, each in a bench folder beside the tests of what it measures: built with the tests, or
# alone with KERVO_BENCH (preset bench: a release build); never run by ctest.
find_package(benchmark REQUIRED)
# The benchmarks' one main (BenchPrincipal.cpp), which every benchmark program links.
add_library(kervo_bench_principal OBJECT BenchPrincipal.cpp)
target_link_libraries(kervo_bench_principal PUBLIC kervo_teste_comun benchmark::benchmark)
kervo_avertismente(kervo_bench_principal)
add_subdirectory(citire/bench)
# The project-file search.
add_subdirectory(fisiere/bench)
add_subdirectory(legatura/bench)
# The modelling helpers.
add_subdirectory(modelare/bench)
# The settings sections.
add_subdirectory(setari/bench)
# The outside drawings.
add_subdirectory(surse/bench)
