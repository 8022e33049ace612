// Chains compared by what they measure: a planned chain is the same as one already drawn when it runs the same
// way, near the same line, through the same places along it.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "Api/ApelElemente.hpp"
#include "Api/ApelElementeDetalii.hpp"
#include "Api/ApelMemorie.hpp"
#include "model/ListeazaElementele.hpp"
#include "model/BlocuriGazdei.hpp"
#include "modelare/cote/PlanCotare.hpp"

namespace modelare {

namespace {

constexpr double kFaraLungime = 1e-9;
constexpr double kAceeasiDirectie = 0.999;  // the least |cos| between two directions that count as one
constexpr double kOffsetExterior = 3.0;     // m between the lines of façade or room chains that count as one
constexpr double kOffsetInterior = 0.5;     // m, for the interior kinds
constexpr double kAcelasiLocPeLinie = 0.02;        // m between two projections that count as one place
constexpr double kMarcajAproape = 0.5;      // m between two level marks that count as one

// The direction unit long and turned to growing x (to growing y along y); (1, 0) for none.
API_Coord DirectiaCanonica(double dx, double dy) {
    const double lungime = std::hypot(dx, dy);
    if (!(lungime >= kFaraLungime)) return {1.0, 0.0};
    API_Coord d{dx / lungime, dy / lungime};
    if (d.x < -kFaraLungime || (std::abs(d.x) <= kFaraLungime && d.y < 0.0)) d = {-d.x, -d.y};
    return d;
}

SemnaturaLant SemnaturaDin(const API_Coord& directie, const API_Coord& pe_linie, const std::vector<API_Coord>& puncte) {
    SemnaturaLant s;
    s.directie = directie;
    s.offset = directie.x * pe_linie.y - directie.y * pe_linie.x;
    s.proiectii.reserve(puncte.size());
    for (const API_Coord& q : puncte) s.proiectii.push_back(directie.x * q.x + directie.y * q.y);
    std::sort(s.proiectii.begin(), s.proiectii.end());
    return s;
}

// Every projection of `a` has one of `b` (sorted) within kAcelasiLocPeLinie.
bool ToateAuPereche(const std::vector<double>& a, const std::vector<double>& b) {
    for (double x : a) {
        const auto urmator = std::lower_bound(b.begin(), b.end(), x);
        const bool dupa = urmator != b.end() && *urmator - x < kAcelasiLocPeLinie;
        const bool inainte = urmator != b.begin() && x - *std::prev(urmator) < kAcelasiLocPeLinie;
        if (!dupa && !inainte) return false;
    }
    return true;
}

bool LaFel(const SemnaturaLant& a, const SemnaturaLant& b, double toleranta_offset) {
    return std::abs(a.directie.x * b.directie.x + a.directie.y * b.directie.y) > kAceeasiDirectie &&
           std::abs(a.offset - b.offset) <= toleranta_offset && ToateAuPereche(a.proiectii, b.proiectii) &&
           ToateAuPereche(b.proiectii, a.proiectii);
}

}  // namespace

std::vector<SemnaturaLant> ListeazaCoteleExistente(short etaj) {
    std::vector<SemnaturaLant> semnaturi;
    std::vector<API_Guid> guiduri;
    citire::ListeazaElementeleDeTip(API_DimensionID, false, {}, guiduri);
    for (const API_Guid& guid : guiduri) {
        API_Elem_Head antet;
        antet.guid = guid;
        if (api::AntetElement(&antet) != NoError || antet.floorInd != etaj) continue;
        MemoPropriu memo;
        if (api::CitesteMemo(&guid, &memo.memo, api::kMemoPuncteCota) != NoError) continue;
        const std::size_t numar = api::NumarInBloc(memo.memo.dimElems, sizeof(API_DimElem));
        if (numar < 2) continue;
        const auto* puncte = reinterpret_cast<const API_DimElem*>(*memo.memo.dimElems);
        std::vector<API_Coord> pozitii;
        for (std::size_t i = 0; i < numar; ++i) pozitii.push_back(puncte[i].pos);
        const API_Coord d = DirectiaCanonica(pozitii.back().x - pozitii.front().x, pozitii.back().y - pozitii.front().y);
        semnaturi.push_back(SemnaturaDin(d, pozitii.front(), pozitii));
    }
    return semnaturi;
}

SemnaturaLant CalculeazaSemnatura(const LantDeCote& lant) {
    return SemnaturaDin(DirectiaCanonica(lant.directie.x, lant.directie.y), lant.referinta, lant.puncte);
}

int GasesteLantulLaFel(const LantDeCote& lant, const std::vector<SemnaturaLant>& semnaturi) {
    const SemnaturaLant a = CalculeazaSemnatura(lant);
    const double toleranta = lant.fel == kLantFatada || lant.fel == kLantIncapere ? kOffsetExterior : kOffsetInterior;
    for (std::size_t i = 0; i < semnaturi.size(); ++i)
        if (LaFel(a, semnaturi[i], toleranta)) return static_cast<int>(i);
    return -1;
}

bool ArePunctAproape(const std::vector<API_Coord>& puncte, const API_Coord& punct) {
    return std::any_of(puncte.begin(), puncte.end(), [&](const API_Coord& p) {
        return std::hypot(p.x - punct.x, p.y - punct.y) < kMarcajAproape;
    });
}

}  // namespace modelare
