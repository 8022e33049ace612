#pragma once
// How the stand-in host implements the operations of one domain: a struct that holds the host's components
// its operations reach, and nothing else, with one member function per operation of the domain's part of the
// list (the caller's token in front of the operation's own parameters). Declared from the list, so an
// operation without an implementation fails to build; the host registers each one it declares (Tabel.cpp).
#include "Api/Operatii.hpp"

namespace simulata {

template <typename Semnatura>
struct CuJetonul;
template <typename... Argumente>
struct CuJetonul<GSErrCode(Argumente...)> {
    using Tip = GSErrCode(API_Token jeton, Argumente...);
};

}  // namespace simulata

#define KERVO_IMPLEMENTARE(nume, cod, fir, semnatura) CuJetonul<semnatura>::Tip nume;
#define KERVO_INSCRIERE(nume, cod, fir, semnatura) inscrie.template operator()<api::IdOperatie::nume, &Acestea::nume>();

// Inside the domain's struct `Tip`: its operations from the list part `LISTA`, and InscrieToate, which tells
// `inscrie` each operation's identifier and member function, for the host's table.
#define KERVO_OPERATIILE_DOMENIULUI(Tip, LISTA)                     \
    LISTA(KERVO_IMPLEMENTARE)                                       \
    template <typename Inscrie>                                     \
    static void InscrieToate(Inscrie&& inscrie) {                   \
        using Acestea = Tip;                                        \
        LISTA(KERVO_INSCRIERE)                                      \
    }
