// The documentation's databases, the current database, layouts and placed drawings.
#include <algorithm>
#include <cstring>
#include <new>
#include <string>

#include "Simulata/Documentatie/DesenPePlansa.hpp"
#include "Simulata/Documentatie/FerestreDocumentatie.hpp"
#include "Simulata/Documentatie/OperatiiDocumentatie.hpp"
#include "Simulata/GuidNou.hpp"

namespace simulata {

namespace {

// Gathers the GUIDs first, so that the block can be allocated once at its exact size. The failed
// checks return before either output is written.
GSErrCode ListaDeTip(const Proiectul& proiect, Blocuri& blocuri, API_WindowTypeID tip, GSHandle* lista,
                     std::int32_t* numar) {
    if (lista == nullptr || numar == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    std::vector<API_Guid> gasite;
    for (const BazaDocumentatie& baza : proiect.Modelul().documentatie.baze)
        if (baza.tip == tip) gasite.push_back(baza.guid);
    *lista = nullptr;
    *numar = static_cast<std::int32_t>(gasite.size());
    // No database of the kind is a success, with a null handle and a count of 0, so the caller has
    // no block to release.
    if (gasite.empty()) return NoError;
    *lista = blocuri.Aloca(gasite.size() * sizeof(API_Guid));
    auto* guiduri = reinterpret_cast<API_Guid*>(**lista);
    // The block is raw memory, so each GUID is constructed in its place and not assigned to.
    for (std::size_t i = 0; i < gasite.size(); ++i) new (&guiduri[i]) API_Guid(gasite[i]);
    return NoError;
}

// A text in a block of zero-terminated UTF-16 that the caller releases.
GSHandle BlocDeText(Blocuri& blocuri, const std::string& utf8) {
    // The size counts UTF-16 units and not the bytes of the UTF-8 text: three letters take (3 + 1)
    // * 2 = 8 bytes. The zeroed extra unit ends the text.
    const std::u16string text = GS::UniString::DinUtf8(utf8).Unitati();
    GSHandle bloc = blocuri.Aloca((text.size() + 1) * sizeof(char16_t));
    std::memset(*bloc, 0, (text.size() + 1) * sizeof(char16_t));
    std::memcpy(*bloc, text.data(), text.size() * sizeof(char16_t));
    return bloc;
}

}  // namespace

// Masters are a kind of their own and do not appear here; ListaMasterelor gives them.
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

// The record is both question and answer: the kind and GUID are read from it, and the rest is
// filled in. After a failure it stays as the caller wrote it.
GSErrCode OperatiiDocumentatie::InfoBaza(API_Token, API_DatabaseInfo* info) {
    if (info == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    // The plan is answered before any GUID is looked at, since its kind alone identifies it. Its
    // name is the current story's, or empty when that story is not found.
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

// Answers for the database that the view holds as current, not for one the caller names.
GSErrCode OperatiiDocumentatie::ScaraBazei(API_Token, double* scara) {
    if (scara == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    const Documentatie& documentatie = proiect.Modelul().documentatie;
    const IdBaza curenta = vedere.BazaCurenta();
    const BazaDocumentatie* baza =
        curenta == IdBaza::Plan ? nullptr : CautaBazaDupaNumar(documentatie, static_cast<int>(curenta));
    // Three cases meet in one optional: the plan's scale, the found database's scale, or nothing.
    // A database that is not found and one that has no scale therefore end in the same refusal.
    const std::optional<double> data = curenta == IdBaza::Plan ? documentatie.scara_plan
                                       : baza != nullptr     ? baza->scara
                                                             : std::nullopt;
    if (!data) return api::kRefuzat;
    *scara = *data;
    return NoError;
}

// Only the choice of database is recorded in the view; the model stays untouched. Kind and GUID
// must both match before the number is stored, so a failed call keeps the earlier choice.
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

// Layouts and masters share these settings, so both kinds are accepted; any other database counts
// as a wrong id.
GSErrCode OperatiiDocumentatie::SetarilePlansei(API_Token, API_LayoutInfo* info, const API_Guid* plansa) {
    if (info == nullptr || plansa == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    const BazaDocumentatie* baza = CautaBaza(proiect.Modelul().documentatie, *plansa);
    if (baza == nullptr || (baza->tip != APIWind_LayoutID && baza->tip != APIWind_MasterLayoutID))
        return api::kIdGresit;
    CopiazaInCamp(baza->nume, info->layoutName);
    info->sizeX = baza->latime_mm;
    info->sizeY = baza->inaltime_mm;
    // The four margins are kept in the order left, top, right, bottom, the same order in which
    // IaSetarile writes them. Changing one side alone would swap margins silently.
    info->leftMargin = baza->margini_mm[0];
    info->topMargin = baza->margini_mm[1];
    info->rightMargin = baza->margini_mm[2];
    info->bottomMargin = baza->margini_mm[3];
    info->customLayoutNumbering = baza->numar_propriu;
    std::memset(info->customLayoutNumber, 0, sizeof info->customLayoutNumber);
    // Only a layout has a number to show; a master's field stays all zeros. At most one byte less
    // than the field is copied, so the zeros set above always end the text.
    if (baza->tip == APIWind_LayoutID) {
        const std::string numar = baza->ref.ToCodulImplicit();
        std::memcpy(info->customLayoutNumber, numar.data(), std::min(numar.size(), sizeof info->customLayoutNumber - 1));
    }
    // The layout's own fields (its number in the book, revision, ...) come as a block the caller releases.
    info->customData = blocuri.Aloca(32);
    return NoError;
}

namespace {

// A layout's own number as the caller wrote it: 8-bit text in the host's code page, up to its first zero.
GS::UniString NumarulPropriu(const API_LayoutInfo& info) {
    const char* numar = info.customLayoutNumber;
    // The length is bounded by the field, so a number that fills it without a closing zero is
    // still read only to its end.
    return GS::UniString::DinCodulImplicit({numar, strnlen(numar, sizeof info.customLayoutNumber)});
}

// The settings a layout or master takes: a name, a sheet of some size, margins that leave some of it.
bool SetariBune(const API_LayoutInfo& info, const Blocuri& blocuri) {
    // No block at all is accepted; one that is given must still have a size.
    if (info.customData != nullptr && blocuri.Marimea(info.customData) == 0) return false;  // a block gone
    const double margini[] = {info.leftMargin, info.topMargin, info.rightMargin, info.bottomMargin};
    // The test is negated so that a NaN margin fails too: NaN >= 0.0 is false, while margine < 0.0
    // would let it through.
    for (const double margine : margini)
        if (!(margine >= 0.0)) return false;
    // Both sides must lie from 1 to 10000, ends included, and the margins must leave more than
    // nothing. On a sheet 297 wide, margins of 150 and 147 add up to 297 and are turned down. The
    // order of the comparisons does not matter, and a NaN size fails them as well.
    return info.layoutName[0] != u'\0' && info.sizeX >= 1.0 && info.sizeX <= 10000.0 && info.sizeY >= 1.0 &&
           info.sizeY <= 10000.0 && info.leftMargin + info.rightMargin < info.sizeX &&
           info.topMargin + info.bottomMargin < info.sizeY;
}

// Takes only what layouts and masters have in common. The number, reference and title are left to
// the callers, because they apply to layouts alone.
void IaSetarile(const API_LayoutInfo& info, BazaDocumentatie& baza) {
    baza.nume = DinCamp(info.layoutName);
    baza.latime_mm = info.sizeX;
    baza.inaltime_mm = info.sizeY;
    baza.margini_mm = {info.leftMargin, info.topMargin, info.rightMargin, info.bottomMargin};
}

// One above the highest number in use, so gaps are not filled: after 3 and 7 comes 8. Counting
// starts from 1, so the first database of an empty list gets 2.
int NumarulUrmator(const Documentatie& documentatie) {
    int numar = 1;
    for (const BazaDocumentatie& baza : documentatie.baze) numar = std::max(numar, baza.numar);
    return numar + 1;
}

// A layout's title as the book shows it: its number, then its name.
GS::UniString TitlulPlansei(const BazaDocumentatie& baza) {
    // Without a number the name stands alone, with no leading space; number A1 and name Parter
    // give "A1 Parter".
    return baza.ref.IsEmpty() ? baza.nume : baza.ref + GS::UniString(u" ") + baza.nume;
}

// A layout without a number of its own takes the book's: its place among the layouts, from 1.
GS::UniString NumarulDinCarte(const Documentatie& documentatie, const GS::Guid& plansa) {
    int loc = 0;
    // Other kinds are passed over without being counted: in the order master, layout, worksheet,
    // layout, the last one gets 2. The layout must already be in the list, since an unknown GUID
    // would give the count of all layouts.
    for (const BazaDocumentatie& baza : documentatie.baze) {
        if (baza.tip != APIWind_LayoutID) continue;
        ++loc;
        if (baza.guid == plansa) break;
    }
    return GS::UniString::DinUtf8(std::to_string(loc));
}

}  // namespace

// The record brings the kind, the name and, for a worksheet, the reference; on success it comes
// back as the full info of the new database.
GSErrCode OperatiiDocumentatie::BazaNoua(API_Token, API_DatabaseInfo* info) {
    if (info == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    // Masters and worksheets are made here; a layout is made under its master ('CRLY').
    if (info->typeID != APIWind_MasterLayoutID && info->typeID != APIWind_WorksheetID) return api::kParametriGresiti;
    if (info->name[0] == u'\0') return api::kParametriGresiti;
    const Documentatie& documentatie = proiect.Modelul().documentatie;
    BazaDocumentatie baza;
    baza.tip = info->typeID;
    baza.guid = GuidNou();
    baza.numar = NumarulUrmator(documentatie);
    baza.nume = DinCamp(info->name);
    if (baza.tip == APIWind_WorksheetID) {
        // A worksheet is drawn at the plan's scale, and keeps its reference; it shows in the Project Map.
        baza.ref = DinCamp(info->ref);
        // When the plan has no scale, 100 stands in for it.
        baza.scara = documentatie.scara_plan.value_or(100.0);
    } else {
        // A new master is an A4 landscape sheet with margins of 10 mm, drawn at 1:1.
        baza.latime_mm = 297.0;
        baza.inaltime_mm = 210.0;
        baza.margini_mm = {10.0, 10.0, 10.0, 10.0};
        baza.scara = 1.0;
    }
    // Any code other than zero ends the call here, before the caller's record is overwritten. The
    // list receives a copy, so the local one can still fill the answer.
    if (const GSErrCode cod = proiect.SchimbaDocumentatia([&](Documentatie& d) { d.baze.push_back(baza); }))
        return cod;
    *info = API_DatabaseInfo{};
    // The record was emptied just before, so nothing of the request lingers in a field this call
    // leaves alone.
    CompleteazaInfoBaza(baza, *info);
    return NoError;
}

// The caller gets only a code: both inputs are const, so the new layout's GUID has to be read from
// the list of layouts.
GSErrCode OperatiiDocumentatie::PlansaNoua(API_Token, const API_LayoutInfo* info, const API_Guid* master) {
    if (info == nullptr || master == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    const Documentatie& documentatie = proiect.Modelul().documentatie;
    const BazaDocumentatie* sursa = CautaBaza(documentatie, *master);
    if (sursa == nullptr || sursa->tip != APIWind_MasterLayoutID) return api::kIdGresit;
    if (!SetariBune(*info, blocuri)) return api::kParametriGresiti;
    BazaDocumentatie plansa;
    plansa.tip = APIWind_LayoutID;
    plansa.guid = GuidNou();
    plansa.numar = NumarulUrmator(documentatie);
    // Only the master's GUID is taken over. Size, margins and name come from the caller's
    // settings, even where the master's differ.
    plansa.master = *master;
    plansa.scara = 1.0;
    IaSetarile(*info, plansa);
    plansa.numar_propriu = info->customLayoutNumbering;
    // The layout is added before its number is worked out, because NumarulDinCarte counts it among
    // the others: with two layouts already there, the new one gets 3. The title comes last, as it
    // is put together from the reference.
    return proiect.SchimbaDocumentatia([&](Documentatie& d) {
        d.baze.push_back(plansa);
        BazaDocumentatie& facuta = d.baze.back();
        facuta.ref = facuta.numar_propriu
                         ? NumarulPropriu(*info)
                         : NumarulDinCarte(d, facuta.guid);
        facuta.titlu = TitlulPlansei(facuta);
    });
}

GSErrCode OperatiiDocumentatie::SchimbaSetarilePlansei(API_Token, const API_LayoutInfo* info, const API_Guid* plansa) {
    if (info == nullptr || plansa == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    const BazaDocumentatie* baza = CautaBaza(proiect.Modelul().documentatie, *plansa);
    if (baza == nullptr || (baza->tip != APIWind_LayoutID && baza->tip != APIWind_MasterLayoutID))
        return api::kIdGresit;
    if (!SetariBune(*info, blocuri)) return api::kParametriGresiti;
    // All checks are done by now, so the change itself has no case to turn down. The layout is
    // looked up again by GUID, because the pointer found above gives read access only.
    return proiect.SchimbaDocumentatia([&](Documentatie& d) {
        for (BazaDocumentatie& schimbata : d.baze) {
            if (schimbata.guid != *plansa) continue;
            IaSetarile(*info, schimbata);
            // A master takes just the name, the sheet and the margins. For a layout, the flag
            // decides the reference and the reference goes into the title, so the three must be
            // set in this order. Turning the flag off on the second layout, numbered A-07, makes
            // its reference 2.
            if (schimbata.tip == APIWind_LayoutID) {
                schimbata.numar_propriu = info->customLayoutNumbering;
                schimbata.ref = schimbata.numar_propriu
                                    ? NumarulPropriu(*info)
                                    : NumarulDinCarte(d, schimbata.guid);
                schimbata.titlu = TitlulPlansei(schimbata);
            }
        }
    });
}

// The GUID in the record's head says which drawing is wanted. An element of another type is a
// wrong id, just like one that does not exist, and the record is then left unchanged.
GSErrCode OperatiiDocumentatie::Desenul(API_Token, API_DrawingType* desen) {
    if (desen == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    const Element* element = proiect.Modelul().elemente.Gaseste(desen->head.guid);
    if (element == nullptr || element->tip != TipElement::Desen) return api::kIdGresit;
    // The drawing's own data is read out of the element in one go; the story and layer come from
    // the element itself.
    const DesenPePlansa citit = CitesteDesenul(*element);
    desen->head.typeID = API_DrawingID;
    desen->head.floorInd = element->etaj;
    desen->head.layer = element->strat;
    desen->ratio = citit.scara;
    desen->magnification = citit.marire;
    return NoError;
}

// The two text blocks are made last, after every check, so an error code means that there is
// nothing for the caller to release.
GSErrCode OperatiiDocumentatie::LegaturaDesenului(API_Token, const API_Guid* desen, API_DrawingLinkInfo* legatura) {
    if (desen == nullptr || legatura == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    const Element* element = proiect.Modelul().elemente.Gaseste(*desen);
    if (element == nullptr || element->tip != TipElement::Desen) return api::kIdGresit;
    const DesenPePlansa citit = CitesteDesenul(*element);
    // The stored kind goes over by its number, so its values must stay equal to the host's link
    // types.
    legatura->linkType = static_cast<API_DrawingLinkTypeID>(citit.fel);
    legatura->viewType = citit.tip_vedere;
    legatura->viewGuid = citit.vedere;
    legatura->viewDeleted = citit.stearsa;
    legatura->name = BlocDeText(blocuri, citit.nume);
    legatura->number = BlocDeText(blocuri, citit.numar);
    return NoError;
}

}  // namespace simulata
