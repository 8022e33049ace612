#pragma once
// The settings sections: the one list of them. The settings subsystem derives its section table, its
// declarations and the stand-ins of the sections not built yet from it (setari/SectiuneSetari.hpp); the approved
// plan, below it, derives which sections a plan never covers and how it names them.
//
// One row per section, in the order the service sees:
//   S          the suffix of the section's functions: Citeste<S>, Propune<S>, Aplica<S>
//   nume       its name, the value of `sectiune` (lower case, words joined by "_")
//   descriere  what it holds, for the listing
//   stare      Gata when its functions are built, Asteapta while a generated stand-in answers that it is not
//              available yet
//   plan       InPlan when an approved plan may allow it, Intreaba when the user is asked every time: it writes
//              files into the user's folders or brings in what another project holds
//   eticheta   for an Intreaba section, its changes in the user's words ("" for the others)

// X(S, nume, descriere, stare, plan, eticheta)
#define KERVO_SECTIUNI_SETARI(X)                                                                                    \
    X(Etaje, "etaje", "etajele: nume, cotă, înălțime", Gata, InPlan, "")                                             \
    X(Straturi, "straturi", "straturile: ascuns, blocat, wireframe, grup de intersecție", Gata, InPlan, "")          \
    X(CombinatiiStraturi, "combinatii_straturi",                                                                     \
      "combinațiile de straturi, cu starea fiecărui strat",                                                          \
      Gata, InPlan, "")                                                                                              \
    X(Unitati, "unitati", "unitățile de lucru, de calcul și ale cotelor", Gata, InPlan, "")                          \
    X(CalculZone, "calcul_zone",                                                                                     \
      "calculul ariei zonelor: reducerea sub o înălțime, scăderea pereților și stâlpilor",                           \
      Gata, InPlan, "")                                                                                              \
    X(CoteNivel, "cote_nivel", "cotele de referință (±0,00 față de nivelul mării)", Gata, InPlan, "")                \
    X(InfoProiect, "info_proiect", "Project Info: câmpurile proiectului și cele proprii", Gata, InPlan, "")          \
    X(Locatie, "locatie",                                                                                            \
      "locul proiectului: latitudine, longitudine, altitudine, nordul, fusul orar",                                  \
      Gata, InPlan, "")                                                                                              \
    X(CategoriiZone, "categorii_zone", "categoriile de zone: nume, cod, culoare", Gata, InPlan, "")                  \
    X(Implicite, "implicite", "setările implicite ale uneltelor (perete, placă, zonă...)", Gata, InPlan, "")     \
    X(Creioane, "creioane", "seturile de creioane: culoarea și grosimea fiecărui creion", Gata, InPlan, "")          \
    X(Linii, "linii", "tipurile de linie: plină, întreruptă, simbol", Gata, InPlan, "")                              \
    X(Hasuri, "hasuri", "hașurile: tip, unde se pot folosi", Gata, InPlan, "")                                       \
    X(Suprafete, "suprafete", "suprafețele: culoare, transparență, luciu", Gata, InPlan, "")                         \
    X(Materiale, "materiale",                                                                                        \
      "materialele de construcție: hașura, prioritatea, λ, densitatea, căldura specifică",                           \
      Gata, InPlan, "")                                                                                              \
    X(Compozite, "compozite", "compozitele: straturile (material, grosime, miez)", Gata, InPlan, "")                 \
    X(Profile, "profile", "profilele: unde se pot folosi", Gata, InPlan, "")                                         \
    X(VederiModel, "vederi_model",                                                                                   \
      "opțiunile de vedere a modelului: combinațiile și cea activă",                                                 \
      Gata, InPlan, "")                                                                                              \
    X(Suprascrieri, "suprascrieri",                                                                                  \
      "suprascrierile grafice: combinații și reguli (Archicad 27+)",                                                 \
      Gata, InPlan, "")                                                                                          \
    X(Renovare, "renovare", "renovarea: filtrele și statutul elementelor", Gata, InPlan, "")                         \
    X(Favorite, "favorite", "favoritele, pe unelte", Gata, InPlan, "")                                              \
    X(Proprietati, "proprietati", "proprietățile biroului: grupuri și definiții", Gata, InPlan, "")                  \
    X(Clasificari, "clasificari", "clasificările: sistemele și clasele", Gata, InPlan, "")                           \
    X(Biblioteci, "biblioteci",                                                                                      \
      "bibliotecile proiectului, obiectele lipsă și bibliotecile găsite pe calculator",                              \
      Gata, InPlan, "")                                                                                              \
    X(ImportAtribute, "import_atribute",                                                                             \
      "importul de hașuri, materiale, compozite, straturi... din alt proiect sau șablon",                            \
      Gata, Intreaba, "importuri de atribute din alt proiect sau șablon")                                        \
    X(Sablon, "sablon",                                                                                              \
      "șabloanele (.tpl) și salvarea proiectului configurat ca șablon",                                              \
      Gata, Intreaba, "salvări ale proiectului ca șablon (.tpl) în dosarele tale")                                   \
    X(ViewMap, "view_map",                                                                                           \
      "View Map: dosarele și vederile, cu setările salvate ale fiecăreia (straturi, creioane, Model View "           \
      "Options, cote, renovare, suprascrieri, scară)",                                                               \
      Gata, InPlan, "")                                                                                              \
    X(VersiuneVeche, "versiune_veche",                                                                               \
      "proiectul salvat pentru un Archicad mai vechi (.pln sau .pla)",                                               \
      Gata, Intreaba, "salvări ale proiectului pentru un Archicad mai vechi, în dosarele tale")                      \
    X(ExportIfc, "export_ifc",                                                                                       \
      "proiectul ca IFC, pentru un colaborator cu alt Archicad sau alt program",                                     \
      Gata, Intreaba, "exporturi IFC în dosarele tale")                                                              \
    X(Transfer, "transfer",                                                                                          \
      "transferul Kervo: proiectul scris ca fisier .kervo si construit in alt Archicad, si mai vechi",               \
      Gata, Intreaba, "transferuri Kervo (fișiere .kervo scrise în dosarele tale sau aduse din alt proiect)")
