#pragma once
// The change types: the one list of the types the change command knows, and the parts of it that the plan,
// below the change engine, needs. The engine derives the rest (Src/modelare/motor/TipOperatie.hpp).
//
// One row of KERVO_TIPURI_OPERATII per type, in the fixed order the service sees:
//   S         the suffix of the type's functions: Pregateste<S> and Executa<S> for a built-in or settings type,
//             Descrie<S> and Executa<S> for a table operation
//   nume      its `tip`
//   fel       Propriu (built into the engine), Tabel (an operation of the operation table), Setare (the
//             settings sections)
//   element   Nou when it makes new elements, so it takes `strat` and `renovare` (every table operation lists
//             the elements it made), else Fara
//   plan      InPlan when an approved plan may allow it, Intreaba when the user is asked every time
//   undo      Anulat when Undo takes back all it does, PoateRamane when some of it may stay (a view made, a
//             setting whose section is not undone): the plan's consent says so
//   stare     Gata when its functions are built, Asteapta while a generated stand-in answers that it is not
//             available yet
//   indiciu   its place among the types the refusal of an unknown `tip` names as examples, 0 when not named
//   eticheta  the type in the user's words, in the plan's approval and in the reasons a batch falls outside
//             the plan; "" leaves the `tip` as it is
#include <array>
#include <string_view>

