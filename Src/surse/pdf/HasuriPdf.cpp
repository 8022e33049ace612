// The hatches of a batch: the polygon memo, the hatch itself, the host's split of an irregular outline, and the
// vector fill of a model.
#include <cmath>
#include <cstring>

#include "Api/ApelAtribute.hpp"
#include "Api/ApelMemorie.hpp"
#include "Api/ApelModificari.hpp"
#include "Api/ApelPoligoane.hpp"
#include "json/Utf8DinUniString.hpp"
#include "model/BlocuriGazdei.hpp"
#include "model/ExplicaRefuzul.hpp"
#include "setari/atribute/ListeazaAtributele.hpp"
#include "surse/pdf/DesenPdf.hpp"
#include "surse/pdf/IncrucisarileHasurii.hpp"

namespace surse {

namespace {

// The fill's index of exactly that name (UTF-8, case-sensitive); none when the project has no such fill.
std::optional<std::int32_t> HasuraNumita(const std::string& nume) {
    // The names are compared as UTF-8 bytes, and the first match in the listed order wins.
    for (const setari::AtributCuNume& hasura : setari::ListeazaAtributele(API_FilltypeID))
        if (comenzi::Utf8DinUniString(hasura.nume) == nume) return hasura.atribut.header.index;
    return std::nullopt;
}

// The blocks a fill's creation is given, released on every path.
struct DefinitiiModel {
    API_AttributeDefExt d;
    // It runs on the out-of-memory return too, when one of the two blocks may be null.
    ~DefinitiiModel() {
        modelare::ElibereazaBlocul(d.fill_lineItems);
        modelare::ElibereazaBlocul(d.fill_lineLength);
    }
};

// The results of the host's split, each given back with 'DRPL', then their block.
struct PoligoaneRegularizate {
    GSHandle bloc = nullptr;
    std::int32_t numar = 0;
    // The pointer is taken from the handle again at each call and is not kept between calls.
    API_RegularizedPoly* Lista() const { return bloc == nullptr ? nullptr : reinterpret_cast<API_RegularizedPoly*>(*bloc); }
    ~PoligoaneRegularizate() {
        if (bloc == nullptr) return;
        const std::size_t citibile = api::NumarCitibil(numar, bloc, sizeof(API_RegularizedPoly));
        for (std::size_t i = 0; i < citibile; ++i) static_cast<void>(api::ElibereazaPoligonul(&Lista()[i]));
        api::ElibereazaManer(bloc);
    }
};

// Records in a block less one (the slot before the first), -1 for no block.
std::int32_t NumaratoareDinBloc(GSHandle bloc, std::size_t marime) {
    return bloc == nullptr ? -1 : static_cast<std::int32_t>(api::NumarInBloc(bloc, marime)) - 1;
}

}  // namespace

// Two closed triangles give 8 coordinates in slots 1 to 8, ring ends 4 and 8, and the vertex ids
// 1, 2, 3, 1, 4, 5, 6, 4. The ids run on from ring to ring, so only a ring's closing point shares
// one.
GSErrCode FaPoligonulHasurii(const std::vector<std::vector<API_Coord>>& inele, bool inchide, API_ElementMemo& memo,
                             API_Polygon& poligon) {
    std::size_t numar = 0;
    for (const auto& inel : inele) numar += inel.size() + (inchide ? 1 : 0);
    // One slot more than the points, because slot 0 stays before the first coordinate; the ring
    // ends and the vertex ids follow the same rule.
    memo.coords = modelare::AlocaBlocul<API_Coord>(numar + 1);
    memo.pends = modelare::AlocaBlocul<std::int32_t>(inele.size() + 1);
    memo.vertexIDs = modelare::AlocaBlocul<std::uint32_t>(numar + 1);
    // Blocks already allocated stay in `memo`, for its owner to release.
    if (memo.coords == nullptr || memo.pends == nullptr || memo.vertexIDs == nullptr) return api::kFaraMemorie;
    auto* coords = reinterpret_cast<API_Coord*>(*memo.coords);
    auto* capete = reinterpret_cast<std::int32_t*>(*memo.pends);
    auto* iduri = reinterpret_cast<std::uint32_t*>(*memo.vertexIDs);
    std::size_t i = 0;
    std::uint32_t id = 0;
    for (std::size_t k = 0; k < inele.size(); ++k) {
        const auto& inel = inele[k];
        const std::size_t primul = i + 1;
        for (const API_Coord& c : inel) coords[++i] = c, iduri[i] = ++id;
        if (inchide) {
            // Closing reads the ring's first point, so no ring may be empty when `inchide` is set.
            coords[++i] = inel.front();
            iduri[i] = iduri[primul];
        } else if (inel.size() > 2 && std::abs(inel.back().x - inel.front().x) <= 1e-9 &&
                   std::abs(inel.back().y - inel.front().y) <= 1e-9) {
            // The last point already took a new id in the loop above. For A, B, C, A the ids 1, 2,
            // 3, 4 become 1, 2, 3, 1, and the counter steps back to 3 so that the next ring starts
            // at 4.
            iduri[i] = iduri[primul];
            --id;
        }
        // A ring's end is the index of its last coordinate, the closing one included.
        capete[k + 1] = static_cast<std::int32_t>(i);
    }
    // Slot 0 carries the highest vertex id given out, not the number of coordinates: 6 for two
    // closed triangles with 8 coordinates.
    iduri[0] = id;
    // The arc count is 0, so all sides are straight.
    poligon = {static_cast<std::int32_t>(numar), static_cast<std::int32_t>(inele.size()), 0};
    return NoError;
}

std::string FaHasura(const CategoriePdf& categorie, short creion, short etaj,
                     const std::vector<std::vector<API_Coord>>& inele, const std::string& culoare, DesenPdf& desen,
                     std::vector<API_Guid>& facute, bool arie, bool gol, std::optional<std::int32_t> model) {
    using modelare::RefuzulGazdei;
    API_Element e;
    if (const GSErrCode cod = IaElementulImplicit(desen, API_HatchID, e)) return RefuzulGazdei(cod);
    e.header.layer = categorie.strat;
    e.header.floorInd = etaj;
    API_HatchType& h = e.hatch;
    // A model wins over `gol`, and `gol` over the solid fill. When the empty fill is not known the
    // solid one is used, and when neither is known the tool's default fill stays.
    if (model) {
        h.fillInd = *model;
        h.orientation.type = 0;
    } else if (gol && desen.hasura_goala) {
        h.fillInd = *desen.hasura_goala;
    } else if (desen.hasura_plina) {
        h.fillInd = *desen.hasura_plina;
    }
    h.buildingMaterialFill = false;
    h.contPen = 0;
    h.useFillRGB = true;
    const CuloarePdf rgb = CitesteCuloareaPdf(culoare);
    // The fill carries the exact colour while the pen is only the nearest in the pen set:
    // `#FF8000` gives 1.0, about 0.502 and 0.0.
    h.fillRGB = {rgb.r, rgb.g, rgb.b};
    h.fillPen = creion;
    h.showArea = arie;
    modelare::MemoPropriu m;
    if (const GSErrCode cod = FaPoligonulHasurii(inele, true, m.memo, h.poly)) return RefuzulGazdei(cod);
    // The whole outline is tried first. Only the host's answer of an irregular polygon goes on to
    // the split below; success and any other refusal end here.
    if (const GSErrCode cod = api::CreeazaElementul(&e, &m.memo); cod != api::kPoligonGresit) {
        if (cod != NoError) return RefuzulGazdei(cod);
        facute.push_back(e.header.guid);
        return "";
    }
    // Each crossing may become a hatch of its own: an outline past the budget is not given to the host to split.
    if (NumaraIncrucisarile(inele, kMaximBucatiHasura) >= kMaximBucatiHasura) return std::string(kInelPdfGresit);
    // The split rewrites the polygon counts and the GUID for each piece, so it works on a copy
    // that keeps the layer, fill and pens set above.
    API_Element copie = e;
    return RegularizeazaHasura(copie, m.memo, facute);
}

std::string RegularizeazaHasura(API_Element& hasura, const API_ElementMemo& memo, std::vector<API_Guid>& facute) {
    using modelare::RefuzulGazdei;
    // The input only points at the memo's blocks, which stay with the memo's owner.
    const API_RegularizedPoly intrare{memo.coords, memo.pends, memo.parcs, memo.vertexIDs};
    PoligoaneRegularizate rezultate;
    if (const GSErrCode cod = api::RegularizeazaPoligonul(&intrare, &rezultate.numar, &rezultate.bloc))
        return RefuzulGazdei(cod);
    const std::size_t numar = api::NumarCitibil(rezultate.numar, rezultate.bloc, sizeof(API_RegularizedPoly));
    // A split with no pieces is reported as the irregular polygon it started from.
    if (numar == 0) return RefuzulGazdei(api::kPoligonGresit);
    // The host's pieces, given back unused, when they are more than one operation may make.
    if (numar > kMaximBucatiHasura) return std::string(kInelPdfGresit);
    // A refused piece does not stop the others. With three pieces and the second refused, `facute`
    // gains two GUIDs and the result is "", the refusal being dropped.
    GSErrCode refuz = NoError;
    bool facuta = false;
    for (std::size_t i = 0; i < numar; ++i) {
        API_RegularizedPoly& bucata = rezultate.Lista()[i];
        // The memo only borrows the piece's blocks: they go back with 'DRPL', never with the memo.
        API_ElementMemo imprumut;
        imprumut.coords = bucata.coords;
        imprumut.pends = bucata.pends;
        imprumut.parcs = bucata.parcs;
        imprumut.vertexIDs = bucata.vertexIDs;
        // The counts are worked out again from each piece's own blocks. Coordinates and ring ends
        // have an unused slot 0, so a block of 6 coordinates gives 5; arcs have no such slot and
        // are counted whole.
        hasura.hatch.poly.nCoords = NumaratoareDinBloc(bucata.coords, sizeof(API_Coord));
        hasura.hatch.poly.nSubPolys = NumaratoareDinBloc(bucata.pends, sizeof(std::int32_t));
        hasura.hatch.poly.nArcs = static_cast<std::int32_t>(api::NumarInBloc(bucata.parcs, sizeof(API_PolyArc)));
        // The previous creation left its GUID in the header, so it is cleared before the next
        // piece.
        hasura.header.guid = API_Guid{};
        const GSErrCode cod = api::CreeazaElementul(&hasura, &imprumut);
        if (cod == NoError) {
            facute.push_back(hasura.header.guid);
            facuta = true;
        } else {
            refuz = cod;
        }
        static_cast<void>(api::ElibereazaPoligonul(&bucata));
    }
    if (facuta) return "";
    return RefuzulGazdei(refuz != NoError ? refuz : api::kPoligonGresit);
}

std::string FaHasuraDinModel(const ModelHasuraPdf& model, DesenPdf& desen, std::int32_t& index) {
    const std::string& nume = model.nume;
    // The batch's own map is asked first, then the project's fills, and only then is a fill made,
    // so a model used by many hatches costs one listing of the fills.
    if (const auto gasit = desen.modele.find(nume); gasit != desen.modele.end()) {
        index = gasit->second;
        return "";
    }
    // The name alone decides: a project fill of this name is used as it is, even if its lines
    // differ from the model's.
    if (const std::optional<std::int32_t> gasita = HasuraNumita(nume)) {
        index = *gasita;
        desen.modele.emplace(nume, index);
        return "";
    }
    const std::vector<API_FillLine>& familii = model.familii;
    const std::vector<double>& bucati = model.bucati;
    API_Attribute a;
    a.header.typeID = API_FilltypeID;
    a.header.flags = APIFill_ScaleWithPlan | APIFill_ForWalls | APIFill_ForPoly | APIFill_ForCover;
    API_FilltypeType& f = a.filltype;
    f.subType = 0;
    const std::uint32_t model_biti[2] = {0x888888ffu, 0x888888ffu};
    // The copy takes `sizeof f.bitPat` bytes, so `model_biti` must be at least as long as that
    // field.
    std::memcpy(f.bitPat, model_biti, sizeof f.bitPat);
    f.hXSpac = 1.0, f.hYSpac = 1.0, f.hAngle = 0.0;
    // The count must agree with the records in `fill_lineItems`, so both are taken from `familii`.
    f.linNumb = static_cast<std::int32_t>(familii.size());
    DefinitiiModel definitii;
    definitii.d.fill_lineItems = modelare::AlocaBlocul<API_FillLine>(familii.size());
    definitii.d.fill_lineLength = modelare::AlocaBlocul<double>(bucati.size());
    if (definitii.d.fill_lineItems == nullptr || definitii.d.fill_lineLength == nullptr) return "memorie plină";
    std::copy(familii.begin(), familii.end(), reinterpret_cast<API_FillLine*>(*definitii.d.fill_lineItems));
    std::copy(bucati.begin(), bucati.end(), reinterpret_cast<double*>(*definitii.d.fill_lineLength));
    GS::UniString numele = comenzi::UniStringDinUtf8(nume);
    // The header holds only a pointer to this local string, which must live through the call; it
    // is cleared right after, while `a` is still read for the new index.
    a.header.uniStringNamePtr = &numele;
    const GSErrCode cod = api::CreeazaAtributulCuDefinitii(&a, &definitii.d);
    a.header.uniStringNamePtr = nullptr;
    if (cod == NoError) {
        index = a.header.index;
    } else if (const std::optional<std::int32_t> gasita = cod == api::kNumeFolosit ? HasuraNumita(nume) : std::nullopt) {
        // The name was reported as taken although the first search did not find it, so the project
        // is searched once more; if that also finds nothing, the creation's code goes into the
        // message.
        index = *gasita;
    } else {
        return "modelul de hașură nu s-a putut face (cod " + CodSemnat(cod) + ")";
    }
    // Only a fill that was found or made is remembered; after a failure the next hatch with this
    // model tries again.
    desen.modele.emplace(nume, index);
    return "";
}

}  // namespace surse
