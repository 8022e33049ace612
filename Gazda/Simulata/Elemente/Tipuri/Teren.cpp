// Meshes: a terrain over one outline with a height at each corner, and level lines of points in space inside the
// outline that its surface passes through. Every height counts from the mesh's base, above its story. The host
// takes an outline of one ring (closed by repeating its first point, not crossing itself), a height for every
// coordinate of it with the closing one repeating the first's, and level lines whose ends count their points up
// to the last and whose points lie in the outline or on its edge.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "Simulata/Elemente/ConturRegulat.hpp"
#include "Simulata/Elemente/GeometrieElement.hpp"
#include "Simulata/Elemente/Tipuri/Ajutoare.hpp"

namespace simulata {

namespace tipuri {
namespace {

// How far from the outline's edge a level point still counts as on it.
double DistantaLaLatura(const Punct& p, const Punct& a, const Punct& b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double lungime2 = dx * dx + dy * dy;
    double t = lungime2 > 0.0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / lungime2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

bool InConturSauPeMargine(const Punct& p, const std::vector<Punct>& contur) {
    if (InContur(p, contur)) return true;
    for (std::size_t i = 0, j = contur.size() - 1; i < contur.size(); j = i++)
        if (DistantaLaLatura(p, contur[j], contur[i]) <= kLungimeNula) return true;
    return false;
}

// The memo's ring as the host takes it for a mesh: one sub-polygon whose ends run from 0 to its last coordinate.
GSErrCode UnSinguInel(const Aplicare& a, const API_Polygon& poligon) {
    if (poligon.nSubPolys != 1 || a.memo->pends == nullptr) return api::kPoligonGresit;
    if (NumarInBloc<std::int32_t>(a.blocuri, a.memo->pends) < 2) return api::kPoligonGresit;
    const auto* capete = reinterpret_cast<const std::int32_t*>(*a.memo->pends);
    return capete[0] == 0 && capete[1] == poligon.nCoords ? NoError : api::kPoligonGresit;
}

// The heights of the memo, one per coordinate of the outline from 1, the closing one the first's again.
GSErrCode IaCotele(const Aplicare& a, std::size_t colturi, Numere& cote) {
    const std::size_t numar = colturi + 2;  // entry 0, the corners, the closing point
    if (NumarInBloc<double>(a.blocuri, a.memo->meshPolyZ) < numar) return api::kParametriGresiti;
    const auto* z = reinterpret_cast<const double*>(*a.memo->meshPolyZ);
    for (std::size_t i = 1; i < numar; ++i)
        if (!std::isfinite(z[i])) return api::kParametriGresiti;
    if (std::abs(z[numar - 1] - z[1]) > 1e-9) return api::kParametriGresiti;
    cote.assign(z + 1, z + numar - 1);
    return NoError;
}

// The level lines of the memo as the record counts them: the points, and the end of each line, each past the one
// before it, the last at the count of points.
GSErrCode IaLiniileDeNivel(const Aplicare& a, const API_MeshLevel& linii, std::vector<Punct3D>& puncte,
                           Intregi& capete) {
    if (linii.nCoords < 0 || linii.nSubLines < 0) return api::kParametriGresiti;
    puncte.clear(), capete.clear();
    if (linii.nCoords == 0) return linii.nSubLines == 0 ? NoError : api::kParametriGresiti;
    const auto n = static_cast<std::size_t>(linii.nCoords), m = static_cast<std::size_t>(linii.nSubLines);
    if (m < 1 || NumarInBloc<API_MeshLevelCoord>(a.blocuri, a.memo->meshLevelCoords) < n ||
        NumarInBloc<std::int32_t>(a.blocuri, a.memo->meshLevelEnds) < m)
        return api::kParametriGresiti;
    const auto* coord = reinterpret_cast<const API_MeshLevelCoord*>(*a.memo->meshLevelCoords);
    const auto* sfarsit = reinterpret_cast<const std::int32_t*>(*a.memo->meshLevelEnds);
    std::int32_t precedent = 0;
    for (std::size_t k = 0; k < m; ++k) {
        if (sfarsit[k] <= precedent) return api::kParametriGresiti;
        precedent = sfarsit[k];
        capete.push_back(sfarsit[k]);
    }
    if (precedent != linii.nCoords) return api::kParametriGresiti;
    for (std::size_t i = 0; i < n; ++i) {
        if (!Finit({coord[i].c.x, coord[i].c.y, coord[i].c.z})) return api::kParametriGresiti;
        puncte.push_back({coord[i].c.x, coord[i].c.y, coord[i].c.z});
    }
    return NoError;
}

struct Teren : CuCampuri<CampuriTeren> {
    static constexpr FelContur kContur = FelContur::Inchis;

    static void Umple(const Element& element, const Umplere&, API_Element& e) {
        const CampuriTeren& c = element.tipizate.Ale<CampuriTeren>();
        e.mesh.level = element.cota;
        e.mesh.poly = PoligonulElementului(element);
        e.mesh.levelLines = {static_cast<std::int32_t>(c.puncte_nivel_citit().size()),
                             static_cast<std::int32_t>(c.linii_nivel_citit().size())};
    }

    // The outline with its heights (a new mesh must have an outline; without heights it is flat, and an outline
    // of as many corners keeps the heights it had); the level lines, for a new mesh and for a change that names
    // them.
    static GSErrCode Aplica(const Aplicare& a, Element& tinta) {
        const API_MeshType& m = a.e.mesh;
        CampuriTeren& c = tinta.tipizate.Ale<CampuriTeren>();
        if (a.marcat(m.level)) {
            if (!std::isfinite(m.level)) return api::kParametriGresiti;
            tinta.cota = m.level;
        }
        if (a.din_memo_poligon)
            if (const GSErrCode cod = UnSinguInel(a, m.poly)) return cod;
        if (const GSErrCode cod = a.IaConturul(m.poly, true, tinta)) return cod;
        const bool cote = a.memo != nullptr && a.memo->meshPolyZ != nullptr &&
                          (a.din_memo_poligon || (a.masca_memo & api::kMemoCoteTeren) != 0);
        if (cote) {
            Numere citite;
            if (const GSErrCode cod = IaCotele(a, tinta.contur.size(), citite)) return cod;
            // Every height 0 is the flat mesh, which keeps none.
            if (std::all_of(citite.begin(), citite.end(), [](double z) { return z == 0.0; })) citite.clear();
            c.cote_pune(citite);
        } else if (a.din_memo_poligon && c.cote_citit().size() != tinta.contur.size()) {
            c.cote_pune(Numere{});  // an outline of other corners without heights: flat
        }
        if (a.memo != nullptr && (a.nou || (a.masca_memo & api::kMemoLiniiNivel) != 0)) {
            std::vector<Punct3D> puncte;
            Intregi capete;
            if (const GSErrCode cod = IaLiniileDeNivel(a, m.levelLines, puncte, capete)) return cod;
            c.puncte_nivel_pune(puncte);
            c.linii_nivel_pune(capete);
        }
        return NoError;
    }

    static void UmpleMemo(const Element& teren, const Model&, std::uint64_t masca, Blocuri& blocuri,
                          API_ElementMemo& memo) {
        const CampuriTeren& c = teren.tipizate.Ale<CampuriTeren>();
        if ((masca & api::kMemoCoteTeren) != 0 && !teren.contur.empty()) {
            const Numere& cote = c.cote_citit();
            std::vector<double> z(teren.contur.size() + 2, 0.0);
            for (std::size_t i = 0; i < teren.contur.size() && i < cote.size(); ++i) z[i + 1] = cote[i];
            z.back() = z[1];
            memo.meshPolyZ = BlocCu(blocuri, z);
        }
        if ((masca & api::kMemoLiniiNivel) != 0 && !c.puncte_nivel_citit().empty()) {
            std::vector<API_MeshLevelCoord> puncte;
            for (const Punct3D& p : c.puncte_nivel_citit()) puncte.push_back({{p.x, p.y, p.z}, 0});
            const Intregi linii = c.linii_nivel_citit();
            const std::vector<std::int32_t> capete(linii.begin(), linii.end());
            memo.meshLevelCoords = BlocCu(blocuri, puncte);
            memo.meshLevelEnds = BlocCu(blocuri, capete);
        }
    }

    // A height for each corner, and every level point in the outline or on its edge.
    static GSErrCode Verifica(const Model&, const Element& teren) {
        const CampuriTeren& c = teren.tipizate.Ale<CampuriTeren>();
        if (c.cote && c.cote->size() != teren.contur.size()) return api::kParametriGresiti;
        for (const Punct3D& p : c.puncte_nivel_citit())
            if (!InConturSauPeMargine({p.x, p.y}, teren.contur)) return api::kParametriGresiti;
        return NoError;
    }

    // In the plan: its outline, under the slabs.
    static void DeseneazaInPlan(const DesenInPlan& desen, const Element& teren) {
        if (desen.strat == StratPlan::Placi)
            desen.pictor.Poligon(teren.contur, desen.Culoarea({0.86, 0.92, 0.80}), Culoare{0.45, 0.55, 0.35});
    }

    static void PuncteInPlan(const Element&, std::vector<Punct>&) {}

    // From its lowest to its highest point: the corners' heights and the level points', above its base.
    static void Cutie(const Model&, const Element& teren, double baza, std::vector<Punct>& puncte, API_Box3D& cutie) {
        CapeteleInCutie(teren, puncte);
        const CampuriTeren& c = teren.tipizate.Ale<CampuriTeren>();
        double jos = std::numeric_limits<double>::max(), sus = std::numeric_limits<double>::lowest();
        for (double z : c.cote_citit()) jos = std::min(jos, z), sus = std::max(sus, z);
        for (const Punct3D& p : c.puncte_nivel_citit()) jos = std::min(jos, p.z), sus = std::max(sus, p.z);
        if (jos > sus) jos = sus = 0.0;  // flat at its base
        cutie.zMin = baza + jos;
        cutie.zMax = baza + sus;
    }

    static void Cantitati(const Masurare&, const Element&, const API_QuantitiesMask&, API_ElementQuantity&) {}

    static std::optional<VolumSiArie> Straturi(const Element&, const API_ElementQuantity&) { return std::nullopt; }

    static constexpr bool kDesen = false;

    // The level points move with the outline; their heights stay above the base, which the move up raises.
    static void Editeaza(const Editare& editare, Element& teren) {
        EditeazaConturulSiBaza(editare, teren);
        CampuriTeren& c = teren.tipizate.Ale<CampuriTeren>();
        if (!c.puncte_nivel) return;
        for (Punct3D& p : *c.puncte_nivel) {
            const Punct mutat = editare.Aplica({p.x, p.y});
            p.x = mutat.x, p.y = mutat.y;
        }
    }

    // In 3D: its outline at the corners' heights.
    static void DeseneazaIn3D(const DesenIn3D& desen, const Element& teren) {
        if (teren.contur.size() < 3) return;
        const Numere& cote = teren.tipizate.Ale<CampuriTeren>().cote_citit();
        std::vector<std::array<double, 3>> colturi;
        for (std::size_t i = 0; i < teren.contur.size(); ++i)
            colturi.push_back({teren.contur[i].x, teren.contur[i].y,
                               desen.nivel + teren.cota + (i < cote.size() ? cote[i] : 0.0)});
        desen.pictor.Fata(colturi, desen.Culoarea({0.55, 0.70, 0.45}));
    }
};

}  // namespace
}  // namespace tipuri

constinit const DescriptorTip kTipTeren = DescriptorDin<tipuri::Teren>();

}  // namespace simulata
