/*
 * Reduces each straight wall of a story to a reference line with a unit direction and a left
 * normal, then answers questions about rooms by testing points set off that line against the room
 * outlines. PeretiiDreptiAiEtajului supplies the walls, ParteaIncaperii gives a room's side of one
 * wall, and PeretiiDintreIncaperi combines the two for a pair of rooms. The remaining functions
 * read the pair from an operation, where the names must be checked before they are looked up.
 */
#include "modelare/incaperi/PeretiiDintreIncaperi.hpp"

#include <cmath>
#include <string>
#include <vector>

#include "Api/ApelElementeDetalii.hpp"
#include "model/ListeazaElementele.hpp"
#include "json/CitireOperatie.hpp"
#include "model/CitesteEtajul.hpp"

namespace modelare {

std::vector<PereteDrept> PeretiiDreptiAiEtajului(short etaj) {
    std::vector<PereteDrept> pereti;
    std::vector<API_Guid> guiduri;
    // A failed listing gives the same empty result as a story without walls.
    if (!citire::ListeazaElementeleDeTip(API_WallID, false, {}, guiduri)) return pereti;
    for (const API_Guid& guid : guiduri) {
        PereteDrept p;
        p.element.header.guid = guid;
        if (api::CitesteElementul(&p.element) != NoError || p.element.header.floorInd != etaj) continue;
        const API_WallType& w = p.element.wall;
        // The geometry below holds only for a straight segment between begC and endC, so polygonal
        // walls and those with an arc angle are left out.
        if (w.type == APIWtyp_Poly || std::abs(w.angle) > 1e-6) continue;
        p.x0 = w.begC.x, p.y0 = w.begC.y, p.x1 = w.endC.x, p.y1 = w.endC.y;
        p.lungime = std::hypot(p.x1 - p.x0, p.y1 - p.y0);
        // Guards the divisions by the length that follow.
        if (p.lungime < 1e-6) continue;
        p.grosime = w.thickness;
        p.ux = (p.x1 - p.x0) / p.lungime, p.uy = (p.y1 - p.y0) / p.lungime;
        // The direction turned a quarter counter-clockwise: (1, 0) gives (0, 1).
        p.nx = -p.uy, p.ny = p.ux;
        pereti.push_back(p);
    }
    return pereti;
}

int ParteaIncaperii(const PereteDrept& perete, const IncapereCitita& incapere) {
    // Measured from the reference line, so the probe clears the wall's body even when the line
    // runs along one face: 0.5 m for a wall 0.3 m thick.
    const double f = perete.grosime + 0.2;
    int stanga = 0, dreapta = 0;
    for (const double fractie : {0.25, 0.5, 0.75}) {
        const double px = perete.x0 + fractie * perete.lungime * perete.ux;
        const double py = perete.y0 + fractie * perete.lungime * perete.uy;
        if (EstePunctulInContur(API_Coord{px + f * perete.nx, py + f * perete.ny}, incapere)) ++stanga;
        if (EstePunctulInContur(API_Coord{px - f * perete.nx, py - f * perete.ny}, incapere)) ++dreapta;
    }
    // The side with more hits wins, so two left and one right give 1; equal counts, none included,
    // give 0.
    return stanga > dreapta ? 1 : stanga < dreapta ? -1 : 0;
}

std::vector<PereteDrept> PeretiiDintreIncaperi(short etaj, const IncapereCitita& a, const IncapereCitita& b) {
    std::vector<PereteDrept> intre;
    for (PereteDrept& perete : PeretiiDreptiAiEtajului(etaj)) {
        const int pa = ParteaIncaperii(perete, a), pb = ParteaIncaperii(perete, b);
        // Two different sides, neither of them 0, are opposite ones. The same room given twice
        // never passes.
        if (pa != 0 && pb != 0 && pa != pb) intre.push_back(std::move(perete));
    }
    return intre;
}

std::vector<API_Guid> IncaperileDeLangaPereti(short etaj, const std::vector<PereteDrept>& pereti, double distanta) {
    std::vector<API_Guid> gasite;
    for (const IncapereCitita& incapere : ListeazaIncaperileEtajului(etaj)) {
        bool luata = false;
        for (const PereteDrept& p : pereti) {
            // Eleven stations, both ends included; the slack in 1.0001 keeps the last one despite
            // rounding in the 0.1 steps. One hit on either side is enough, so a room along just
            // part of the wall is found too.
            for (double b = 0.0; b <= 1.0001 && !luata; b += 0.1) {
                const double px = p.x0 + b * p.lungime * p.ux, py = p.y0 + b * p.lungime * p.uy;
                luata = EstePunctulInContur(API_Coord{px + distanta * p.nx, py + distanta * p.ny}, incapere) ||
                        EstePunctulInContur(API_Coord{px - distanta * p.nx, py - distanta * p.ny}, incapere);
            }
            if (luata) break;
        }
        if (luata) gasite.push_back(incapere.guid);
    }
    return gasite;
}

std::string CitesteNumeleIncaperilor(const rapidjson::Value& operatie, std::vector<std::string>& nume) {
    // Read with no sentence, anything but two texts leaves fewer than two (see RegulaListei).
    nume.clear();
    if (comenzi::CitireOperatie citire(operatie); !citire.Nume("incaperi", nume, {.maxim = 2}).Refuz().empty())
        return citire.Refuz();
    // GasestePerecheaDeIncaperi indexes both names without checking, so exactly two must leave
    // here.
    if (nume.size() != 2) return "dai `incaperi`: [\"Living\", \"Bucătărie\"] (numele sau numerele lor)";
    return {};
}

std::string GasestePerecheaDeIncaperi(const citire::NumarDeEtaj& etaj_cerut, const std::vector<std::string>& nume,
                                      short& etaj, IncapereCitita& a, IncapereCitita& b) {
    // The story comes first because both rooms are searched on it; `etaj` may thus be set even
    // when a room is refused.
    if (std::string eroare = CitesteEtajul(etaj_cerut, etaj); !eroare.empty()) return eroare;
    if (std::string eroare = GasesteIncaperea(etaj, nume[0], a); !eroare.empty()) return eroare;
    return GasesteIncaperea(etaj, nume[1], b);
}

std::string CitestePerecheaDeIncaperi(const rapidjson::Value& operatie, short& etaj, IncapereCitita& a,
                                      IncapereCitita& b) {
    std::vector<std::string> nume;
    if (std::string eroare = CitesteNumeleIncaperilor(operatie, nume); !eroare.empty()) return eroare;
    citire::NumarDeEtaj etaj_cerut;
    comenzi::CitireOperatie(operatie).Etaj("etaj", etaj_cerut);
    return GasestePerecheaDeIncaperi(etaj_cerut, nume, etaj, a, b);
}

}  // namespace modelare
