#include "modelare/noi/ParametriiPiesei.hpp"

#include "ApelBiblioteca.hpp"
#include "ApelElementeDetalii.hpp"
#include "modelare/ajutoare/BlocuriGazdei.hpp"

namespace modelare {

void ElibereazaParametrii(GSHandle& parametri) {
    if (parametri == nullptr) return;
    std::size_t marime = 0;
    if (api::MarimeaBlocului(parametri, &marime) == NoError) {
        auto* lista = reinterpret_cast<API_AddParType*>(*parametri);
        for (std::size_t i = 0; i < marime / sizeof(API_AddParType); ++i)
            if (lista[i].typeMod == API_ParArray) ElibereazaBlocul(lista[i].array);
    }
    ElibereazaBlocul(parametri);
}

GSErrCode PuneParametriiPiesei(std::int32_t index, API_ElementMemo& memo, double& a, double& b) {
    std::int32_t numar = 0;
    GSHandle parametri = nullptr;
    if (const GSErrCode cod = api::ParametriiObiectului(index, &a, &b, &numar, &parametri)) {
        ElibereazaBlocul(parametri);
        return cod;
    }
    ElibereazaParametrii(memo.params);
    memo.params = parametri;
    return NoError;
}

}  // namespace modelare
