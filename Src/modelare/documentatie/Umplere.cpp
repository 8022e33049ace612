/*
 * Turns a rectangle or a free outline into one hatch element, in a describing pass and an
 * executing pass that read the operation separately. Both call CitesteCerereaDeUmplere and then
 * RezolvaUmplerea, which must succeed before the story, outline or pattern index is used. The
 * outline stays open throughout the request and is closed only when ExecutaUmplere builds the
 * host's polygon.
 */
#include "modelare/documentatie/Umplere.hpp"

#include <algorithm>
#include <cmath>

#include "Api/ApelModificari.hpp"
#include "Api/Atribute.hpp"
#include "json/CitireOperatie.hpp"
#include "model/BlocuriGazdei.hpp"
#include "modelare/ajutoare/contururi/CalculeazaAriaCuSemn.hpp"
#include "model/CitesteEtajul.hpp"
#include "json/ArataAMetri.hpp"
#include "json/CitestePuncte.hpp"
#include "modelare/ajutoare/contururi/ConstruiestePoligonul.hpp"
#include "model/ExplicaRefuzul.hpp"
#include "model/FormateazaNumar.hpp"
#include "modelare/motor/TipOperatie.hpp"
#include "setari/CiteazaText.hpp"
#include "setari/atribute/ListeazaAtributele.hpp"
#include "setari/atribute/NumeNouSauExistent.hpp"

