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

#include "Operatii/Atribute.hpp"
#include "Operatii/Biblioteca.hpp"
#include "Operatii/Cantitati.hpp"
#include "Operatii/Clasificari.hpp"
#include "Operatii/Compozite.hpp"
#include "Operatii/Dialoguri.hpp"
#include "Operatii/Documentatie.hpp"
#include "Operatii/Elemente.hpp"
#include "Operatii/ElementeDetalii.hpp"
#include "Operatii/Etaje.hpp"
#include "Operatii/Export.hpp"
#include "Operatii/Ferestre.hpp"
#include "Operatii/Geolocatie.hpp"
#include "Operatii/IndicatoriMediu.hpp"
#include "Operatii/Legaturi.hpp"
#include "Operatii/Memorie.hpp"
#include "Operatii/Meniuri.hpp"
#include "Operatii/Modificari.hpp"
#include "Operatii/Navigator.hpp"
#include "Operatii/Palete.hpp"
#include "Operatii/Pasi.hpp"
#include "Operatii/Preferinte.hpp"
#include "Operatii/Proiect.hpp"
#include "Operatii/Selectie.hpp"
#include "Operatii/Servicii.hpp"
#include "Operatii/Unelte.hpp"
// The user's clicks.
#include "Operatii/Clicuri.hpp"
#include "Tipuri.hpp"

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
    KERVO_OPERATII_PASI(X)             \
    KERVO_OPERATII_DIALOGURI(X)        \
    KERVO_OPERATII_PALETE(X)           \
    KERVO_OPERATII_NAVIGATOR(X)        \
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
    KERVO_OPERATII_INDICATORI_MEDIU(X)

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
