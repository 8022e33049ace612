#include "modelare/proiect/MutaInapoiNorii.hpp"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "Api/ApelElemente.hpp"
#include "Api/ApelElementeDetalii.hpp"
#include "Api/ApelMemorie.hpp"
#include "Api/ApelModificari.hpp"
#include "model/ListeazaElementele.hpp"
#include "jurnal/Jurnal.hpp"
#include "modelare/ajutoare/gazda/EsteDinContainerLcf.hpp"
#include "modelare/ajutoare/gazda/EtajeleOperatiei.hpp"
#include "modelare/editari/ElementulPentruEditare.hpp"

namespace modelare {

namespace {

// The cloud alone, dragged up by `d` (down when negative): itself, no copy.
GSErrCode MutaInSus(API_Neig& nor, double d) {
    API_EditPars editare;
    editare.typeID = APIEdit_Drag;
    editare.withDelete = 1;
    editare.begC.x = 0.0, editare.begC.y = 0.0, editare.begC.z = 0.0;
    editare.endC.x = 0.0, editare.endC.y = 0.0, editare.endC.z = d;
    return api::EditeazaElementele(&nor, 1, &editare);
}

}  // namespace

// An object is skipped when the host does not give it, its story is missing from either map, its story's level
// did not move, it is no point cloud, or the host gives no reference to edit it by.
GSErrCode MutaInapoiNorii(const std::map<short, double>& inainte, int& mutati) {
    const std::map<short, double> dupa = CitesteHartaEtajelor();
    std::vector<API_Guid> guiduri;
    if (!citire::ListeazaElementeleDeTip(API_ObjectID, false, {}, guiduri)) return NoError;
    for (const API_Guid& guid : guiduri) {
        API_Element obiect;
        obiect.header.guid = guid;
        if (api::CitesteElementul(&obiect) != NoError) continue;
        const short etaj = obiect.header.floorInd;
        const auto vechi = inainte.find(etaj);
        const auto nou = dupa.find(etaj);
        if (vechi == inainte.end() || nou == dupa.end()) continue;
        const double d = vechi->second - nou->second;
        if (std::abs(d) < 1e-6 || !EsteDinContainerLcf(obiect)) continue;
        API_Neig nor;
        if (PregatesteElementulPentruEditare(obiect.header, nor) != NoError) continue;
        const GSErrCode cod = MutaInSus(nor, d);
        char inapoi[64];
        std::snprintf(inapoi, sizeof inapoi, "%f", d);
        legatura::ScrieInJurnal("etaj: norul de pe etajul " + std::to_string(etaj) + " mutat inapoi cu " + inapoi +
                               " m, cod " + std::to_string(cod));
        if (cod != NoError) return cod;
        ++mutati;
    }
    return NoError;
}

}  // namespace modelare
