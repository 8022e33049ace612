#pragma once
// The one list of host operations, made of the domains' parts (Operatii/*.hpp), each operation once. From it
// come the table the host hands to the add-on (TabelFunctiiGazda), the add-on's call wrappers (one header per
// domain, Apel<Domain>.hpp) and the stand-in host's registration.
//
// Each entry: X(name, selector code or "", threads, signature without the add-on's token). The token goes first
// to every operation; "OricareFir" marks the few operations the host allows off its main thread.
//
// Nothing here reads a signature, so this header includes no record: a record of one domain changes nothing for
// the code that calls another domain's operations.
#include <array>
#include <cstddef>

#include "Api/Operatii/Atribute.hpp"
#include "Api/Operatii/Biblioteca.hpp"
#include "Api/Operatii/Cantitati.hpp"
#include "Api/Operatii/Clasificari.hpp"
#include "Api/Operatii/Compozite.hpp"
#include "Api/Operatii/Dialoguri.hpp"
#include "Api/Operatii/Documentatie.hpp"
#include "Api/Operatii/Elemente.hpp"
#include "Api/Operatii/ElementeDetalii.hpp"
#include "Api/Operatii/Etaje.hpp"
#include "Api/Operatii/Export.hpp"
#include "Api/Operatii/Favorite.hpp"
#include "Api/Operatii/Ferestre.hpp"
#include "Api/Operatii/Geolocatie.hpp"
#include "Api/Operatii/Grupuri.hpp"
#include "Api/Operatii/IndicatoriMediu.hpp"
#include "Api/Operatii/Legaturi.hpp"
#include "Api/Operatii/Memorie.hpp"
#include "Api/Operatii/Modeler.hpp"
#include "Api/Operatii/Meniuri.hpp"
#include "Api/Operatii/Modificari.hpp"
#include "Api/Operatii/Navigator.hpp"
#include "Api/Operatii/ObiecteAddOn.hpp"
#include "Api/Operatii/Palete.hpp"
#include "Api/Operatii/Poligoane.hpp"
#include "Api/Operatii/Pasi.hpp"
#include "Api/Operatii/Preferinte.hpp"
#include "Api/Operatii/Proiect.hpp"
#include "Api/Operatii/Selectie.hpp"
#include "Api/Operatii/Servicii.hpp"
#include "Api/Operatii/Suprascrieri.hpp"
#include "Api/Operatii/Unelte.hpp"
// The user's clicks.
#include "Api/Operatii/Clicuri.hpp"
#include "Api/Tipuri.hpp"

#define KERVO_OPERATII(X)              \
    KERVO_OPERATII_MEMORIE(X)          \
    KERVO_OPERATII_MENIURI(X)          \
    KERVO_OPERATII_SERVICII(X)         \
    KERVO_OPERATII_PROIECT(X)          \
    KERVO_OPERATII_LEGATURI(X)         \
    KERVO_OPERATII_ETAJE(X)            \
    KERVO_OPERATII_ELEMENTE(X)         \
    KERVO_OPERATII_SELECTIE(X)         \
    KERVO_OPERATII_FERESTRE(X)         \
    KERVO_OPERATII_UNELTE(X)           \
    KERVO_OPERATII_FAVORITE(X)         \
    KERVO_OPERATII_PASI(X)             \
    KERVO_OPERATII_DIALOGURI(X)        \
    KERVO_OPERATII_PALETE(X)           \
    KERVO_OPERATII_NAVIGATOR(X)        \
    KERVO_OPERATII_SUPRASCRIERI(X)     \
    KERVO_OPERATII_DOCUMENTATIE(X)     \
    KERVO_OPERATII_EXPORT(X)           \
    KERVO_OPERATII_ELEMENTE_DETALII(X) \
    KERVO_OPERATII_CANTITATI(X)        \
    KERVO_OPERATII_CLASIFICARI(X)      \
    KERVO_OPERATII_COMPOZITE(X)        \
    KERVO_OPERATII_ATRIBUTE(X)         \
    KERVO_OPERATII_BIBLIOTECA(X)       \
    KERVO_OPERATII_PREFERINTE(X)       \
    KERVO_OPERATII_GEOLOCATIE(X)       \
    KERVO_OPERATII_MODIFICARI(X)       \
    KERVO_OPERATII_CLICURI(X)          \
    KERVO_OPERATII_INDICATORI_MEDIU(X) \
    KERVO_OPERATII_GRUPURI(X)          \
    KERVO_OPERATII_POLIGOANE(X)        \
    KERVO_OPERATII_MODELER(X)          \
    KERVO_OPERATII_OBIECTE_ADDON(X)

namespace api {

enum class Fir { FirPrincipal, OricareFir };

// The operation's function as the host's table holds it: the add-on's token in front of its parameters.
template <typename Semnatura>
struct CuJeton;
template <typename... Argumente>
struct CuJeton<GSErrCode(Argumente...)> {
    using Tip = GSErrCode (*)(API_Token, Argumente...);
};

enum class IdOperatie : std::size_t {
#define KERVO_ID(nume, cod, fir, semnatura) nume,
    KERVO_OPERATII(KERVO_ID)
#undef KERVO_ID
    Numar
};

inline constexpr std::size_t kNumarOperatii = static_cast<std::size_t>(IdOperatie::Numar);

struct DescriereOperatie {
    const char* nume;
    const char* cod;  // the selector code's four characters, "" when the operation has none
    Fir fir;
};

inline constexpr std::array<DescriereOperatie, kNumarOperatii> kOperatii{{
#define KERVO_DESCRIERE(nume, cod, fir, semnatura) {#nume, cod, Fir::fir},
    KERVO_OPERATII(KERVO_DESCRIERE)
#undef KERVO_DESCRIERE
}};

}  // namespace api

// One entry of the host's table: an operation's function (CuJeton<signature>::Tip) kept as a plain function
// pointer, since the table's layout must not depend on the records of every domain. The host stores each
// function and the add-on's wrapper calls it back through its own type, both made from the same entry of the
// list. Null: the host does not offer the operation.
using FunctieGazda = void (*)();

// The table of operations the host hands over, one entry per operation in the list's order. `marime` lets the
// add-on refuse a table of another layout.
struct TabelFunctiiGazda {
    std::size_t marime = sizeof(TabelFunctiiGazda);
    std::array<FunctieGazda, api::kNumarOperatii> intrari{};

    FunctieGazda Intrarea(api::IdOperatie operatie) const { return intrari[static_cast<std::size_t>(operatie)]; }
    FunctieGazda& Intrarea(api::IdOperatie operatie) { return intrari[static_cast<std::size_t>(operatie)]; }
};
