/*
 * Fills a list of element GUIDs of one type, either by filtering the caller's selection through
 * each element's header or by asking the host for its whole list.
 */
#include "model/ListeazaElementele.hpp"

#include "Api/ApelElemente.hpp"
#include "Api/ApelMemorie.hpp"

namespace citire {

bool ListeazaElementeleDeTip(API_ElemTypeID tip, bool doar_selectia, const std::vector<API_Guid>& lista,
                             std::vector<API_Guid>& gasite) {
    // Emptied before `lista` is read, so the two arguments must be different vectors; a refused
    // list leaves no old GUIDs behind.
    gasite.clear();
    if (doar_selectia) {
        for (const API_Guid& guid : lista) {
            API_Elem_Head antet;
            antet.guid = guid;
            if (api::AntetElement(&antet) == NoError && antet.typeID == tip) gasite.push_back(guid);
        }
        return true;
    }
    api::ManerGazda bloc;
    std::int32_t numar = 0;
    const GSErrCode cod = api::ListaElementelor(tip, bloc.Adresa(), &numar);
    if (cod != NoError) return false;
    // The handle is dereferenced only when at least one GUID can be read from it.
    if (const std::size_t citibile = api::NumarCitibil(numar, bloc.Get(), sizeof(API_Guid)); citibile > 0) {
        const auto* guiduri = reinterpret_cast<const API_Guid*>(*bloc.Get());
        gasite.assign(guiduri, guiduri + citibile);
    }
    return true;
}

}  // namespace citire
