#pragma once
// The stand-in host's implementation of every operation of the list, one static function per operation
// with the host and the caller's token in front of the operation's own parameters. Declared from the
// list, so an operation without an implementation fails to build.
#include "Dialog.hpp"
#include "Elemente.hpp"
#include "Etaje.hpp"
#include "Evenimente.hpp"
#include "Ferestre.hpp"
#include "GS/HashTable.hpp"
#include "GS/UniString.hpp"
#include "InfoProiect.hpp"
#include "Js.hpp"
#include "Legaturi.hpp"
#include "Meniu.hpp"
#include "Operatii.hpp"
#include "Palete.hpp"
#include "Proiect.hpp"
#include "Resurse.hpp"
#include "Selectie.hpp"
#include "Servicii.hpp"
#include "Tipuri.hpp"
#include "UndoPas.hpp"
#include "Unelte.hpp"

namespace simulata {

class Gazda;

template <typename Semnatura>
struct CuGazda;
template <typename... Argumente>
struct CuGazda<GSErrCode(Argumente...)> {
    using Tip = GSErrCode(Gazda& gazda, API_Token jeton, Argumente...);
};

struct Implementari {
#define KERVO_IMPLEMENTARE(nume, cod, fir, semnatura) static CuGazda<semnatura>::Tip nume;
    KERVO_OPERATII(KERVO_IMPLEMENTARE)
#undef KERVO_IMPLEMENTARE
};

}  // namespace simulata
