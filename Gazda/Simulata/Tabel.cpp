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
#define KERVO_INTRARE(nume, cod, fir, semnatura)                                                  \
    tabel_plin_.Intrarea(api::IdOperatie::nume) = reinterpret_cast<FunctieGazda>(                \
        &Invelis<api::IdOperatie::nume, &Implementari::nume, semnatura>::Cheama);
    KERVO_OPERATII(KERVO_INTRARE)
#undef KERVO_INTRARE
    tabel_ = tabel_plin_;
}

void Gazda::GolesteIntrarea(api::IdOperatie operatie) { tabel_.Intrarea(operatie) = nullptr; }

void Gazda::RefaIntrarea(api::IdOperatie operatie) { tabel_.Intrarea(operatie) = tabel_plin_.Intrarea(operatie); }

}  // namespace simulata
