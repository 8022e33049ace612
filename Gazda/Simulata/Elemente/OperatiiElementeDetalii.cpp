// The whole element, its memo by mask, its box, its ID, the zones beside an opening and the marquee.
#include <cmath>
#include <cstring>
#include <new>
#include <numbers>

#include "Simulata/Elemente/CampuriElement.hpp"
#include "Simulata/Elemente/GeometrieElement.hpp"
#include "Simulata/Elemente/InregistrareElement.hpp"
#include "Simulata/Elemente/OperatiiElementeDetalii.hpp"

namespace simulata {

namespace {

API_Coord Coord(const Punct& p) { return {p.x, p.y}; }

API_ModelElemStructureType StructuraGazdei(Structura structura) {
    return static_cast<API_ModelElemStructureType>(structura);
}

// The outline as the memo holds it: coordinates numbered from 1, each sub-polygon closed by repeating its first
// point (a polyline only when it is closed), and the end of each sub-polygon.
struct Contur {
    std::vector<API_Coord> coords{API_Coord{}};
    std::vector<std::int32_t> capete{0};
    void Adauga(const std::vector<Punct>& puncte, bool inchis) {
        if (puncte.empty()) return;
        for (const Punct& p : puncte) coords.push_back(Coord(p));
        if (inchis) coords.push_back(Coord(puncte.front()));
        capete.push_back(static_cast<std::int32_t>(coords.size() - 1));
    }
    std::int32_t Numar() const { return static_cast<std::int32_t>(coords.size() - 1); }
};

bool AreContur(TipElement tip) {
    switch (tip) {
        case TipElement::Zona: case TipElement::Placa: case TipElement::Acoperis: case TipElement::Invelitoare:
        case TipElement::Hasura: case TipElement::Polilinie: case TipElement::Scara: case TipElement::Balustrada:
            return true;
        default: return false;
    }
}

Contur ConturulElementului(const Element& element, const CampuriCitite& campuri) {
    Contur contur;
    if (!AreContur(element.tip)) return contur;
    const bool deschis = element.tip == TipElement::Balustrada ||
                         (element.tip == TipElement::Polilinie && !campuri.Bool("inchisa", false));
    contur.Adauga(element.contur, !deschis);
    for (const auto& gol : element.goluri) contur.Adauga(gol, true);
    return contur;
}

API_Polygon PoligonulElementului(const Element& element, const CampuriCitite& campuri) {
    const Contur contur = ConturulElementului(element, campuri);
    API_Polygon poligon;
    poligon.nCoords = campuri.Intreg("numar_coordonate", contur.Numar());
    poligon.nSubPolys = static_cast<std::int32_t>(contur.capete.size() - 1);
    poligon.nArcs = campuri.Intreg("arce", 0);
    return poligon;
}

// A column's or beam's segments: those the file lists, else one of the element's own structure (as UmpleMemo).
std::int32_t NumarulSegmentelor(const CampuriCitite& campuri) {
    const rapidjson::Value* segmente = campuri.Membru("segmente");
    return segmente != nullptr && segmente->IsArray() ? static_cast<std::int32_t>(segmente->Size()) : 1;
}


// Three numbers of the bag, or zeros.
API_Coord3D Coord3D(const CampuriCitite& c, const char* cheie) {
    const rapidjson::Value* v = c.Membru(cheie);
    if (v == nullptr || !v->IsArray() || v->Size() != 3) return {};
    return {NumarDin(&(*v)[0], 0.0), NumarDin(&(*v)[1], 0.0), NumarDin(&(*v)[2], 0.0)};
}

std::int32_t NumarInLista(const CampuriCitite& c, const char* cheie) {
    const rapidjson::Value* v = c.Membru(cheie);
    return v != nullptr && v->IsArray() ? static_cast<std::int32_t>(v->Size()) : 0;
}

// The fields of the new beams, slabs, roofs, shells and stairs (the way back of AplicaElementeleNoi).
void UmpleElementeleNoi(const Element& element, const CampuriCitite& c, API_Element& e) {
    switch (element.tip) {
        case TipElement::Grinda: e.beam.level = c.Numar("nivel_m", 0.0); break;
        case TipElement::Placa: e.slab.sideMat = c.Intreg("material_lateral", 0); break;
        case TipElement::Acoperis: {
            e.roof.roofClass = static_cast<short>(c.Intreg("clasa", 0));
            e.roof.slopeAngle = element.panta;
            e.roof.posSign = c.Bool("urca_stanga", true);
            e.roof.sideMat = c.Intreg("material_lateral", 0);
            if (const auto pivot = c.Puncte("pivot"); pivot.size() == 2)
                e.roof.pivotLine = {Coord(pivot[0]), Coord(pivot[1])};
            break;
        }
        case TipElement::Invelitoare:
            e.shell.slantAngle = c.Numar("inclinare_rad", 0.0);
            e.shell.profilePlaneTilt = c.Numar("inclinare_profil_rad", 0.0);
            e.shell.shapePolygon = {NumarInLista(c, "profil"), NumarInLista(c, "profil_capete"),
                                    NumarInLista(c, "profil_arce")};
            e.shell.begC = Coord3D(c, "extrudare_inceput");
            e.shell.extrusionVector = Coord3D(c, "extrudare_vector");
            break;
        case TipElement::Scara:
            e.stair.baseLinePosition = static_cast<short>(c.Intreg("pozitie_linie_baza", 0));
            break;
        default: break;
    }
}

// The memo's blocks of the new roofs, stairs and shells, with the outline.
void UmpleMemoElementeNoi(const Element& element, const CampuriCitite& campuri, Blocuri& blocuri,
                          API_ElementMemo& memo) {
    if (element.tip == TipElement::Acoperis && memo.coords != nullptr) {
        const auto numar = static_cast<std::size_t>(PoligonulElementului(element, campuri).nCoords) + 1;
        memo.roofEdgeTypes = BlocCu(blocuri, std::vector<std::int32_t>(numar, 0));
    }
    if (element.tip == TipElement::Scara) {
        if (const auto linia = campuri.Puncte("linia_baza"); !linia.empty()) {
            std::vector<API_Coord> coords{API_Coord{}};
            for (const Punct& p : linia) coords.push_back(Coord(p));
            memo.stairBaseLine = {static_cast<std::int32_t>(linia.size()), 0, 0};
            memo.stairBaseLineCoords = BlocCu(blocuri, coords);
        }
    }
    if (element.tip == TipElement::Invelitoare) {
        const rapidjson::Value* profil = campuri.Membru("profil");
        if (profil == nullptr || !profil->IsArray() || profil->Empty()) return;
        std::vector<API_Coord> coords{API_Coord{}};
        for (const Punct& p : PuncteDin(profil)) coords.push_back(Coord(p));
        std::vector<std::int32_t> capete{0};
        if (const rapidjson::Value* v = campuri.Membru("profil_capete"); v != nullptr && v->IsArray())
            for (const auto& x : v->GetArray()) capete.push_back(x.IsInt() ? x.GetInt() : 0);
        std::vector<API_PolyArc> arce;
        if (const rapidjson::Value* v = campuri.Membru("profil_arce"); v != nullptr && v->IsArray())
            for (const auto& a : v->GetArray())
                if (a.IsArray() && a.Size() == 3)
                    arce.push_back({a[0].IsInt() ? a[0].GetInt() : 0, a[1].IsInt() ? a[1].GetInt() : 0,
                                    NumarDin(&a[2], 0.0)});
        std::vector<char> corp{0};
        if (const rapidjson::Value* v = campuri.Membru("profil_corp"); v != nullptr && v->IsArray())
            for (const auto& x : v->GetArray()) corp.push_back(x.IsInt() && x.GetInt() != 0 ? 1 : 0);
        memo.shellShapeCoords = BlocCu(blocuri, coords);
        memo.shellShapePends = BlocCu(blocuri, capete);
        memo.shellShapeArcs = BlocCu(blocuri, arce);
        memo.shellShapeBodyFlags = BlocCu(blocuri, corp);
    }
}

}  // namespace

void UmpleElementul(const Element& element, const CampuriCitite& c, RegistreElemente& registre, const Model& model,
                    std::uint64_t revizie, API_Element& e) {
    e.header.typeID = static_cast<API_ElemTypeID>(element.tip);
    e.header.guid = element.guid;
    e.header.floorInd = element.etaj;
    e.header.layer = element.strat;
    e.headExtra.renovationStatus = static_cast<short>(element.renovare);
    switch (element.tip) {
        case TipElement::Perete:
            e.wall.begC = Coord(element.inceput), e.wall.endC = Coord(element.capat);
            e.wall.thickness = element.grosime;
            e.wall.thickness1 = c.Numar("grosime_capat_m", element.grosime);
            e.wall.height = element.inaltime;
            e.wall.relativeTopStory = element.legatura_sus;
            e.wall.offset = c.Numar("offset_m", 0.0);
            e.wall.offsetFromOutside = c.Numar("offset_exterior_m", 0.0);
            e.wall.flipped = c.Bool("flip", false);
            e.wall.type = static_cast<short>(c.Intreg("geometrie", 0));
            e.wall.referenceLineLocation = static_cast<short>(c.Intreg("linie_referinta", 0));
            e.wall.angle = c.Numar("arc_rad", 0.0);
            e.wall.modelElemStructureType = StructuraGazdei(element.structura);
            e.wall.buildingMaterial = element.material, e.wall.composite = element.compozit;
            break;
        case TipElement::Stalp:
            e.column.height = element.inaltime, e.column.origoPos = Coord(element.pozitie);
            e.column.relativeTopStory = element.legatura_sus;
            e.column.nSegments = NumarulSegmentelor(c);
            break;
        case TipElement::Grinda:
            e.beam.begC = Coord(element.inceput), e.beam.endC = Coord(element.capat);
            e.beam.nSegments = NumarulSegmentelor(c);
            break;
        case TipElement::Usa:
        case TipElement::Fereastra:
            e.opening.width = element.latime, e.opening.height = element.inaltime, e.opening.lower = element.parapet;
            e.opening.libInd = registre.IndexulPartii(model, revizie, element.obiect);
            e.opening.oMirrored = c.Bool("oglindit", false);
            e.opening.openingSide = c.Bool("o_side", false);
            e.opening.refSide = c.Bool("ref_side", false);
            e.opening.owner = element.proprietar;
            e.opening.objLoc = element.distanta;
            break;
        case TipElement::Obiect:
        case TipElement::Lampa:
            e.object.libInd = registre.IndexulPartii(model, revizie, element.obiect);
            e.object.pos = Coord(element.pozitie), e.object.angle = element.rotire;
            e.object.xRatio = c.Numar("a_m", 0.0), e.object.yRatio = c.Numar("b_m", 0.0);
            e.object.owner = element.proprietar;
            e.object.level = element.cota;
            break;
        case TipElement::Placa:
            e.slab.thickness = element.grosime, e.slab.level = element.cota;
            e.slab.modelElemStructureType = StructuraGazdei(element.structura);
            e.slab.buildingMaterial = element.material, e.slab.composite = element.compozit;
            e.slab.poly = PoligonulElementului(element, c);
            e.slab.useFloorFill = c.Bool("hasura_acoperire_proprie", false);
            e.slab.floorFillInd = c.Intreg("hasura_acoperire", 0);
            break;
        case TipElement::Acoperis:
        case TipElement::Invelitoare:
            e.shellBase.modelElemStructureType = StructuraGazdei(element.structura);
            e.shellBase.buildingMaterial = element.material, e.shellBase.composite = element.compozit;
            e.shellBase.poly = PoligonulElementului(element, c);
            break;
        case TipElement::Scara:
            e.stair.riserHeight = c.Numar("inaltime_treapta_m", 0.0);
            e.stair.treadDepth = c.Numar("latime_treapta_m", 0.0);
            e.stair.stepNum = c.Intreg("trepte", 0), e.stair.treadNum = c.Intreg("calcaturi", 0);
            e.stair.flightWidth = element.latime, e.stair.totalHeight = element.inaltime;
            break;
        case TipElement::Zona:
            CopiazaText(e.zone.roomName, element.nume.Unitati());
            CopiazaText(e.zone.roomNoStr, element.numar.Unitati());
            e.zone.catInd = element.categorie;
            e.zone.poly = PoligonulElementului(element, c);
            break;
        case TipElement::Hasura:
        case TipElement::Polilinie:
            e.hatch.poly = PoligonulElementului(element, c);
            e.hatch.fillInd = c.Intreg("hasura", 0);
            break;
        case TipElement::Linie: e.line.begC = Coord(element.inceput), e.line.endC = Coord(element.capat); break;
        case TipElement::Arc:
        case TipElement::Cerc:
            e.arc.origC = Coord(element.pozitie), e.arc.r = c.Numar("raza_m", 0.0);
            e.arc.begAng = c.Numar("unghi_inceput_rad", 0.0);
            e.arc.endAng = c.Numar("unghi_capat_rad", element.tip == TipElement::Cerc ? 2.0 * std::numbers::pi : 0.0);
            e.arc.ratio = c.Numar("raport_elipsa", 1.0);
            break;
        case TipElement::Cota: {
            const rapidjson::Value* puncte = c.Membru("puncte");
            e.dimension.nDimElem = puncte != nullptr && puncte->IsArray() ? static_cast<std::int32_t>(puncte->Size()) : 0;
            break;
        }
        default: break;
    }
    UmpleElementeleNoi(element, c, e);
}

namespace {

API_AddParType Parametrul(const std::string& nume, const rapidjson::Value& valoare, Blocuri& blocuri) {
    API_AddParType parametru;
    std::strncpy(parametru.name, nume.c_str(), sizeof parametru.name - 1);
    const rapidjson::Value* v = &valoare;
    if (valoare.IsObject()) {
        const rapidjson::Value* tip = MembruDin(valoare, "tip");
        if (tip != nullptr && tip->IsInt()) parametru.typeID = static_cast<API_AddParID>(tip->GetInt());
        v = MembruDin(valoare, "valoare");
        if (v == nullptr) return parametru;
    } else if (v->IsBool()) {
        parametru.typeID = APIParT_Boolean;
    } else if (v->IsString()) {
        parametru.typeID = APIParT_CString;
    } else if (v->IsInt()) {
        parametru.typeID = APIParT_Integer;
    } else if (v->IsArray()) {
        parametru.typeID = APIParT_RealNum;
    }
    if (v->IsBool()) parametru.real = v->GetBool() ? 1.0 : 0.0;
    if (v->IsNumber()) parametru.real = v->GetDouble();
    if (v->IsString()) CopiazaText(parametru.uStr, GS::UniString::DinUtf8(TextDin(v)).Unitati());
    if (v->IsArray()) {
        // An array of rows is dim1 × dim2; a flat one dim1 × 1.
        std::vector<double> valori;
        std::int32_t randuri = 0, coloane = 1;
        for (const auto& rand : v->GetArray()) {
            ++randuri;
            if (rand.IsArray()) {
                coloane = static_cast<std::int32_t>(rand.Size());
                for (const auto& x : rand.GetArray()) valori.push_back(NumarDin(&x, 0.0));
            } else {
                valori.push_back(NumarDin(&rand, 0.0));
            }
        }
        parametru.typeMod = API_ParArray;
        parametru.dim1 = randuri, parametru.dim2 = coloane;
        parametru.array = BlocCu(blocuri, valori);
    }
    return parametru;
}

}  // namespace

GSErrCode OperatiiElementeDetalii::CitesteElementul(API_Token, API_Element* element) {
    if (element == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    const Element* gasit = proiect.Modelul().elemente.Gaseste(element->header.guid);
    if (gasit == nullptr) return api::kIdGresit;
    *element = API_Element{};
    UmpleElementul(*gasit, CampuriCitite(gasit->campuri), registre, proiect.Modelul(), proiect.Revizia(), *element);
    return NoError;
}

GSErrCode OperatiiElementeDetalii::CitesteMemo(API_Token, const API_Guid* guid, API_ElementMemo* memo,
                                               std::uint64_t masca) {
    if (guid == nullptr || memo == nullptr) return api::kParametriGresiti;
    *memo = API_ElementMemo{};
    if (!proiect.Deschis()) return api::kRefuzat;
    const Element* element = proiect.Modelul().elemente.Gaseste(*guid);
    if (element == nullptr) return api::kIdGresit;
    UmpleMemo(*element, masca, blocuri, *memo);
    return NoError;
}

void UmpleMemo(const Element& element_din_model, std::uint64_t masca, Blocuri& blocuri, API_ElementMemo& memo_umplut) {
    // A block the host cannot give leaves the memo empty; the call's blocks go back (Gazda::Apel).
    struct Golire {
        API_ElementMemo& memo;
        bool gata = false;
        ~Golire() {
            if (!gata) memo = API_ElementMemo{};
        }
    } golire{memo_umplut};
    const Element* element = &element_din_model;
    API_ElementMemo* memo = &memo_umplut;
    const CampuriCitite campuri(element->campuri);
    if ((masca & api::kMemoPoligon) != 0) {
        const Contur contur = ConturulElementului(*element, campuri);
        if (contur.Numar() > 0) {
            memo->coords = BlocCu(blocuri, contur.coords);
            memo->pends = BlocCu(blocuri, contur.capete);
            memo->parcs = BlocCu(blocuri, std::vector<API_PolyArc>(static_cast<std::size_t>(
                                                                       std::max(campuri.Intreg("arce", 0), 0))));
        }
        if (element->tip == TipElement::Scara) {
            auto linia = [&](const char* cheie, std::int32_t& numar, GSHandle& bloc) {
                const auto puncte = campuri.Puncte(cheie);
                if (puncte.empty()) return;
                std::vector<API_Coord> coords{API_Coord{}};
                for (const Punct& p : puncte) coords.push_back(Coord(p));
                numar = static_cast<std::int32_t>(puncte.size());
                bloc = BlocCu(blocuri, coords);
            };
            linia("linia_pasului", memo->walkingLineCount, memo->walkingLine);
            linia("linia_alta", memo->otherLineCount, memo->otherLine);
        }
        UmpleMemoElementeNoi(*element, campuri, blocuri, *memo);
    }
    if ((masca & api::kMemoParametri) != 0) {
        if (const rapidjson::Value* parametri = campuri.Membru("parametri"); parametri != nullptr && parametri->IsObject()) {
            std::vector<API_AddParType> lista;
            for (const auto& membru : parametri->GetObject())
                lista.push_back(Parametrul(TextDin(&membru.name), membru.value, blocuri));
            memo->params = BlocCu(blocuri, lista);
        }
    }
    const bool stalp = element->tip == TipElement::Stalp && (masca & api::kMemoSegmenteStalp) != 0;
    const bool grinda = element->tip == TipElement::Grinda && (masca & api::kMemoSegmenteGrinda) != 0;
    if (stalp || grinda) {
        std::vector<API_SegmentStructure> segmente;
        if (const rapidjson::Value* date = campuri.Membru("segmente"); date != nullptr && date->IsArray()) {
            for (const auto& segment : date->GetArray()) {
                const std::string structura = TextDin(MembruDin(segment, "structura"));
                const rapidjson::Value* material = MembruDin(segment, "material");
                segmente.push_back({structura == "compozit" ? API_CompositeStructure
                                    : structura == "profil" ? API_ProfileStructure
                                                            : API_BasicStructure,
                                    material != nullptr && material->IsInt() ? material->GetInt() : 0, 0});
            }
        } else {
            segmente.push_back({StructuraGazdei(element->structura), element->material, 0});
        }
        (stalp ? memo->columnSegments : memo->beamSegments) = BlocCu(blocuri, segmente);
    }
    if (element->tip == TipElement::Cota && (masca & api::kMemoPuncteCota) != 0) {
        std::vector<API_DimElem> puncte;
        if (const rapidjson::Value* date = campuri.Membru("puncte"); date != nullptr && date->IsArray()) {
            for (const auto& punct : date->GetArray()) {
                API_DimElem cota;
                if (const rapidjson::Value* p = MembruDin(punct, "punct"); p != nullptr && p->IsArray() && p->Size() == 2)
                    cota.pos = {NumarDin(&(*p)[0], 0.0), NumarDin(&(*p)[1], 0.0)};
                // The value measured up to this point: the distance from the one before, unless the file sets it.
                const double implicit = puncte.empty() ? 0.0 : std::hypot(cota.pos.x - puncte.back().pos.x,
                                                                          cota.pos.y - puncte.back().pos.y);
                cota.dimVal = NumarDin(MembruDin(punct, "valoare"), implicit);
                const std::string text = TextDin(MembruDin(punct, "text"));
                if (!text.empty()) {
                    cota.contentType = 1;
                    CopiazaText(cota.content, GS::UniString::DinUtf8(text).Unitati());
                }
                puncte.push_back(cota);
            }
        }
        memo->dimElems = BlocCu(blocuri, puncte);
    }
    golire.gata = true;
}

GSErrCode OperatiiElementeDetalii::ElibereazaMemo(API_Token, API_ElementMemo* memo) {
    if (memo == nullptr) return api::kParametriGresiti;
    bool bun = true;
    auto elibereaza = [&](GSHandle& bloc) {
        if (bloc != nullptr && !blocuri.Elibereaza(bloc)) bun = false;
        bloc = nullptr;
    };
    if (memo->params != nullptr) {
        const std::size_t numar = blocuri.Marimea(memo->params) / sizeof(API_AddParType);
        auto* parametri = reinterpret_cast<API_AddParType*>(*memo->params);
        for (std::size_t i = 0; i < numar; ++i) elibereaza(parametri[i].array);
    }
    for (GSHandle* bloc : {&memo->coords, &memo->pends, &memo->parcs, &memo->params, &memo->columnSegments,
                           &memo->beamSegments, &memo->dimElems, &memo->walkingLine, &memo->otherLine,
                           &memo->edgeTrims, &memo->sideMaterials})
        elibereaza(*bloc);
    for (GSHandle* bloc : {&memo->roofEdgeTypes, &memo->stairBaseLineCoords, &memo->stairBaseLineArcs,
                           &memo->shellShapeCoords, &memo->shellShapePends, &memo->shellShapeArcs,
                           &memo->shellShapeBodyFlags})
        elibereaza(*bloc);
    return bun ? NoError : api::kIdGresit;
}

GSErrCode OperatiiElementeDetalii::MarimeaBlocului(API_Token, GSHandle maner, std::size_t* marime) {
    if (maner == nullptr || marime == nullptr) return api::kParametriGresiti;
    *marime = blocuri.Marimea(maner);
    return *marime == 0 ? api::kIdGresit : NoError;
}

GSErrCode OperatiiElementeDetalii::IdElementului(API_Token, const API_Guid* guid, GS::UniString* id) {
    if (guid == nullptr || id == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    const Element* element = proiect.Modelul().elemente.Gaseste(*guid);
    if (element == nullptr) return api::kIdGresit;
    *id = element->id;
    return NoError;
}

GSErrCode OperatiiElementeDetalii::ZoneleDeschiderii(API_Token, const API_Guid* guid, API_RoomRelation* relatie) {
    if (guid == nullptr || relatie == nullptr) return api::kParametriGresiti;
    *relatie = API_RoomRelation{};
    if (!proiect.Deschis()) return api::kRefuzat;
    const Model& model = proiect.Modelul();
    const Element* deschidere = model.elemente.Gaseste(*guid);
    if (deschidere == nullptr) return api::kIdGresit;
    if (deschidere->tip != TipElement::Usa && deschidere->tip != TipElement::Fereastra) return api::kParametriGresiti;
    const CampuriCitite campuri(deschidere->campuri);
    if (const rapidjson::Value* zone = campuri.Membru("zone"); zone != nullptr && zone->IsArray() && zone->Size() == 2) {
        relatie->fromRoom.DinText(TextDin(&(*zone)[0]));
        relatie->toRoom.DinText(TextDin(&(*zone)[1]));
        return NoError;
    }
    // The zones a little way out on each side of the opening's middle.
    const Element* perete = model.elemente.Gaseste(deschidere->proprietar);
    if (perete == nullptr) return api::kIdGresit;
    const double lungime = Distanta(perete->inceput, perete->capat);
    if (lungime <= 0.0) return NoError;
    const Punct d{(perete->capat.x - perete->inceput.x) / lungime, (perete->capat.y - perete->inceput.y) / lungime};
    const Punct mijloc{perete->inceput.x + d.x * deschidere->distanta, perete->inceput.y + d.y * deschidere->distanta};
    const double departe = perete->grosime + 0.1;
    const auto& zone = registre.ZonelePeEtaj(model, proiect.Revizia(), deschidere->etaj);
    auto zona = [&](double semn) {
        const Punct p{mijloc.x - d.y * departe * semn, mijloc.y + d.x * departe * semn};
        for (const Element* z : zone)
            if (InContur(p, z->contur)) return z->guid;
        return GS::Guid();
    };
    relatie->fromRoom = zona(1.0);
    relatie->toRoom = zona(-1.0);
    return NoError;
}

GSErrCode OperatiiElementeDetalii::MarchizaSelectiei(API_Token, API_MarqueeInfo* marchiza) {
    if (marchiza == nullptr) return api::kParametriGresiti;
    *marchiza = API_MarqueeInfo{};
    if (!proiect.Deschis()) return api::kRefuzat;
    marchiza->typeID = vedere.marchiza != API_SelEmpty ? vedere.marchiza
                       : vedere.selectate.empty()      ? API_SelEmpty
                                                       : API_SelElems;
    if (vedere.marchiza == API_MarqueePoly && !vedere.marchiza_poligon.empty()) {
        std::vector<API_Coord> coords{API_Coord{}};
        for (const Punct& p : vedere.marchiza_poligon) coords.push_back(Coord(p));
        coords.push_back(Coord(vedere.marchiza_poligon.front()));
        marchiza->nCoords = static_cast<std::int32_t>(coords.size() - 1);
        marchiza->coords = BlocCu(blocuri, coords);
    }
    marchiza->xMin = vedere.marchiza_xmin, marchiza->yMin = vedere.marchiza_ymin;
    marchiza->xMax = vedere.marchiza_xmax, marchiza->yMax = vedere.marchiza_ymax;
    marchiza->angle = vedere.marchiza_unghi;
    return NoError;
}

}  // namespace simulata
