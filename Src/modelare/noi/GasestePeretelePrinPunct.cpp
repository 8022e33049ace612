/*
 * Finds the wall that a door or window placed by a point belongs to, and how far along it the
 * point falls. The JSON form only reads the point and the story, then calls the other, which
 * projects the point on each candidate wall's reference line and keeps the nearest. The outputs
 * are written only when a wall qualifies.
 */
#include "modelare/noi/GasestePeretelePrinPunct.hpp"

#include <cmath>
#include <vector>

#include "Api/ApelElemente.hpp"
#include "Api/ApelElementeDetalii.hpp"
#include "Api/ApelMemorie.hpp"
#include "Api/Element.hpp"
#include "json/CitireOperatie.hpp"
#include "model/ListeazaElementele.hpp"
#include "model/CitesteEtajul.hpp"
#include "json/CitestePuncte.hpp"
#include "model/FormateazaNumar.hpp"

namespace modelare {

namespace {

constexpr double kToleranta = 0.05;  // metres beyond the wall's thickness that still count as on the wall

}  // namespace

std::string GasestePeretelePrinPunct(const rapidjson::Value& obiect, API_Guid& perete, double& distanta) {
    API_Coord p;
    if (std::string eroare = CitestePunct(obiect, "punct", p); !eroare.empty()) return eroare;
    citire::NumarDeEtaj etaj;
    comenzi::CitireOperatie(obiect).Etaj("etaj", etaj);
    return GasestePeretelePrinPunct(p, etaj, perete, distanta);
}

std::string GasestePeretelePrinPunct(const API_Coord& p, const citire::NumarDeEtaj& cerut, API_Guid& perete,
                                     double& distanta) {
    short etaj = 0;
    if (std::string eroare = CitesteEtajul(cerut, etaj); !eroare.empty()) return eroare;

    // Far beyond any real distance, so a value still this large after the loop means that no wall
    // qualified.
    double cea_mai_mica = 1e30;
    if (std::vector<API_Guid> guiduri; citire::ListeazaElementeleDeTip(API_WallID, false, {}, guiduri)) {
        for (const API_Guid& guid : guiduri) {
            API_Element element;
            element.header.guid = guid;
            if (api::CitesteElementul(&element) != NoError) continue;
            const API_WallType& w = element.wall;
            // The projection below holds only for a straight reference line, so polygonal and
            // curved walls are passed over.
            if (element.header.floorInd != etaj || w.type == APIWtyp_Poly || std::fabs(w.angle) > 1e-6) continue;
            const double dx = w.endC.x - w.begC.x, dy = w.endC.y - w.begC.y;
            const double l2 = dx * dx + dy * dy;
            // Keeps a wall of almost no length out of the division by l2.
            if (l2 < 1e-9) continue;
            // The foot's place along the wall, 0 at its start and 1 at its end. For a wall from
            // (0, 0) to (4, 0), the point (1, 0.1) gives t = 0.25, d = 0.1 and a distance of 1.
            const double t = ((p.x - w.begC.x) * dx + (p.y - w.begC.y) * dy) / l2;
            if (t < 0.0 || t > 1.0) continue;
            const double d = std::hypot(p.x - (w.begC.x + t * dx), p.y - (w.begC.y + t * dy));
            if (d > w.thickness + kToleranta || !(d < cea_mai_mica)) continue;
            cea_mai_mica = d;
            perete = element.header.guid;
            distanta = t * std::sqrt(l2);
        }
    }
    if (cea_mai_mica <= 1e29) return {};
    return "pe etajul " + std::to_string(etaj) + " niciun perete drept nu trece prin punctul (" + FormateazaNumar(p.x) +
           "; " + FormateazaNumar(p.y) + ")";
}

}  // namespace modelare
