// Project Info rows: listed at any time, with the fields the host computes from others and, when every autotext
// is asked for, the dates; changed only inside an undo step, created inside one or outside any; in a Teamwork
// project, both only while the user has Project Info reserved. A computed field takes no value.
#include <algorithm>

#include "Simulata/Proiect/CampuriCalculate.hpp"
#include "Simulata/Proiect/OperatiiProiect.hpp"

namespace simulata {

GSErrCode OperatiiProiect::CitesteRandurileInfo(API_Token, API_FelRanduriInfo fel, API_RanduriInfo* randuri) {
    const bool autotexte = fel == API_RanduriInfoAutotexte;
    if (randuri == nullptr || ((fel < API_RanduriInfoGazdei || fel > API_RanduriInfoToate) && !autotexte))
        return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    *randuri = RandurileCuCeleCalculate(proiect.Modelul().proiect.info, fel != API_RanduriInfoGazdei,
                                        fel != API_RanduriInfoProprii);
    if (autotexte && proiect.ListeazaDatele())
        for (API_RindInfo& data : AutotexteleDeData()) randuri->push_back(std::move(data));
    return NoError;
}

namespace {

GSErrCode InfoRezervat(const Proiectul& proiect) {
    return proiect.Modelul().proiect.teamwork && !proiect.InfoProiectulRezervat() ? api::kNerezervat : NoError;
}

}  // namespace

GSErrCode OperatiiProiect::CreeazaRindInfo(API_Token, const API_Guid* guid, const GS::UniString* eticheta) {
    if (guid == nullptr || guid->IsNull() || eticheta == nullptr || eticheta->IsEmpty()) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    if (const GSErrCode cod = InfoRezervat(proiect); cod != NoError) return cod;
    // The host keys a row made by an add-on with the GUID it was made from.
    const GS::UniString cheie = GS::UniString::DinUtf8("autotext-{" + guid->InText() + "}");
    const auto& info = proiect.Modelul().proiect.info;
    if (std::any_of(info.begin(), info.end(), [&](const CampInfoProiect& camp) { return camp.cheie == cheie; }))
        return api::kDejaInregistrat;
    return proiect.AdaugaRindInfo({*eticheta, cheie, {}, true});
}

GSErrCode OperatiiProiect::SchimbaRindInfo(API_Token, const GS::UniString* cheie, const GS::UniString* valoare) {
    if (cheie == nullptr || valoare == nullptr) return api::kParametriGresiti;
    if (const GSErrCode cod = proiect.CerePas(); cod != NoError) return cod;
    if (const GSErrCode cod = InfoRezervat(proiect); cod != NoError) return cod;
    if (EsteCampCalculat(*cheie)) return api::kRefuzat;
    const auto& info = proiect.Modelul().proiect.info;
    const auto rand =
        std::find_if(info.begin(), info.end(), [&](const CampInfoProiect& camp) { return camp.cheie == *cheie; });
    if (rand == info.end()) return api::kIdGresit;
    const auto pozitie = static_cast<std::size_t>(rand - info.begin());
    return proiect.Schimba(Parti::Proiect, [&](Model& model) { model.proiect.info[pozitie].valoare = *valoare; });
}

}  // namespace simulata
