/*
 * Makes section and elevation markers, either one from a line the request draws or four elevations
 * around the whole building. Each kind has a describing function that checks and words the
 * request, and an executing one that reads the same request again and creates the elements. Both
 * routes end in CreeazaSectiunea, which takes a line that looks to its left, going from its first
 * end to its second. A request to look right is therefore settled once, while reading, by swapping
 * the ends.
 */
#include "modelare/vederi/Sectiuni.hpp"

#include <algorithm>
#include <cmath>

#include "Api/ApelElemente.hpp"
#include "Api/ApelExport.hpp"
#include "Api/ApelModificari.hpp"
#include "model/ListeazaElementele.hpp"
#include "jurnal/Jurnal.hpp"
#include "json/CitireOperatie.hpp"
#include "model/BlocuriGazdei.hpp"
#include "model/ExplicaRefuzul.hpp"
#include "model/FormateazaNumar.hpp"
#include "modelare/ajutoare/gazda/PuneNumeleInCamp.hpp"
#include "model/CitesteEtajul.hpp"
#include "json/CitestePuncte.hpp"
#include "modelare/motor/TipOperatie.hpp"
#include "setari/CiteazaText.hpp"

namespace modelare {

namespace {

// Both limits are compared with the string's byte length, so in UTF-8 a letter such as "ă" counts
// as two.
constexpr std::size_t kNumeSectiuneMaxim = 120;  // bytes
constexpr std::size_t kIdSectiuneMaxim = 30;     // bytes

// Every element of the type that the host lists.
std::vector<API_Guid> TotiDeTip(API_ElemTypeID tip) {
    std::vector<API_Guid> guiduri;
    citire::ListeazaElementeleDeTip(tip, false, {}, guiduri);
    return guiduri;
}

// Reads the line before resolving its story, so a malformed request is refused without asking the
// host. `fel` is the word shown to the user.
std::string DescrieMarcaj(const rapidjson::Value& operatie, Schimbare& schimbare, const std::string& fel) {
    LinieSectiune linie;
    if (std::string eroare = CitesteLiniaSectiunii(operatie, linie); !eroare.empty()) return eroare;
    if (std::string eroare = RezolvaLiniaSectiunii(linie); !eroare.empty()) return eroare;
    schimbare.etaj = linie.etaj;
    schimbare.descriere = DescrieLiniaSectiunii(fel, linie);
    return {};
}

// Repeats the reading and resolving done for the description, since nothing but the operation is
// passed between the two; `fel` here is the element type to create.
std::string ExecutaMarcaj(const rapidjson::Value& operatie, Schimbare& schimbare, API_ElemTypeID fel) {
    LinieSectiune linie;
    if (std::string eroare = CitesteLiniaSectiunii(operatie, linie); !eroare.empty()) return eroare;
    if (std::string eroare = RezolvaLiniaSectiunii(linie); !eroare.empty()) return eroare;
    API_Guid guid;
    if (std::string eroare = CreeazaSectiunea(fel, {linie.x1, linie.y1}, {linie.x2, linie.y2}, linie.adancime,
                                              linie.nume, linie.id, linie.etaj, guid);
        !eroare.empty())
        return eroare;
    schimbare.noi.push_back(guid);
    return {};
}

}  // namespace

std::string CitesteLiniaSectiunii(const rapidjson::Value& operatie, LinieSectiune& linie) {
    std::vector<API_Coord> puncte;
    if (std::string eroare = CitestePuncte(operatie, "puncte", 2, puncte); !eroare.empty())
        return eroare + " (cele două capete ale liniei)";
    linie.x1 = puncte[0].x, linie.y1 = puncte[0].y, linie.x2 = puncte[1].x, linie.y2 = puncte[1].y;
    // Besides refusing useless lines, this keeps the length that CreeazaSectiunea divides by away
    // from zero.
    if (std::hypot(linie.x2 - linie.x1, linie.y2 - linie.y1) < 0.5) return "linia are sub 0,5 m";
    comenzi::CitireOperatie citire(operatie);
    std::string priveste;
    citire.NumarDat("adancime", linie.adancime, 0.5, 2000.0, "`adancime` (cât de departe vede, în metri) e între 0,5 și 2000")
        .NumeOptional("priveste", priveste);
    if (!priveste.empty() && priveste != "stanga" && priveste != "dreapta")
        citire.Refuza("`priveste` e stanga (implicit) sau dreapta, față de sensul liniei (de la primul punct la al doilea)");
    // A bad value is only recorded here; it is returned together with the other members' refusals
    // by the check on `Refuz` below.
    linie.nume.clear(), linie.id.clear();
    if (!citire.NumeOptional("nume", linie.nume).NumeOptional("id", linie.id).Refuz().empty()) return citire.Refuz();
    // The line from (0, 0) to (10, 0) looks toward positive y; with "dreapta" it becomes (10, 0)
    // to (0, 0), whose left is negative y.
    if (priveste == "dreapta") std::swap(linie.x1, linie.x2), std::swap(linie.y1, linie.y2);
    if (linie.nume.size() > kNumeSectiuneMaxim || linie.id.size() > kIdSectiuneMaxim) return "`nume` / `id` prea lungi";
    comenzi::CitireOperatie(operatie).Etaj("etaj", linie.etaj_cerut);
    return {};
}

// Turns the story as requested into the host's index in `linie.etaj`; CitesteLiniaSectiunii has to
// run first.
std::string RezolvaLiniaSectiunii(LinieSectiune& linie) { return CitesteEtajul(linie.etaj_cerut, linie.etaj); }

// Prints the ends as they stand after any swap, so the closing words about looking left hold for
// both directions.
std::string DescrieLiniaSectiunii(const std::string& fel, const LinieSectiune& linie) {
    std::string text = fel;
    if (!linie.nume.empty()) text += " " + setari::CiteazaText(linie.nume);
    if (!linie.id.empty()) text += " (" + linie.id + ")";
    return text + ": linia (" + FormateazaNumar(linie.x1) + "; " + FormateazaNumar(linie.y1) + ") → (" +
           FormateazaNumar(linie.x2) + "; " + FormateazaNumar(linie.y2) + "), vede " + FormateazaNumar(linie.adancime) +
           " m la stânga ei; apare în Navigator";
}

// Builds the element from the host's defaults with a cutting line and a parallel far line. The two
// ends must differ, and `guid` is written only on success.
std::string CreeazaSectiunea(API_ElemTypeID fel, const API_Coord& capat1, const API_Coord& capat2, double adancime,
                             const std::string& nume, const std::string& id, short etaj, API_Guid& guid) {
    API_Element element;
    element.header.typeID = fel;
    MemoPropriu memo;
    API_SubElement marcaj;
    // The marker is a sub-element with defaults of its own, so its kind is named before the
    // defaults are asked for, and it is passed again on creation.
    marcaj.subType = APISubElement_Marker;
    if (const GSErrCode cod = api::ElementImplicitCuSubelemente(&element, &memo.memo, &marcaj, 1); cod != NoError)
        return "setările implicite nu se pot citi (" + std::to_string(static_cast<std::int32_t>(cod)) + ")";
    element.header.floorInd = etaj;
    // Sections and elevations keep the same settings structure in different members, so one
    // reference lets the code below serve both.
    API_CutPlaneType& parte = fel == API_ElevationID ? element.elevation : element.cutPlane;
    // An empty name or id leaves the default one in place.
    if (!nume.empty()) PuneNumeleInCamp(parte.cutPlName, nume);
    if (!id.empty()) PuneNumeleInCamp(parte.cutPlIdStr, id);
    // The view reaches as far as the far line, which shows whole and keeps its distance.
    parte.horizRange = APISectRange_Limited;
    parte.farLineShow = APISectFar_Whole;
    parte.keepsDepth = true;
    const double d = std::hypot(capat2.x - capat1.x, capat2.y - capat1.y);
    // The unit normal to the left of the line: (0, 0) to (10, 0) gives (0, 1), so a depth of 5
    // puts the far line from (0, 5) to (10, 5).
    const API_Coord n{-(capat2.y - capat1.y) / d, (capat2.x - capat1.x) / d};
    // The defaults may bring lines of their own; they are released before the pointers are
    // overwritten, or their memory would be lost.
    ElibereazaBlocul(memo.memo.sectionLine);
    ElibereazaBlocul(memo.memo.sectionFarLine);
    memo.memo.sectionLine = AlocaBlocul<API_Coord>(2);
    memo.memo.sectionFarLine = AlocaBlocul<API_Coord>(2);
    // Stands as the result unless both blocks were allocated, so a failed allocation takes the
    // same error path as a refused creation.
    GSErrCode cod = api::kFaraMemorie;
    if (memo.memo.sectionLine != nullptr && memo.memo.sectionFarLine != nullptr) {
        auto* linie = reinterpret_cast<API_Coord*>(*memo.memo.sectionLine);
        auto* departe = reinterpret_cast<API_Coord*>(*memo.memo.sectionFarLine);
        linie[0] = capat1, linie[1] = capat2;
        departe[0] = {capat1.x + adancime * n.x, capat1.y + adancime * n.y};
        departe[1] = {capat2.x + adancime * n.x, capat2.y + adancime * n.y};
        cod = api::CreeazaElementulCuSubelemente(&element, &memo.memo, &marcaj, 1);
    }
    if (cod == NoError) {
        guid = element.header.guid;
        return {};
    }
    legatura::ScrieInJurnal(std::string("modelare: ") + (fel == API_ElevationID ? "fatada" : "sectiunea") +
                            " refuzata, " + std::to_string(static_cast<std::int32_t>(cod)));
    return ExplicaRefuzul(cod);
}

std::string PregatesteFatadele(const rapidjson::Value& operatie, double& departare, short& etaj, CutiaCladirii& cutie) {
    // Both members read before the host is asked for the building and the story.
    citire::NumarDeEtaj etaj_cerut;
    if (comenzi::CitireOperatie citire(operatie);
        !citire.NumarDat("departare", departare, 0.5, 100.0,
                         "`departare` (de la clădire la linia fațadei, în metri) e între 0,5 și 100")
             .Etaj("etaj", etaj_cerut)
             .Refuz()
             .empty())
        return citire.Refuz();
    cutie = CutiaCladirii{};
    // One box is widened by each type in turn. Terrain is not among them, so a large site does not
    // push the elevations away from the building, and a negative count adds nothing.
    for (const API_ElemTypeID tip : {API_WallID, API_SlabID, API_RoofID, API_ColumnID, API_CurtainWallID, API_ShellID})
        cutie.numar += std::max(0, CuprindeTipul(tip, cutie));
    // With nothing counted the box has no usable corners, so this check comes before any caller
    // reads them.
    if (cutie.numar == 0) return "în model nu e nicio clădire (pereți, plăci, acoperișuri) din care să iasă fațadele";
    return CitesteEtajul(etaj_cerut, etaj);
}

std::string DescrieSectiune(const rapidjson::Value& operatie, Schimbare& schimbare) {
    return DescrieMarcaj(operatie, schimbare, "Secțiune");
}
std::string ExecutaSectiune(const rapidjson::Value& operatie, Schimbare& schimbare) {
    return ExecutaMarcaj(operatie, schimbare, API_CutPlaneID);
}
std::string DescrieFatada(const rapidjson::Value& operatie, Schimbare& schimbare) {
    return DescrieMarcaj(operatie, schimbare, "Fațadă");
}
std::string ExecutaFatada(const rapidjson::Value& operatie, Schimbare& schimbare) {
    return ExecutaMarcaj(operatie, schimbare, API_ElevationID);
}

// The story goes straight into `schimbare.etaj`, and the size shown is the building's own, without
// the distance to the lines.
std::string DescrieFatade(const rapidjson::Value& operatie, Schimbare& schimbare) {
    double departare = 3.0;
    CutiaCladirii cutie;
    if (std::string eroare = PregatesteFatadele(operatie, departare, schimbare.etaj, cutie); !eroare.empty())
        return eroare;
    schimbare.descriere = "Cele patru fațade (Nord, Sud, Est, Vest) ale clădirii de " + FormateazaNumar(cutie.x2 - cutie.x1) +
                          " × " + FormateazaNumar(cutie.y2 - cutie.y1) + " m, cu liniile la " + FormateazaNumar(departare) +
                          " m de ea; apar în Navigator";
    return {};
}

std::string ExecutaFatade(const rapidjson::Value& operatie, Schimbare& schimbare) {
    double departare = 3.0;
    short etaj = 0;
    CutiaCladirii cutie;
    if (std::string eroare = PregatesteFatadele(operatie, departare, etaj, cutie); !eroare.empty()) return eroare;
    // A building from 0 to 12 by 0 to 9 with a distance of 3 gives W = -3, E = 15, S = -3 and N =
    // 12.
    const double W = cutie.x1 - departare, E = cutie.x2 + departare, S = cutie.y1 - departare, N = cutie.y2 + departare;
    // Counted before any creation, so the warning at the end does not include the elevations made
    // here.
    const std::size_t existente = TotiDeTip(API_ElevationID).size();
    struct Fata {
        const char* nume;
        const char* id;
        API_Coord a, b;
        double adancime;
    };
    // The lines run counterclockwise around the building, which keeps it on the left of each. In
    // the example above the south one goes from (-3, -3) to (15, -3) and sees 15 m, as far as the
    // north line.
    const Fata fete[] = {{"Fațada Sud", "S", {W, S}, {E, S}, N - S},
                         {"Fațada Est", "E", {E, S}, {E, N}, E - W},
                         {"Fațada Nord", "N", {E, N}, {W, N}, N - S},
                         {"Fațada Vest", "V", {W, N}, {W, S}, E - W}};
    std::string nefacute;
    for (const Fata& fata : fete) {
        API_Guid guid;
        if (std::string eroare = CreeazaSectiunea(API_ElevationID, fata.a, fata.b, fata.adancime, fata.nume, fata.id, etaj, guid);
            !eroare.empty()) {
            nefacute += (nefacute.empty() ? "" : "; ") + std::string(fata.id) + ": " + eroare;
            // One refused side does not stop the rest; its reason is kept under its letter.
            continue;
        }
        schimbare.noi.push_back(guid);
    }
    // With no elevation made the reasons become the refusal; if at least one stands, they are only
    // a warning.
    if (schimbare.noi.empty()) return nefacute;
    if (!nefacute.empty()) schimbare.atentie = "fațade nefăcute: " + nefacute;
    if (existente > 0)
        schimbare.atentie += (schimbare.atentie.empty() ? "" : "; ") + std::string("în proiect erau deja ") +
                             std::to_string(existente) +
                             " fațade (de pildă cele din șablon); dacă nu-i mai trebuie, omul le șterge din Navigator";
    return {};
}

}  // namespace modelare
