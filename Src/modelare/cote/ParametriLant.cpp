/*
 * Turns a request for a dimension chain into a line and the ordered points to be measured along
 * it. CitesteParametriiLantului takes the values from the JSON and chooses between a chain tied to
 * walls and a static one; RezolvaLantul then looks up the walls or the story, picks the direction,
 * and sorts and merges the points. A bad `directie` waits in `lant.refuz` between the two, so
 * errors of the lookup are told before it. GasestePeretii and Versorul also serve the thickness
 * dimensions.
 */
#include "modelare/cote/ParametriLant.hpp"

#include <algorithm>
#include <cmath>

#include "Api/ApelElementeDetalii.hpp"
#include "json/CitireOperatie.hpp"
#include "json/ArataAMetri.hpp"
#include "model/CitesteEtajul.hpp"
#include "json/CitestePuncte.hpp"

namespace modelare {

namespace {

double Proiectia(const API_Coord& p, const API_Coord& referinta, const API_Coord& directie) {
    return (p.x - referinta.x) * directie.x + (p.y - referinta.y) * directie.y;
}

// A point added to a tied chain unless one already there lies within kAcelasiLocPeCota of it.
void AdaugaCapatul(const API_Coord& capat, std::vector<API_Coord>& puncte) {
    // The distance is taken in the plan, not along the dimension line, so ends that merely project
    // onto the same place are both kept until the later merge.
    for (const API_Coord& p : puncte)
        if (std::hypot(p.x - capat.x, p.y - capat.y) <= kAcelasiLocPeCota) return;
    puncte.push_back(capat);
}

}  // namespace

API_Coord Versorul(double dx, double dy) {
    const double lungime = std::hypot(dx, dy);
    // Written as a negated comparison so that a NaN length also ends here; a vector too short to
    // have a direction becomes the x axis. Otherwise (3, 4) has length 5 and gives (0.6; 0.8).
    if (!(lungime >= 1e-9)) return {1.0, 0.0};
    return {dx / lungime, dy / lungime};
}

std::string GasestePeretii(const ElementeNumite& numite, std::vector<API_Element>& pereti) {
    std::vector<API_Elem_Head> elemente;
    if (std::string eroare = GasesteElementele(numite, elemente); !eroare.empty()) return eroare;
    pereti.clear();
    for (const API_Elem_Head& antet : elemente) {
        API_Element perete;
        perete.header.guid = antet.guid;
        // The type is checked in the header found and again in the element read. One element that
        // is not a readable wall refuses the whole list, with `pereti` left partly filled.
        if (antet.typeID != API_WallID || api::CitesteElementul(&perete) != NoError ||
            perete.header.typeID != API_WallID)
            return "elementul " + antet.guid.InText() + " nu e un perete";
        pereti.push_back(perete);
    }
    return {};
}

// The stable sort keeps points with equal projections in the order given, so the first of them
// survives. Each point is compared with the last one kept, not with its neighbour: with a
// tolerance t, points at 0, 0.8t and 1.6t leave 0 and 1.6t.
void SorteazaSiContopeste(std::vector<API_Coord>& puncte, const API_Coord& referinta, const API_Coord& directie) {
    std::stable_sort(puncte.begin(), puncte.end(), [&](const API_Coord& a, const API_Coord& b) {
        return Proiectia(a, referinta, directie) < Proiectia(b, referinta, directie);
    });
    std::vector<API_Coord> pastrate;
    for (const API_Coord& p : puncte)
        if (pastrate.empty() ||
            Proiectia(p, referinta, directie) > Proiectia(pastrate.back(), referinta, directie) + kAcelasiLocPeCota)
            pastrate.push_back(p);
    puncte = std::move(pastrate);
}

std::string CitesteParametriiLantului(const rapidjson::Value& operatie, ParametriLant& lant) {
    lant = ParametriLant{};
    if (const std::string eroare = CitestePunct(operatie, "pozitie", lant.pozitie); eroare == kNuArataAMetri)
        return eroare;
    else if (!eroare.empty())
        return "dai `pozitie`: [[x, y]], un punct prin care trece linia de cotă (de pildă la 1,5 m în afara fațadei)";
    comenzi::CitireOperatie citire(operatie);
    if (!citire.NumeOptional("directie", lant.directie).Refuz().empty()) return citire.Refuz();
    if (lant.directie.empty()) lant.directie = "aliniat";
    // Either key makes the chain a tied one, and then `puncte` and `etaj` are not read, because
    // the walls supply both.
    lant.pe_pereti = citire.Exista("guiduri") || citire.Exista("selectia");
    if (lant.pe_pereti) {
        lant.numite = CitesteElementeleNumite(operatie);
    } else {
        if (const std::string eroare = CitestePuncte(operatie, "puncte", 2, lant.puncte); eroare == kNuArataAMetri)
            return eroare;
        else if (!eroare.empty())
            return eroare + " (sau `guiduri` de pereți, pentru o cotă legată de ei)";
        citire.Etaj("etaj", lant.etaj_cerut);
    }
    // Told once the walls or the story are found.
    if (lant.directie != "x" && lant.directie != "y" && lant.directie != "aliniat")
        lant.refuz = "`directie` e x (orizontală), y (verticală) sau aliniat (de-a lungul primelor puncte / primului "
                     "perete)";
    return {};
}

std::string RezolvaLantul(ParametriLant& lant) {
    // The points in the order given: an aligned line runs from the first to the last of them.
    API_Coord primul, ultimul;
    if (lant.pe_pereti) {
        if (std::string eroare = GasestePeretii(lant.numite, lant.pereti); !eroare.empty()) return eroare;
        for (const API_Element& perete : lant.pereti) {
            AdaugaCapatul(perete.wall.begC, lant.puncte);
            AdaugaCapatul(perete.wall.endC, lant.puncte);
        }
        // The first wall speaks for the chain: it gives the story and, for an aligned chain, the
        // direction of its reference line.
        lant.etaj = lant.pereti.front().header.floorInd;
        primul = lant.pereti.front().wall.begC, ultimul = lant.pereti.front().wall.endC;
    } else {
        if (std::string eroare = CitesteEtajul(lant.etaj_cerut, lant.etaj); !eroare.empty()) return eroare;
        primul = lant.puncte.front(), ultimul = lant.puncte.back();
    }
    if (!lant.refuz.empty()) return lant.refuz;
    if (lant.directie == "x")
        lant.versor = {1.0, 0.0};
    else if (lant.directie == "y")
        lant.versor = {0.0, 1.0};
    else
        lant.versor = Versorul(ultimul.x - primul.x, ultimul.y - primul.y);
    // Must follow the choice of direction, which it projects on; `primul` and `ultimul` are
    // copies, so the reordering does not touch them.
    SorteazaSiContopeste(lant.puncte, lant.pozitie, lant.versor);
    // Counted after merging: (2; 0) and (2; 5) along x fall on one place and leave a single point,
    // with nothing to measure. The upper limit likewise counts only the points that remain.
    if (lant.puncte.size() < 2) return "punctele cad toate în același loc pe direcția cotei: alege altă `directie`";
    if (lant.puncte.size() > kCelMultPuncteLant) return "cel mult 200 de puncte pe un lanț";
    return {};
}

std::string PregatesteLantul(const rapidjson::Value& operatie, ParametriLant& lant) {
    if (std::string eroare = CitesteParametriiLantului(operatie, lant); !eroare.empty()) return eroare;
    return RezolvaLantul(lant);
}

}  // namespace modelare