// X(S, nume, fel, element, plan, undo, stare, indiciu, eticheta)
#define KERVO_TIPURI_OPERATII(X)                                                                                            \
    X(Perete, "perete", Propriu, Nou, InPlan, Anulat, Gata, 1, "pereți noi")                                                \
    X(Usa, "usa", Propriu, Nou, InPlan, Anulat, Gata, 2, "uși noi")                                                         \
    X(Fereastra, "fereastra", Propriu, Nou, InPlan, Anulat, Gata, 3, "ferestre noi")                                        \
    X(Stalp, "stalp", Propriu, Nou, InPlan, Anulat, Gata, 5, "stâlpi noi")                                                  \
    X(Scara, "scara", Propriu, Nou, InPlan, Anulat, Gata, 6, "scări noi")                                                   \
    X(Placa, "placa", Propriu, Nou, InPlan, Anulat, Gata, 7, "plăci noi")                                                   \
    X(Incapere, "incapere", Propriu, Nou, InPlan, Anulat, Gata, 8, "încăperi (zone) noi")                                   \
    X(Zona, "zona", Propriu, Fara, InPlan, Anulat, Gata, 9, "numele și numărul încăperilor")                                \
    X(Proprietate, "proprietate", Propriu, Fara, InPlan, Anulat, Gata, 10, "proprietăți ale elementelor")                   \
    X(Muta, "muta", Propriu, Fara, InPlan, Anulat, Gata, 11, "mutarea și rotirea elementelor")                              \
    X(Dimensiuni, "dimensiuni", Propriu, Fara, InPlan, Anulat, Gata, 12, "grosimi și înălțimi")                             \
    X(Etaj, "etaj", Propriu, Fara, InPlan, Anulat, Gata, 0, "numele și înălțimea etajelor")                                 \
    X(EtajNou, "etaj_nou", Propriu, Fara, InPlan, Anulat, Gata, 0, "etaje noi")                                             \
    X(Strat, "strat", Propriu, Fara, InPlan, Anulat, Gata, 0, "straturi (noi, ascunse, blocate)")                           \
    X(CombinatieStraturi, "combinatie_straturi", Propriu, Fara, InPlan, Anulat, Gata, 0, "combinația de straturi activă")   \
    X(HasuraImplicita, "hasura_implicita", Propriu, Fara, InPlan, Anulat, Gata, 0, "hașura implicită a uneltei Fill")       \
    X(Hasura, "hasura", Propriu, Fara, InPlan, Anulat, Gata, 0, "hașura elementelor")                                       \
    X(Material, "material", Propriu, Fara, InPlan, Anulat, Gata, 0, "materialul de construcție al elementelor")             \
    X(Compozit, "compozit", Propriu, Fara, InPlan, Anulat, Gata, 0, "compozitul pereților și plăcilor")                     \
    X(Clasificare, "clasificare", Propriu, Fara, InPlan, Anulat, Gata, 0, "clasificarea elementelor")                       \
    X(Unitati, "unitati", Propriu, Fara, InPlan, Anulat, Gata, 0, "unitățile de lucru")                                     \
    X(Grinda, "grinda", Propriu, Nou, InPlan, Anulat, Gata, 0, "grinzi noi")                                                \
    X(Acoperis, "acoperis", Propriu, Nou, InPlan, Anulat, Gata, 0, "acoperișuri noi")                                       \
    X(Invelitoare, "invelitoare", Propriu, Nou, InPlan, Anulat, Gata, 0, "învelitori (bolți) noi")                          \
    X(Georeferentiere, "georeferentiere", Propriu, Fara, InPlan, Anulat, Gata, 0,                                           \
      "georeferențierea proiectului (Survey Point)")                                                                        \
    X(Obiect, "obiect", Propriu, Nou, InPlan, Anulat, Gata, 4, "obiecte noi din bibliotecă (mobilier, echipamente, lămpi)") \
    X(Setare, "setare", Setare, Fara, InPlan, PoateRamane, Gata, 0,                                                         \
      "setările proiectului (etaje, straturi, combinații, unități, Project Info, locație, implicite)")                      \
    X(Pereti, "pereti", Tabel, Nou, InPlan, Anulat, Gata, 0, "pereți noi pe contur sau pe axe")                             \
    X(GolPlaca, "gol_placa", Tabel, Nou, InPlan, Anulat, Gata, 0, "goluri în plăci")                                        \
    X(AcoperisPante, "acoperis_pante", Tabel, Nou, InPlan, Anulat, Gata, 0, "acoperișuri în ape")                           \
    X(Copiaza, "copiaza", Tabel, Nou, InPlan, Anulat, Gata, 0, "copii (și pe alte etaje)")                                  \
    X(Multiplica, "multiplica", Tabel, Nou, InPlan, Anulat, Gata, 0, "multiplicări")                                        \
    X(Oglindeste, "oglindeste", Tabel, Nou, InPlan, Anulat, Gata, 0, "oglindiri")                                           \
    X(Roteste, "roteste", Tabel, Nou, InPlan, Anulat, Gata, 0, "rotiri")                                                    \
    X(ScaraForma, "scara_forma", Tabel, Nou, InPlan, Anulat, Gata, 0, "scări (drepte, în L, în U)")                         \
    X(ScaraSpirala, "scara_spirala", Tabel, Nou, InPlan, Anulat, Gata, 0, "scări elicoidale")                               \
    X(Balustrada, "balustrada", Tabel, Nou, InPlan, Anulat, Gata, 0, "balustrade")                                          \
    X(Cota, "cota", Tabel, Nou, InPlan, Anulat, Gata, 0, "lanțuri de cote")                                                 \
    X(CotaGrosime, "cota_grosime", Tabel, Nou, InPlan, Anulat, Gata, 0, "cote pe grosimea pereților")                       \
    X(CotaNivel, "cota_nivel", Tabel, Nou, InPlan, Anulat, Gata, 0, "cote de nivel")                                        \
    X(Text, "text", Tabel, Nou, InPlan, Anulat, Gata, 0, "texte")                                                           \
    X(Eticheta, "eticheta", Tabel, Nou, InPlan, Anulat, Gata, 0, "etichete")                                                \
    X(Sectiune, "sectiune", Tabel, Nou, InPlan, Anulat, Gata, 0, "secțiuni")                                                \
    X(Fatada, "fatada", Tabel, Nou, InPlan, Anulat, Gata, 0, "fațade")                                                      \
    X(Fatade, "fatade", Tabel, Nou, InPlan, Anulat, Gata, 0, "fațade")                                                      \
    X(Teren, "teren", Tabel, Nou, InPlan, Anulat, Gata, 0, "terenul (din punctele topo)")                                   \
    X(PereteCortina, "perete_cortina", Tabel, Nou, InPlan, Anulat, Gata, 0, "pereți-cortină")                               \
    X(MutaPerete, "muta_perete", Tabel, Nou, InPlan, Anulat, Gata, 0, "mutarea pereților (și a celor legați de ei)")        \
    X(UnesteIncaperi, "uneste_incaperi", Tabel, Nou, InPlan, Anulat, Gata, 0,                                               \
      "unirea încăperilor (scoate pereții dintre ele)")                                                                     \
    X(DesparteIncapere, "desparte_incapere", Tabel, Nou, InPlan, Anulat, Gata, 0, "despărțirea încăperilor")                \
    X(RefaceIncaperi, "reface_incaperi", Tabel, Nou, InPlan, Anulat, Gata, 0, "refacerea încăperilor după pereți")          \
    X(Cartus, "cartus", Tabel, Nou, InPlan, Anulat, Gata, 0, "mastere cu cartușul RO")                                      \
    X(Plansa, "plansa", Tabel, Nou, InPlan, Anulat, Gata, 0, "planșe noi în Layout Book")                                   \
    X(Desen, "desen", Tabel, Nou, InPlan, Anulat, Gata, 0, "desene puse pe planșe")                                         \
    X(CotarePlan, "cotare_plan", Tabel, Nou, InPlan, Anulat, Gata, 0,                                                       \
      "cotarea planurilor (lanțuri exterioare și interioare, încăperi, cote de nivel)")                                     \
    X(CotareVedere, "cotare_vedere", Tabel, Nou, InPlan, Anulat, Gata, 0, "cote de nivel pe secțiuni și fațade")            \
    X(AcoperisModifica, "acoperis_modifica", Tabel, Nou, InPlan, Anulat, Gata, 0,                                           \
      "schimbări la acoperișuri (pante, frontoane, streașini)")                                                             \
    X(VedereNoua, "vedere_noua", Tabel, Nou, InPlan, PoateRamane, Gata, 0, "")                                              \
    X(Umplere, "umplere", Tabel, Nou, InPlan, Anulat, Gata, 0, "suprafețe hașurate noi (Fill)")                             \
    X(FoaieLucru, "foaie_lucru", Tabel, Nou, InPlan, Anulat, Gata, 0,                                                       \
      "foi de lucru noi și desenul din ele (linii, texte, axe)")                                                            \
    X(Axe, "axe", Tabel, Nou, InPlan, Anulat, Gata, 0, "axe (linie de ax, bulină, etichetă)")                               \
    X(Sterge, "sterge", Propriu, Fara, Intreaba, Anulat, Gata, 13, "ștergeri")

