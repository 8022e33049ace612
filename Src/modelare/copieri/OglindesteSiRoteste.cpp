/*
 * Turns a JSON operation into one mirror or rotate edit of the listed elements, or into the
 * sentence that announces it. Describing and executing both start with the same Pregateste step,
 * which reads the parameters and then finds the elements, so the same checks apply to both. The
 * describe side fills the story and the sentence; the execute side reads and looks up everything
 * again, builds an edit record and hands it to the shared transform. Nothing is kept between
 * calls, and an empty string means success throughout.
 */
#include "modelare/copieri/OglindesteSiRoteste.hpp"

#include <cmath>

#include "json/CitireOperatie.hpp"
#include "model/CitesteListaElemente.hpp"
#include "json/ArataAMetri.hpp"
#include "json/CitestePuncte.hpp"
#include "model/ExplicaRefuzul.hpp"
#include "model/FormateazaNumar.hpp"
#include "modelare/copieri/TransformaElementele.hpp"

namespace modelare {

namespace {

std::string PunctulInText(const API_Coord& p) { return "(" + FormateazaNumar(p.x) + "; " + FormateazaNumar(p.y) + ")"; }

// The edit on the list: with copies their GUIDs go into `noi`, else the elements' own.
std::string EditeazaLista(const std::vector<API_Elem_Head>& elemente, const API_EditPars& editare, bool copie,
                          Schimbare& schimbare) {
    const GSErrCode cod = TransformaElementele(elemente, editare, copie ? &schimbare.noi : nullptr);
    // On a refusal `noi` stays as it was in both modes: the transform appends only after success,
    // and the loop below is not reached.
    if (cod != NoError) return ExplicaRefuzul(cod);
    if (!copie)
        for (const API_Elem_Head& antet : elemente) schimbare.noi.push_back(antet.guid);
    return {};
}

}  // namespace

std::string CitesteOglindeste(const rapidjson::Value& operatie, ParametriOglindeste& p) {
    p = ParametriOglindeste{};
    // The refusal of the axis is held back while the rest is read, so that `numite` is filled even
    // when the axis is bad and the caller can still look the elements up.
    const std::string eroare_axa = CitestePuncte(operatie, "axa", 2, p.axa);
    comenzi::CitireOperatie(operatie).Bool("copie", p.copie);
    p.numite = CitesteElementeleNumite(operatie);
    // This one refusal is passed on word for word; any other is replaced by the form the axis must
    // have.
    if (eroare_axa == kNuArataAMetri)
        return eroare_axa;
    else if (!eroare_axa.empty())
        return "dai `axa`: [[x1, y1], [x2, y2]] — două puncte ale axei de oglindire";
    // Reading axa[1] relies on the returns above, since both points are there only when the axis
    // was read without refusal. Points closer than 0.01 would give the axis no dependable
    // direction: (0; 0) and (0.005; 0) are refused, while a distance of exactly 0.01 passes.
    if (std::hypot(p.axa[1].x - p.axa[0].x, p.axa[1].y - p.axa[0].y) < 0.01) return "punctele axei sunt prea aproape";
    return {};
}

std::string CitesteRoteste(const rapidjson::Value& operatie, ParametriRoteste& p) {
    p = ParametriRoteste{};
    bool are_unghi = false;
    comenzi::CitireOperatie(operatie).NumarOptional("unghi", p.unghi, &are_unghi);
    std::vector<API_Coord> puncte;
    const std::string eroare_centru = CitestePuncte(operatie, "centru", 1, puncte);
    comenzi::CitireOperatie(operatie).Bool("copie", p.copie);
    p.numite = CitesteElementeleNumite(operatie);
    // A missing angle and a given 0 are refused alike, since neither turns anything; so is
    // anything beyond a full turn, such as 400 or -400. This test comes before the one on the
    // centre, so with both bad the angle is the one reported.
    if (!are_unghi || p.unghi == 0.0 || std::abs(p.unghi) > 360.0)
        return "dai `unghi` în grade (pozitiv = în sens trigonometric)";
    if (eroare_centru == kNuArataAMetri)
        return eroare_centru;
    else if (!eroare_centru.empty())
        return "dai `centru`: [[x, y]] — punctul în jurul căruia se rotește";
    // front() has a point because a refused centre has already returned; further points in the
    // list are ignored.
    p.centru = puncte.front();
    return {};
}

std::string PregatesteOglindeste(const rapidjson::Value& operatie, ParametriOglindeste& p) {
    const std::string refuz = CitesteOglindeste(operatie, p);
    if (std::string eroare = GasesteElementele(p.numite, p.elemente); !eroare.empty()) return eroare;
    return refuz;
}

std::string PregatesteRoteste(const rapidjson::Value& operatie, ParametriRoteste& p) {
    const std::string refuz = CitesteRoteste(operatie, p);
    if (std::string eroare = GasesteElementele(p.numite, p.elemente); !eroare.empty()) return eroare;
    return refuz;
}

std::string DescrieOglindeste(const rapidjson::Value& operatie, Schimbare& schimbare) {
    ParametriOglindeste p;
    if (std::string eroare = PregatesteOglindeste(operatie, p); !eroare.empty()) return eroare;
    // front() counts on the lookup reporting an error rather than an empty list. The first
    // element's story stands for the whole change.
    schimbare.etaj = p.elemente.front().floorInd;
    schimbare.descriere = std::string(p.copie ? "Copie în oglindă" : "Oglindire") + ": " +
                          RezumaFelurileElementelor(p.elemente) + ", față de axa " + PunctulInText(p.axa[0]) + " → " +
                          PunctulInText(p.axa[1]);
    return {};
}

std::string DescrieRoteste(const rapidjson::Value& operatie, Schimbare& schimbare) {
    ParametriRoteste p;
    if (std::string eroare = PregatesteRoteste(operatie, p); !eroare.empty()) return eroare;
    schimbare.etaj = p.elemente.front().floorInd;
    schimbare.descriere = std::string(p.copie ? "Copie rotită" : "Rotire") + ": " +
                          RezumaFelurileElementelor(p.elemente) + ", " + FormateazaNumar(p.unghi) + "° în jurul " +
                          PunctulInText(p.centru);
    return {};
}

std::string ExecutaOglindeste(const rapidjson::Value& operatie, Schimbare& schimbare) {
    ParametriOglindeste p;
    if (std::string eroare = PregatesteOglindeste(operatie, p); !eroare.empty()) return eroare;
    const std::vector<API_Coord>& axa = p.axa;
    return EditeazaLista(p.elemente, EditareaDin(APIEdit_Mirror, !p.copie, axa[0].x, axa[0].y, axa[1].x, axa[1].y),
                         p.copie, schimbare);
}

std::string ExecutaRoteste(const rapidjson::Value& operatie, Schimbare& schimbare) {
    ParametriRoteste p;
    if (std::string eroare = PregatesteRoteste(operatie, p); !eroare.empty()) return eroare;
    // The host takes the turn as two points seen from the centre: one a unit to its right, and the
    // same point turned by the angle, here in radians. With the centre at (2; 3) and 90 degrees,
    // the edit runs from (3; 3) to (2; 4); with -90 it ends at (2; 2).
    const double a = p.unghi * 3.141592653589793 / 180.0;
    const API_Coord& centru = p.centru;
    API_EditPars editare = EditareaDin(APIEdit_Rotate, !p.copie, centru.x + 1.0, centru.y, centru.x + std::cos(a),
                                       centru.y + std::sin(a));
    // EditareaDin leaves the origin at 0, so without this line the elements would turn about the
    // plan's origin instead of the centre asked for.
    editare.origC.x = centru.x, editare.origC.y = centru.y;
    return EditeazaLista(p.elemente, editare, p.copie, schimbare);
}

}  // namespace modelare
