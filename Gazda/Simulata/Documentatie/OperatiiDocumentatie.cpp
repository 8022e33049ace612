// The documentation's databases, the current database, layouts and placed drawings.
#include <cstring>
#include <new>

#include "Simulata/Documentatie/DesenPePlansa.hpp"
#include "Simulata/Documentatie/FerestreDocumentatie.hpp"
#include "Simulata/Documentatie/OperatiiDocumentatie.hpp"

namespace simulata {

namespace {

GSErrCode ListaDeTip(const Proiectul& proiect, Blocuri& blocuri, API_WindowTypeID tip, GSHandle* lista,
                     std::int32_t* numar) {
    if (lista == nullptr || numar == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    std::vector<API_Guid> gasite;
    for (const BazaDocumentatie& baza : proiect.Modelul().documentatie.baze)
        if (baza.tip == tip) gasite.push_back(baza.guid);
    *lista = nullptr;
    *numar = static_cast<std::int32_t>(gasite.size());
    if (gasite.empty()) return NoError;
    *lista = blocuri.Aloca(gasite.size() * sizeof(API_Guid));
    auto* guiduri = reinterpret_cast<API_Guid*>(**lista);
    for (std::size_t i = 0; i < gasite.size(); ++i) new (&guiduri[i]) API_Guid(gasite[i]);
    return NoError;
}

// A text in a block of zero-terminated UTF-16 that the caller releases.
GSHandle BlocDeText(Blocuri& blocuri, const std::string& utf8) {
    const std::u16string text = GS::UniString::DinUtf8(utf8).Unitati();
    GSHandle bloc = blocuri.Aloca((text.size() + 1) * sizeof(char16_t));
    std::memset(*bloc, 0, (text.size() + 1) * sizeof(char16_t));
    std::memcpy(*bloc, text.data(), text.size() * sizeof(char16_t));
    return bloc;
}

}  // namespace

GSErrCode OperatiiDocumentatie::ListaPlanselor(API_Token, GSHandle* lista, std::int32_t* numar) {
    return ListaDeTip(proiect, blocuri, APIWind_LayoutID, lista, numar);
}
GSErrCode OperatiiDocumentatie::ListaDetaliilor(API_Token, GSHandle* lista, std::int32_t* numar) {
    return ListaDeTip(proiect, blocuri, APIWind_DetailID, lista, numar);
}
GSErrCode OperatiiDocumentatie::ListaFoilorDeLucru(API_Token, GSHandle* lista, std::int32_t* numar) {
    return ListaDeTip(proiect, blocuri, APIWind_WorksheetID, lista, numar);
}
GSErrCode OperatiiDocumentatie::ListaSectiunilor(API_Token, GSHandle* lista, std::int32_t* numar) {
    return ListaDeTip(proiect, blocuri, APIWind_SectionID, lista, numar);
}
GSErrCode OperatiiDocumentatie::ListaFatadelor(API_Token, GSHandle* lista, std::int32_t* numar) {
    return ListaDeTip(proiect, blocuri, APIWind_ElevationID, lista, numar);
}
GSErrCode OperatiiDocumentatie::ListaFatadelorInterioare(API_Token, GSHandle* lista, std::int32_t* numar) {
    return ListaDeTip(proiect, blocuri, APIWind_InteriorElevationID, lista, numar);
}

GSErrCode OperatiiDocumentatie::ListaMasterelor(API_Token, GSHandle* lista, std::int32_t* numar) {
    return ListaDeTip(proiect, blocuri, APIWind_MasterLayoutID, lista, numar);
}

GSErrCode OperatiiDocumentatie::InfoBaza(API_Token, API_DatabaseInfo* info) {
    if (info == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    if (info->typeID == APIWind_FloorPlanID) {
        const Model& model = proiect.Modelul();
        const Etaj* etaj = CautaEtajul(model, model.etaj_curent);
        info->index = static_cast<std::int32_t>(IdBaza::Plan);
        CopiazaInCamp(etaj != nullptr ? etaj->nume : GS::UniString(), info->name);
        return NoError;
    }
    // A database is found by its kind and GUID together.
    const BazaDocumentatie* baza = CautaBaza(proiect.Modelul().documentatie, info->databaseUnId);
    if (baza == nullptr || baza->tip != info->typeID) return api::kIdGresit;
    CompleteazaInfoBaza(*baza, *info);
    return NoError;
}

GSErrCode OperatiiDocumentatie::ScaraBazei(API_Token, double* scara) {
    if (scara == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    const Documentatie& documentatie = proiect.Modelul().documentatie;
    const IdBaza curenta = vedere.BazaCurenta();
    const BazaDocumentatie* baza =
        curenta == IdBaza::Plan ? nullptr : CautaBazaDupaNumar(documentatie, static_cast<int>(curenta));
    const std::optional<double> data = curenta == IdBaza::Plan ? documentatie.scara_plan
                                       : baza != nullptr     ? baza->scara
                                                             : std::nullopt;
    if (!data) return api::kRefuzat;
    *scara = *data;
    return NoError;
}

GSErrCode OperatiiDocumentatie::SchimbaBaza(API_Token, const API_DatabaseInfo* info) {
    if (info == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    if (info->typeID == APIWind_FloorPlanID) {
        vedere.documentare.baza_aleasa = static_cast<int>(IdBaza::Plan);
        return NoError;
    }
    const BazaDocumentatie* baza = CautaBaza(proiect.Modelul().documentatie, info->databaseUnId);
    if (baza == nullptr || baza->tip != info->typeID) return api::kIdGresit;
    vedere.documentare.baza_aleasa = baza->numar;
    return NoError;
}

GSErrCode OperatiiDocumentatie::SetarilePlansei(API_Token, API_LayoutInfo* info, const API_Guid* plansa) {
    if (info == nullptr || plansa == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    const BazaDocumentatie* baza = CautaBaza(proiect.Modelul().documentatie, *plansa);
    if (baza == nullptr || (baza->tip != APIWind_LayoutID && baza->tip != APIWind_MasterLayoutID))
        return api::kIdGresit;
    info->sizeX = baza->latime_mm;
    info->sizeY = baza->inaltime_mm;
    // The layout's own fields (its number in the book, revision, ...) come as a block the caller releases.
    info->customData = blocuri.Aloca(32);
    return NoError;
}

GSErrCode OperatiiDocumentatie::Desenul(API_Token, API_DrawingType* desen) {
    if (desen == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    const Element* element = proiect.Modelul().elemente.Gaseste(desen->head.guid);
    if (element == nullptr || element->tip != TipElement::Desen) return api::kIdGresit;
    const DesenPePlansa citit = CitesteDesenul(*element);
    desen->head.typeID = API_DrawingID;
    desen->head.floorInd = element->etaj;
    desen->head.layer = element->strat;
    desen->ratio = citit.scara;
    desen->magnification = citit.marire;
    return NoError;
}

GSErrCode OperatiiDocumentatie::LegaturaDesenului(API_Token, const API_Guid* desen, API_DrawingLinkInfo* legatura) {
    if (desen == nullptr || legatura == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    const Element* element = proiect.Modelul().elemente.Gaseste(*desen);
    if (element == nullptr || element->tip != TipElement::Desen) return api::kIdGresit;
    const DesenPePlansa citit = CitesteDesenul(*element);
    legatura->linkType = static_cast<API_DrawingLinkTypeID>(citit.fel);
    legatura->viewType = citit.tip_vedere;
    legatura->viewGuid = citit.vedere;
    legatura->viewDeleted = citit.stearsa;
    legatura->name = BlocDeText(blocuri, citit.nume);
    legatura->number = BlocDeText(blocuri, citit.numar);
    return NoError;
}

}  // namespace simulata
