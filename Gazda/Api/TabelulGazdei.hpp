#pragma once
// The add-on's hold on the host's table, and the one path of every call wrapper (Apel<Domain>.hpp): the add-on's
// token goes first, and an entry the host left empty answers kOperatieLipsa without a call.
#include "Api/Operatii.hpp"

namespace api {

// Called once at load with the host's table and this add-on's token; a null table disconnects.
void SeteazaTabelul(const TabelFunctiiGazda* tabel, API_Token jeton);
const TabelFunctiiGazda* Tabelul();
API_Token Jetonul();

template <IdOperatie Operatie, typename Semnatura>
struct Apel;

template <IdOperatie Operatie, typename... Argumente>
struct Apel<Operatie, GSErrCode(Argumente...)> {
    static GSErrCode Cheama(Argumente... argumente) {
        const TabelFunctiiGazda* tabel = Tabelul();
        const FunctieGazda intrare = tabel == nullptr ? nullptr : tabel->Intrarea(Operatie);
        if (intrare == nullptr) return kOperatieLipsa;
        // Back to the type the host stored it with: both come from the same entry of the list.
        const auto functie = reinterpret_cast<typename CuJeton<GSErrCode(Argumente...)>::Tip>(intrare);
        return functie(Jetonul(), argumente...);
    }
};

}  // namespace api

// Expanded with one domain's part of the list inside namespace api: the wrapper api::<Name>(arguments).
#define KERVO_APEL(nume, cod, fir, semnatura) \
    inline constexpr auto nume = &Apel<IdOperatie::nume, semnatura>::Cheama;
