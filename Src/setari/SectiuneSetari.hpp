#pragma once
// The settings sections: the one list of the thirty, and the row each of them has in the section table. A
// section reads itself as JSON, checks and describes a requested change, and makes that change through the host.
//
// One list, many derived parts: each row of KERVO_SECTIUNI_SETARI gives the section's suffix S, its name, its
// description and its state. From the list come the declarations of Citeste<S>, Propune<S> and Aplica<S>, the
// rows of SectiuniSetari in the same order, and, for a section still `Asteapta`, stand-in functions that answer
// that it is not available yet (SectiuniInAsteptare.cpp). A section that is built defines its three functions
// and turns its state to `Gata`.
#include <cstddef>
#include <string>
#include <string_view>

#include <rapidjson/document.h>

#include "json/Raspuns.hpp"
#include "setari/SchimbareSetare.hpp"

// X(suffix, name, description, state)
#define KERVO_SECTIUNI_SETARI(X)                                                                                  \
    X(Etaje, "etaje", "etajele: nume, cotă, înălțime", Gata)                                                      \
    X(Straturi, "straturi", "straturile: ascuns, blocat, wireframe, grup de intersecție", Gata)                    \
    X(CombinatiiStraturi, "combinatii_straturi", "combinațiile de straturi, cu starea fiecărui strat", Gata)      \
    X(Unitati, "unitati", "unitățile de lucru, de calcul și ale cotelor", Gata)                                  \
    X(CalculZone, "calcul_zone",                                                                                  \
      "calculul ariei zonelor: reducerea sub o înălțime, scăderea pereților și stâlpilor", Gata)                  \
    X(CoteNivel, "cote_nivel", "cotele de referință (±0,00 față de nivelul mării)", Gata)                         \
    X(InfoProiect, "info_proiect", "Project Info: câmpurile proiectului și cele proprii", Gata)                    \
    X(Locatie, "locatie", "locul proiectului: latitudine, longitudine, altitudine, nordul, fusul orar", Gata)     \
    X(CategoriiZone, "categorii_zone", "categoriile de zone: nume, cod, culoare", Gata)                           \
    X(Implicite, "implicite", "setările implicite ale uneltelor (perete, placă, zonă...)", Asteapta)              \
    X(Creioane, "creioane", "seturile de creioane: culoarea și grosimea fiecărui creion", Gata)                   \
    X(Linii, "linii", "tipurile de linie: plină, întreruptă, simbol", Gata)                                       \
    X(Hasuri, "hasuri", "hașurile: tip, unde se pot folosi", Gata)                                                \
    X(Suprafete, "suprafete", "suprafețele: culoare, transparență, luciu", Gata)                                  \
    X(Materiale, "materiale",                                                                                     \
      "materialele de construcție: hașura, prioritatea, λ, densitatea, căldura specifică", Gata)                  \
    X(Compozite, "compozite", "compozitele: straturile (material, grosime, miez)", Gata)                          \
    X(Profile, "profile", "profilele: unde se pot folosi", Gata)                                                  \
    X(VederiModel, "vederi_model", "opțiunile de vedere a modelului: combinațiile și cea activă", Asteapta)       \
    X(Suprascrieri, "suprascrieri", "suprascrierile grafice: combinații și reguli (Archicad 27+)", Asteapta)      \
    X(Renovare, "renovare", "renovarea: filtrele și statutul elementelor", Asteapta)                              \
    X(Favorite, "favorite", "favoritele, pe unelte", Asteapta)                                                    \
    X(Proprietati, "proprietati", "proprietățile biroului: grupuri și definiții", Gata)                           \
    X(Clasificari, "clasificari", "clasificările: sistemele și clasele", Gata)                                    \
    X(Biblioteci, "biblioteci",                                                                                   \
      "bibliotecile proiectului, obiectele lipsă și bibliotecile găsite pe calculator", Asteapta)                 \
    X(ImportAtribute, "import_atribute",                                                                          \
      "importul de hașuri, materiale, compozite, straturi... din alt proiect sau șablon", Asteapta)               \
    X(Sablon, "sablon", "șabloanele (.tpl) și salvarea proiectului configurat ca șablon", Gata)                   \
    X(ViewMap, "view_map",                                                                                        \
      "View Map: dosarele și vederile, cu setările salvate ale fiecăreia (straturi, creioane, Model View "        \
      "Options, cote, renovare, suprascrieri, scară)",                                                            \
      Asteapta)                                                                                                   \
    X(VersiuneVeche, "versiune_veche", "proiectul salvat pentru un Archicad mai vechi (.pln sau .pla)", Gata)     \
    X(ExportIfc, "export_ifc", "proiectul ca IFC, pentru un colaborator cu alt Archicad sau alt program",         \
      Gata)                                                                                                       \
    X(Transfer, "transfer",                                                                                       \
      "transferul Kervo: proiectul scris ca fisier .kervo si construit in alt Archicad, si mai vechi", Asteapta)

namespace setari {

// A section's three functions. The read writes the section's state as the members of the object the caller
// opened under the section's name, and changes nothing. The propose checks the operation `op` without changing
// the model: "" when valid (then `descriere` is written, and `sterge`, `separat`, `etaj`, `atentie` where the
// change calls for them), else one Romanian sentence. The apply repeats its checks and makes the change: "" when
// made, else the error.
using CitireSectiune = void (*)(comenzi::Raspuns& obiect);
using SchimbareSectiune = std::string (*)(const rapidjson::Value& op, SchimbareSetare& schimbare);

struct SectiuneSetari {
    std::string_view nume;       // lower case, words joined by "_": the value of `sectiune` that names it
    std::string_view descriere;  // what it holds, for the listing
    CitireSectiune citeste;
    SchimbareSectiune propune;
    SchimbareSectiune aplica;
};

#define KERVO_DECLARA_SECTIUNEA(S, nume, descriere, stare)                        \
    void Citeste##S(comenzi::Raspuns& obiect);                                    \
    std::string Propune##S(const rapidjson::Value& op, SchimbareSetare& schimbare); \
    std::string Aplica##S(const rapidjson::Value& op, SchimbareSetare& schimbare);
KERVO_SECTIUNI_SETARI(KERVO_DECLARA_SECTIUNEA)
#undef KERVO_DECLARA_SECTIUNEA

#define KERVO_NUMARA_SECTIUNEA(S, nume, descriere, stare) +1
inline constexpr std::size_t kNumarSectiuni = 0 KERVO_SECTIUNI_SETARI(KERVO_NUMARA_SECTIUNEA);
#undef KERVO_NUMARA_SECTIUNEA

// The table, constant, in the list's order.
extern const SectiuneSetari SectiuniSetari[kNumarSectiuni];

// The row whose name has exactly the bytes of `nume` (case counts, nothing trimmed); null when none.
const SectiuneSetari* GasesteSectiunea(std::string_view nume);

// Every name in table order, joined by ", ": the list the error texts give.
std::string EnumeraSectiunile();

}  // namespace setari
