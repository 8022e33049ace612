#include "citire/ComandaContext.hpp"

#include <map>

#include "ApelElemente.hpp"
#include "ApelFerestre.hpp"
#include "ApelProiect.hpp"
#include "citire/Etaje.hpp"
#include "citire/Selectia.hpp"
#include "citire/Vocabular.hpp"
#include "comenzi/ScrieCheie.hpp"
#include "fisiere/DosarulLegat.hpp"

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
        default: return "alta";
    }
}

void ScrieProiectul(comenzi::Scriitor& scriitor) {
    scriitor.Key("proiect");
    scriitor.StartObject();
    API_ProjectInfo info;
    if (api::InformatiiProiect(&info) == NoError) {
        // Unlike the greeting's name, a project never saved has no name here.
        ScrieCheieUniString(scriitor, "nume", info.untitled ? GS::UniString() : info.projectName);
        scriitor.Key("nesalvat");
        scriitor.Bool(info.untitled);
        scriitor.Key("teamwork");
        scriitor.Bool(info.teamwork);
    }
    scriitor.EndObject();
}

void ScrieEtajulActiv(comenzi::Scriitor& scriitor) {
    std::vector<Etaj> etaje;
    short curent = 0;
    CitesteEtajele(etaje, &curent);
    for (const Etaj& etaj : etaje) {
        if (etaj.index != curent) continue;
        scriitor.Key("etaj_activ");
        ScrieEtajul(scriitor, etaj);
        return;
    }
}

void ScrieVederea(comenzi::Scriitor& scriitor) {
    API_DatabaseInfo baza;
    if (api::BazaCurenta(&baza) != NoError) return;
    scriitor.Key("vedere");
    scriitor.StartObject();
    ScrieCheieText(scriitor, "tip", TipulVederii(baza.typeID));
    ScrieCheieUniString(scriitor, "nume", GS::UniString(baza.name));
    ScrieCheieUniString(scriitor, "ref", GS::UniString(baza.ref));
    scriitor.EndObject();
}

void ScrieSelectia(comenzi::Scriitor& scriitor) {
    const std::vector<API_Guid> selectate = CitesteSelectia();
    std::map<std::string_view, std::int32_t> pe_tipuri;  // keys in byte order
    for (const API_Guid& guid : selectate) {
        API_Elem_Head antet;
        antet.guid = guid;
        if (api::AntetElement(&antet) == NoError) ++pe_tipuri[CheiaTipului(antet.typeID)];
    }
    scriitor.Key("selectie");
    scriitor.StartObject();
    ScrieCheieIntreg(scriitor, "total", static_cast<std::int32_t>(selectate.size()));
    scriitor.Key("pe_tipuri");
    scriitor.StartObject();
    for (const auto& [cheie, numar] : pe_tipuri) ScrieCheieIntreg(scriitor, std::string(cheie).c_str(), numar);
    scriitor.EndObject();
    scriitor.EndObject();
}

}  // namespace

std::string ComandaContext() {
    rapidjson::StringBuffer tampon;
    comenzi::ScriitorRaspuns scriitor(tampon);
    scriitor.StartObject();
    ScrieProiectul(scriitor);
    const std::string dosar = fisiere::CitesteDosarulLegat();
    scriitor.Key("dosar_kervo");
    if (dosar.empty()) {
        scriitor.Null();
    } else {
        comenzi::ScrieValoareText(scriitor, dosar);
    }
    ScrieEtajulActiv(scriitor);
    ScrieVederea(scriitor);
    ScrieSelectia(scriitor);
    scriitor.EndObject();
    return tampon.GetString();
}