namespace modelare {

namespace {

constexpr double kLatimeMinima = 0.001;        // m
constexpr double kAriaMinima = 1e-6;           // m²
constexpr double kAcelasiPunct = 1e-6;         // m

// The contour's vertex IDs as the host numbers them: one per coordinate from 1, the closing point the first's,
// entry 0 the highest.
GSHandle IdurileVarfurilor(std::int32_t n) {
    // Two entries more than the vertices: entry 0 and the closing point. For n = 4 the block holds
    // 4, 1, 2, 3, 4, 1. The caller owns it.
    GSHandle iduri = AlocaBlocul<std::uint32_t>(static_cast<std::size_t>(n) + 2);
    if (iduri == nullptr) return nullptr;
    auto* lista = reinterpret_cast<std::uint32_t*>(*iduri);
    lista[0] = static_cast<std::uint32_t>(n);
    for (std::int32_t i = 1; i <= n; ++i) lista[i] = static_cast<std::uint32_t>(i);
    lista[n + 1] = 1;
    return iduri;
}

// The outline, from `dreptunghi` or `contur`: "" or the refusal.
std::string CitesteConturulUmplerii(const rapidjson::Value& operatie, std::vector<API_Coord>& contur) {
    // When both members are given, `dreptunghi` wins and `contur` is not read.
    if (comenzi::CitireOperatie(operatie).Exista("dreptunghi")) {
        std::vector<API_Coord> colturi;
        const std::string eroare = CitestePuncte(operatie, "dreptunghi", 2, colturi);
        // This refusal is passed on as it is, because it tells more than the hint about the format
        // that replaces the other errors.
        if (eroare == kNuArataAMetri) return eroare;
        if (!eroare.empty() || colturi.size() != 2)
            return "`dreptunghi` = [[x1, y1], [x2, y2]], două colțuri opuse";
        // Sorting the coordinates lets the two corners come in either order: [[5, 4], [1, 2]]
        // gives (1, 2), (5, 2), (5, 4), (1, 4), counterclockwise from the lower left.
        const double xmin = std::min(colturi[0].x, colturi[1].x), xmax = std::max(colturi[0].x, colturi[1].x);
        const double ymin = std::min(colturi[0].y, colturi[1].y), ymax = std::max(colturi[0].y, colturi[1].y);
        if (xmax - xmin < kLatimeMinima || ymax - ymin < kLatimeMinima) return "dreptunghiul n-are lățime sau înălțime";
        contur = {{xmin, ymin}, {xmax, ymin}, {xmax, ymax}, {xmin, ymax}};
    } else {
        if (const std::string eroare = CitestePuncte(operatie, "contur", 3, contur); eroare == kNuArataAMetri)
            return eroare;
        else if (!eroare.empty())
            return "dai `dreptunghi`: [[x1, y1], [x2, y2]] sau `contur`: [[x, y], ...] (cel puțin 3 puncte)";
        const API_Coord &primul = contur.front(), &ultimul = contur.back();
        // An outline given closed loses its repeated last point, since ExecutaUmplere adds one
        // itself. With at least four points to start from, three remain. `ultimul` must not be
        // used after the removal.
        if (contur.size() >= 4 && std::abs(primul.x - ultimul.x) <= kAcelasiPunct &&
            std::abs(primul.y - ultimul.y) <= kAcelasiPunct)
            contur.pop_back();
    }
    // The area is signed by the direction of the outline; the absolute value accepts both
    // directions and refuses points lying on one line.
    if (std::abs(CalculeazaAriaCuSemn(contur)) < kAriaMinima) return "conturul n-are arie";
    return {};
}

}  // namespace

std::string CitesteCerereaDeUmplere(const rapidjson::Value& operatie, CerereDeUmplere& cerere) {
    cerere = CerereDeUmplere{};
    // Kept instead of returned, so that RezolvaUmplerea can report a bad story first. Until it has
    // run, `contur` may be unusable.
    cerere.refuz = CitesteConturulUmplerii(operatie, cerere.contur);
    comenzi::CitireOperatie citire(operatie);
    return citire.NumeDeCautat("hasura", cerere.hasura).Etaj("etaj", cerere.etaj_cerut).Refuz();
}

std::string RezolvaUmplerea(CerereDeUmplere& cerere) {
    if (std::string eroare = CitesteEtajul(cerere.etaj_cerut, cerere.etaj); !eroare.empty()) return eroare;
    if (!cerere.refuz.empty()) return cerere.refuz;
    if (!cerere.hasura.empty()) {
        setari::NumeHotarat hasura;
        if (std::string refuz =
                setari::HotarasteNumele(API_FilltypeID, "hasura", cerere.hasura, setari::ScopulNumelui::Cauta, hasura);
            !refuz.empty())
            return refuz;
        // A name must already exist as a fill in the project; this operation makes no new pattern.
        if (hasura.fel != setari::NumeHotarat::Fel::InProiect)
            return "hașura " + setari::CiteazaText(cerere.hasura) +
                   " nu există în proiect (numele exacte: kervo_archicad_atribute, tipul hasuri)";
        cerere.index_hasura = hasura.atribut.atribut.header.index;
    }
    return {};
}

std::string DescrieUmplere(const rapidjson::Value& operatie, Schimbare& schimbare) {
    CerereDeUmplere cerere;
    if (std::string eroare = CitesteCerereaDeUmplere(operatie, cerere); !eroare.empty()) return eroare;
    if (std::string eroare = RezolvaUmplerea(cerere); !eroare.empty()) return eroare;
    schimbare.etaj = cerere.etaj;
    // The area is in square metres and without sign: a rectangle of 4 by 2 m reads as 8 whichever
    // way it was drawn.
    schimbare.descriere = "Suprafață hașurată (Fill) " +
                          (cerere.hasura.empty() ? std::string("cu hașura uneltei Fill")
                                                 : setari::CiteazaText(cerere.hasura)) +
                          " pe etajul " + std::to_string(cerere.etaj) + ", " +
                          FormateazaNumar(std::abs(CalculeazaAriaCuSemn(cerere.contur))) + " m²";
    return {};
}

std::string ExecutaUmplere(const rapidjson::Value& operatie, Schimbare& schimbare) {
    CerereDeUmplere cerere;
    if (std::string eroare = CitesteCerereaDeUmplere(operatie, cerere); !eroare.empty()) return eroare;
    if (std::string eroare = RezolvaUmplerea(cerere); !eroare.empty()) return eroare;
    API_Element hasura;
    hasura.header.typeID = API_HatchID;
    // No memo is asked for, because the outline is built below and not taken from the tool.
    if (const GSErrCode cod = api::ElementImplicit(&hasura, nullptr); cod != NoError) return ExplicaRefuzul(cod);
    hasura.header.floorInd = cerere.etaj;
    // Without a name, `index_hasura` is still 0 and must not replace the tool's pattern.
    if (!cerere.hasura.empty()) hasura.hatch.fillInd = cerere.index_hasura;
    hasura.hatch.showArea = false;

    // The outline closed by repeating its first point, one contour, no arcs, and its vertex IDs.
    MemoPropriu memo;  // given back on every path
    std::vector<API_Coord> inchis = cerere.contur;
    inchis.push_back(cerere.contur.front());
    std::int32_t arce = 0;
    const GSErrCode construit =
        ConstruiestePoligonul(inchis, {}, memo.memo.coords, memo.memo.pends, memo.memo.parcs, arce);
    // Counts the open outline, without the closing point; the vertex IDs and the polygon's size
    // both start from it.
    const auto n = static_cast<std::int32_t>(cerere.contur.size());
    if (construit == NoError) memo.memo.vertexIDs = IdurileVarfurilor(n);
    // Handles already made stay in `memo`, which gives them back on this return too.
    if (construit != NoError || memo.memo.vertexIDs == nullptr) return ExplicaRefuzul(api::kFaraMemorie);
    // The closing point is counted here: a rectangle gives {5, 1, 0}.
    hasura.hatch.poly = {n + 1, 1, 0};
    if (const GSErrCode cod = api::CreeazaElementul(&hasura, &memo.memo); cod != NoError) return ExplicaRefuzul(cod);
    schimbare.noi.push_back(hasura.header.guid);
    return {};
}

}  // namespace modelare
