// The table the host hands over: for each operation of the list, a wrapper that finds the host and
// sends the call through Gazda::Apel (thread rule, count, imposed code, journal) to its implementation.
#include "Simulata/Gazda.hpp"
#include "Simulata/Implementari.hpp"
#include "Simulata/TextArgumente.hpp"

namespace simulata {

namespace {

template <api::IdOperatie Operatie, auto Implementare, typename Semnatura>
struct Invelis;

template <api::IdOperatie Operatie, auto Implementare, typename... Argumente>
struct Invelis<Operatie, Implementare, GSErrCode(Argumente...)> {
    static GSErrCode Cheama(API_Token jeton, Argumente... argumente) {
        Gazda* gazda = Gazda::Curenta();
        if (gazda == nullptr) return api::kEroareGenerala;
        return gazda->Apel(Operatie, jeton, TextArgumente(argumente...),
                           [&] { return Implementare(*gazda, jeton, argumente...); });
    }
};

}  // namespace

void Gazda::UmpleTabelul() {
#define KERVO_INTRARE(nume, cod, fir, semnatura) \
    tabel_plin_.nume = &Invelis<api::IdOperatie::nume, &Implementari::nume, semnatura>::Cheama;
    KERVO_OPERATII(KERVO_INTRARE)
#undef KERVO_INTRARE
    tabel_ = tabel_plin_;
}

void Gazda::GolesteIntrarea(api::IdOperatie operatie) {
    switch (operatie) {
#define KERVO_GOLESTE(nume, cod, fir, semnatura) \
    case api::IdOperatie::nume:                  \
        tabel_.nume = nullptr;                   \
        break;
        KERVO_OPERATII(KERVO_GOLESTE)
#undef KERVO_GOLESTE
        case api::IdOperatie::Numar:
            break;
    }
}

void Gazda::RefaIntrarea(api::IdOperatie operatie) {
    switch (operatie) {
#define KERVO_REFA(nume, cod, fir, semnatura) \
    case api::IdOperatie::nume:               \
        tabel_.nume = tabel_plin_.nume;       \
        break;
        KERVO_OPERATII(KERVO_REFA)
#undef KERVO_REFA
        case api::IdOperatie::Numar:
            break;
    }
}

}  // namespace simulata
