/*
 * Builds the title-block sheet in one pass: the master is made current, Project Info is completed,
 * the frame is drawn, and then the rows are walked upward from the bottom margin with a running x
 * and y in millimetres. Each cell becomes a rectangle and, when it has something to show, a text.
 * The first host code is kept in one variable that gates later drawing but not the walk itself.
 * Whatever was made is listed in `desenate`, which a failure leaves holding the elements created
 * before it.
 */
#include "modelare/documentatie/DeseneazaCartusul.hpp"

#include <vector>

#include "Api/ApelModificari.hpp"
#include "model/BlocuriGazdei.hpp"
#include "model/InBaza.hpp"
#include "model/PuneTextulInElement.hpp"
#include "modelare/documentatie/ProjectInfoCartus.hpp"

namespace modelare {

namespace {

// Millimetres on paper, which the host takes in metres.
constexpr double kMetri = 1000.0;
// The block and the side margins add up to 180 + 20 + 10 = 210 mm, the width of an upright A4, so
// on that sheet the block fills the frame from side to side.
constexpr double kLatimeCartus = 180.0;
constexpr double kInaltimeRand = 7.0;
constexpr double kMargineDreapta = 10.0, kMargineJos = 10.0, kMargineSus = 10.0, kMargineStanga = 20.0;
constexpr short kAncoraStangaJos = 6;  // the host's anchor code for a text's lower left
constexpr double kLitera = 2.0;        // mm
constexpr std::int32_t kStratulCartusului = 1;

// One cell of a row. `latime` is in millimetres and also moves the pen to the next cell, so a
// row's widths must add up to 180, as in 40 + 90 + 50. Either text may be empty.
struct CelulaCartus {
    double latime;
    std::string eticheta;
    std::string valoare;
};

using RandCartus = std::vector<CelulaCartus>;

// The eleven rows, bottom first; each spans the block's 180 mm.
std::vector<RandCartus> RandurileCartusului(const API_RanduriInfo& lista) {
    const std::string data = AutotextDupaCheie(lista, {"SHORTDATE", "LONGDATE"});
    // The registration number is sought by its key first and by its Romanian label only when that
    // gives nothing.
    std::string nr_inmatriculare = AutotextDupaCheie(lista, {"CONTACT_COMPANYCODE"});
    if (nr_inmatriculare.empty()) nr_inmatriculare = AutotextDupaEticheta(lista, "Nr. înmatriculare elaborator");
    // A signature row: the role, the name, the space for signing. The role's text is also the
    // label its name is looked up by, so rewording a role changes the lookup too.
    const auto Semnatura = [&](const char* rol, const char* dreapta) {
        return RandCartus{{40, rol, ""}, {90, "", AutotextDupaEticheta(lista, rol)}, {50, dreapta, ""}};
    };
    // The order here is the order on paper from the bottom up: the first row starts at y = 10 mm,
    // the eleventh at 10 + 10 * 7 = 80 mm, and the block ends at 87 mm.
    return {
        {{60, "Planșa nr.", "<LAYOUTID>"}, {60, "Scara", "<DRAWINGSCALE>"}, {60, "Data", data}},
        {{180, "Titlu planșă", "<LAYOUTNAME>"}},
        {{60, "Faza", AutotextDupaEticheta(lista, "Faza")}, {120, "Nr. proiect", AutotextDupaCheie(lista, {"PROJECTNUMBER"})}},
        {{180, "Amplasament", AutotextDupaCheie(lista, {"SITEFULLADDRESS", "SITEADDRESS"})}},
        {{180, "Proiect", AutotextDupaCheie(lista, {"PROJECTNAME"})}},
        {{180, "Beneficiar", AutotextDupaCheie(lista, {"CLIENT_FULLNAME", "CLIENTCOMPANY"})}},
        Semnatura("Verificat", "Semnătura"),
        Semnatura("Desenat", ""),
        Semnatura("Proiectat", ""),
        Semnatura("Șef proiect", ""),
        {{180, "Elaborator", AutotextDupaCheie(lista, {"CONTACTCOMPANY"}) + "   " + nr_inmatriculare}},
    };
}

// "Scara" with "<DRAWINGSCALE>" gives "Scara: <DRAWINGSCALE>". With one part empty the other
// stands alone without the colon, and with both empty the result is empty and the caller writes no
// text.
std::string TextulCelulei(const CelulaCartus& celula) {
    if (celula.eticheta.empty()) return celula.valoare;
    if (celula.valoare.empty()) return celula.eticheta;
    return celula.eticheta + ": " + celula.valoare;
}

// Takes the cell's lower left corner in millimetres, unlike the line functions below, which take
// metres.
GSErrCode ScrieTextulCelulei(double x, double y, const std::string& text, std::vector<API_Guid>& noi) {
    MemoPropriu memo;  // given back on every path
    API_Element element;
    element.header.typeID = API_TextID;
    if (const GSErrCode cod = api::ElementImplicit(&element, &memo.memo); cod != NoError) return cod;
    element.header.layer = kStratulCartusului;
    // The text sits 1.5 mm right of and 2.2 mm above the corner: a cell at (20, 10) puts it at
    // (0.0215, 0.0122) metres. The letter size below stays in millimetres.
    element.text.loc = {(x + 1.5) / kMetri, (y + 2.2) / kMetri};
    element.text.anchor = kAncoraStangaJos;
    element.text.size = kLitera;
    element.text.angle = 0.0;
    PuneTextulInElement(memo.memo, text, element);
    const GSErrCode cod = api::CreeazaElementul(&element, &memo.memo);
    if (cod == NoError) noi.push_back(element.header.guid);
    return cod;
}

}  // namespace

GSErrCode DeseneazaLinie(double x1, double y1, double x2, double y2, std::vector<API_Guid>& noi) {
    API_Element linie;
    linie.header.typeID = API_LineID;
    // The type is set before this call because the defaults depend on it; the layer and the ends
    // come after it, or the defaults would overwrite them.
    if (const GSErrCode cod = api::ElementImplicit(&linie, nullptr); cod != NoError) return cod;
    linie.header.layer = kStratulCartusului;
    linie.line.begC = {x1, y1};
    linie.line.endC = {x2, y2};
    const GSErrCode cod = api::CreeazaElementul(&linie, nullptr);
    if (cod == NoError) noi.push_back(linie.header.guid);
    return cod;
}

GSErrCode DeseneazaDreptunghi(double x1, double y1, double x2, double y2, std::vector<API_Guid>& noi) {
    // Goes round as bottom, right, top, left. Sides made before a refusal stay in `noi`.
    if (const GSErrCode cod = DeseneazaLinie(x1, y1, x2, y1, noi); cod != NoError) return cod;
    if (const GSErrCode cod = DeseneazaLinie(x2, y1, x2, y2, noi); cod != NoError) return cod;
    if (const GSErrCode cod = DeseneazaLinie(x2, y2, x1, y2, noi); cod != NoError) return cod;
    return DeseneazaLinie(x1, y2, x1, y1, noi);
}

GSErrCode DeseneazaCartusul(DesenCartus& desen) {
    const InBaza in_master(desen.master);
    // Leaving here keeps `deschis` false, which tells the caller that the master was never
    // current.
    if (!in_master.a_intrat) return api::kEroareGenerala;
    desen.deschis = true;
    CompleteazaProjectInfo(desen.parametri, desen.autotexte, desen.umplute, desen.goale);
    const double latime = desen.parametri.latime, inaltime = desen.parametri.inaltime;
    GSErrCode primul = DeseneazaDreptunghi(kMargineStanga / kMetri, kMargineJos / kMetri,
                                           (latime - kMargineDreapta) / kMetri, (inaltime - kMargineSus) / kMetri,
                                           desen.desenate);
    double y = kMargineJos;
    for (const RandCartus& rand : RandurileCartusului(desen.autotexte)) {
        // Every row starts again at the block's left edge: on a 420 mm wide sheet, 420 - 10 - 180
        // = 230 mm.
        double x = latime - kMargineDreapta - kLatimeCartus;
        for (const CelulaCartus& celula : rand) {
            if (primul == NoError)
                primul = DeseneazaDreptunghi(x / kMetri, y / kMetri, (x + celula.latime) / kMetri,
                                             (y + kInaltimeRand) / kMetri, desen.desenate);
            // Rows of three cells are left out because signature rows have cells that are blank by
            // design; the bottom row, also of three, is left out with them.
            if (rand.size() < 3 && !celula.eticheta.empty() && celula.valoare.empty())
                Adauga(desen.fara_autotext, celula.eticheta, ", ");
            const std::string text = TextulCelulei(celula);
            // A cell whose rectangle was refused gets no text either, since `primul` already holds
            // that code.
            if (primul == NoError && !text.empty()) primul = ScrieTextulCelulei(x, y, text, desen.desenate);
            x += celula.latime;
        }
        y += kInaltimeRand;
    }
    return primul;
}

}  // namespace modelare
