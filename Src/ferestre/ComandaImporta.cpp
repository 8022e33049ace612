/*
 * Places another project file into the open project as a linked module, after the user's consent.
 * The command checks the path and the coordinates, shows them in the dialog, and fills in the
 * module's position. It then hands a Legare to an undoable step, which runs LeagaModulul to create
 * the node and the element. The two error codes and the module's guid come back through that same
 * Legare, and the command turns them into a reply or a comenzi::Eroare.
 */
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Api/ApelLegaturi.hpp"
#include "json/Eroare.hpp"
#include "jurnal/Jurnal.hpp"
#include "json/Parametri.hpp"
#include "json/Raspuns.hpp"
#include "fisiere/ProiectulDeschis.hpp"
#include "ferestre/Acord.hpp"
#include "ferestre/CaleaFisierului.hpp"
#include "ferestre/ComenziAcord.hpp"
#include "platforma/Fisiere.hpp"
#include "model/PasAnulabil.hpp"

namespace ferestre {

namespace {

constexpr double kPi = 3.141592653589793;
// Applies to x and y separately, in either direction; exactly 100000 still passes.
constexpr double kCoordonataMaxima = 100000.0;  // metres
constexpr std::size_t kNumeNodMaxim = api::kLungimeNumeNod;
constexpr std::size_t kAsezareMaxima = 95;      // bytes of the placement text

// What the undo step's body needs and gives back.
struct Legare {
    // The references point at the command's own variables, so a Legare must not outlive them. The
    // module is changed in place, which is how its guid reaches the reply.
    const std::string& cale;
    const std::string& nume;
    API_HotlinkType& modul;
    // Both codes start as NoError, so a failed node leaves element at NoError: that call was never
    // reached.
    GSErrCode nod = NoError;
    GSErrCode element = NoError;
};

// Links the file as a hotlink node, then places the module from it; the step rolls both back on failure.
GSErrCode LeagaModulul(void* date) {
    // The cast is unchecked: whoever runs this step must pass the address of a Legare.
    auto& legare = *static_cast<Legare*>(date);
    const IO::Location sursa{GS::UniString::DinUtf8(legare.cale)};
    API_HotlinkNode nod;
    nod.type = APIHotlink_Module;
    nod.sourceType = APIHotlinkSource_File;
    nod.sourceLocation = &sursa;
    nod.name = GS::UniString(platforma::TaieUtf16(platforma::Utf16DinUtf8(legare.nume), kNumeNodMaxim));
    legare.nod = api::InformatiiSursaLegata(&nod);
    // Runs only if the source's information could be read; both calls report through the same
    // field, so the first failure is the one kept.
    if (legare.nod == NoError) legare.nod = api::CreeazaNodLegat(&nod);
    if (legare.nod != NoError) return legare.nod;
    // The module refers to its node by this guid, so the node has to be created first.
    legare.modul.hotlinkNodeGuid = nod.guid;
    legare.element = api::CreeazaModululLegat(&legare.modul);
    return legare.element;
}

}  // namespace

std::string ComandaImporta(const std::string& parametri) {
    const comenzi::Parametri citite(parametri, comenzi::Citire::Ingaduitoare);
    const std::string cale = ferestre::CitesteCalea(citite);
    const std::string extensie = ferestre::ExtensiaFisierului(cale);
    if (extensie != "pln" && extensie != "pla" && extensie != "mod")
        throw comenzi::Eroare("se importa doar .pln, .pla sau .mod (ca modul legat)");
    if (!platforma::EsteFisier(platforma::Utf16DinUtf8(cale)))
        throw comenzi::Eroare("fisierul nu mai exista pe calculator");
    const std::string cale_proiect = fisiere::CitesteCaleaProiectului();
    // An open project is recognised by its name. One with a name but no path is accepted, and only
    // the self-import test below is skipped for it.
    if (fisiere::CitesteNumeleProiectului().empty()) throw comenzi::Eroare("nu e niciun proiect deschis in Archicad");
    if (!cale_proiect.empty() && ferestre::AceeasiCale(cale_proiect, cale))
        throw comenzi::Eroare("un proiect nu se poate importa in el insusi");

    // Missing values place the module at the origin, unrotated.
    const double x = citite.Numar("x").value_or(0.0);
    const double y = citite.Numar("y").value_or(0.0);
    const double rotire = citite.Numar("rotire_grade").value_or(0.0);
    if (std::fabs(x) > kCoordonataMaxima || std::fabs(y) > kCoordonataMaxima)
        throw comenzi::Eroare("coordonatele sint in metri; peste 100 km e sigur o greseala");
    // At most 95 bytes, as a 96-byte C buffer holds; a huge rotation is cut there, and the cut must not leave
    // half of the degree sign.
    const char* format = "x = %.2f m, y = %.2f m, rotire %.1f°";
    // The first call only measures the text. The second is given one byte more than size() for the
    // terminating null, which a std::string has room for after its characters.
    std::string asezare(static_cast<std::size_t>(std::snprintf(nullptr, 0, format, x, y, rotire)), '\0');
    std::snprintf(asezare.data(), asezare.size() + 1, format, x, y, rotire);
    asezare = platforma::TaieUtf8(asezare, kAsezareMaxima);

    if (!ferestre::CereAcordulOmului("Import proiectul ca modul?",
                                     "AI-ul cere să aducă în proiectul deschis, ca modul legat (hotlink):\n" + cale +
                                         "\n\nLa " + asezare +
                                         ", pe toate etajele. Se poate anula cu Undo; fișierul sursă nu se modifică.",
                                     "Importă")) {
        legatura::ScrieInJurnal("importa: refuzat de om");
        return comenzi::Raspuns().Bool("importat", false).Text("motiv", "omul a refuzat in Archicad").Gata();
    }

    const std::string nume = ferestre::NumeleFisierului(cale);
    const double unghi = rotire * kPi / 180.0;
    const double cos_u = std::cos(unghi);
    const double sin_u = std::sin(unghi);
    API_HotlinkType modul;
    modul.head.typeID = API_HotlinkID;
    modul.head.layer = api::kStratulGazdei;
    modul.hotlinkType = APIHotlink_Module;
    // Three rows of four: the rotation about the vertical axis, with the shift in the last column.
    // For 90 degrees, x = 5 and y = 2 the rows are about (0, -1, 0, 5), (1, 0, 0, 2) and (0, 0, 1,
    // 0), so the module's point (1, 0) lands at (5, 3) and heights stay as they are.
    const double transformare[12] = {cos_u, -sin_u, 0.0, x, sin_u, cos_u, 0.0, y, 0.0, 0.0, 1.0, 0.0};
    std::copy(std::begin(transformare), std::end(transformare), modul.transformation);
    modul.flags[0] = true;

    Legare legare{cale, nume, modul};
    const GSErrCode total = modelare::RuleazaPasAnulabil("KERVO: import " + nume, LeagaModulul, &legare);
    legatura::ScrieInJurnal("importa: nod " + std::to_string(legare.nod) + ", element " + std::to_string(legare.element) +
                  ", total " + std::to_string(total));
    if (total != NoError) {
        if (legare.nod != NoError)
            throw comenzi::Eroare("Archicad n-a putut lega fisierul (cod " + std::to_string(legare.nod) +
                                  "); poate e deschis in alta parte sau e din alta versiune");
        // Reports total rather than the element's code, so a step that fails with both codes still
        // at NoError also shows a real number.
        throw comenzi::Eroare("modulul n-a putut fi plasat (cod " + std::to_string(total) + ")");
    }
    return comenzi::Raspuns().Bool("importat", true).Text("modul", nume).Text("guid", modul.head.guid.InText()).Gata();
}

}  // namespace ferestre
