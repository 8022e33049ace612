#pragma once
// The add-on's only way to the host: one wrapper per operation, `api::<Name>(arguments)`, which passes
// the add-on's token and answers kOperatieLipsa without calling when the host left the entry empty.
#include "Operatii.hpp"

namespace api {

// Called once at load with the host's table and this add-on's token; a null table disconnects.
void SeteazaTabelul(const TabelFunctiiGazda* tabel, API_Token jeton);
const TabelFunctiiGazda* Tabelul();
API_Token Jetonul();

template <auto Camp, typename Semnatura>
struct Apel;

template <auto Camp, typename... Argumente>
struct Apel<Camp, GSErrCode(Argumente...)> {
    static GSErrCode Cheama(Argumente... argumente) {
        const TabelFunctiiGazda* tabel = Tabelul();
        if (tabel == nullptr || tabel->*Camp == nullptr) return kOperatieLipsa;
        return (tabel->*Camp)(Jetonul(), argumente...);
    }
};

#define KERVO_APEL(nume, cod, fir, semnatura) \
    inline constexpr auto nume = &Apel<&TabelFunctiiGazda::nume, semnatura>::Cheama;
KERVO_OPERATII(KERVO_APEL)
#undef KERVO_APEL

// A block of host memory held for one scope and released on every path.
class ManerGazda {
public:
    ManerGazda() = default;
    explicit ManerGazda(GSHandle maner) : maner_(maner) {}
    ~ManerGazda() { Elibereaza(); }
    ManerGazda(const ManerGazda&) = delete;
    ManerGazda& operator=(const ManerGazda&) = delete;

    GSHandle* Adresa() { return &maner_; }  // for an operation that fills a handle
    GSHandle Get() const { return maner_; }
    void Elibereaza() {
        if (maner_ != nullptr) ElibereazaManer(maner_);
        maner_ = nullptr;
    }

private:
    GSHandle maner_ = nullptr;
};

}  // namespace api
