#include "setari/NumaraElemente.hpp"

#include <array>

#include "Api/ApelElemente.hpp"
#include "Api/ApelMemorie.hpp"

namespace setari {

namespace {

constexpr std::array<API_ElemTypeID, 31> kTipuriNumarate{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                                                         12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22,
                                                         23, 24, 37, 43, 44, 45, 47, 51, 72};

}  // namespace

std::size_t NumaraElemente(PredicatElement predicat, const void* date, std::size_t limita) {
    std::size_t numar = 0;
    if (numar >= limita) return numar;
    for (const API_ElemTypeID tip : kTipuriNumarate) {
        api::ManerGazda bloc;
        std::int32_t in_lista = 0;
        if (api::ListaElementelor(tip, bloc.Adresa(), &in_lista) != NoError) continue;
        const std::size_t citibile = api::NumarCitibil(in_lista, bloc.Get(), sizeof(API_Guid));
        const auto* guiduri = citibile > 0 ? reinterpret_cast<const API_Guid*>(*bloc.Get()) : nullptr;
        for (std::size_t i = 0; i < citibile; ++i) {
            API_Elem_Head antet;
            antet.guid = guiduri[i];
            if (api::AntetElement(&antet) != NoError || !predicat(antet, date)) continue;
            if (++numar >= limita) return numar;
        }
    }
    return numar;
}

bool EstePeEtaj(const API_Elem_Head& antet, const void* etaj) {
    return antet.floorInd == *static_cast<const short*>(etaj);
}

}  // namespace setari
