#pragma once
// The sample projects for the tests of the stand-in host alone (no add-on of ours): their folder, the house
// opened in a host, its elements by GUID, and files written as they stand.
#include <filesystem>
#include <string>
#include <string_view>

#include "Comun/CaleLata.hpp"
#include "Simulata/Gazda/Gazda.hpp"

namespace teste {

// A GUID from its text; the test fails on a text that is not one.
GS::Guid G(std::string_view text);

// Gazda/Proiecte, where the sample projects are.
std::filesystem::path Proiecte();

// `text` written to `cale` byte for byte.
void Scrie(const std::filesystem::path& cale, const std::string& text);

// The sample house opened in `gazda`; the test stops when it cannot be.
void DeschideCasa(simulata::Gazda& gazda);

// The element of the host's model with this GUID; the test fails when there is none.
const simulata::Element& InModel(const simulata::Gazda& gazda, const GS::Guid& guid);

// The sample house's elements the host tests change.
namespace casa_gazda {
inline const GS::Guid kPeretePV = G("86612C3B-D9CE-5ACF-B116-917C50E07AC9");      // layer 2, two windows
inline const GS::Guid kPereteSud = G("34E54F61-3883-52CB-98BB-3379ACB49087");     // (10, 0) → (0, 0), F-01, F-02
inline const GS::Guid kFereastraF01 = G("EF65DB65-215C-5142-A46C-74C88E336C09");  // 7 m along it, sill 0.9 m
inline const GS::Guid kPlacaParter = G("A54BE95E-1612-5472-8785-5BBAAC67675A");
inline const GS::Guid kStalp = G("5A1C0001-7E11-5C0A-8A00-00000000C001");
inline const GS::Guid kMasaAscunsa = G("1FAE8F97-22C4-5ECA-98C7-D074F16773E6");   // layer 9, hidden
inline const GS::Guid kLinieBlocata = G("5A1C0005-7E11-5C0A-8A00-00000000C005");  // layer 10, locked
}  // namespace casa_gazda

}  // namespace teste
