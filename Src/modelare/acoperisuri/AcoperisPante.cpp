#include "modelare/acoperisuri/AcoperisPante.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "Api/ApelModificari.hpp"
#include "json/CitireOperatie.hpp"
#include "modelare/acoperisuri/AplicaLaturile.hpp"
#include "model/BlocuriGazdei.hpp"
#include "modelare/ajutoare/contururi/CalculeazaAriaCuSemn.hpp"
#include "model/CitesteEtajul.hpp"
#include "json/ArataAMetri.hpp"
#include "json/CitestePuncte.hpp"
#include "model/ExplicaRefuzul.hpp"
#include "model/FormateazaNumar.hpp"

namespace modelare {

namespace {

constexpr std::size_t kCelMulteCurti = 50;

// `goluri`: each ring's entries that are two JSON numbers are its points; any other entry is passed over. The
// rings and their points are bounded, each point like metres, and no ring repeats one before it.
std::string CitesteCurtile(const rapidjson::Value& operatie, std::vector<std::vector<API_Coord>>& curti) {
    const std::string prea_multe = "cel mult " + std::to_string(kCelMulteCurti) + " de curți interioare";
    comenzi::CitireOperatie citire(operatie);
    citire.Lista("goluri", {.maxim = kCelMulteCurti,
                            .forma = "`goluri` = [[[x, y], ...], ...]: curtea interioară, ca inel în contur",
                            .prea_multe = prea_multe},
                 [&](comenzi::CitireOperatie& gol) -> std::string {
                     std::vector<API_Coord>& curte = curti.emplace_back();
                     // An entry that is no point is passed over, not refused, unlike a list of points.
                     const std::string prea_lung =
                         "un gol are prea multe puncte (cel mult " + std::to_string(kCelMultPuncte) + ")";
                     if (!gol.Puncte(curte, {.maxim = kCelMultPuncte,
                                             .forma = "fiecare gol e o listă de puncte [[x, y], ...]",
                                             .prea_multe = prea_lung},
                                       /*exact=*/true)
                              .Refuz()
                              .empty())
                         return {};
                     if (curte.size() < 3) return "fiecare gol are cel puțin 3 puncte";
                     if (!ArataAMetri(curte)) return std::string(kNuArataAMetri);
                     for (std::size_t i = 0; i + 1 < curti.size(); ++i)
                         if (std::equal(curte.begin(), curte.end(), curti[i].begin(), curti[i].end(),
                                        [](const API_Coord& a, const API_Coord& b) { return a.x == b.x && a.y == b.y; }))
                             return "golurile " + std::to_string(i + 1) + " și " + std::to_string(curti.size()) +
                                    " sunt la fel";
                     return "";
                 });
    return citire.Refuz();
}

// The requests with their edge numbers as the host will count them: a ring handed over the other way round runs
// its edges backwards, so the user's edge k of an n-edge ring (from its point k to point k + 1) is the host's
// edge n − k, and the user's last edge is the host's last. A number beyond every ring stays as it is.
std::vector<CerereLatura> NumerePeInele(std::vector<CerereLatura> cereri,
                                        const std::vector<std::vector<API_Coord>>& inele,
                                        const std::vector<bool>& intoarse) {
    for (CerereLatura& c : cereri) {
        std::int32_t inainte = 0;
        for (std::size_t i = 0; i < inele.size(); ++i) {
            const auto n = static_cast<std::int32_t>(inele[i].size());
            const std::int32_t k = c.numar - inainte;
            if (k >= 1 && k <= n) {
                if (intoarse[i]) c.numar = inainte + (k == n ? n : n - k);
                break;
            }
            inainte += n;
        }
    }
    return cereri;
}

}  // namespace

std::string CitesteAcoperisPante(const rapidjson::Value& operatie, ParametriAcoperisPante& p) {
    p = ParametriAcoperisPante{};
    if (std::string eroare = CitestePuncte(operatie, "puncte", 3, p.contur); !eroare.empty()) return eroare;
    // The slope lies strictly between 0 and 80 degrees: the closest doubles inside are its bounds.
    comenzi::CitireOperatie citire(operatie);
    citire.NumarDat("panta_grade", p.panta, std::nextafter(0.0, 1.0), std::nextafter(80.0, 0.0),
                    "`panta_grade` e între 0 și 80")
        .NumarDat("streasina", p.streasina, 0.0, 3.0, "`streasina` e în metri, între 0 și 3")
        .NumarDat("nivel", p.nivel, -10.0, 100.0, "`nivel` e în metri, față de etaj (de pildă înălțimea pereților)",
                  &p.cu_nivel);
    if (!citire.Refuz().empty()) return citire.Refuz();
    if (std::abs(CalculeazaAriaCuSemn(p.contur)) < 0.5) return "conturul are sub 0,5 m²";
    if (std::string eroare = CitesteCurtile(operatie, p.curti); !eroare.empty()) return eroare;
    // A side is counted over the outline, then each courtyard. A number past them leaves the roof made with a
    // warning, as a side that faces nothing does; one past every roof this operation can make is refused.
    std::size_t laturi = p.contur.size();
    for (const std::vector<API_Coord>& curte : p.curti) laturi += curte.size();
    if (std::string eroare = CitesteLaturile(operatie, laturi, p.cereri); !eroare.empty()) return eroare;
    constexpr std::size_t kCeleMaiMulteLaturi = kCelMultPuncte * (1 + kCelMulteCurti);
    for (const CerereLatura& c : p.cereri)
        if (c.numar > 0 && static_cast<std::size_t>(c.numar) > kCeleMaiMulteLaturi)
            return "latura " + std::to_string(c.numar) + " nu există: acoperișul are " + std::to_string(laturi) + " laturi";
    comenzi::CitireOperatie(operatie).Etaj("etaj", p.etaj_cerut);
    return {};
}

std::string RezolvaAcoperisPante(ParametriAcoperisPante& p) { return CitesteEtajul(p.etaj_cerut, p.etaj); }

std::string DescrieAcoperisPante(const rapidjson::Value& operatie, Schimbare& schimbare) {
    ParametriAcoperisPante p;
    if (std::string eroare = CitesteAcoperisPante(operatie, p); !eroare.empty()) return eroare;
    if (std::string eroare = RezolvaAcoperisPante(p); !eroare.empty()) return eroare;
    schimbare.etaj = p.etaj;
    std::string& d = schimbare.descriere;
    d = "Acoperiș în " + std::to_string(p.contur.size()) + " ape, etajul " + std::to_string(p.etaj) + ": pantă " +
        FormateazaNumar(p.panta) + "°, streașină " + FormateazaNumar(p.streasina) + " m";
    if (p.cu_nivel) d += ", la " + FormateazaNumar(p.nivel) + " m peste etaj";
    d += ", contur de " + FormateazaNumar(std::abs(CalculeazaAriaCuSemn(p.contur))) + " m²";
    if (!p.curti.empty()) d += ", cu " + std::to_string(p.curti.size()) + " curte interioară";
    if (!p.cereri.empty()) d += "; " + DescrieLaturile(p.cereri);
    return {};
}

std::string ExecutaAcoperisPante(const rapidjson::Value& operatie, Schimbare& schimbare) {
    ParametriAcoperisPante p;
    if (std::string eroare = CitesteAcoperisPante(operatie, p); !eroare.empty()) return eroare;
    if (std::string eroare = RezolvaAcoperisPante(p); !eroare.empty()) return eroare;
    API_Element acoperis;
    acoperis.header.typeID = API_RoofID;
    acoperis.roof.roofClass = 1;
    if (const GSErrCode cod = api::ElementImplicit(&acoperis, nullptr); cod != NoError)
        return "setările implicite ale acoperișului nu se pot citi (" + std::to_string(cod) + ")";
    acoperis.roof.roofClass = 1;
    acoperis.header.floorInd = p.etaj;
    if (p.cu_nivel) acoperis.shellBase.level = p.nivel;

    // The contour first, counter-clockwise, then the courtyards, clockwise; each ring closed.
    std::vector<std::vector<API_Coord>> inele{p.contur};
    inele.insert(inele.end(), p.curti.begin(), p.curti.end());
    std::size_t coordonate = 0;
    for (const auto& inel : inele) coordonate += inel.size() + 1;
    API_Polygon& poligon = acoperis.roof.pivotPolygon;
    poligon.nCoords = static_cast<std::int32_t>(coordonate);
    poligon.nSubPolys = static_cast<std::int32_t>(inele.size());
    poligon.nArcs = 0;

    MemoPropriu memo;
    API_ElementMemo& m = memo.memo;
    m.pivotPolyCoords = AlocaBlocul<API_Coord>(coordonate + 1);
    m.pivotPolyPends = AlocaBlocul<std::int32_t>(inele.size() + 1);
    m.pivotPolyParcs = AlocaBlocul<API_PolyArc>(0);
    if (m.pivotPolyCoords == nullptr || m.pivotPolyPends == nullptr) return "memorie plină";
    auto* coords = reinterpret_cast<API_Coord*>(*m.pivotPolyCoords);
    auto* capete = reinterpret_cast<std::int32_t*>(*m.pivotPolyPends);
    std::int32_t scrise = 0;
    std::vector<bool> intoarse(inele.size(), false);
    for (std::size_t i = 0; i < inele.size(); ++i) {
        std::vector<API_Coord>& inel = inele[i];
        const double aria = CalculeazaAriaCuSemn(inel);
        intoarse[i] = i == 0 ? !(aria > 0.0) : aria > 0.0;
        if (intoarse[i]) std::reverse(inel.begin(), inel.end());
        for (const API_Coord& punct : inel) coords[++scrise] = punct;
        coords[++scrise] = inel.front();
        capete[i + 1] = scrise;
    }

    acoperis.roof.levelNum = 1;
    acoperis.roof.levelData[0] = {0.0, p.panta * std::numbers::pi / 180.0};
    acoperis.roof.overHangType = API_OffsetOverhang;
    acoperis.roof.eavesOverHang = p.streasina;
    if (const GSErrCode cod = api::CreeazaElementul(&acoperis, &m); cod != NoError) return ExplicaRefuzul(cod);
    schimbare.noi.push_back(acoperis.header.guid);

    if (!p.cereri.empty()) {
        PeretiiSubFrontoane pereti;
        const std::vector<CerereLatura> cereri = NumerePeInele(p.cereri, inele, intoarse);
        if (const std::string eroare = AplicaLaturile(acoperis.header.guid, cereri, pereti); !eroare.empty())
            schimbare.atentie = "acoperișul s-a făcut, dar laturile nu: " + eroare;
        else
            schimbare.atentie = SpuneCeEPeretii(pereti);
    }
    return {};
}

}  // namespace modelare
