#include "Comun/Mediu.hpp"

#include "Comun/CaleLata.hpp"
#include "Comun/MagazinCredentialeFals.hpp"
#include "Comun/RulareNoua.hpp"
#include "legatura/Instalare.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#ifdef _WIN32
#include <stdlib.h>
#include <time.h>
#include <windows.h>

#include <random>
#else
#include <unistd.h>
#endif

#include <atomic>
#include <cstdlib>
#include <optional>
#include <string>

namespace teste {

namespace {
std::filesystem::path dosarul_de_test;

#ifdef _WIN32
// Windows: the home is a fresh folder under the user's temporary folder, and the temporary folder (TMP,
// TEMP) points into it. The known folders stay those of the wine prefix the tests run in.
void PregatesteMediul() {
    std::random_device aleator;
    dosarul_de_test = std::filesystem::temp_directory_path() / ("kervo-teste-" + std::to_string(aleator()));
    const auto casa = dosarul_de_test / "casa";
    std::filesystem::create_directories(casa / "tmp");
    const std::string tmp = (casa / "tmp").string();
    ::_putenv_s("TMP", tmp.c_str());
    ::_putenv_s("TEMP", tmp.c_str());
    ::_putenv_s("TZ", "UTC");
    ::_tzset();
}
#else
void PregatesteMediul() {
    char sablon[] = "/tmp/kervo-teste-XXXXXX";
    const char* dosar = ::mkdtemp(sablon);
    if (dosar == nullptr) std::abort();
    dosarul_de_test = dosar;
    const auto casa = dosarul_de_test / "casa";
    std::filesystem::create_directories(casa / "tmp");
    ::setenv("HOME", casa.c_str(), 1);
    ::setenv("XDG_DATA_HOME", (casa / ".local/share").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (casa / ".config").c_str(), 1);
    ::setenv("TMPDIR", (casa / "tmp").c_str(), 1);
    ::setenv("TZ", "UTC", 1);
    ::tzset();
}
#endif
}  // namespace

const std::filesystem::path& DosarulDeTest() { return dosarul_de_test; }

std::filesystem::path DosarNou(const char* nume) {
    static std::atomic<int> numar{0};
    auto dosar = dosarul_de_test / (std::string(nume) + "-" + std::to_string(++numar));
    std::filesystem::create_directories(dosar);
    return dosar;
}

bool SubWine() {
#ifdef _WIN32
    return ::GetProcAddress(::GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
#else
    return false;
#endif
}

}  // namespace teste

int main(int argc, char** argv) {
    teste::PregatesteMediul();
    // No test reads or deletes the user's real access key: an in-memory store stands in for the system's,
    // except where a test runs inside the throw-away keyring on purpose.
    std::optional<teste::MagazinCredentialeFals> magazin;
    if (std::getenv("KERVO_PORTOFEL_DE_TEST") == nullptr) magazin.emplace();
    // The tests' add-on is linked into the test program: its update files (the usage file among them) go
    // beside a file of the test's home, not beside the program.
    const auto addon = teste::DosarulDeTest() / "addon" / "KERVO.apx";
    std::filesystem::create_directories(addon.parent_path());
    const platforma::TextLat calea_addonului = teste::Lat(addon);
    legatura::FolosesteCaleaAddOnului(&calea_addonului);
    ::testing::InitGoogleMock(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new teste::RulareNoua);
    const int rezultat = RUN_ALL_TESTS();
    std::error_code ignorat;
    std::filesystem::remove_all(teste::DosarulDeTest(), ignorat);
    return rezultat;
}
