#pragma once
// The add-on's calls to the host for the host's memory blocks, a block held for one scope, and how many records
// a block the host hands out can be read: one wrapper api::<Name> per operation of Operatii/Memorie.hpp.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "Api/ApelElementeDetalii.hpp"  // MarimeaBlocului

#include "Api/Operatii/Memorie.hpp"
#include "Api/TabelulGazdei.hpp"
#include "Api/Tipuri.hpp"

namespace api {

KERVO_OPERATII_MEMORIE(KERVO_APEL)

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

// How many records of `marime_inregistrare` bytes a block holds (its size divided by the record's); 0 for no
// block, or one whose size the host does not give.
inline std::size_t NumarInBloc(GSHandle bloc, std::size_t marime_inregistrare) {
    std::size_t marime = 0;
    if (bloc == nullptr || MarimeaBlocului(bloc, &marime) != NoError) return 0;
    return marime / marime_inregistrare;
}

// Of the `numar` records the host says it handed out in `bloc`, those the block holds: a count is never read
// past the block it describes, and a negative one reads nothing.
inline std::size_t NumarCitibil(std::int64_t numar, GSHandle bloc, std::size_t marime_inregistrare) {
    return numar <= 0 ? 0 : std::min(static_cast<std::size_t>(numar), NumarInBloc(bloc, marime_inregistrare));
}

// Gives a library parameter list back to the host: each array's own block, then the list; the handle is
// cleared.
inline void ElibereazaParametrii(GSHandle& parametri) {
    if (parametri == nullptr) return;
    const std::size_t numar = NumarInBloc(parametri, sizeof(API_AddParType));
    auto* lista = reinterpret_cast<API_AddParType*>(*parametri);
    for (std::size_t i = 0; i < numar; ++i)
        if (lista[i].typeMod == API_ParArray && lista[i].array != nullptr) {
            ElibereazaManer(lista[i].array);
            lista[i].array = nullptr;
        }
    ElibereazaManer(parametri);
    parametri = nullptr;
}

}  // namespace api
