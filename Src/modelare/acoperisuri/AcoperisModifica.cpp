#include "modelare/acoperisuri/AcoperisModifica.hpp"

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

#include "Api/ApelElementeDetalii.hpp"
#include "model/ListeazaElementele.hpp"
#include "json/CitireOperatie.hpp"
#include "modelare/acoperisuri/AplicaLaturile.hpp"
#include "model/CitesteEtajul.hpp"

namespace modelare {

namespace {

// The one multi-plane roof of the story, when there is exactly one.
std::string GasesteAcoperisulInApe(short etaj, API_Guid& gasit) {
    std::vector<API_Guid> acoperisuri;
    citire::ListeazaElementeleDeTip(API_RoofID, false, {}, acoperisuri);
    std::size_t numar = 0;
    for (const API_Guid& guid : acoperisuri) {
        API_Element acoperis;
        acoperis.header.guid = guid;
        if (api::CitesteElementul(&acoperis) != NoError || acoperis.header.floorInd != etaj ||
            acoperis.roof.roofClass != 1)
            continue;
        if (++numar == 1) gasit = guid;
    }
    if (numar > 1)
        return "pe etajul " + std::to_string(etaj) + " sunt " + std::to_string(numar) + " acoperișuri în ape: dă `guid`";
    if (numar == 0) return "pe etajul " + std::to_string(etaj) + " nu e niciun acoperiș în ape";
    return {};
}

// The edges of the roof's pivot polygon: each sub-polygon repeats its first point at its end.
std::size_t LaturileAcoperisului(const API_Guid& guid) {
    API_Element acoperis;
    acoperis.header.guid = guid;
    if (api::CitesteElementul(&acoperis) != NoError) return 0;
    const API_Polygon& poligon = acoperis.roof.pivotPolygon;
    return poligon.nCoords > poligon.nSubPolys ? static_cast<std::size_t>(poligon.nCoords - poligon.nSubPolys) : 0;
}

// The roof `guid` names, else the one multi-plane roof of the story `etaj` names.
std::string GasesteAcoperisul(const CerereAcoperisModifica& c, API_Guid& gasit) {
    if (!c.guid.empty()) {
        API_Element acoperis;
        if (!acoperis.header.guid.DinText(c.guid) || api::CitesteElementul(&acoperis) != NoError ||
            acoperis.header.typeID != API_RoofID)
            return "`guid` nu e un acoperiș";
        gasit = acoperis.header.guid;
        return {};
    }
    short etaj = 0;
    if (std::string eroare = CitesteEtajul(c.etaj, etaj); !eroare.empty()) return eroare;
    return GasesteAcoperisulInApe(etaj, gasit);
}

}  // namespace

CerereAcoperisModifica CitesteAcoperisModifica(const rapidjson::Value& operatie) {
    CerereAcoperisModifica c;
    constexpr std::string_view kPanta = "`panta_grade` e între 0 și 80";
    comenzi::CitireOperatie citire(operatie);
    citire.NumarDat("panta_grade", c.panta, kPanta, &c.are_panta);
    if (c.are_panta && !(c.panta > 0.0 && c.panta < 80.0)) citire.Refuza(kPanta);
    citire.NumeOptional("guid", c.guid);
    c.refuz = citire.Refuz();
    comenzi::CitireOperatie(operatie).Etaj("etaj", c.etaj);
    c.laturi = CitesteLaturileCerute(operatie);
    return c;
}

std::string RezolvaAcoperisModifica(const CerereAcoperisModifica& c, ParametriAcoperisModifica& p) {
    p = ParametriAcoperisModifica{};
    // The roof is found before the lists of edges are told, its own refusal given last as it always was: a
    // multi-plane roof's edges bound each list, counted before its entries. A roof with no pivot polygon leaves
    // them to the reader's own bound, which holds every list to at most 2000 entries whatever the roof.
    const std::string refuz_acoperis = c.refuz.empty() ? GasesteAcoperisul(c, p.acoperis) : "";
    const std::size_t laturi = refuz_acoperis.empty() ? LaturileAcoperisului(p.acoperis) : 0;
    if (std::string eroare =
            LimiteazaLaturile(c.laturi, laturi > 0 ? laturi : std::numeric_limits<std::size_t>::max(), p.cereri);
        !eroare.empty())
        return eroare;
    if (!c.refuz.empty()) return c.refuz;
    if (c.are_panta) {
        // Each at the front: the list starts vest, est, sud, nord, so what names an edge itself wins over them.
        for (const char* latura : {"nord", "sud", "est", "vest"}) {
            CerereLatura cerere;
            cerere.latura = latura;
            cerere.cu_panta = true;
            cerere.panta = c.panta;
            p.cereri.insert(p.cereri.begin(), cerere);
        }
    }
    if (p.cereri.empty()) return "spune ce se schimbă: `laturi`, `frontoane` sau `panta_grade`";
    return refuz_acoperis;
}

std::string DescrieAcoperisModifica(const rapidjson::Value& operatie, Schimbare& schimbare) {
    ParametriAcoperisModifica p;
    if (std::string eroare = RezolvaAcoperisModifica(CitesteAcoperisModifica(operatie), p); !eroare.empty())
        return eroare;
    API_Element acoperis;
    acoperis.header.guid = p.acoperis;
    if (api::CitesteElementul(&acoperis) == NoError) schimbare.etaj = acoperis.header.floorInd;
    schimbare.descriere =
        "Acoperișul de pe etajul " + std::to_string(schimbare.etaj) + ": " + DescrieLaturile(p.cereri);
    return {};
}

std::string ExecutaAcoperisModifica(const rapidjson::Value& operatie, Schimbare& schimbare) {
    ParametriAcoperisModifica p;
    if (std::string eroare = RezolvaAcoperisModifica(CitesteAcoperisModifica(operatie), p); !eroare.empty())
        return eroare;
    PeretiiSubFrontoane pereti;
    if (std::string eroare = AplicaLaturile(p.acoperis, p.cereri, pereti); !eroare.empty()) return eroare;
    schimbare.noi.push_back(p.acoperis);
    schimbare.atentie = SpuneCeEPeretii(pereti);
    return {};
}

}  // namespace modelare
