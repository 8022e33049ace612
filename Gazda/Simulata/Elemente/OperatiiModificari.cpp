// Changing elements: a tool's default, a new element, a change by mask, a deletion and an edit in place. The
// record goes to the model through one mapping (InregistrareElement.hpp), the same for a new element and a change.
#include "Simulata/Elemente/OperatiiModificari.hpp"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

#include "Simulata/Documentatie/FerestreDocumentatie.hpp"
#include "Simulata/Documentatie/TipuriPeBaze.hpp"
#include "Simulata/CeApartine.hpp"
#include "Simulata/Elemente/EditareElement.hpp"
#include "Simulata/GuidNou.hpp"
#include "Simulata/Elemente/Implicite.hpp"
#include "Simulata/Elemente/InregistrareElement.hpp"
#include "Simulata/Elemente/PoateFiSchimbat.hpp"
#include "Simulata/Elemente/Scari/CerereaDinMemo.hpp"
#include "Simulata/Elemente/Tipuri/DescriptorTip.hpp"
#include "Simulata/Elemente/ZoneAutomate.hpp"

namespace simulata {

namespace {

bool EsteMarcaj(API_ElemTypeID tip) { return tip == API_CutPlaneID || tip == API_ElevationID; }

// A marker's sub-elements: its marker symbol, once.
bool SubelementeBune(const API_SubElement* subelemente, std::int32_t numar) {
    return subelemente != nullptr && numar == 1 && subelemente[0].subType == APISubElement_Marker;
}

int NumarulBazeiNoi(const Documentatie& documentatie) {
    int numar = 1;
    for (const BazaDocumentatie& baza : documentatie.baze) numar = std::max(numar, baza.numar);
    return numar + 1;
}

}  // namespace

GSErrCode OperatiiModificari::ElementImplicit(API_Token, API_Element* element, API_ElementMemo* memo) {
    if (element == nullptr) return api::kParametriGresiti;
    if (memo != nullptr) *memo = API_ElementMemo{};
    if (!proiect.Deschis()) return api::kRefuzat;
    const Model& model = proiect.Modelul();
    const Element* implicit = ImplicitulUneltei(model, static_cast<TipElement>(element->header.typeID));
    if (implicit == nullptr) return api::kParametriGresiti;
    API_Element umplut;
    UmpleElementul(*implicit, registre, model, proiect.Revizia(), umplut);
    umplut.header.floorInd = model.etaj_curent;  // a tool draws on the story the user looks at
    if (memo != nullptr) {
        const std::uint64_t tot = api::kMemoPoligon | api::kMemoParametri | api::kMemoSegmenteStalp |
                                  api::kMemoSegmenteGrinda | api::kMemoGrilaCortina | api::kMemoText |
                                  api::kMemoPuncteCota;
        UmpleMemo(*implicit, model, tot, blocuri, *memo);
    }
    *element = umplut;
    return NoError;
}

bool OperatiiModificari::FaZona(const Element& implicit, Element& zona) {
    // With the environment flag on, the tool's own text names the zone, whatever the record says.
    if (proiect.IndicatorulZonelor()) zona.nume = implicit.nume, zona.numar = implicit.numar;
    const CampuriZona& campuri = zona.tipizate.Ale<CampuriZona>();
    if (!campuri.automata_citit()) return true;
    std::optional<ConturZona> gasit = ConturulZoneiAutomate(proiect.Modelul(), zona.etaj, campuri.punct_citit());
    if (!gasit) {
        // The host tells the user and makes nothing, though the call answers 0.
        dialoguri.Arata(api::IdOperatie::CreeazaElementul, DialogGazdei{u"Warning!", u"No closed polygon", {u"OK"}});
        return false;
    }
    zona.contur = std::move(gasit->contur);
    zona.goluri = std::move(gasit->goluri);
    return true;
}

GSErrCode OperatiiModificari::CreeazaElementul(API_Token, API_Element* element, const API_ElementMemo* memo) {
    if (element == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    if (const GSErrCode cod = proiect.CerePas()) return cod;
    const Model& model = proiect.Modelul();
    const Element* implicit = ImplicitulUneltei(model, static_cast<TipElement>(element->header.typeID));
    if (implicit == nullptr || EsteMarcaj(element->header.typeID)) return api::kParametriGresiti;  // with its marker
    // The element goes into the current database, which takes only its own kinds.
    const IdBaza baza = vedere.BazaCurenta();
    const API_WindowTypeID fel = FelulBazei(model, baza);
    if (fel == APIWind_None) return api::kRefuzat;
    if (!BazaPrimesteTipul(fel, implicit->tip)) return api::kParametriGresiti;
    if (baza == IdBaza::Plan && element->header.floorInd != model.etaj_curent)
        if (const GSErrCode cod = dialoguri.EtajeNevazute(api::IdOperatie::CreeazaElementul, proiect.PasiIncepute()))
            return cod;
    // What the record does not carry stays as the tool has it.
    Element nou = *implicit;
    nou.guid = GuidNou();
    nou.baza = baza;
    nou.rezervat = model.proiect.teamwork;  // in Teamwork, what the user makes is theirs
    if (nou.tip == TipElement::Zona && proiect.EsteDinVersiuneVeche()) return api::kVersiuneVeche;
    if (const GSErrCode cod = AplicaInregistrarea(model, blocuri, *element, nullptr, memo, ~std::uint64_t{0}, nou))
        return cod;
    if (baza != IdBaza::Plan) nou.etaj = 0;  // a drawing database has no stories
    if (nou.tip == TipElement::Zona && !FaZona(*implicit, nou)) return NoError;
    if (const GSErrCode cod = proiect.Schimba(Parti::Niciuna, [&](Model& m) { m.elemente.Adauga(nou); })) return cod;
    // The record comes back as the host made the element: its GUID, and what it worked out.
    const Element* facut = proiect.Modelul().elemente.Gaseste(nou.guid);
    *element = API_Element{};
    UmpleElementul(*facut, registre, proiect.Modelul(), proiect.Revizia(), *element);
    return NoError;
}


GSErrCode OperatiiModificari::ElementImplicitCuSubelemente(API_Token jeton, API_Element* element,
                                                           API_ElementMemo* memo, API_SubElement* subelemente,
                                                           std::int32_t numar) {
    if (element == nullptr || !EsteMarcaj(element->header.typeID) || !SubelementeBune(subelemente, numar))
        return api::kParametriGresiti;
    if (const GSErrCode cod = ElementImplicit(jeton, element, memo)) return cod;
    // The marker's symbol: the tool's own, placed by the host at the marker line's ends.
    subelemente[0].subElem = API_Element{};
    subelemente[0].subElem.header.typeID = API_ObjectID;
    return NoError;
}

GSErrCode OperatiiModificari::CreeazaElementulCuSubelemente(API_Token, API_Element* element,
                                                            const API_ElementMemo* memo,
                                                            const API_SubElement* subelemente, std::int32_t numar) {
    if (element == nullptr || !EsteMarcaj(element->header.typeID) || !SubelementeBune(subelemente, numar))
        return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    if (const GSErrCode cod = proiect.CerePas()) return cod;
    const Model& model = proiect.Modelul();
    const Element* implicit = ImplicitulUneltei(model, static_cast<TipElement>(element->header.typeID));
    if (implicit == nullptr) return api::kParametriGresiti;
    // A marker lies in the floor plan, on a story of the project.
    if (vedere.BazaCurenta() != IdBaza::Plan || CautaEtajul(model, element->header.floorInd) == nullptr)
        return api::kRefuzat;
    Element nou = *implicit;
    nou.guid = GuidNou();
    nou.baza = IdBaza::Plan;
    nou.rezervat = model.proiect.teamwork;
    if (const GSErrCode cod = AplicaInregistrarea(model, blocuri, *element, nullptr, memo, ~std::uint64_t{0}, nou))
        return cod;
    // The view the marker makes: a database of its kind, named and referenced as the record says.
    const API_CutPlaneType& parte = element->header.typeID == API_ElevationID ? element->elevation : element->cutPlane;
    BazaDocumentatie baza;
    baza.tip = element->header.typeID == API_ElevationID ? APIWind_ElevationID : APIWind_SectionID;
    baza.guid = GuidNou();
    baza.numar = NumarulBazeiNoi(model.documentatie);
    baza.nume = DinCamp(parte.cutPlName);
    baza.ref = DinCamp(parte.cutPlIdStr);
    baza.scara = model.documentatie.scara_plan.value_or(100.0);
    nou.tipizate.Ale<CampuriMarcaj>().baza_pune(baza.guid.InText());
    if (const GSErrCode cod = proiect.Schimba(Parti::Documentatie, [&](Model& m) {
            m.elemente.Adauga(nou);
            m.documentatie.baze.push_back(baza);
        }))
        return cod;
    const Element* facut = proiect.Modelul().elemente.Gaseste(nou.guid);
    *element = API_Element{};
    UmpleElementul(*facut, registre, proiect.Modelul(), proiect.Revizia(), *element);
    return NoError;
}

GSErrCode OperatiiModificari::SchimbaElementul(API_Token, API_Element* element, const API_Element* masca,
                                               const API_ElementMemo* memo, std::uint64_t masca_memo, bool) {
    if (element == nullptr || masca == nullptr) return api::kParametriGresiti;
    const Element* vechi = nullptr;
    if (const GSErrCode cod = ElementulDeSchimbat(proiect, vedere, element->header.guid, vechi)) return cod;
    const Model& model = proiect.Modelul();
    Element schimbat = *vechi;
    if (const GSErrCode cod = AplicaInregistrarea(model, blocuri, *element, masca, memo, masca_memo, schimbat))
        return cod;
    return proiect.Schimba(Parti::Niciuna, [&](Model& m) { *m.elemente.Gaseste(schimbat.guid) = schimbat; });
}

GSErrCode OperatiiModificari::StergeElementele(API_Token, const API_Guid* guiduri, std::int32_t numar) {
    if (guiduri == nullptr || numar <= 0) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    if (const GSErrCode cod = proiect.CerePas()) return cod;
    const Model& model = proiect.Modelul();
    // All or none: every listed element is checked before any goes.
    MultimeGuid sterse;
    for (std::int32_t i = 0; i < numar; ++i) {
        const Element* element = model.elemente.Gaseste(guiduri[i]);
        if (element == nullptr) return api::kIdGresit;
        if (const GSErrCode cod = PoateFiSchimbat(model, vedere, *element)) return cod;
        sterse.insert(element->guid);
    }
    // What stands in or belongs to a deleted element goes with it (a wall's doors and windows), to any depth.
    AdaugaCeLeApartine(model, sterse);
    const GSErrCode cod = proiect.Schimba(Parti::Niciuna, [&](Model& m) {
        m.elemente.StergeDaca([&](const Element& element) { return sterse.contains(element.guid); });
    });
    if (cod != NoError) return cod;
    // The host forgets deleted elements in the selection.
    std::erase_if(vedere.selectate, [&](const API_Neig& neig) { return sterse.contains(neig.guid); });
    return NoError;
}

GSErrCode OperatiiModificari::SchimbaElementele(API_Token, const API_Guid* guiduri, std::int32_t numar,
                                                API_Element* element, const API_Element* masca) {
    if (guiduri == nullptr || numar <= 0 || element == nullptr || masca == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    if (const GSErrCode cod = proiect.CerePas()) return cod;
    const Model& model = proiect.Modelul();
    // All or none: every element is changed on a copy first, and the copies go in together.
    std::vector<Element> schimbate;
    schimbate.reserve(static_cast<std::size_t>(numar));
    for (std::int32_t i = 0; i < numar; ++i) {
        const Element* vechi = model.elemente.Gaseste(guiduri[i]);
        if (vechi == nullptr) return api::kIdGresit;
        if (static_cast<API_ElemTypeID>(vechi->tip) != element->header.typeID) return api::kParametriGresiti;
        if (const GSErrCode cod = PoateFiSchimbat(model, vedere, *vechi)) return cod;
        // An element a hotlinked module placed belongs to the module; one of a group, with suspension off,
        // would carry its group with it.
        const CampuriComune& comune = vechi->tipizate.Comune();
        if (comune.modul && !comune.modul->empty()) return api::kRefuzat;
        if (comune.grup && !comune.grup->empty() && !proiect.GrupuriSuspendate()) return api::kRefuzat;
        Element schimbat = *vechi;
        if (const GSErrCode cod = AplicaInregistrarea(model, blocuri, *element, masca, nullptr, 0, schimbat)) return cod;
        schimbate.push_back(std::move(schimbat));
    }
    return proiect.Schimba(Parti::Niciuna, [&](Model& m) {
        for (Element& schimbat : schimbate) *m.elemente.Gaseste(schimbat.guid) = std::move(schimbat);
    });
}

GSErrCode OperatiiModificari::ComandaPeElemente(API_Token, const API_Guid* elemente, std::int32_t numar,
                                                GSType comanda) {
    const bool la_fund = comanda == CodSelector("OBA0"), in_fata = comanda == CodSelector("OFR1");
    if (elemente == nullptr || numar <= 0 || !(la_fund || in_fata)) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    if (const GSErrCode cod = proiect.CerePas()) return cod;
    const Model& model = proiect.Modelul();
    // All or none: each element's new place in the drawing order is worked out before any is set. To the back:
    // one below the lowest of the other elements of its story in its database, no lower than the order reaches;
    // forward: one up, refused at the top.
    std::vector<std::pair<GS::Guid, int>> ordini;
    for (std::int32_t i = 0; i < numar; ++i) {
        const Element* element = model.elemente.Gaseste(elemente[i]);
        if (element == nullptr) return api::kIdGresit;
        if (const GSErrCode cod = PoateFiSchimbat(model, vedere, *element)) return cod;
        int ordine = element->tipizate.Comune().ordine_citit();
        if (in_fata) {
            if (ordine >= 127) return api::kRefuzat;
            ++ordine;
        } else {
            for (const Element& alt : model.elemente)
                if (alt.guid != element->guid && alt.baza == element->baza && alt.etaj == element->etaj)
                    ordine = std::min(ordine, alt.tipizate.Comune().ordine_citit() - 1);
            ordine = std::max(ordine, -128);
        }
        ordini.emplace_back(element->guid, ordine);
    }
    return proiect.Schimba(Parti::Niciuna, [&](Model& m) {
        for (const auto& [guid, ordine] : ordini) m.elemente.Gaseste(guid)->tipizate.Comune().ordine_pune(ordine);
    });
}

GSErrCode OperatiiModificari::RezolvaScara(API_Token, API_Element* element, API_ElementMemo* memo,
                                           std::int32_t* raspuns) {
    if (element == nullptr || memo == nullptr || raspuns == nullptr) return api::kParametriGresiti;
    if (element->header.typeID != API_StairID) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    *raspuns = 0;
    CerereScara cerere;
    if (const GSErrCode cod = CerereaDinMemo(blocuri, *memo, cerere)) return cod;
    const API_StairType& s = element->stair;
    cerere.pozitie = s.baseLinePosition;
    cerere.latime = s.flightWidth;
    cerere.inaltime = s.totalHeight;
    cerere.valori_date = s.stepValuesSet;
    cerere.contratrepte = s.stepNum;
    cerere.inaltime_treapta = s.riserHeight;
    cerere.h = RegulaDin(s.riserHeightRule);
    cerere.b = RegulaDin(s.treadDepthRule);
    cerere.pas = RegulaDin(s.walklineRule);
    cerere.suma = RegulaDin(s.riserTreadRule);
    if (!PotrivesteLinia(cerere)) return NoError;
    // The baseline as the solver left it, in the caller's block: as many points as before.
    auto* coords = reinterpret_cast<API_Coord*>(*memo->stairBaseLineCoords);
    for (std::size_t i = 0; i < cerere.baza.size(); ++i) coords[i + 1] = {cerere.baza[i].x, cerere.baza[i].y};
    *raspuns = 1;
    return NoError;
}

namespace {

// The edit the record asks for: a drag by the vector from begC to endC, a turn about origC by the angle from begC
// to endC, or a mirror about the line through begC and endC. False for another kind, a point that is not finite,
// a turn whose points meet its centre, or a mirror whose two points meet.
bool EditareaCeruta(const API_EditPars& p, Editare& editare) {
    const double numere[] = {p.origC.x, p.origC.y, p.origC.z, p.begC.x, p.begC.y, p.begC.z, p.endC.x, p.endC.y, p.endC.z};
    for (double x : numere)
        if (!std::isfinite(x)) return false;
    if (p.typeID == APIEdit_Drag) {
        editare = Editare{{}, 0.0, p.endC.x - p.begC.x, p.endC.y - p.begC.y, p.endC.z - p.begC.z};
        return true;
    }
    if (p.typeID == APIEdit_Mirror) {
        const double ax = p.endC.x - p.begC.x, ay = p.endC.y - p.begC.y;
        if (std::hypot(ax, ay) < 1e-9) return false;
        editare = Editare{{p.begC.x, p.begC.y}, 2.0 * std::atan2(ay, ax), 0.0, 0.0, 0.0, true};
        return true;
    }
    if (p.typeID != APIEdit_Rotate) return false;
    const double bx = p.begC.x - p.origC.x, by = p.begC.y - p.origC.y;
    const double ex = p.endC.x - p.origC.x, ey = p.endC.y - p.origC.y;
    if (std::hypot(bx, by) < 1e-9 || std::hypot(ex, ey) < 1e-9) return false;
    editare = Editare{{p.origC.x, p.origC.y}, std::atan2(ey, ex) - std::atan2(by, bx), 0.0, 0.0, 0.0};
    return true;
}

bool EsteDeschidere(const Element& element) {
    return element.tip == TipElement::Usa || element.tip == TipElement::Fereastra;
}

}  // namespace

GSErrCode OperatiiModificari::EditeazaElementele(API_Token, API_Neig* elemente, std::int32_t numar,
                                                 const API_EditPars* parametri) {
    if (elemente == nullptr || numar <= 0 || parametri == nullptr) return api::kParametriGresiti;
    Editare editare;
    if (parametri->withDelete > 1 || !EditareaCeruta(*parametri, editare)) return api::kParametriGresiti;
    const bool copii = parametri->withDelete == 0;
    if (!proiect.Deschis()) return api::kRefuzat;
    if (const GSErrCode cod = proiect.CerePas()) return cod;
    const Model& model = proiect.Modelul();
    // All or none: every listed element is checked before any moves. A door or a window moves only along its
    // wall, by itself; it turns and mirrors only with its wall.
    std::vector<GS::Guid> ordine;
    std::unordered_set<GS::Guid, GS::GuidHash> editate;
    bool alt_etaj = false;
    for (std::int32_t i = 0; i < numar; ++i) {
        const Element* element = model.elemente.Gaseste(elemente[i].guid);
        if (element == nullptr) return api::kIdGresit;
        if (const GSErrCode cod = PoateFiSchimbat(model, vedere, *element)) return cod;
        if (EsteDeschidere(*element) && parametri->typeID != APIEdit_Drag) return api::kRefuzat;
        if (editate.insert(element->guid).second) ordine.push_back(element->guid);
        alt_etaj = alt_etaj || element->etaj != model.etaj_curent;
    }
    if (alt_etaj)
        if (const GSErrCode cod = dialoguri.EtajeNevazute(api::IdOperatie::EditeazaElementele, proiect.PasiIncepute()))
            return cod;
    // What belongs to an edited element goes with it, to any depth, in the model's order; doors and windows
    // follow their wall.
    std::vector<GS::Guid> cu_ele;
    std::unordered_set<GS::Guid, GS::GuidHash> luate = editate;
    for (bool adaugat = true; adaugat;) {
        adaugat = false;
        for (const Element& element : model.elemente)
            if (!element.proprietar.IsNull() && luate.contains(element.proprietar) && luate.insert(element.guid).second) {
                cu_ele.push_back(element.guid);
                adaugat = true;
            }
    }
    // A door or a window moved by itself slides along its wall, which stays where it is.
    auto perete_nemutat = [&](const Model& m, const Element& element) -> const Element* {
        const Element* perete = EsteDeschidere(element) && !element.proprietar.IsNull()
                                    ? m.elemente.Gaseste(element.proprietar) : nullptr;
        return perete != nullptr && !editate.contains(perete->guid) ? perete : nullptr;
    };
    // It must stay inside its wall, as a new one must: the rules of its kind decide.
    for (const GS::Guid& guid : ordine) {
        const Element& element = *model.elemente.Gaseste(guid);
        const Element* perete = perete_nemutat(model, element);
        if (perete == nullptr) continue;
        Element mutata = element;
        MutaDeschiderea(editare, *perete, mutata);
        if (const GSErrCode cod = Descriptorul(mutata.tip).verifica(model, mutata)) return cod;
    }
    if (!copii)
        return proiect.Schimba(Parti::Niciuna, [&](Model& m) {
            for (const GS::Guid& guid : ordine) {
                Element& element = *m.elemente.Gaseste(guid);
                if (const Element* perete = perete_nemutat(m, element))
                    MutaDeschiderea(editare, *perete, element);
                else
                    EditeazaElementul(editare, element);
            }
            for (const GS::Guid& guid : cu_ele) EditeazaElementul(editare, *m.elemente.Gaseste(guid));
        });

    // Copies: each edited element and what belongs to it gets a copy of its own, which belongs to the copy of
    // its owner; a door or window copied without its wall stands in that same wall.
    std::unordered_map<GS::Guid, GS::Guid, GS::GuidHash> copia;
    std::vector<Element> noi;
    for (const std::vector<GS::Guid>* lista : {&ordine, &cu_ele})
        for (const GS::Guid& guid : *lista) {
            const Element& original = *model.elemente.Gaseste(guid);
            Element copie = original;
            copie.guid = GuidNou();
            copie.rezervat = model.proiect.teamwork;  // in Teamwork, what the user makes is theirs
            if (const Element* perete = perete_nemutat(model, original))
                MutaDeschiderea(editare, *perete, copie);
            else
                EditeazaElementul(editare, copie);
            copia.emplace(guid, copie.guid);
            noi.push_back(std::move(copie));
        }
    for (Element& copie : noi)
        if (const auto proprietar = copia.find(copie.proprietar); proprietar != copia.end())
            copie.proprietar = proprietar->second;
    if (const GSErrCode cod = proiect.Schimba(Parti::Niciuna, [&](Model& m) {
            for (Element& copie : noi) m.elemente.Adauga(std::move(copie));
        }))
        return cod;
    // The records now name the copies.
    for (std::int32_t i = 0; i < numar; ++i) elemente[i].guid = copia.at(elemente[i].guid);
    return NoError;
}

}  // namespace simulata

namespace simulata {

// The host trims walls to a roof: it records on each wall the roof it is cut by (the wall's body then ends at the
// roof's planes), once per roof. All or none: every wall is checked before any is recorded.
GSErrCode OperatiiModificari::TaieElementele(API_Token, const API_Guid* elemente, std::int32_t numar,
                                             const API_Guid* cu, GSType fel) {
    if (elemente == nullptr || numar <= 0 || cu == nullptr || fel != APITrim_Normal) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    if (const GSErrCode cod = proiect.CerePas()) return cod;
    const Model& model = proiect.Modelul();
    const Element* acoperis = model.elemente.Gaseste(*cu);
    if (acoperis == nullptr) return api::kIdGresit;
    if (acoperis->tip != TipElement::Acoperis) return api::kParametriGresiti;
    std::vector<GS::Guid> pereti;
    for (std::int32_t i = 0; i < numar; ++i) {
        const Element* perete = model.elemente.Gaseste(elemente[i]);
        if (perete == nullptr) return api::kIdGresit;
        if (perete->tip != TipElement::Perete) return api::kParametriGresiti;
        if (const GSErrCode cod = PoateFiSchimbat(model, vedere, *perete)) return cod;
        pereti.push_back(perete->guid);
    }
    const std::string taietor = acoperis->guid.InText();
    return proiect.Schimba(Parti::Niciuna, [&](Model& m) {
        for (const GS::Guid& guid : pereti) {
            CampuriPerete& campuri = m.elemente.Gaseste(guid)->tipizate.Ale<CampuriPerete>();
            ListaDeTexte taiat = campuri.taiat_de_citit();
            if (std::find(taiat.begin(), taiat.end(), taietor) == taiat.end()) taiat.push_back(taietor);
            campuri.taiat_de_pune(taiat);
        }
    });
}

}  // namespace simulata
