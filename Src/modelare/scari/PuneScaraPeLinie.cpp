/*
 * Builds a stair along a given line by trying a list of settings, from the closest to the request
 * to the most lenient, until Archicad accepts one. Each attempt starts again from the tool's
 * defaults, gets the line written into its memo and is then created. Whatever the accepted attempt
 * gave up is added to the change's warnings. The finished stair is then read back, so the summary
 * reports what Archicad made and not what was asked.
 */
#include "modelare/scari/PuneScaraPeLinie.hpp"

#include <cmath>
#include <cstdint>
#include <vector>

#include "Api/ApelElementeDetalii.hpp"
#include "Api/ApelModificari.hpp"
#include "jurnal/Jurnal.hpp"
#include "model/BlocuriGazdei.hpp"
#include "modelare/ajutoare/contururi/ConstruiestePoligonul.hpp"
#include "model/ExplicaRefuzul.hpp"
#include "model/FormateazaNumar.hpp"
#include "modelare/scari/NumaraContratreptele.hpp"

namespace modelare {

namespace {

// The mask that asks a stair's memo for its lines and their edge records.
constexpr std::uint64_t kMascaScara = 0x3FFFFFFFBFFFFFFFull;

// One way of asking for the stair. The flags stay with the accepted attempt, and PuneScaraPeLinie
// reads them afterwards to decide which warnings apply.
struct IncercareScara {
    bool aplica_cotitura = false;
    bool potriveste = false;
    bool corecteaza_linia = false;
    const char* nume = "";
    int balansare = 0;  // 0: as `cotitura` says; 1: winders, the fewest; 2: the landing divided into winders
};

// The line the flight must fit: straight, or with arcs.
bool LiniePotrivita(const ParametriScara& p) { return p.puncte.size() == 2 || !p.arce.empty(); }

// The order is the order of preference, as the first success ends the search. An L with "balansat"
// gets five attempts: three with winders, the tool's rules, the corrected line. A spiral gets
// three: fitted to the line, the tool's rules, the corrected line.
std::vector<IncercareScara> Incercarile(const ParametriScara& p) {
    std::vector<IncercareScara> lista;
    if (!p.cotitura.empty()) lista.push_back({true, false, false, "cu cotitura", 0});
    if (p.cotitura == "balansat") {
        lista.push_back({true, false, false, "balansate, cat mai putine", 1});
        lista.push_back({true, false, false, "podest impartit in trepte", 2});
    }
    if (LiniePotrivita(p)) lista.push_back({false, true, false, "potrivita pe linie", 0});
    lista.push_back({false, false, false, "regulile uneltei", 0});
    lista.push_back({false, false, true, "linia corectata (SolveStair)", 0});
    return lista;
}

double Distanta(const API_Coord& a, const API_Coord& b) { return std::hypot(b.x - a.x, b.y - a.y); }

}  // namespace

// Warnings pile up in one string: "a", then "b", give "a; b".
void AdaugaAtentie(Schimbare& schimbare, const std::string& text) {
    schimbare.atentie = schimbare.atentie.empty() ? text : schimbare.atentie + "; " + text;
}

// Replaces the memo's base line with the given one. On a failure the memo may be partly filled;
// the caller owns it and gives it back.
GSErrCode PuneLiniaInMemo(const ParametriScara& p, bool aplica_cotitura, API_ElementMemo& memo, int balansare) {
    // The blocks that came with the default stair describe another line, so they go before the new
    // ones are put in their place.
    ElibereazaBlocul(memo.stairBaseLineCoords);
    ElibereazaBlocul(memo.stairBaseLinePends);
    ElibereazaBlocul(memo.stairBaseLineArcs);
    ElibereazaBlocul(memo.stairBaseLineEdgeData);
    ElibereazaBlocul(memo.stairBaseLineVertexData);
    std::int32_t arce = 0;
    if (const GSErrCode cod = ConstruiestePoligonul(p.puncte, p.arce, memo.stairBaseLineCoords,
                                                    memo.stairBaseLinePends, memo.stairBaseLineArcs, arce))
        return cod;
    const auto n = static_cast<std::int32_t>(p.puncte.size());
    memo.stairBaseLine = {n, 1, arce};
    // A plain line with at most one arc and no turn to apply goes without vertex records.
    if (!aplica_cotitura && p.arce.size() <= 1) return NoError;
    // One record more than the points, because the records are indexed from 1 like the
    // coordinates.
    memo.stairBaseLineVertexData = AlocaBlocul<API_StairVertexData>(static_cast<std::size_t>(n) + 1);
    if (memo.stairBaseLineVertexData == nullptr) return api::kFaraMemorie;
    if (!aplica_cotitura) return NoError;
    auto* varfuri = reinterpret_cast<API_StairVertexData*>(*memo.stairBaseLineVertexData);
    // Only inner corners can turn: four points touch records 2 and 3, two points none.
    for (std::int32_t i = 2; i <= n - 1; ++i) {
        if (p.cotitura == "balansat") {
            if (balansare == 2) {
                varfuri[i].turnType = 3;
                varfuri[i].divisionSetting = 1;
            } else {
                varfuri[i].turnType = 2;
                if (balansare == 1) varfuri[i].winderSetting = 0;
            }
        } else {
            // Reached only for "podest", since the attempts that apply a turn exist only when
            // `cotitura` is given and the parser admits just two values.
            varfuri[i].turnType = 1;
        }
    }
    return NoError;
}

// Sums up the created stair from its walking line. If it cannot be read the result is "" and the
// caller merely leaves the summary out; the stair itself stays.
std::string CitesteScaraFacuta(const API_Guid& guid, const ParametriScara& p) {
    API_Element scara;
    scara.header.guid = guid;
    MemoPropriu memo;
    if (api::CitesteElementul(&scara) != NoError || api::CitesteMemo(&guid, &memo.memo, kMascaScara) != NoError)
        return {};
    const std::int32_t colturi = memo.memo.walkingLine != nullptr ? memo.memo.walkingLineCount : 0;
    const auto* puncte = colturi > 0 ? reinterpret_cast<const API_Coord*>(*memo.memo.walkingLine) : nullptr;
    const auto* arce = memo.memo.walkingLineArcs != nullptr ? reinterpret_cast<const API_PolyArc*>(*memo.memo.walkingLineArcs) : nullptr;
    const std::int32_t numar_arce = arce != nullptr ? memo.memo.walkingLineArcCount : 0;
    const auto* margini = memo.memo.walkingLineEdgeData != nullptr
                              ? reinterpret_cast<const API_StairEdgeData*>(*memo.memo.walkingLineEdgeData)
                              : nullptr;
    const std::int32_t numar_margini = margini != nullptr ? memo.memo.walkingLineEdgeCount : 0;
    double zbor = 0.0, podest = 0.0;
    std::string feluri;
    // Corners are counted from 1, so i + 1 reaches the last corner at most.
    for (std::int32_t i = 1; i < colturi; ++i) {
        double lungime = Distanta(puncte[i], puncte[i + 1]);
        // The distance between two corners is only the chord; an arc that begins at this corner
        // stretches it to the curve's length, as in LungimeaLiniei.
        for (std::int32_t k = 0; k < numar_arce; ++k)
            if (arce[k].begIndex == i && std::fabs(arce[k].arcAngle) > 1e-9) {
                const double a = std::fabs(arce[k].arcAngle);
                lungime = lungime * (a / 2.0) / std::sin(a / 2.0);
            }
        // The edge records may or may not have an unused one in front. With 4 corners and 3
        // records, segment 1 reads record 0; with 4 records it reads record 1.
        const std::int32_t r = numar_margini < colturi ? i - 1 : i;
        const bool are = r >= 0 && r < numar_margini;
        // A segment without a record counts as flight and shows as "?" in the journal.
        if (are && margini[r].type != 0)
            podest += lungime;
        else
            zbor += lungime;
        feluri += are ? std::to_string(margini[r].type) : "?";
    }
    const std::uint32_t contratrepte = static_cast<std::uint32_t>(scara.stair.stepNum);
    // Without a tread count from Archicad, treads are taken as one fewer than risers, 17 giving
    // 16; the test for zero keeps the unsigned subtraction from wrapping.
    const std::uint32_t trepte = scara.stair.treadNum != 0 ? static_cast<std::uint32_t>(scara.stair.treadNum)
                                                          : (contratrepte > 0 ? contratrepte - 1 : 0);
    legatura::ScrieInJurnal("modelare: scara " + std::to_string(contratrepte) + " contratrepte, " +
                            std::to_string(trepte) + " trepte, linia de pas " + std::to_string(colturi) +
                            " colturi / edgeData " + std::to_string(numar_margini) + " (" + feluri + "), trepte " +
                            FormateazaNumar(zbor) + " m, podest " + FormateazaNumar(podest) + " m");
    const double h = scara.stair.riserHeight * 100.0;
    // The going is worked out only for a line the flight must fit: 4.5 m of flight over 16 treads
    // gives 28.1 cm. At 0 the text refers to the tool's rules instead.
    const double b = LiniePotrivita(p) && trepte > 0 ? zbor * 100.0 / trepte : 0.0;
    std::string text = std::to_string(contratrepte) + " contratrepte de " + FormateazaNumar(h) + " cm";
    if (b > 0.0)
        text += ", trepte de " + FormateazaNumar(b) + " cm pe linia de pas (2h + b = " + FormateazaNumar(2.0 * h + b) +
                " cm)";
    else
        text += ", treapta din regulile uneltei Scară";
    text += ", înălțime " + FormateazaNumar(scara.stair.totalHeight) + " m, lățime " +
            FormateazaNumar(scara.stair.flightWidth) + " m";
    const double L = LungimeaLiniei(p);
    // Differences up to 5 cm pass without a word; landings count towards the length too.
    if (LiniePotrivita(p) && std::fabs(zbor + podest - L) > 0.05)
        text += "; ATENȚIE: rampa are " + FormateazaNumar(zbor + podest) + " m pe linia de pas, nu " +
                FormateazaNumar(L) +
                " m cât s-a dat (Archicad a ajustat treapta după regulile uneltei Scară); spune-i omului și propune "
                "alt număr de `contratrepte` sau altă linie";
    return text;
}

// Only a refusal by the create call moves on to the next attempt; unreadable defaults, a line that
// cannot be stored or a failed solve end the operation at once.
std::string PuneScaraPeLinie(const ParametriScara& p, Schimbare& schimbare) {
    const std::string prea_scurta = "; linia e prea scurtă pentru înălțime sau colțurile prea strânse";
    GSErrCode ultimul = api::kEroareGenerala;
    const IncercareScara* reusita = nullptr;
    API_Guid facuta;
    // The list is kept in a variable because `reusita` points into it after the loop.
    const std::vector<IncercareScara> incercari = Incercarile(p);
    for (const IncercareScara& incercare : incercari) {
        API_Element scara;
        scara.header.typeID = API_StairID;
        MemoPropriu memo;  // given back on every way out of the attempt
        if (const GSErrCode cod = api::ElementImplicit(&scara, &memo.memo); cod != NoError)
            return "setările implicite ale scării nu se pot citi (" + std::to_string(cod) + ")";
        scara.header.floorInd = p.etaj;
        scara.stair.baseLinePosition = p.linia == "stanga" ? 0 : p.linia == "dreapta" ? 1 : 2;
        // A width or height of 0 leaves the default that was just read.
        if (p.latime > 0.0) scara.stair.flightWidth = p.latime;
        if (p.inaltime > 0.0) {
            scara.stair.totalHeight = p.inaltime;
            scara.stair.relativeTopStory = 0;
        }
        // Must come after the height is set, as the riser height is the total height divided by
        // the count.
        if (incercare.potriveste) NumaraContratreptele(p, scara);
        if (PuneLiniaInMemo(p, incercare.aplica_cotitura, memo.memo, incercare.balansare) != NoError)
            return "memorie plină";
        // The solver works on the record and memo before creation. This is the last attempt in the
        // list, so returning here skips nothing.
        if (incercare.corecteaza_linia) {
            std::int32_t raspuns = 0;
            const GSErrCode cod = api::RezolvaScara(&scara, &memo.memo, &raspuns);
            legatura::ScrieInJurnal("modelare: SolveStair " + std::to_string(cod) + " / " + std::to_string(raspuns));
            if (cod != NoError || raspuns != 1) return ExplicaRefuzul(cod != NoError ? cod : api::kEroareGenerala) + prea_scurta;
        }
        const GSErrCode cod = api::CreeazaElementul(&scara, &memo.memo);
        legatura::ScrieInJurnal("modelare: scara, " + std::string(incercare.nume) + ": " + std::to_string(cod));
        if (cod == NoError) {
            reusita = &incercare;
            // The record goes away with this pass of the loop, so its GUID is copied out.
            facuta = scara.header.guid;
            break;
        }
        ultimul = cod;
    }
    // The explanation uses the code of the last create call; earlier ones are only in the journal.
    if (reusita == nullptr) return ExplicaRefuzul(ultimul) + prea_scurta;
    if (reusita->balansare == 1)
        AdaugaAtentie(schimbare, "treptele balansate sunt cât mai puține (cu numărul implicit Archicad le refuza pe forma asta)");
    if (reusita->balansare == 2)
        AdaugaAtentie(schimbare, "pe forma asta (rampele lipite) Archicad a făcut podestul împărțit în trepte balansate");
    // The turn was asked for, but the accepted attempt did not apply it.
    if (!p.cotitura.empty() && !reusita->aplica_cotitura)
        AdaugaAtentie(schimbare, std::string("cotitura e cea din setările uneltei Scară (Archicad n-a primit ") +
                                     (p.cotitura == "balansat" ? "treptele balansate" : "podestul") +
                                     " pe forma asta); omul o schimbă din Stair Settings");
    if (LiniePotrivita(p) && !reusita->potriveste)
        AdaugaAtentie(schimbare, "rampa nu s-a putut potrivi pe linia dată cu regulile uneltei Scară (contratreapta / "
                                 "treapta ies din limitele lor)");
    if (reusita->corecteaza_linia) AdaugaAtentie(schimbare, "Archicad a corectat linia scării ca să încapă treptele; verifică forma");
    // Registered before the summary is read, so the new stair is recorded even when reading it
    // back fails.
    schimbare.noi.push_back(facuta);
    if (const std::string rezumat = CitesteScaraFacuta(facuta, p); !rezumat.empty()) AdaugaAtentie(schimbare, rezumat);
    return {};
}

}  // namespace modelare
