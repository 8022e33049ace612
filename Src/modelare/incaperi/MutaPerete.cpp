// "muta_perete": one straight wall moved sideways, the walls that stand across it at its ends following it, and
// the automatic rooms along it made again around the walls as they are after the move.
#include <cmath>
#include <string>
#include <vector>

#include "Api/ApelElemente.hpp"
#include "Api/ApelModificari.hpp"
#include "json/CitireOperatie.hpp"
#include "model/ExplicaRefuzul.hpp"
#include "model/FormateazaNumar.hpp"
#include "modelare/incaperi/PeretiiDintreIncaperi.hpp"
#include "modelare/motor/TipOperatie.hpp"
#include "setari/CiteazaText.hpp"

namespace modelare {

// The move resolved against the model, filled by CitesteMutaPerete for both the description and
// the run. `perete` is a copy, so its geometry stays that of the wall before the move.
struct ParametriMutaPerete {
    short etaj = 0;
    PereteDrept perete;
    // Plan offset in metres, perpendicular to the wall; the moved wall and the ends that follow it
    // all get this same pair.
    double dx = 0.0, dy = 0.0;
    double distanta = 0.0;
    std::string eticheta;
};

namespace {

// What the operation says, read before the host is asked for the rooms and the wall.
struct CerereMutaPerete {
    bool distanta_numar = false;  // `distanta` a finite number
    double distanta = 0.0;
    bool intre_incaperi = false;  // `incaperi` there, null included
    std::vector<std::string> incaperi;
    std::string refuz_incaperi;   // "" or the refusal of `incaperi`
    std::string spre;             // a side, or one of the rooms; "" when not given
    std::string guid;
    citire::NumarDeEtaj etaj;     // the rooms' story as given
};

// CitesteNumeleIncaperilor reads the operation with a reader of its own, so its refusal does not
// show in `citire.Refuz()`. It is kept in `refuz_incaperi`, to be returned only after the distance
// has been checked.
std::string CitesteCerereaMutaPerete(const rapidjson::Value& operatie, CerereMutaPerete& c) {
    comenzi::CitireOperatie citire(operatie);
    citire.NumarOptional("distanta", c.distanta, &c.distanta_numar).NumeOptional("spre", c.spre).NumeOptional("guid", c.guid);
    c.intre_incaperi = citire.Exista("incaperi");
    if (c.intre_incaperi) c.refuz_incaperi = CitesteNumeleIncaperilor(operatie, c.incaperi);
    citire.Etaj("etaj", c.etaj);
    return citire.Refuz();
}

}  // namespace

// Finds the wall in one of two ways: as the single straight wall between two named rooms, or by
// its `guid`. Either way it settles a side, +1 for the wall's left and -1 for its right, and turns
// side and distance into dx and dy. It only reads the model, so the description can call it too.
std::string CitesteMutaPerete(const rapidjson::Value& operatie, ParametriMutaPerete& p) {
    CerereMutaPerete c;
    if (std::string eroare = CitesteCerereaMutaPerete(operatie, c); !eroare.empty()) return eroare;
    p.distanta = c.distanta;
    // Accepts 5 mm to 20 m in either direction; the sign is kept and takes part in the offset
    // below.
    if (!c.distanta_numar || std::abs(p.distanta) < 0.005 || std::abs(p.distanta) > 20.0)
        return "dai `distanta` (metri, cu cât se mută peretele)";
    const std::string& spre = c.spre;
    const std::string& text = c.guid;
    int parte = 0;
    if (c.intre_incaperi) {
        IncapereCitita a, b;
        if (!c.refuz_incaperi.empty()) return c.refuz_incaperi;
        if (std::string eroare = GasestePerecheaDeIncaperi(c.etaj, c.incaperi, p.etaj, a, b); !eroare.empty())
            return eroare;
        std::vector<PereteDrept> intre = PeretiiDintreIncaperi(p.etaj, a, b);
        const std::string intre_ele = "între " + setari::CiteazaNumele(a.nume) + " și " + setari::CiteazaNumele(b.nume);
        if (intre.empty()) return intre_ele + " nu e niciun perete drept";
        if (intre.size() > 1)
            return intre_ele + " sunt " + std::to_string(intre.size()) + " pereți: dă `guid`-ul celui de mutat";
        p.perete = intre.front();
        // Without `spre` the wall moves into the second room named.
        IncapereCitita tinta = b;
        if (!spre.empty()) {
            IncapereCitita gasita;
            // The lookup covers the whole story, so a room that exists but is neither of the pair
            // is refused as well.
            if (!GasesteIncaperea(p.etaj, spre, gasita).empty() || (gasita.guid != a.guid && gasita.guid != b.guid))
                return "`spre` e una din cele două încăperi: peretele intră în ea (ea se micșorează)";
            tinta = gasita;
        }
        // Cannot be 0 here: PeretiiDintreIncaperi keeps only walls for which both rooms have a
        // definite side.
        parte = ParteaIncaperii(p.perete, tinta);
        p.eticheta = "peretele dintre " + setari::CiteazaNumele(a.nume) + " și " + setari::CiteazaNumele(b.nume) +
                     ", spre " + setari::CiteazaNumele(tinta.nume);
    } else {
        if (text.empty())
            return "dai `incaperi` (cele două dintre care e peretele) sau `guid`-ul peretelui, plus `distanta` și "
                   "`spre`";
        API_Elem_Head antet;
        if (!antet.guid.DinText(text) || api::AntetElement(&antet) != NoError || antet.typeID != API_WallID)
            return "`guid` nu e un perete din model";
        // On this path the story comes from the wall itself; the `etaj` of the operation is not
        // used.
        p.etaj = antet.floorInd;
        bool gasit = false;
        // The header alone has no reference-line geometry, so the wall is looked for among the
        // story's straight walls. Not being there means it is polygonal, curved or of almost no
        // length.
        for (const PereteDrept& perete : PeretiiDreptiAiEtajului(p.etaj))
            if (perete.element.header.guid == antet.guid) p.perete = perete, gasit = true;
        if (!gasit) return "peretele e poligonal sau curb: se mută doar pereții drepți";
        // Left and right are as seen looking from the wall's begin point to its end point, so they
        // depend on how it was drawn. No `spre` means left.
        if (spre == "dreapta") {
            parte = -1;
        } else if (spre.empty() || spre == "stanga") {
            parte = 1;
        } else {
            IncapereCitita incapere;
            if (std::string eroare = GasesteIncaperea(p.etaj, spre, incapere); !eroare.empty()) return eroare;
            parte = ParteaIncaperii(p.perete, incapere);
            if (parte == 0) return setari::CiteazaNumele(incapere.nume) + " nu e lângă perete";
        }
        p.eticheta = "peretele " + text.substr(0, 8);
    }
    // (nx, ny) points to the wall's left. A wall from (0, 0) to (4, 0) has the normal (0, 1), so
    // 0.5 m to the right, with `parte` -1, gives dy = -0.5 and leaves x alone.
    p.dx = parte * p.distanta * p.perete.nx;
    p.dy = parte * p.distanta * p.perete.ny;
    return {};
}

std::string DescrieMutaPerete(const rapidjson::Value& operatie, Schimbare& schimbare) {
    ParametriMutaPerete p;
    if (std::string eroare = CitesteMutaPerete(operatie, p); !eroare.empty()) return eroare;
    schimbare.etaj = p.etaj;
    schimbare.descriere = "Mut " + p.eticheta + " cu " + FormateazaNumar(std::abs(p.distanta)) + " m (etajul " +
                          std::to_string(p.etaj) + "); pereții legați de el îl urmează, încăperile din jur se refac";
    return {};
}

// Resolves the operation again, because the model may have changed since the description. The
// order then matters: rooms noted, joined walls stretched, the wall itself moved, rooms remade.
std::string ExecutaMutaPerete(const rapidjson::Value& operatie, Schimbare& schimbare) {
    ParametriMutaPerete p;
    if (std::string eroare = CitesteMutaPerete(operatie, p); !eroare.empty()) return eroare;
    const PereteDrept& mutat = p.perete;
    // Taken before any wall changes, while the room outlines still match the wall's old place. A
    // wall 0.2 m thick is probed 0.5 m off its line.
    const std::vector<API_Guid> incaperi = IncaperileDeLangaPereti(p.etaj, {mutat}, mutat.grosime + 0.3);

    // Only the two end points are marked, so the writes below leave the walls' other settings as
    // they are. The same mask serves the joined walls and the moved one.
    API_Element masca;
    api::MarcheazaInMasca(masca.wall.begC);
    api::MarcheazaInMasca(masca.wall.endC);
    int urmati = 0, oblici = 0;
    for (PereteDrept& legat : PeretiiDreptiAiEtajului(p.etaj)) {
        if (legat.element.header.guid == mutat.element.header.guid) continue;
        // Compares the other wall's direction with the moved wall's normal: 0.9 or more means
        // within about 26° of perpendicular. Moving an end of such a wall mainly changes its
        // length, while a wall closer to parallel would be turned.
        const bool de_a_curmezisul = std::abs(mutat.nx * legat.ux + mutat.ny * legat.uy) >= 0.9;
        bool mutat_capat = false;
        for (API_Coord* capat : {&legat.element.wall.begC, &legat.element.wall.endC}) {
            const double rx = capat->x - mutat.x0, ry = capat->y - mutat.y0;
            // The end in the moved wall's own axes: distance along it from its begin point, and
            // distance off its line.
            const double dealungul = rx * mutat.ux + ry * mutat.uy;
            const double peste = std::abs(rx * mutat.nx + ry * mutat.ny);
            // Ends count as joined anywhere along the wall, not just at its corners. For a wall
            // from (0, 0) to (4, 0), 0.2 m thick, an end at (4.1, 0.1) passes, while one at (2,
            // 0.3) is 0.3 m off, over the 0.25 m limit, and is left alone.
            if (dealungul < -0.3 || dealungul > mutat.lungime + 0.3 || peste > mutat.grosime + 0.05) continue;
            if (!de_a_curmezisul) {
                ++oblici;
                continue;
            }
            // The far end stays put, so a perpendicular wall 3 m long becomes 3.5 m or 2.5 m when
            // the move is 0.5 m.
            capat->x += p.dx, capat->y += p.dy;
            mutat_capat = true;
        }
        if (!mutat_capat) continue;
        if (const GSErrCode cod = api::SchimbaElementul(&legat.element, &masca, nullptr, 0, false))
            return "peretele legat " + legat.element.header.guid.InText().substr(0, 8) + ": " + ExplicaRefuzul(cod);
        ++urmati;
    }
    // Both ends shift by the same offset, which keeps the wall's length and direction.
    API_Element perete = mutat.element;
    perete.wall.begC.x += p.dx, perete.wall.begC.y += p.dy;
    perete.wall.endC.x += p.dx, perete.wall.endC.y += p.dy;
    if (const GSErrCode cod = api::SchimbaElementul(&perete, &masca, nullptr, 0, false)) return ExplicaRefuzul(cod);
    schimbare.noi.push_back(perete.header.guid);

    std::string raport;
    // Must come after every wall is written, since the host finds each room from the walls as they
    // stand at that moment.
    const std::string nerefacute = RefaIncaperileEtajului(p.etaj, incaperi, &raport, &schimbare.noi);
    schimbare.atentie = std::to_string(urmati) + " pereți legați au urmat";
    if (!raport.empty()) schimbare.atentie += "; arii: " + raport;
    if (oblici != 0) schimbare.atentie += "; " + std::to_string(oblici) + " pereți oblici legați n-au fost întinși";
    if (!nerefacute.empty()) schimbare.atentie += "; " + nerefacute;
    return {};
}

}  // namespace modelare