namespace modelare {

#define KERVO_IN_PLAN_InPlan(nume) nume,
#define KERVO_IN_PLAN_Intreaba(nume)
#define KERVO_TIPUL_IN_PLAN(S, nume, fel, element, plan, undo, stare, indiciu, eticheta) KERVO_IN_PLAN_##plan(nume)
// The types a plan may allow (every one but "sterge"), in the list's order.
inline constexpr auto TipuriOperatii = std::to_array<std::string_view>({KERVO_TIPURI_OPERATII(KERVO_TIPUL_IN_PLAN)});
#undef KERVO_TIPUL_IN_PLAN
#undef KERVO_IN_PLAN_Intreaba
#undef KERVO_IN_PLAN_InPlan

#define KERVO_RAMANE_PoateRamane(nume) nume,
#define KERVO_RAMANE_Anulat(nume)
#define KERVO_TIPUL_CARE_RAMANE(S, nume, fel, element, plan, undo, stare, indiciu, eticheta) KERVO_RAMANE_##undo(nume)
// The types whose Undo may leave some of what they did, in the list's order.
inline constexpr auto TipuriCarePotRamane = std::to_array<std::string_view>({KERVO_TIPURI_OPERATII(KERVO_TIPUL_CARE_RAMANE)});
#undef KERVO_TIPUL_CARE_RAMANE
#undef KERVO_RAMANE_Anulat
#undef KERVO_RAMANE_PoateRamane

// True for each type of the list, compared byte for byte.
bool EsteTipCunoscut(std::string_view tip);

}  // namespace modelare
