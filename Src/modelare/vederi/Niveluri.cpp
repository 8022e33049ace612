/*
 * Gathers the heights worth dimensioning on a building as unsorted candidates, then sorts them and
 * folds near neighbours into one entry. The story heights read first serve twice: as candidates of
 * their own and as the base each terrain mesh is measured from. The search for the walls' top also
 * yields the walls' plan box, which decides whether terrain is looked at and which of its points
 * count. Nothing is kept between calls, so each listing asks the host again.
 */
#include "modelare/vederi/Niveluri.hpp"

#include <algorithm>
#include <cstdio>
#include <set>

#include "Api/ApelElemente.hpp"
#include "Api/ApelElementeDetalii.hpp"
#include "Api/ApelExport.hpp"
#include "model/Etaje.hpp"
#include "model/ListeazaElementele.hpp"
#include "json/Utf8DinUniString.hpp"
#include "model/BlocuriGazdei.hpp"
#include "modelare/ajutoare/texte/TreceInMajuscule.hpp"

namespace modelare {

namespace {

// Every element of the type the host lists (none when it refuses the list).
std::vector<API_Guid> ToateDeTipul(API_ElemTypeID tip) {
    std::vector<API_Guid> guiduri;
    citire::ListeazaElementeleDeTip(tip, false, {}, guiduri);
    return guiduri;
}

// The highest top of the type's elements (-1e30 for none), and their plan box when asked for.
double VarfulTipului(API_ElemTypeID tip, API_Box* cutie, bool& are_cutie) {
    // Callers test against -1e29, so this start value means that no element could be measured,
    // while a real height below zero still counts.
    double varf = -1e30;
    for (const API_Guid& guid : ToateDeTipul(tip)) {
        API_Element element;
        element.header.guid = guid;
        API_Box3D c;
        // An element whose data or box the host refuses is passed over and affects neither the top
        // nor the plan box.
        if (api::CitesteElementul(&element) != NoError || api::CutiaElementului(tip, &guid, &c) != NoError) continue;
        varf = std::max(varf, c.zMax);
        if (cutie == nullptr) continue;
        // The first measured element sets the box outright, so the caller's box needs no starting
        // value; later ones only widen it.
        if (!are_cutie) *cutie = {c.xMin, c.yMin, c.xMax, c.yMax};
        cutie->xMin = std::min(cutie->xMin, c.xMin), cutie->yMin = std::min(cutie->yMin, c.yMin);
        cutie->xMax = std::max(cutie->xMax, c.xMax), cutie->yMax = std::max(cutie->yMax, c.yMax);
        are_cutie = true;
    }
    return varf;
}

// A terrain point: x and y are compared with the walls' plan box, and z is a height above the
// mesh's own level, not above the project zero.
struct PunctTeren {
    double x, y, z;
};

}  // namespace

// Zero is recognised after rounding: -0.004 prints as "-0.00", becomes "-0,00" and ends as
// "±0,00", while 2.8 becomes "+2,80".
std::string FormateazaCotaDeNivel(double nivel) {
    char text[64];
    std::snprintf(text, sizeof text, "%+.2f", nivel);
    std::string rezultat(text);
    std::replace(rezultat.begin(), rezultat.end(), '.', ',');
    return rezultat == "+0,00" || rezultat == "-0,00" ? "±0,00" : rezultat;
}

// Collects outline and level points into one list and averages their heights; `nivel` is written
// only on success.
bool CitesteNivelulTerenului(const API_Guid& teren, const std::map<short, double>& etaje, const API_Box& pereti,
                             double& nivel) {
    API_Element element;
    element.header.guid = teren;
    if (api::CitesteElementul(&element) != NoError) return false;
    MemoPropriu memo;
    if (api::CitesteMemo(&teren, &memo.memo, api::kMemoPoligon | api::kMemoCoteTeren | api::kMemoLiniiNivel) != NoError)
        return false;
    const auto etaj = etaje.find(element.header.floorInd);
    // A story absent from `etaje` counts as height 0, so the mesh is then measured from its own
    // level alone.
    const double baza = (etaj != etaje.end() ? etaj->second : 0.0) + element.mesh.level;
    std::vector<PunctTeren> puncte;
    std::size_t marime = 0;
    // Whole items a memo block holds; a null block or a refused size gives 0, so the comparisons
    // below also guard the pointer reads.
    const auto Cate = [&](GSHandle bloc, std::size_t unul) {
        return bloc != nullptr && api::MarimeaBlocului(bloc, &marime) == NoError ? marime / unul : std::size_t{0};
    };
    // The outline's points once (its closing repeat left out), each with its height.
    const std::size_t colturi = static_cast<std::size_t>(std::max(0, element.mesh.poly.nCoords - 1));
    // Both blocks are read from index 1, so each must hold more than `colturi` items: a
    // four-cornered outline has nCoords 5, colturi 4, and indexes 1 to 4 are read.
    if (colturi > 0 && Cate(memo.memo.coords, sizeof(API_Coord)) > colturi && Cate(memo.memo.meshPolyZ, sizeof(double)) > colturi) {
        const auto* coords = reinterpret_cast<const API_Coord*>(*memo.memo.coords);
        const auto* z = reinterpret_cast<const double*>(*memo.memo.meshPolyZ);
        for (std::size_t i = 1; i <= colturi; ++i) puncte.push_back({coords[i].x, coords[i].y, z[i]});
    }
    const std::size_t de_nivel = static_cast<std::size_t>(std::max(0, element.mesh.levelLines.nCoords));
    // Level points start at index 0, unlike the outline, so a count equal to `de_nivel` is enough.
    if (de_nivel > 0 && Cate(memo.memo.meshLevelCoords, sizeof(API_MeshLevelCoord)) >= de_nivel) {
        const auto* c = reinterpret_cast<const API_MeshLevelCoord*>(*memo.memo.meshLevelCoords);
        for (std::size_t i = 0; i < de_nivel; ++i) puncte.push_back({c[i].c.x, c[i].c.y, c[i].c.z});
    }
    if (puncte.empty()) return false;
    double toate = 0.0, aproape = 0.0;
    std::size_t cate_aproape = 0;
    for (const PunctTeren& p : puncte) {
        toate += p.z;
        if (p.x > pereti.xMin - 3.0 && p.x < pereti.xMax + 3.0 && p.y > pereti.yMin - 3.0 && p.y < pereti.yMax + 3.0)
            aproape += p.z, ++cate_aproape;
    }
    // With base 0, points at 0.2 and 0.4 beside the walls and one at 5.0 far away give 0.30, not
    // the overall mean of 1.87.
    nivel = baza + (cate_aproape > 0 ? aproape / static_cast<double>(cate_aproape) : toate / static_cast<double>(puncte.size()));
    return true;
}

std::vector<NivelDeCotat> ListeazaNivelurile() {
    // The project zero is a candidate from the start, so the result is never empty, even for an
    // empty model.
    std::vector<NivelDeCotat> intrari{{0.0, "±0,00"}};
    std::vector<citire::Etaj> etaje;
    citire::CitesteEtajele(etaje);
    std::map<short, double> niveluri_etaje;
    if (!etaje.empty()) {
        std::set<short> cu_pereti;
        for (const API_Guid& guid : ToateDeTipul(API_WallID)) {
            API_Elem_Head antet;
            antet.guid = guid;
            if (api::AntetElement(&antet) == NoError) cu_pereti.insert(antet.floorInd);
        }
        for (const citire::Etaj& etaj : etaje) {
            // Kept for each story, with or without walls, because a mesh may sit on a story that
            // gets no entry of its own.
            niveluri_etaje[etaj.index] = etaj.cota_m;
            std::string eticheta = comenzi::Utf8DinUniString(etaj.nume);
            if (eticheta.empty()) eticheta = etaj.index == 0 ? "parter" : "etaj " + std::to_string(etaj.index);
            // A story within 5 mm of zero would only repeat the ±0,00 entry.
            if (std::abs(etaj.cota_m) > 0.005 && cu_pereti.contains(etaj.index))
                intrari.push_back({etaj.cota_m, eticheta});
        }
    }
    API_Box pereti;
    bool are_pereti = false;
    const double cornisa = VarfulTipului(API_WallID, &pereti, are_pereti);
    bool fara = false;
    const double coama = VarfulTipului(API_RoofID, nullptr, fara);
    if (cornisa > -1e29) intrari.push_back({cornisa, "cornișă"});
    // A roof top must clear the walls' top by more than 5 cm to count as a ridge; without walls
    // `cornisa` is -1e30 and any measured roof passes.
    if (coama > -1e29 && coama > cornisa + 0.05) intrari.push_back({coama, "coamă"});
    // Without a measured wall there is no box to choose terrain points by, so no mesh is listed.
    if (are_pereti) {
        for (const API_Guid& guid : ToateDeTipul(API_MeshID)) {
            double nivel = 0.0;
            if (!CitesteNivelulTerenului(guid, niveluri_etaje, pereti, nivel)) continue;
            GS::UniString id;
            const std::string mare =
                api::IdElementului(&guid, &id) == NoError ? TreceInMajuscule(comenzi::Utf8DinUniString(id)) : "";
            // "CTA" must open the id while "AMENAJ" may stand anywhere in it; an id that cannot be
            // read leaves the text empty and the terrain counts as natural.
            const bool amenajat = mare.starts_with("CTA") || mare.find("AMENAJ") != std::string::npos;
            intrari.push_back({nivel, amenajat ? "teren amenajat (CTA)" : "teren natural (CTN)"});
        }
    }
    // The stable sort keeps equal heights in the order they were gathered, which fixes the order
    // of the names in a joined label.
    std::stable_sort(intrari.begin(), intrari.end(),
                     [](const NivelDeCotat& a, const NivelDeCotat& b) { return a.nivel < b.nivel; });
    std::vector<NivelDeCotat> rezultat;
    for (const NivelDeCotat& intrare : intrari) {
        // The distance is taken from the entry already kept, whose height does not move: of 2.80,
        // 2.81 and 2.83, the second joins the first and the third starts a new entry.
        if (rezultat.empty() || intrare.nivel - rezultat.back().nivel > 0.02) {
            // Once a label holds "±", heights merged into it add no name.
            rezultat.push_back(intrare);
        } else if (rezultat.back().eticheta.find("±") == std::string::npos) {
            rezultat.back().eticheta += " / " + intrare.eticheta;
        }
    }
    return rezultat;
}

}  // namespace modelare
