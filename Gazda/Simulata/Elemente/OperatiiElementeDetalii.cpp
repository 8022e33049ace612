// The whole element, its memo by mask, its box, its ID, the zones beside an opening and the marquee.
#include <cmath>
#include <cstring>
#include <limits>
#include <new>
#include <numbers>

#include "Simulata/Elemente/CampuriElement.hpp"
#include "Simulata/Elemente/GeometrieElement.hpp"
#include "Simulata/Elemente/InregistrareElement.hpp"
#include "Simulata/Elemente/OperatiiElementeDetalii.hpp"
#include "Simulata/Elemente/Tipuri/Ajutoare.hpp"

namespace simulata {

using tipuri::Contur;
using tipuri::Coord;

// Expects a blank record. The module, group and owner are written only when the element has them,
// so a reused record would keep the earlier element's. The common header is filled here and the
// descriptor of the element's type fills the rest.
void UmpleElementul(const Element& element, RegistreElemente& registre, const Model& model, std::uint64_t revizie,
                    API_Element& e) {
    e.header.typeID = static_cast<API_ElemTypeID>(element.tip);
    e.header.guid = element.guid;
    e.header.floorInd = element.etaj;
    e.header.layer = element.strat;
    const CampuriComune& comune = element.tipizate.Comune();
    e.header.drawIndex = static_cast<std::int8_t>(comune.ordine_citit());
    if (comune.modul) e.header.hotlinkGuid.DinText(*comune.modul);
    if (comune.grup) e.header.groupGuid.DinText(*comune.grup);
    // Doors and windows have an owner too, their wall, but it does not go into the header here.
    if (element.tip == TipElement::Text || element.tip == TipElement::Eticheta) e.header.owner = element.proprietar;
    e.headExtra.renovationStatus = static_cast<short>(element.renovare);
    Descriptorul(element.tip).umple(element, Umplere{registre, model, revizie}, e);
}

// The type and the value are settled apart. With cu_tip the type comes from the file, whatever the
// value holds; without it, from the kind of value. The value is then stored by what it really
// holds, in either case.
API_AddParType ParametrulGazdei(const std::string& nume, const Parametru& dat, Blocuri& blocuri) {
    API_AddParType parametru;
    // strncpy adds no terminator when the name fills the whole limit, so the last byte, which is
    // not written here, has to be zero already.
    std::strncpy(parametru.name, nume.c_str(), sizeof parametru.name - 1);
    if (dat.cu_tip && dat.tip) parametru.typeID = static_cast<API_AddParID>(*dat.tip);
    if (!dat.valoare) return parametru;
    const auto& v = dat.valoare->v;
    const auto* intreg = std::get_if<long long>(&v);
    const auto* lista = std::get_if<std::vector<ValoareCamp>>(&v);
    // A double matches no branch and keeps the type a new record starts with. So does an integer
    // that does not fit an int, such as 3000000000, though its number is still stored below.
    if (!dat.cu_tip) {
        if (std::holds_alternative<bool>(v))
            parametru.typeID = APIParT_Boolean;
        else if (std::holds_alternative<std::string>(v))
            parametru.typeID = APIParT_CString;
        else if (intreg != nullptr && *intreg >= std::numeric_limits<int>::min() &&
                 *intreg <= std::numeric_limits<int>::max())
            parametru.typeID = APIParT_Integer;
        else if (lista != nullptr)
            parametru.typeID = APIParT_RealNum;
    }
    if (const auto* b = std::get_if<bool>(&v)) parametru.real = *b ? 1.0 : 0.0;
    if (intreg != nullptr || std::holds_alternative<double>(v)) parametru.real = NumarDin(*dat.valoare);
    if (const auto* text = std::get_if<std::string>(&v))
        CopiazaText(parametru.uStr, GS::UniString::DinUtf8(*text).Unitati());
    if (lista != nullptr) {
        // An array of rows is dim1 × dim2; a flat one dim1 × 1.
        std::vector<double> valori;
        std::int32_t randuri = 0, coloane = 1;
        // For [[1, 2, 3], [4, 5, 6]] this gives 2 rows, 3 columns and the values 1 to 6 row after
        // row; for [7, 8, 9], 3 rows and 1 column. The column count is that of the last nested
        // row, so the dimensions fit the block only when the rows are equally long.
        for (const ValoareCamp& rand : *lista) {
            ++randuri;
            if (const auto* celule = std::get_if<std::vector<ValoareCamp>>(&rand.v)) {
                coloane = static_cast<std::int32_t>(celule->size());
                for (const ValoareCamp& x : *celule) valori.push_back(NumarDin(x));
            } else {
                valori.push_back(NumarDin(rand));
            }
        }
        // An empty list is still marked as an array, with 0 rows, 1 column and a null block.
        parametru.typeMod = API_ParArray;
        parametru.dim1 = randuri, parametru.dim2 = coloane;
        parametru.array = BlocCu(blocuri, valori);
    }
    return parametru;
}

GSErrCode OperatiiElementeDetalii::CitesteElementul(API_Token, API_Element* element) {
    if (element == nullptr) return api::kParametriGresiti;
    if (!proiect.Deschis()) return api::kRefuzat;
    // The GUID lies in the same record that is cleared next, so the lookup has to come first. When
    // it fails, the caller's record is unchanged.
    const Element* gasit = proiect.Modelul().elemente.Gaseste(element->header.guid);
    if (gasit == nullptr) return api::kIdGresit;
    *element = API_Element{};
    UmpleElementul(*gasit, registre, proiect.Modelul(), proiect.Revizia(), *element);
    return NoError;
}

// The memo is blanked before the project and the element are checked, so those errors leave it
// empty. Handles it still held are overwritten here, not released: a used memo goes through
// ElibereazaMemo first.
GSErrCode OperatiiElementeDetalii::CitesteMemo(API_Token, const API_Guid* guid, API_ElementMemo* memo,
                                               std::uint64_t masca) {
    if (guid == nullptr || memo == nullptr) return api::kParametriGresiti;
    *memo = API_ElementMemo{};
    if (!proiect.Deschis()) return api::kRefuzat;
    const Element* element = proiect.Modelul().elemente.Gaseste(*guid);
    if (element == nullptr) return api::kIdGresit;
    UmpleMemo(*element, proiect.Modelul(), masca, blocuri, *memo);
    return NoError;
}

// Also fills the memo of a tool's default, for ElementImplicit. Blocks whose bit is missing from
// the mask, or for which the element has no data, are not written, so the memo has to come in
// blank.
void UmpleMemo(const Element& element_din_model, const Model& model, std::uint64_t masca, Blocuri& blocuri,
               API_ElementMemo& memo_umplut) {
    // A block the host cannot give leaves the memo empty; the call's blocks go back (Gazda::Apel).
    struct Golire {
        API_ElementMemo& memo;
        bool gata = false;
        // The function has no early return, so gata is still false here only when something below
        // threw.
        ~Golire() {
            if (!gata) memo = API_ElementMemo{};
        }
    } golire{memo_umplut};
    const Element* element = &element_din_model;
    API_ElementMemo* memo = &memo_umplut;
    const CampuriComune& comune = element->tipizate.Comune();
    if ((masca & api::kMemoPoligon) != 0) {
        const Contur contur = tipuri::ConturulElementului(*element);
        if (contur.Numar() > 0) {
            memo->coords = BlocCu(blocuri, contur.coords);
            memo->pends = BlocCu(blocuri, contur.capete);
            // As many default arc records as the element counts, or a null handle for none. The
            // clamp comes before the cast because -1 would become the largest size_t.
            memo->parcs = BlocCu(blocuri, std::vector<API_PolyArc>(static_cast<std::size_t>(
                                                                       std::max(comune.arce_citit(), 0))));
        }
    }
    if ((masca & api::kMemoParametri) != 0) {
        if (comune.parametri) {
            std::vector<API_AddParType> lista;
            // A parameter with an array takes a block of its own here, whose handle is then stored
            // inside the params block. ElibereazaMemo relies on this nesting.
            for (const auto& [nume, parametru] : *comune.parametri) lista.push_back(ParametrulGazdei(nume, parametru, blocuri));
            memo->params = BlocCu(blocuri, lista);
        }
    }
    // The kind's own blocks: a stair's lines, a roof's edges, a shell's profile, segments, a dimension's points.
    Descriptorul(element->tip).umple_memo(*element, model, masca, blocuri, *memo);
    golire.gata = true;
}

// A block that cannot be released does not stop the others: the failure is remembered and answered
// at the end. Each handle handled is set to null, so a second call on the same memo finds nothing
// left and succeeds.
GSErrCode OperatiiElementeDetalii::ElibereazaMemo(API_Token, API_ElementMemo* memo) {
    if (memo == nullptr) return api::kParametriGresiti;
    bool bun = true;
    auto elibereaza = [&](GSHandle& bloc) {
        if (bloc != nullptr && !blocuri.Elibereaza(bloc)) bun = false;
        bloc = nullptr;
    };
    // The array handles live inside the params block, so they are released before it; afterwards
    // they could no longer be reached. The number of records comes from the block's size, since
    // the memo carries no count.
    if (memo->params != nullptr) {
        const std::size_t numar = blocuri.Marimea(memo->params) / sizeof(API_AddParType);
        auto* parametri = reinterpret_cast<API_AddParType*>(*memo->params);
        for (std::size_t i = 0; i < numar; ++i) elibereaza(parametri[i].array);
    }
    // A handle field added to the memo has to join one of these lists, or this call would leave
    // its block allocated.
    for (GSHandle* bloc : {&memo->coords, &memo->pends, &memo->parcs, &memo->params, &memo->columnSegments,
                           &memo->beamSegments, &memo->dimElems, &memo->walkingLine, &memo->otherLine,
                           &memo->edgeTrims, &memo->sideMaterials})
        elibereaza(*bloc);
    for (GSHandle* bloc : {&memo->roofEdgeTypes, &memo->stairBaseLineCoords, &memo->stairBaseLineArcs,
                           &memo->shellShapeCoords, &memo->shellShapePends, &memo->shellShapeArcs,
                           &memo->shellShapeBodyFlags, &memo->pivotPolyCoords, &memo->pivotPolyPends,
                           &memo->pivotPolyParcs, &memo->pivotPolyEdges, &memo->textContent, &memo->textContent8, &memo->paragraphs,
                           &memo->vertexIDs})
        elibereaza(*bloc);
    for (GSHandle* bloc : {&memo->cWallSegPrimaryPattern.pattern, &memo->cWallSegSecondaryPattern.pattern})
        elibereaza(*bloc);
    for (GSHandle* bloc : {&memo->meshPolyZ, &memo->meshLevelCoords, &memo->meshLevelEnds, &memo->sectionLine,
                           &memo->sectionFarLine, &memo->pictHdl})
        elibereaza(*bloc);
    for (GSHandle* bloc : {&memo->stairBaseLinePends, &memo->stairBaseLineVertexData, &memo->stairBaseLineEdgeData,
                           &memo->walkingLineArcs, &memo->walkingLineEdgeData, &memo->leftLine, &memo->leftLineArcs,
                           &memo->rightLine, &memo->rightLineArcs, &memo->railingPointHeights, &memo->railingNodes,
                           &memo->railingSegments})
        elibereaza(*bloc);
    return bun ? NoError : api::kIdGresit;
}

// The caller's handle becomes null before the release is tried, so it is gone even when the answer
// is an error. A handle already null is a success.
GSErrCode OperatiiElementeDetalii::ElibereazaParagrafele(API_Token, GSHandle* paragrafe) {
    if (paragrafe == nullptr) return api::kParametriGresiti;
    const GSHandle bloc = *paragrafe;
    *paragrafe = nullptr;
    if (bloc == nullptr) return NoError;
    return blocuri.Elibereaza(bloc) ? NoError : api::kIdGresit;
}

GSErrCode OperatiiElementeDetalii::MarimeaBlocului(API_Token, GSHandle maner, std::size_t* marime) {
    if (maner == nullptr || marime == nullptr) return api::kParametriGresiti;
    *marime = blocuri.Marimea(maner);
    // A size of 0 is taken as a handle that names no block. This agrees with BlocCu and
    // ListaElementelor, which give a null handle for no records and never ask for an empty block.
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

// Two zones recorded on the opening are taken as they stand. Otherwise they are found from the
// geometry: one point is tried on each side of the wall, and a side with no zone gets a null GUID.
GSErrCode OperatiiElementeDetalii::ZoneleDeschiderii(API_Token, const API_Guid* guid, API_RoomRelation* relatie) {
    if (guid == nullptr || relatie == nullptr) return api::kParametriGresiti;
    *relatie = API_RoomRelation{};
    if (!proiect.Deschis()) return api::kRefuzat;
    const Model& model = proiect.Modelul();
    const Element* deschidere = model.elemente.Gaseste(*guid);
    if (deschidere == nullptr) return api::kIdGresit;
    if (deschidere->tip != TipElement::Usa && deschidere->tip != TipElement::Fereastra) return api::kParametriGresiti;
    // Any count other than two falls through to the search by geometry.
    if (const auto& zone = deschidere->tipizate.Ale<CampuriGol>().zone; zone && zone->size() == 2) {
        relatie->fromRoom.DinText((*zone)[0]);
        relatie->toRoom.DinText((*zone)[1]);
        return NoError;
    }
    // The zones a little way out on each side of the opening's middle.
    const Element* perete = model.elemente.Gaseste(deschidere->proprietar);
    if (perete == nullptr) return api::kIdGresit;
    const double lungime = Distanta(perete->inceput, perete->capat);
    // A wall with no length has no direction to divide out, so both zones stay null and the call
    // still succeeds.
    if (lungime <= 0.0) return NoError;
    const Punct d{(perete->capat.x - perete->inceput.x) / lungime, (perete->capat.y - perete->inceput.y) / lungime};
    const Punct mijloc{perete->inceput.x + d.x * deschidere->distanta, perete->inceput.y + d.y * deschidere->distanta};
    // A full thickness and not half: 0.4 from the line for a wall of 0.3, which clears the body
    // whether it is centred on the line or lies all on one side.
    const double departe = perete->grosime + 0.1;
    const auto& zone = registre.ZonelePeEtaj(model, proiect.Revizia(), deschidere->etaj);
    // For a wall from (0, 0) to (4, 0), 0.3 thick, with the opening at 1, the middle is (1, 0); a
    // sign of 1 tries (1, 0.4) and -1 tries (1, -0.4). Where zones overlap, the first in the
    // registry's list wins.
    auto zona = [&](double semn) {
        const Punct p{mijloc.x - d.y * departe * semn, mijloc.y + d.x * departe * semn};
        for (const Element* z : zone)
            if (InContur(p, z->contur)) return z->guid;
        return GS::Guid();
    };
    // fromRoom is the side to the left when going from the wall's start to its end, so swapping
    // the ends swaps the two zones.
    relatie->fromRoom = zona(1.0);
    relatie->toRoom = zona(-1.0);
    return NoError;
}

GSErrCode OperatiiElementeDetalii::MarchizaSelectiei(API_Token, API_MarqueeInfo* marchiza) {
    if (marchiza == nullptr) return api::kParametriGresiti;
    *marchiza = API_MarqueeInfo{};
    if (!proiect.Deschis()) return api::kRefuzat;
    // A marquee in the view goes before selected elements; the elements decide the type only when
    // there is no marquee.
    marchiza->typeID = vedere.marchiza != API_SelEmpty ? vedere.marchiza
                       : vedere.selectate.empty()      ? API_SelEmpty
                                                       : API_SelElems;
    if (vedere.marchiza == API_MarqueePoly && !vedere.marchiza_poligon.empty()) {
        // The points count from 1, so a blank one fills index 0, and the first point is repeated
        // to close the outline. A triangle gives 5 records and an nCoords of 4, which counts the
        // closing point but not the blank one.
        std::vector<API_Coord> coords{API_Coord{}};
        for (const Punct& p : vedere.marchiza_poligon) coords.push_back(Coord(p));
        coords.push_back(Coord(vedere.marchiza_poligon.front()));
        marchiza->nCoords = static_cast<std::int32_t>(coords.size() - 1);
        marchiza->coords = BlocCu(blocuri, coords);
    }
    // The box and the angle are copied from the view for every type, even when there is no
    // marquee, so a caller goes by typeID first.
    marchiza->xMin = vedere.marchiza_xmin, marchiza->yMin = vedere.marchiza_ymin;
    marchiza->xMax = vedere.marchiza_xmax, marchiza->yMax = vedere.marchiza_ymax;
    marchiza->angle = vedere.marchiza_unghi;
    return NoError;
}

}  // namespace simulata
