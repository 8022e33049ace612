/*
 * Gives each element one read, mark and write pass in which both host calls share one code, so a
 * failed read skips the write and is recorded like a failed write.
 */
#include "model/SchimbaAntetele.hpp"

#include "Api/ApelElementeDetalii.hpp"
#include "Api/ApelModificari.hpp"

namespace modelare {

AntetePuse SchimbaAntetele(const std::vector<API_Guid>& elemente, std::optional<std::int32_t> strat,
                           std::optional<short> statut) {
    AntetePuse puse;
    for (const API_Guid& guid : elemente) {
        API_Element element;
        element.header.guid = guid;
        GSErrCode cod = api::CitesteElementul(&element);
        if (cod == NoError) {
            API_Element masca;
            if (strat) {
                element.header.layer = *strat;
                api::MarcheazaInMasca(masca.header.layer);
            }
            if (statut) {
                element.headExtra.renovationStatus = *statut;
                api::MarcheazaInMasca(masca.headExtra.renovationStatus);
            }
            cod = api::SchimbaElementul(&element, &masca, nullptr, 0, true);
        }
        // A later refusal replaces an earlier code and a success leaves it: codes 0, A, 0, B give
        // schimbate 2 and ultimul_cod B.
        if (cod == NoError)
            ++puse.schimbate;
        else
            puse.ultimul_cod = cod;
    }
    return puse;
}

}  // namespace modelare
