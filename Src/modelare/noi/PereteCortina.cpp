/*
 * Creates a curtain wall along an open line of points, with an optional grid of one repeated
 * length in each direction. Describing and executing both read the operation and resolve the story
 * afresh. Executing asks the host at most twice: first with the requested grid, then, if that is
 * refused, with the tool's own grid. Each attempt builds its element and memo from the tool's
 * defaults, so nothing from a refused attempt reaches the next.
 */
#include "modelare/noi/PereteCortina.hpp"

#include <cmath>
#include <cstddef>

#include "Api/ApelElementeDetalii.hpp"
#include "Api/ApelMemorie.hpp"
#include "Api/ApelModificari.hpp"
#include "Api/ElementMemo.hpp"
#include "jurnal/Jurnal.hpp"
#include "json/CitireOperatie.hpp"
#include "model/CitesteEtajul.hpp"
#include "json/CitestePuncte.hpp"
#include "modelare/ajutoare/contururi/ConstruiestePoligonul.hpp"
#include "model/ExplicaRefuzul.hpp"
#include "model/FormateazaNumar.hpp"

namespace modelare {

namespace {

double LungimeaLaturii(const API_Coord& a, const API_Coord& b) { return std::hypot(b.x - a.x, b.y - a.y); }

// Setting the handle to null matters for blocks held in a memo: the memo is released as a whole
// later, and a stale handle would be freed a second time.
void ElibereazaBlocul(GSHandle& bloc) {
    if (bloc != nullptr) api::ElibereazaManer(bloc);
    bloc = nullptr;
}

// The pattern becomes one length repeated from each segment's start. When the list cannot be had, the pattern
// is left without lengths (the host then keeps the tool's) and its modes as they were.
void PuneOLungime(API_CWSegmentPatternData& tipar, double lungime) {
    ElibereazaBlocul(tipar.pattern);
    // The count drops to 0 together with the list, so leaving early below never pairs a length
    // count with a null handle.
    tipar.nPattern = 0;
    GSHandle lista = nullptr;
    if (api::AlocaManer(sizeof(double), &lista) != NoError || lista == nullptr) return;
    *reinterpret_cast<double*>(*lista) = lungime;
    tipar.pattern = lista;
    tipar.nPattern = 1;
    tipar.logic = 0;
    tipar.endWithID = 0;
}

// One attempt: the tool's curtain wall on the base line, with the grid when `cu_grila`. "" when made (its GUID
// in `guid`), else the refusal; `creata` says whether the host was asked to create it (its code in `cod`): a
// refusal before that (the tool's defaults, memory) ends the operation without a second attempt.
std::string IncearcaCortina(const ParametriPereteCortina& p, bool cu_grila, API_Guid& guid, GSErrCode& cod,
                            bool& creata) {
    creata = false;
    API_Element element;
    element.header.typeID = API_CurtainWallID;
    API_ElementMemo memo;
    // The defaults fill the memo as well as the element, so every return from here on has to
    // release it.
    cod = api::ElementImplicit(&element, &memo);
    if (cod != NoError) {
        api::ElibereazaMemo(&memo);
        return ExplicaRefuzul(cod);
    }
    element.header.floorInd = p.etaj;
    if (p.inaltime > 0.0) element.curtainWall.height = p.inaltime;
    // The tool's own polygon blocks go first, so that the new line is built into empty handles
    // without leaking them.
    ElibereazaBlocul(memo.coords);
    ElibereazaBlocul(memo.pends);
    ElibereazaBlocul(memo.parcs);
    std::int32_t arce = 0;
    if (ConstruiestePoligonul(p.puncte, {}, memo.coords, memo.pends, memo.parcs, arce) != NoError) {
        api::ElibereazaMemo(&memo);
        return "memorie plină";
    }
    // The line is open, so it has one segment fewer than points: 4 points give 3 segments.
    element.curtainWall.nSegments = static_cast<std::int32_t>(p.puncte.size() - 1);
    // The two directions are independent: one that was not given keeps the tool's pattern even on
    // the attempt with the grid.
    if (cu_grila && p.modul > 0.0) PuneOLungime(memo.cWallSegPrimaryPattern, p.modul);
    if (cu_grila && p.rand > 0.0) PuneOLungime(memo.cWallSegSecondaryPattern, p.rand);
    cod = api::CreeazaElementul(&element, &memo);
    creata = true;
    api::ElibereazaMemo(&memo);
    if (cod != NoError) return ExplicaRefuzul(cod);
    // The GUID sits in the element, not in the memo, so it can still be read after the memo is
    // released.
    guid = element.header.guid;
    return {};
}

}  // namespace

std::string CitestePereteCortina(const rapidjson::Value& operatie, ParametriPereteCortina& p) {
    p = ParametriPereteCortina{};
    if (std::string eroare = CitestePuncte(operatie, "puncte", 2, p.puncte); !eroare.empty()) return eroare;
    // Side i joins points i - 1 and i, so the number in the message counts from 1. Passing this
    // check also means that the next loop does not meet a side of zero length.
    for (std::size_t i = 1; i < p.puncte.size(); ++i)
        if (LungimeaLaturii(p.puncte[i - 1], p.puncte[i]) < 0.3)
            return "latura " + std::to_string(i) + " are sub 0,3 m";
    // A side that turns straight back runs over the one before it: the host would make the panels twice.
    for (std::size_t i = 2; i < p.puncte.size(); ++i) {
        // The directions of two consecutive sides, both taken in drawing order.
        const API_Coord a{p.puncte[i - 1].x - p.puncte[i - 2].x, p.puncte[i - 1].y - p.puncte[i - 2].y};
        const API_Coord b{p.puncte[i].x - p.puncte[i - 1].x, p.puncte[i].y - p.puncte[i - 1].y};
        const double cross = a.x * b.y - a.y * b.x, dot = a.x * b.x + a.y * b.y;
        // A negative dot product means turning back, a near-zero cross product means staying on
        // the same line; scaling by both lengths makes the tolerance one on the angle. Points (0,
        // 0), (4, 0), (1, 0) give cross 0 and dot -12 and are refused. Going on to (6, 0) gives
        // dot 8, and a right-angled turn to (4, 3) gives dot 0, so both pass. Only neighbouring
        // sides are compared.
        if (dot < 0.0 && std::abs(cross) <= 1e-9 * std::hypot(a.x, a.y) * std::hypot(b.x, b.y))
            return "latura " + std::to_string(i) + " se întoarce peste latura " + std::to_string(i - 1);
    }
    comenzi::CitireOperatie citire(operatie);
    citire.NumarDat("inaltime", p.inaltime, 0.5, 200.0, "`inaltime` e în metri")
        .NumarDat("modul", p.modul, 0.3, 10.0, "`modul` (între montanți) e în metri, între 0,3 și 10")
        .NumarDat("rand", p.rand, 0.3, 10.0, "`rand` (între rigle) e în metri, între 0,3 și 10");
    if (!citire.Refuz().empty()) return citire.Refuz();
    // Only what was asked is stored here; RezolvaPereteCortina turns it into the story's index.
    comenzi::CitireOperatie(operatie).Etaj("etaj", p.etaj_cerut);
    return {};
}

// Both callers run this after a successful read, because the sentence and the element's floor
// index use `etaj`, not `etaj_cerut`.
std::string RezolvaPereteCortina(ParametriPereteCortina& p) { return CitesteEtajul(p.etaj_cerut, p.etaj); }

std::string DescriePereteCortina(const rapidjson::Value& operatie, Schimbare& schimbare) {
    ParametriPereteCortina p;
    if (std::string eroare = CitestePereteCortina(operatie, p); !eroare.empty()) return eroare;
    if (std::string eroare = RezolvaPereteCortina(p); !eroare.empty()) return eroare;
    double lungime = 0.0;
    // The developed length along all the sides, not the distance between the ends.
    for (std::size_t i = 1; i < p.puncte.size(); ++i) lungime += LungimeaLaturii(p.puncte[i - 1], p.puncte[i]);
    schimbare.etaj = p.etaj;
    std::string& d = schimbare.descriere;
    d = "Perete-cortină, etajul " + std::to_string(p.etaj) + ": " + FormateazaNumar(lungime) + " m, " +
        std::to_string(p.puncte.size() - 1) + " segmente";
    if (p.inaltime > 0.0) d += ", înălțime " + FormateazaNumar(p.inaltime) + " m";
    if (p.modul > 0.0) d += ", montanți la " + FormateazaNumar(p.modul) + " m";
    if (p.rand > 0.0) d += ", rigle la " + FormateazaNumar(p.rand) + " m";
    d += "; ramele și panourile din unealta Curtain Wall";
    return {};
}

std::string ExecutaPereteCortina(const rapidjson::Value& operatie, Schimbare& schimbare) {
    ParametriPereteCortina p;
    if (std::string eroare = CitestePereteCortina(operatie, p); !eroare.empty()) return eroare;
    if (std::string eroare = RezolvaPereteCortina(p); !eroare.empty()) return eroare;
    // With neither length given, the first attempt already uses the tool's grid, so a second would
    // repeat the same request.
    const bool grila = p.modul > 0.0 || p.rand > 0.0;
    for (int incercarea = 1; incercarea <= 2; ++incercarea) {
        API_Guid guid;
        GSErrCode cod = NoError;
        bool creata = false;
        const std::string eroare = IncearcaCortina(p, incercarea == 1, guid, cod, creata);
        // The host was not asked to create anything, so the cause lies in the defaults or memory
        // and dropping the grid would not help.
        if (!creata) return eroare;
        // Logged for each creation request, accepted or refused, so a wall made on the second
        // attempt still leaves the first code in the journal.
        legatura::ScrieInJurnal("modelare: perete-cortina, incercarea " + std::to_string(incercarea) + ": " +
                                std::to_string(cod));
        if (eroare.empty()) {
            schimbare.noi.push_back(guid);
            // The second attempt happens only after a requested grid was refused, so success here
            // means that the grid was dropped.
            if (incercarea == 2)
                schimbare.atentie = "grila cerută n-a fost primită: peretele-cortină are grila din unealta Curtain Wall";
            return {};
        }
        if (!grila || incercarea == 2) return eroare;
    }
    // Not reached, since the second pass returns on every path; it only gives the function a
    // closing return.
    return {};
}

}  // namespace modelare
