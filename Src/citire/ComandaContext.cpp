/*
 * Describes what the user has open: the project, the linked folder, the current story, the view
 * and the selection. Each part asks the host on its own and writes straight into the shared reply,
 * so one refusal does not stop the others. The order of the calls is the order of the keys.
 */
#include "citire/ComandaContext.hpp"

#include <map>

#include "Api/ApelElemente.hpp"
#include "Api/ApelFerestre.hpp"
#include "Api/ApelProiect.hpp"
#include "model/Etaje.hpp"
#include "citire/Selectia.hpp"
#include "citire/Vocabular.hpp"
#include "json/Raspuns.hpp"
#include "fisiere/DosarulLegat.hpp"

namespace citire {

namespace {

const char* TipulVederii(API_WindowTypeID tip) {
    switch (tip) {
        case APIWind_FloorPlanID: return "plan";
        case APIWind_SectionID: return "sectiune";
        case APIWind_DetailID: return "detaliu";
        case APIWind_3DModelID: return "3d";
        case APIWind_LayoutID: return "plansa (layout)";
        case APIWind_MasterLayoutID: return "layout master";
        case APIWind_ElevationID: return "fatada";
        case APIWind_InteriorElevationID: return "desfasurata";
        case APIWind_WorksheetID: return "foaie de lucru";
        case APIWind_DocumentFrom3DID: return "document 3D";
        // A window kind not listed above still gets a text, so `tip` is never empty.
        default: return "alta";
    }
}

void ScrieProiectul(comenzi::Raspuns& raspuns) {
    raspuns.Obiect("proiect", [](comenzi::Raspuns& proiect) {
        API_ProjectInfo info;
        // The object is already open at this point, so a refusal leaves an empty `proiect`, not a
        // missing one.
        if (api::InformatiiProiect(&info) != NoError) return;
        // Unlike the greeting's name, a project never saved has no name here.
        proiect.Text("nume", info.untitled ? GS::UniString() : info.projectName)
            .Bool("nesalvat", info.untitled)
            .Bool("teamwork", info.teamwork);
    });
}

void ScrieEtajulActiv(comenzi::Raspuns& raspuns) {
    std::vector<Etaj> etaje;
    short curent = 0;
    CitesteEtajele(etaje, &curent);
    for (const Etaj& etaj : etaje) {
        // If no story carries the current index, the loop ends without writing and `etaj_activ` is
        // missing from the reply.
        if (etaj.index != curent) continue;
        raspuns.Obiect("etaj_activ", [&](comenzi::Raspuns& obiect) { ScrieEtajul(obiect, etaj); });
        return;
    }
}

void ScrieVederea(comenzi::Raspuns& raspuns) {
    API_DatabaseInfo baza;
    // Checked before the object is opened, so a refusal leaves `vedere` out altogether.
    if (api::BazaCurenta(&baza) != NoError) return;
    raspuns.Obiect("vedere", [&](comenzi::Raspuns& vedere) {
        vedere.Text("tip", TipulVederii(baza.typeID))
            .Text("nume", GS::UniString(baza.name))
            .Text("ref", GS::UniString(baza.ref));
    });
}

void ScrieSelectia(comenzi::Raspuns& raspuns) {
    const std::vector<API_Guid> selectate = CitesteSelectia();
    // The map holds only views, so the key texts must outlive it. Types that share a key are added
    // up.
    std::map<std::string_view, std::int32_t> pe_tipuri;  // keys in byte order
    for (const API_Guid& guid : selectate) {
        API_Elem_Head antet;
        antet.guid = guid;
        // An element whose header is refused is missing here but still counts in `total`: with 5
        // selected and one refused, the kinds add up to 4.
        if (api::AntetElement(&antet) == NoError) ++pe_tipuri[CheiaTipului(antet.typeID)];
    }
    raspuns.Obiect("selectie", [&](comenzi::Raspuns& selectie) {
        selectie.Intreg("total", static_cast<std::int32_t>(selectate.size()));
        selectie.Obiect("pe_tipuri", [&](comenzi::Raspuns& tipuri) {
            for (const auto& [cheie, numar] : pe_tipuri) tipuri.Intreg(cheie, numar);
        });
    });
}

}  // namespace

std::string ComandaContext(const std::string&) {
    comenzi::Raspuns raspuns;
    ScrieProiectul(raspuns);
    const std::string dosar = fisiere::CitesteDosarulLegat();
    // The key is written either way; null tells the reader that no folder is linked.
    if (dosar.empty()) {
        raspuns.Null("dosar_kervo");
    } else {
        raspuns.Text("dosar_kervo", dosar);
    }
    ScrieEtajulActiv(raspuns);
    ScrieVederea(raspuns);
    ScrieSelectia(raspuns);
    return raspuns.Gata();
}

}  // namespace citire
