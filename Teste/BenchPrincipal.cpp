// The benchmarks' one main: like the tests, a private home and an in-memory credential store, so that no run
// reads or writes the user's own files or keys, and no service unless a benchmark names one.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>

#include "Comun/MagazinCredentialeFals.hpp"

int main(int argc, char** argv) {
    char sablon[] = "/tmp/kervo-bench-XXXXXX";
    const char* dosar = ::mkdtemp(sablon);
    if (dosar == nullptr) return 1;
    ::setenv("HOME", dosar, 1);
    ::setenv("XDG_DATA_HOME", (std::string(dosar) + "/.local/share").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (std::string(dosar) + "/.config").c_str(), 1);
    ::setenv("TMPDIR", dosar, 1);
    ::setenv("KERVO_SERVER", "http://127.0.0.1:9", 1);
    ::unsetenv("KERVO_CHEIE_PROBA");
    std::optional<teste::MagazinCredentialeFals> magazin;
    magazin.emplace();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    magazin.reset();
    std::error_code ignorat;
    std::filesystem::remove_all(dosar, ignorat);
    return 0;
}
