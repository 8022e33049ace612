/*
 * Makes railings, either through a list of points or along one or both sides of a stair.
 * Describing and executing each start from the JSON and take the same path: read the parameters,
 * resolve the story, then branch on whether a stair was named. For a stair, the memo's lines are
 * moved into the model's place and each side point gets a height from the walking line; a points
 * railing gets no heights. Nothing is kept between the two calls, so execution reads the stair as
 * it is by then. Both ways end in the same creation routine.
 */
#include "modelare/scari/Balustrada.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Api/ApelElementeDetalii.hpp"
#include "Api/ApelExport.hpp"
#include "Api/ApelModificari.hpp"
#include "json/CitireOperatie.hpp"
#include "jurnal/Jurnal.hpp"
#include "model/BlocuriGazdei.hpp"
#include "model/CitesteEtajul.hpp"
#include "json/CitestePuncte.hpp"
#include "modelare/ajutoare/contururi/ConstruiestePoligonul.hpp"
#include "model/ExplicaRefuzul.hpp"
#include "model/FormateazaNumar.hpp"
#include "modelare/motor/TipOperatie.hpp"

namespace modelare {

namespace {

// Must keep asking for all that CitesteMarginileScarii reads: both side lines, the walking line,
// their arc counts and the walking line's edge data.
constexpr std::uint64_t kMascaMemoScara = 0x3FFFFFFFBFFFFFFFull;

// Distance in plan; heights play no part in it.
double Latura(const API_Coord& a, const API_Coord& b) { return std::hypot(b.x - a.x, b.y - a.y); }

// The points of a stair's line in the memo (from 1), each moved by the offset.
std::vector<API_Coord> LiniaMemo(std::int32_t numar, GSHandle bloc, double dx, double dy) {
    std::vector<API_Coord> puncte;
    // No block gives an empty list, which CitesteMarginileScarii later refuses as a line with
    // fewer than two points.
    if (bloc == nullptr) return puncte;
    const auto* coords = reinterpret_cast<const API_Coord*>(*bloc);
    for (std::int32_t i = 1; i <= numar; ++i) puncte.push_back({coords[i].x + dx, coords[i].y + dy});
    return puncte;
}

}  // namespace

// `scara` decides the way: when it is given, the points, `inchis`, `la_cota` and `etaj` are not
// read at all. The parameters should come in freshly made, because a null p.scara is what later
// marks a railing through points.
std::string CitesteBalustrada(const rapidjson::Value& operatie, ParametriBalustrada& p) {
    constexpr std::string_view kScara = "`scara` e guid-ul scării (din `noi` la crearea ei sau din kervo_archicad_elemente)";
    std::string scara;
    bool are_scara = false;
    if (comenzi::CitireOperatie citire(operatie); !citire.NumeOptional("scara", scara, kScara, &are_scara).Refuz().empty())
        return citire.Refuz();
    if (are_scara) {
        p.scara = API_Guid{};
        // A null guid is refused even when it parses, since it would be taken for "no stair"
        // further on.
        if (!p.scara.DinText(scara) || p.scara.IsNull()) {
            p.scara = API_Guid{};
            return std::string(kScara);
        }
        if (comenzi::CitireOperatie(operatie).AreLista("laturi")) {
            constexpr std::string_view kLaturi = "`laturi` e [\"stanga\", \"dreapta\"] (sau una din ele)";
            // Both sides are cleared first, so the list names exactly the sides wanted:
            // [\"stanga\"] leaves the right one out. Without a list the sides keep the values they
            // came with.
            p.stanga = p.dreapta = false;
            std::vector<std::string> laturi;
            // Each side named twice at most; an entry that is no text is passed over.
            comenzi::CitireOperatie citire(operatie);
            if (!citire.Texte("laturi", laturi, {.maxim = 4, .prea_multe = kLaturi}).Refuz().empty())
                return citire.Refuz();
            for (const std::string& text : laturi) {
                if (text == "stanga") p.stanga = true;
                if (text == "dreapta") p.dreapta = true;
            }
            // Words other than the two sides are passed over above; only a list that names neither
            // is refused.
            if (!p.stanga && !p.dreapta) return std::string(kLaturi);
        }
        return {};
    }
    if (std::string eroare = CitestePuncte(operatie, "puncte", 2, p.puncte); !eroare.empty()) return eroare;
    p.inchis = false;
    comenzi::CitireOperatie(operatie).Bool("inchis", p.inchis);
    // With two points the closing side would run back over the only side there is.
    if (p.inchis && p.puncte.size() < 3) return "o balustradă închisă cere cel puțin 3 puncte";
    // Consecutive points must be at least 5 cm apart. The message counts sides from 1, so k = 0 is
    // reported as side 1.
    for (std::size_t k = 0; k + 1 < p.puncte.size(); ++k)
        if (Latura(p.puncte[k], p.puncte[k + 1]) < 0.05)
            return "două puncte consecutive sunt prea aproape (latura " + std::to_string(k + 1) + ")";
    if (comenzi::CitireOperatie citire(operatie);
        !citire.NumarDat("la_cota", p.la_cota, -20.0, 100.0,
                         "`la_cota` e în metri, față de etaj (de pildă cota feței plăcii)", &p.are_cota)
             .Refuz().empty())
        return citire.Refuz();
    comenzi::CitireOperatie(operatie).Etaj("etaj", p.etaj_cerut);
    return {};
}

// Call after CitesteBalustrada and before p.etaj is used. For a stair the story comes from
// CitesteMarginileScarii instead.
std::string RezolvaBalustrada(ParametriBalustrada& p) {
    if (!p.scara.IsNull()) return {};  // along a stair, on the stair's story
    return CitesteEtajul(p.etaj_cerut, p.etaj);
}

// Finds, on one axis, the shift that carries the memo's extent a..b onto the box's extent c..d.
// When both ends agree within 5 mm their mean is taken: 0..1.2 against 10..11.2 gives 10.
double AlegeDecalajul(double a, double b, double c, double d) {
    const double din_minim = c - a, din_maxim = d - b;
    if (std::fabs(din_minim - din_maxim) < 0.005) return (din_minim + din_maxim) / 2.0;
    // The ends disagree, and just one of them lies within 0.6 of zero in the memo: the other end
    // decides. For 0..4 against 9.9..14 the shifts are 9.9 and 10, and 10 is returned.
    if (std::fabs(a) < 0.6 && std::fabs(b) >= 0.6) return din_maxim;
    if (std::fabs(b) < 0.6 && std::fabs(a) >= 0.6) return din_minim;
    return (din_minim + din_maxim) / 2.0;
}

// Projects the point on the nearest part of the walking line and turns the flight length covered
// up to there into a height. With a 3 m flight, a 1 m landing, another 3 m flight and H = 3, a
// point beside the landing gets 3 * 3 / 6 = 1.5, and one halfway up the second flight 4.5 * 3 / 6
// = 2.25.
double InaltimeaPeLinie(const std::vector<API_Coord>& linie, const std::vector<bool>& zboruri, double H,
                        const API_Coord& p) {
    if (linie.size() < 2) return 0.0;
    double S = 0.0;
    for (std::size_t j = 0; j + 1 < linie.size(); ++j)
        if (j < zboruri.size() && zboruri[j]) S += Latura(linie[j], linie[j + 1]);
    // Without any flight there is nothing to climb, and the division at the end would be by zero.
    if (S < 1e-6) return 0.0;
    double cel_mai_aproape = 1e30, statie = 0.0, inainte = 0.0;
    for (std::size_t j = 0; j + 1 < linie.size(); ++j) {
        const API_Coord& a = linie[j];
        const double dx = linie[j + 1].x - a.x, dy = linie[j + 1].y - a.y;
        const double c = std::hypot(dx, dy);
        const bool zbor = j < zboruri.size() && zboruri[j];
        // t is the fraction along the segment, held between 0 and 1 so that a point past an end
        // takes that end. A segment of no length counts as its first point.
        double t = c > 1e-9 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / (c * c) : 0.0;
        t = std::clamp(t, 0.0, 1.0);
        const double distanta = std::hypot(a.x + t * dx - p.x, a.y + t * dy - p.y);
        if (distanta < cel_mai_aproape) {
            // A landing adds nothing, so the height stays level along it. At a corner both
            // neighbouring segments give the same station, so it does not matter which one wins.
            statie = inainte + (zbor ? t * c : 0.0);
            cel_mai_aproape = distanta;
        }
        if (zbor) inainte += c;
    }
    return statie * H / S;
}

// The four results are to be used only when \"\" comes back; some refusals come after they have
// been partly filled.
std::string CitesteMarginileScarii(const API_Guid& guid, MargineScara& stanga, MargineScara& dreapta, short& etaj,
                                   double& inaltime) {
    API_Element scara;
    scara.header.guid = guid;
    if (api::CitesteElementul(&scara) != NoError || scara.header.typeID != API_StairID)
        return "`scara` nu e guid-ul unei scări din model";
    MemoPropriu memo;  // given back on every way out
    if (api::CitesteMemo(&guid, &memo.memo, kMascaMemoScara) != NoError) return "scara nu s-a putut citi";
    const API_ElementMemo& m = memo.memo;
    etaj = scara.header.floorInd;
    inaltime = scara.stair.totalHeight;
    double xmin = 1e30, ymin = 1e30, xmax = -1e30, ymax = -1e30;
    // The extent is measured on the lines as the memo holds them, before any shift, because it is
    // what the shift is worked out from.
    for (const auto& latura : {LiniaMemo(m.leftLineCount, m.leftLine, 0, 0), LiniaMemo(m.rightLineCount, m.rightLine, 0, 0)})
        for (const API_Coord& p : latura) {
            xmin = std::min(xmin, p.x), xmax = std::max(xmax, p.x);
            ymin = std::min(ymin, p.y), ymax = std::max(ymax, p.y);
        }
    double dx = 0.0, dy = 0.0;
    API_Box3D cutie;
    // xmin still at its starting value means that neither side had a point. Then, or when the host
    // gives no box, the shift stays zero.
    if (xmin < 1e29 && api::CutiaElementului(API_StairID, &guid, &cutie) == NoError) {
        dx = AlegeDecalajul(xmin, xmax, cutie.xMin, cutie.xMax);
        dy = AlegeDecalajul(ymin, ymax, cutie.yMin, cutie.yMax);
        char text[96];
        std::snprintf(text, sizeof text, "balustrada pe scara: decalajul memo-ului (%.3f, %.3f)", dx, dy);
        legatura::ScrieInJurnal(text);
    }
    // The walking line takes the same shift as the sides below; otherwise the side points would be
    // projected on the wrong place.
    const std::vector<API_Coord> pas = LiniaMemo(m.walkingLineCount, m.walkingLine, dx, dy);
    const auto* margini = m.walkingLineEdgeData != nullptr ? reinterpret_cast<const API_StairEdgeData*>(*m.walkingLineEdgeData) : nullptr;
    const std::int32_t numar_margini = margini != nullptr ? m.walkingLineEdgeCount : 0;
    std::vector<bool> zboruri;
    for (std::size_t i = 1; i < pas.size(); ++i) {
        // With fewer edge entries than points the entries are counted from 0, else from 1. For 5
        // points, the first segment reads entry 0 when there are 4 entries and entry 1 when there
        // are 5.
        const auto r = static_cast<std::int32_t>(numar_margini < static_cast<std::int32_t>(pas.size()) ? i - 1 : i);
        // A segment with no entry counts as a flight, so without edge data the height grows evenly
        // along the whole line.
        zboruri.push_back(r >= numar_margini || margini[r].type == 0);
    }
    bool elicoidala = m.walkingLineArcCount > 0;
    MargineScara* laturi[] = {&stanga, &dreapta};
    const std::int32_t numere[] = {m.leftLineCount, m.rightLineCount};
    const GSHandle blocuri[] = {m.leftLine, m.rightLine};
    const std::int32_t arce[] = {m.leftLineArcCount, m.rightLineArcCount};
    for (int k = 0; k < 2; ++k) {
        if (arce[k] > 0) elicoidala = true;
        *laturi[k] = MargineScara{};
        for (const API_Coord& p : LiniaMemo(numere[k], blocuri[k], dx, dy)) {
            // Points under 1 cm from the last one kept are dropped. Point and height are added
            // together, so the two lists keep the same length and order.
            if (!laturi[k]->puncte.empty() && Latura(laturi[k]->puncte.back(), p) < 0.01) continue;
            laturi[k]->puncte.push_back(p);
            laturi[k]->inaltimi.push_back(InaltimeaPeLinie(pas, zboruri, inaltime, p));
        }
    }
    if (elicoidala) return "scara are laturi în arc (elicoidală): balustrada pe ea se pune din Archicad (Railing > Place on Stair)";
    if (pas.size() < 2 || stanga.puncte.size() < 2 || dreapta.puncte.size() < 2)
        return "scara nu are linia de pas sau marginile în memo";
    return {};
}

// Needs at least two points; a closed railing comes with its first point repeated at the end. Each
// try starts from the tool's defaults read anew, so nothing of a refused try carries over.
std::string CreeazaBalustrada(const std::vector<API_Coord>& puncte, const std::vector<double>& inaltimi, short etaj,
                              bool are_cota, double la_cota, Schimbare& schimbare) {
    const std::size_t n = puncte.size();
    GSErrCode cod = NoError;
    for (int incercare = 1; incercare <= 2; ++incercare) {
        API_Element balustrada;
        balustrada.header.typeID = API_RailingID;
        MemoPropriu memo;  // given back on every way out of the try
        if (const GSErrCode implicit = api::ElementImplicit(&balustrada, &memo.memo); implicit != NoError)
            return "setările implicite ale balustradei nu se pot citi (" + std::to_string(implicit) + ")";
        balustrada.header.floorInd = etaj;
        if (are_cota) balustrada.railing.bottomOffset = la_cota;
        // The default's own geometry is released before new blocks take its place in the memo.
        ElibereazaBlocul(memo.memo.coords);
        ElibereazaBlocul(memo.memo.pends);
        ElibereazaBlocul(memo.memo.parcs);
        ElibereazaBlocul(memo.memo.railingPointHeights);
        std::int32_t numar_arce = 0;
        if (ConstruiestePoligonul(puncte, {}, memo.memo.coords, memo.memo.pends, memo.memo.parcs, numar_arce) != NoError)
            return "memorie plină";
        // Heights are counted from 1, like the stair's line points, hence the extra entry.
        memo.memo.railingPointHeights = AlocaBlocul<double>(n + 1);
        if (memo.memo.railingPointHeights == nullptr) return "memorie plină";
        auto* h = reinterpret_cast<double*>(*memo.memo.railingPointHeights);
        for (std::size_t i = 0; i < n && i < inaltimi.size(); ++i) h[i + 1] = inaltimi[i];
        balustrada.railing.nVertices = static_cast<std::int32_t>(n);
        // The first try leaves the default's nodes and segments in the memo. Only if the host
        // refuses that are they replaced by one node per point and one segment between neighbours:
        // a closed square has 5 points, so 5 nodes and 4 segments, both counted from 0.
        if (incercare == 2) {
            ElibereazaBlocul(memo.memo.railingNodes);
            ElibereazaBlocul(memo.memo.railingSegments);
            memo.memo.railingNodes = AlocaBlocul<API_RailingNodeType>(n);
            memo.memo.railingSegments = AlocaBlocul<API_RailingSegmentType>(n - 1);
            if (memo.memo.railingNodes == nullptr || memo.memo.railingSegments == nullptr) return "memorie plină";
            auto* noduri = reinterpret_cast<API_RailingNodeType*>(*memo.memo.railingNodes);
            auto* segmente = reinterpret_cast<API_RailingSegmentType*>(*memo.memo.railingSegments);
            for (std::size_t i = 0; i < n; ++i) {
                noduri[i] = balustrada.railing.defNode;
                // The copies must not all carry the guid of the default node; the segments are
                // treated the same way.
                noduri[i].guid = API_Guid{};
            }
            for (std::size_t i = 0; i + 1 < n; ++i) {
                segmente[i] = balustrada.railing.defSegment;
                segmente[i].guid = API_Guid{};
            }
            balustrada.railing.nodeNumber = static_cast<std::int32_t>(n);
            balustrada.railing.segmentNumber = static_cast<std::int32_t>(n - 1);
        }
        cod = api::CreeazaElementul(&balustrada, &memo.memo);
        legatura::ScrieInJurnal("modelare: balustrada, incercarea " + std::to_string(incercare) + ": " +
                                std::to_string(cod));
        if (cod == NoError) {
            schimbare.noi.push_back(balustrada.header.guid);
            return {};
        }
    }
    // Reached only when both tries were refused; the code explained is the second one's.
    return ExplicaRefuzul(cod);
}

std::string DescrieBalustrada(const rapidjson::Value& operatie, Schimbare& schimbare) {
    ParametriBalustrada p;
    if (std::string eroare = CitesteBalustrada(operatie, p); !eroare.empty()) return eroare;
    if (std::string eroare = RezolvaBalustrada(p); !eroare.empty()) return eroare;
    if (p.scara.IsNull()) {
        schimbare.etaj = p.etaj;
        double lungime = 0.0;
        for (std::size_t k = 0; k + 1 < p.puncte.size(); ++k) lungime += Latura(p.puncte[k], p.puncte[k + 1]);
        // The points hold the first corner only once, so the closing side is added apart: a 3 by 4
        // m rectangle measures 10 m open from a long side's end and 14 m closed.
        if (p.inchis) lungime += Latura(p.puncte.back(), p.puncte.front());
        std::string& d = schimbare.descriere;
        d = std::string("Balustradă ") + (p.inchis ? "închisă" : "deschisă") + ", etajul " + std::to_string(p.etaj) +
            ", " + FormateazaNumar(lungime) + " m";
        if (p.are_cota) d += ", la " + FormateazaNumar(p.la_cota) + " m peste etaj";
        d += "; tipul din setările uneltei Railing";
        return {};
    }
    MargineScara stanga, dreapta;
    double inaltime = 0.0;
    short etaj = 0;
    // Reading the whole stair just to describe it lets a curved or unreadable one be refused
    // before anything is created.
    if (std::string eroare = CitesteMarginileScarii(p.scara, stanga, dreapta, etaj, inaltime); !eroare.empty())
        return eroare;
    schimbare.etaj = etaj;
    const char* laturi = p.stanga && p.dreapta ? "ambele laturi" : p.stanga ? "latura stângă" : "latura dreaptă";
    schimbare.descriere = std::string("Balustradă pe scară (") + laturi + "), pe marginile ei, urcând cu treptele până la " +
                          FormateazaNumar(inaltime) +
                          " m; tipul din setările uneltei Railing; nu e legată de scară (dacă scara se schimbă, se pune "
                          "din nou)";
    return {};
}

std::string ExecutaBalustrada(const rapidjson::Value& operatie, Schimbare& schimbare) {
    ParametriBalustrada p;
    if (std::string eroare = CitesteBalustrada(operatie, p); !eroare.empty()) return eroare;
    if (std::string eroare = RezolvaBalustrada(p); !eroare.empty()) return eroare;
    if (p.scara.IsNull()) {
        std::vector<API_Coord> linie = p.puncte;
        // The railing is closed by repeating the first point, not by a flag.
        if (p.inchis) linie.push_back(p.puncte.front());
        return CreeazaBalustrada(linie, {}, p.etaj, p.are_cota, p.la_cota, schimbare);
    }
    MargineScara stanga, dreapta;
    double inaltime = 0.0;
    short etaj = 0;
    if (std::string eroare = CitesteMarginileScarii(p.scara, stanga, dreapta, etaj, inaltime); !eroare.empty())
        return eroare;
    // The left side goes first, and its refusal ends the operation before the right one is tried.
    // No bottom offset is passed for a stair, so the tool's own stays and the heights do the
    // climbing.
    if (p.stanga)
        if (std::string eroare = CreeazaBalustrada(stanga.puncte, stanga.inaltimi, etaj, false, 0.0, schimbare);
            !eroare.empty())
            return eroare;
    if (p.dreapta) return CreeazaBalustrada(dreapta.puncte, dreapta.inaltimi, etaj, false, 0.0, schimbare);
    return {};
}

}  // namespace modelare
