/*
 * Reads a drawing of lines, texts and axes from an operation, checks it, sums it up in words and
 * draws it on a story. Reading and checking are separate steps, so that a caller can put a check
 * of its own between them; CitesteCerereaDeDesen runs both at once. DeseneazaCererea then expects
 * a request that passed them, since it divides by axis lengths without testing them again. It
 * builds each element from its tool's settings and lists the new GUIDs in the change, in the order
 * of drawing.
 */
#include "modelare/documentatie/Desen.hpp"

#include <cmath>
#include <numbers>

#include "Api/ApelDocumentatie.hpp"
#include "Api/ApelModificari.hpp"
#include "Api/Atribute.hpp"
#include "json/CitireOperatie.hpp"
#include "json/Utf8DinUniString.hpp"
#include "model/BlocuriGazdei.hpp"
#include "json/ArataAMetri.hpp"
#include "json/CitestePuncte.hpp"
#include "modelare/ajutoare/contururi/ConstruiestePoligonul.hpp"
#include "model/ExplicaRefuzul.hpp"
#include "model/PuneTextulInElement.hpp"
#include "setari/CiteazaText.hpp"
#include "model/PotrivesteMasca.hpp"
#include "setari/atribute/ListeazaAtributele.hpp"
#include "setari/atribute/NumeNouSauExistent.hpp"

namespace modelare {

namespace {

// Holds for each list by itself while it is read and for the whole drawing, bubbles and labels
// included, in VerificaCerereaDeDesen.
constexpr std::size_t kMaximElemente = 400;
// Each line, text or axis is one element at least, so a list longer than kMaximElemente is refused with the
// sentence the whole drawing gets, before any of its items is read.
constexpr std::string_view kPreaMultDesen = "prea mult desen într-o singură operație (cel mult 400 de elemente)";
constexpr std::size_t kMaximTextDesen = 500;
constexpr std::size_t kMaximEticheta = 6;
// Keeps the axis length above zero, which DeseneazaCererea needs when it divides by it to get the
// axis direction.
constexpr double kAxMinim = 0.01;            // m
constexpr double kRazaBulineiPeHartie = 0.004;  // m on paper: 8 mm across
constexpr double kEtichetaAxului = 3.5;      // mm
constexpr short kAncoraMijloc = 4;           // the host's anchor code for a text's middle

// Appends to `linii` only the entries that pass; the first refusal is what the caller gets, in the
// words of the entry's own check or of the list's form.
std::string CitesteLiniile(const rapidjson::Value& operatie, std::vector<LinieDeDesen>& linii) {
    constexpr std::string_view kLinia = "fiecare linie are `puncte`: [[x, y], ...] (cel puțin 2)";
    comenzi::CitireOperatie citire(operatie);
    citire.Lista("linii",
                 {.maxim = kMaximElemente,
                  .forma = R"(`linii` = [{"puncte": [[x, y], ...], "inchis": false}, ...])",
                  .prea_multe = kPreaMultDesen,
                  .element = kLinia},
                 [&](comenzi::CitireOperatie& intrare) -> std::string {
        LinieDeDesen linie;
        // The reader's own refusal gives way to the sentence that shows the expected form, except
        // the one about metres, which tells the user something different: the form was right but
        // the numbers were not.
        if (const std::string eroare = CitestePuncte(intrare.Valoare(), "puncte", 2, linie.puncte); !eroare.empty())
            return eroare == kNuArataAMetri ? eroare : std::string(kLinia);
        intrare.Bool("inchis", linie.inchis);
        // With two points, closing would only run back over the same segment.
        if (linie.inchis && linie.puncte.size() < 3) return "o linie închisă are cel puțin 3 puncte";
        linii.push_back(std::move(linie));
        return {};
    });
    return citire.Refuz();
}

std::string CitesteTextele(const rapidjson::Value& operatie, std::vector<TextDeDesen>& texte) {
    constexpr std::string_view kPunctul = "fiecare text are `punct`: [[x, y]]";
    comenzi::CitireOperatie citire(operatie);
    citire.Lista("texte",
                 {.maxim = kMaximElemente,
                  .forma = R"(`texte` = [{"punct": [[x, y]], "text": "...", "marime": 2.5}, ...])",
                  .prea_multe = kPreaMultDesen,
                  .element = kPunctul},
                 [&](comenzi::CitireOperatie& element) -> std::string {
        TextDeDesen text;
        if (const std::string eroare = CitestePunct(element.Valoare(), "punct", text.punct); !eroare.empty())
            return eroare == kNuArataAMetri ? eroare : std::string(kPunctul);
        element.TextPeRanduriCerut("text", text.text, "fiecare text are `text` (cel mult 500 de caractere)",
                                   kMaximTextDesen);
        constexpr std::string_view kMarimea = "`marime` e în mm pe hârtie (0-50)";
        // Tells an absent height from a given one: absent keeps the default of TextDeDesen, while
        // a given 0 is refused and a given 50 still passes.
        bool are_marime = false;
        element.NumarDat("marime", text.marime, kMarimea, &are_marime);
        if (are_marime && !(text.marime > 0.0 && text.marime <= 50.0)) element.Refuza(kMarimea);
        // The refusal already sits in `element`, so the empty return adds no second one; returning
        // here keeps the unfinished text out of the list.
        if (!element.Refuz().empty()) return {};
        texte.push_back(std::move(text));
        return {};
    });
    return citire.Refuz();
}

std::string CitesteAxele(const rapidjson::Value& operatie, std::vector<AxDeDesen>& axe) {
    constexpr std::string_view kCapetele = "fiecare ax are `x1`, `y1`, `x2`, `y2` (metri)";
    comenzi::CitireOperatie citire(operatie);
    citire.Lista("axe",
                 {.maxim = kMaximElemente,
                  .forma = R"(`axe` = [{"x1", "y1", "x2", "y2", "eticheta": "A", "capete": "inceput" | "capat" | "ambele"}, ...])",
                  .prea_multe = kPreaMultDesen,
                  .element = kCapetele},
                 [&](comenzi::CitireOperatie& element) -> std::string {
        AxDeDesen ax;
        element.NumarCerut("x1", ax.x1, kCapetele).NumarCerut("y1", ax.y1, kCapetele);
        element.NumarCerut("x2", ax.x2, kCapetele).NumarCerut("y2", ax.y2, kCapetele);
        // The four coordinates are needed by the checks below, so a missing one ends the entry
        // before they are measured.
        if (!element.Refuz().empty()) return {};
        if (!ArataAMetri(API_Coord{ax.x1, ax.y1}) || !ArataAMetri(API_Coord{ax.x2, ax.y2}))
            return std::string(kNuArataAMetri);
        // Measured as a distance, so a short axis is refused in whatever direction it runs.
        if (std::hypot(ax.x2 - ax.x1, ax.y2 - ax.y1) < kAxMinim) return "un ax are capetele prea aproape";
        if (!element.NumeOptional("eticheta", ax.eticheta).Refuz().empty()) return {};
        if (ax.eticheta.size() > kMaximEticheta) return "eticheta unui ax are cel mult 6 caractere (A, B, 1, 2, A'...)";
        std::string capete;
        if (!element.NumeOptional("capete", capete).Refuz().empty()) return {};
        if (!capete.empty() && capete != "inceput" && capete != "capat" && capete != "ambele")
            return "`capete` e inceput, capat sau ambele (unde stau bulinele)";
        // With no `capete` the bubble stands at the start alone. "capat" moves it to the end, and
        // "ambele" sets both flags.
        ax.bulina_inceput = capete.empty() || capete == "inceput" || capete == "ambele";
        ax.bulina_capat = capete == "capat" || capete == "ambele";
        axe.push_back(std::move(ax));
        return {};
    });
    return citire.Refuz();
}

// The scale of the current database, the N of 1:N; 100 when the host gives none or less than 1.
double ScaraDesenului() {
    double scara = 0.0;
    // Written as a negated comparison so that a NaN also falls back to 100. The result multiplies
    // a size on paper, so a zero here would give bubbles without a radius.
    if (api::ScaraBazei(&scara) != NoError || !(scara >= 1.0)) return 100.0;
    return scara;
}

// A bubble: a circle from the Circle tool about `centru`.
GSErrCode DeseneazaBulina(const API_Coord& centru, double raza, short etaj, API_Guid& guid) {
    API_Element cerc;
    cerc.header.typeID = API_CircleID;
    // Loads the Circle tool's settings, pen and line type among them; only the story and the
    // geometry are replaced below.
    if (const GSErrCode cod = api::ElementImplicit(&cerc, nullptr); cod != NoError) return cod;
    cerc.header.floorInd = etaj;
    cerc.circle.origC = centru;
    cerc.circle.r = raza;
    // A ratio of 1 makes it a circle and not an ellipse, and the angles from 0 to 2π make it whole
    // and not an arc, whatever the tool was last set to.
    cerc.circle.ratio = 1.0;
    cerc.circle.begAng = 0.0;
    cerc.circle.endAng = 2.0 * std::numbers::pi;
    const GSErrCode cod = api::CreeazaElementul(&cerc, nullptr);
    // On a refusal the caller's `guid` keeps its earlier value, so it may be used only after
    // NoError.
    if (cod == NoError) guid = cerc.header.guid;
    return cod;
}

std::string Refuzat(const char* ce, GSErrCode cod) { return std::string(ce) + " (" + ExplicaRefuzul(cod) + ")"; }

}  // namespace

// For callers with nothing to check in between. The operation "axe" calls the two halves itself,
// so that a wrong story is told before a wrong drawing.
std::string CitesteCerereaDeDesen(const rapidjson::Value& operatie, CerereDeDesen& cerere) {
    if (std::string eroare = CitesteMembriiDesenului(operatie, cerere); !eroare.empty()) return eroare;
    return VerificaCerereaDeDesen(cerere);
}

std::string CitesteMembriiDesenului(const rapidjson::Value& operatie, CerereDeDesen& cerere) {
    // Starts from an empty request, so that a reused one carries no entries over. After a refusal
    // it may hold the lists read before the faulty one.
    cerere = CerereDeDesen{};
    if (std::string eroare = CitesteLiniile(operatie, cerere.linii); !eroare.empty()) return eroare;
    if (std::string eroare = CitesteTextele(operatie, cerere.texte); !eroare.empty()) return eroare;
    if (std::string eroare = CitesteAxele(operatie, cerere.axe); !eroare.empty()) return eroare;
    comenzi::CitireOperatie citire(operatie);
    // Only the presence of `nume` is kept; VerificaCerereaDeDesen uses it to let a drawing without
    // elements through.
    cerere.cu_nume = citire.Exista("nume");
    return citire.NumeDeCautat("tip_linie", cerere.tip_linie).Refuz();
}

// Needs the project, since the line type is looked up in it, and changes nothing in the request.
std::string VerificaCerereaDeDesen(const CerereDeDesen& cerere) {
    if (!cerere.tip_linie.empty()) {
        setari::NumeHotarat tip;
        if (std::string refuz = setari::HotarasteNumele(API_LinetypeID, "tip_linie", cerere.tip_linie,
                                                        setari::ScopulNumelui::Cauta, tip);
            !refuz.empty())
            return refuz;
        // A name that is resolved in some other way than to an attribute already in the project is
        // refused too, since drawing needs an existing index.
        if (tip.fel != setari::NumeHotarat::Fel::InProiect)
            return "tipul de linie " + setari::CiteazaText(cerere.tip_linie) + " nu există în proiect";
    }
    // An empty drawing passes only when the operation has `nume`. The limit is tested in the other
    // branch, where there is something to count.
    if (cerere.linii.empty() && cerere.texte.empty() && cerere.axe.empty()) {
        if (!cerere.cu_nume) return "nimic de desenat: dai `linii`, `texte` sau `axe`";
    } else if (NumaraElementeleDesenului(cerere) > kMaximElemente) {
        return std::string(kPreaMultDesen);
    }
    return {};
}

// An upper bound and not the exact count: a bubble counts as two elements, circle and label, even
// when the axis has no label and DeseneazaCererea writes none.
std::size_t NumaraElementeleDesenului(const CerereDeDesen& cerere) {
    std::size_t numar = cerere.linii.size() + cerere.texte.size();
    // An axis counts 1, 3 or 5: with both bubbles it is the line, two circles and two labels, so
    // 80 such axes fill the limit of 400.
    for (const AxDeDesen& ax : cerere.axe) numar += 1 + (ax.bulina_inceput ? 2 : 0) + (ax.bulina_capat ? 2 : 0);
    return numar;
}

std::string RezumaDesenul(const CerereDeDesen& cerere) {
    std::string rezumat;
    // Skips empty kinds and puts the comma only between parts: one axis and three lines give "un
    // ax, 3 linii".
    const auto adauga = [&](std::size_t numar, const char* unul, const char* mai_multe) {
        if (numar == 0) return;
        if (!rezumat.empty()) rezumat += ", ";
        rezumat += numar == 1 ? std::string(unul) : std::to_string(numar) + " " + mai_multe;
    };
    adauga(cerere.axe.size(), "un ax", "axe");
    adauga(cerere.linii.size(), "o linie", "linii");
    adauga(cerere.texte.size(), "un text", "texte");
    std::string etichete;
    // Labels are gathered in the order of the axes, and an axis without one leaves no gap: A,
    // none, B gives " (A, B)".
    for (const AxDeDesen& ax : cerere.axe)
        if (!ax.eticheta.empty()) etichete += (etichete.empty() ? "" : ", ") + ax.eticheta;
    if (!etichete.empty()) rezumat += " (" + etichete + ")";
    return rezumat;
}

// Two open points become a Line element; more points, or a closed outline, become a PolyLine.
// Without `tip_linie` the element keeps the line type of its tool. It needs at least two points,
// as the readers ensure, because the closing step takes the first one. `guid` is written only on
// success.
GSErrCode DeseneazaLinia(const std::vector<API_Coord>& puncte, bool inchis, short etaj,
                         std::optional<std::int32_t> tip_linie, API_Guid& guid) {
    if (puncte.size() == 2 && !inchis) {
        API_Element linie;
        linie.header.typeID = API_LineID;
        if (const GSErrCode cod = api::ElementImplicit(&linie, nullptr); cod != NoError) return cod;
        linie.header.floorInd = etaj;
        linie.line.begC = puncte[0];
        linie.line.endC = puncte[1];
        if (tip_linie) linie.line.ltypeInd = *tip_linie;
        const GSErrCode cod = api::CreeazaElementul(&linie, nullptr);
        if (cod == NoError) guid = linie.header.guid;
        return cod;
    }
    API_Element polilinie;
    polilinie.header.typeID = API_PolyLineID;
    if (const GSErrCode cod = api::ElementImplicit(&polilinie, nullptr); cod != NoError) return cod;
    polilinie.header.floorInd = etaj;
    if (tip_linie) polilinie.polyLine.ltypeInd = *tip_linie;
    // Works on a copy, since a closed outline repeats its first point at the end: a square of 4
    // points becomes 5 coordinates, while `puncte` keeps the count of distinct ones for the vertex
    // IDs.
    std::vector<API_Coord> coordonate = puncte;
    if (inchis) coordonate.push_back(puncte.front());
    const auto n = static_cast<std::int32_t>(coordonate.size());
    MemoPropriu memo;  // given back on every path
    std::int32_t arce = 0;
    // The blocks go straight into the memo, which owns them from then on, also when a later step
    // fails. Whatever the builder's code, the caller is told of a lack of memory.
    if (ConstruiestePoligonul(coordonate, {}, memo.memo.coords, memo.memo.pends, memo.memo.parcs, arce) != NoError)
        return api::kFaraMemorie;
    // The vertex IDs: one per point, the closing point the first's, entry 0 the highest.
    memo.memo.vertexIDs = AlocaBlocul<std::uint32_t>(static_cast<std::size_t>(n) + 1);
    if (memo.memo.vertexIDs == nullptr) return api::kFaraMemorie;
    auto* iduri = reinterpret_cast<std::uint32_t*>(*memo.memo.vertexIDs);
    // For the closed square, n is 5 and the block has 6 entries: 4, 1, 2, 3, 4, 1. The host counts
    // coordinates from 1, which leaves entry 0 free for the highest ID.
    iduri[0] = static_cast<std::uint32_t>(puncte.size());
    for (std::int32_t i = 1; i <= static_cast<std::int32_t>(puncte.size()); ++i) iduri[i] = static_cast<std::uint32_t>(i);
    if (inchis) iduri[n] = 1;
    // The number of coordinates with the closing one, one contour and no arcs; n has to agree with
    // the blocks built above.
    polilinie.polyLine.poly = {n, 1, 0};
    const GSErrCode cod = api::CreeazaElementul(&polilinie, &memo.memo);
    if (cod == NoError) guid = polilinie.header.guid;
    return cod;
}

// `marime` is in millimetres on paper, so the text needs no scale, unlike a bubble, whose radius
// is in model metres. `guid` is written only on success.
GSErrCode ScrieTextul(const API_Coord& punct, const std::string& text, double marime, bool centrat, short etaj,
                      API_Guid& guid) {
    MemoPropriu memo;  // given back on every path
    API_Element element;
    element.header.typeID = API_TextID;
    // The memo is filled along with the element here and handed to the creation below, so it has
    // to live until then.
    if (const GSErrCode cod = api::ElementImplicit(&element, &memo.memo); cod != NoError) return cod;
    element.header.floorInd = etaj;
    element.text.loc = punct;
    // Otherwise the anchor stays as the Text tool has it, and `punct` is wherever that anchor lies
    // on the text.
    if (centrat) element.text.anchor = kAncoraMijloc;
    element.text.size = marime;
    // Text is written level even if the tool was last set to an angle, and axis labels do not turn
    // with their axis.
    element.text.angle = 0.0;
    PuneTextulInElement(memo.memo, text, element);
    const GSErrCode cod = api::CreeazaElementul(&element, &memo.memo);
    if (cod == NoError) guid = element.header.guid;
    return cod;
}

// Tries the requested name first, then the usual names of a centre line. On false `index` is left
// as it was and must not be used.
bool GasesteLiniaDeAx(const std::string& ceruta, std::int32_t& index) {
    API_Attribute gasit;
    if (!ceruta.empty() && setari::GasesteAtributulNumit(API_LinetypeID, ceruta, gasit)) {
        index = gasit.header.index;
        return true;
    }
    const std::vector<setari::AtributCuNume> tipuri = setari::ListeazaAtributele(API_LinetypeID);
    // The masks are the outer loop, so their order decides and not that of the project's list: a
    // type matching *Center* wins over one matching *Dash-dot*, even if the latter is listed
    // first. Within one mask the first type listed is taken.
    for (const char16_t* masca : {u"*Center*", u"*Axis*", u"*Ax*", u"*Dot*Dash*", u"*Dash-dot*", u"*Dash Dot*",
                                  u"*punct*"})
        for (const setari::AtributCuNume& tip : tipuri)
            if (setari::PotrivesteMasca(GS::UniString(masca), tip.nume)) {
                index = tip.atribut.header.index;
                return true;
            }
    return false;
}

// Draws lines, then texts, then axes, and stops at the first refusal. What was made until then
// stays listed in `schimbare.noi`, so after a refusal that list is not empty. It has to run inside
// an undo step.
std::string DeseneazaCererea(const CerereDeDesen& cerere, short etaj, Schimbare& schimbare) {
    API_Guid guid;
    for (const LinieDeDesen& linie : cerere.linii) {
        // Plain lines keep the tool's line type; the one in the request is used for the axes
        // below.
        if (const GSErrCode cod = DeseneazaLinia(linie.puncte, linie.inchis, etaj, std::nullopt, guid))
            return Refuzat("linia nu s-a putut desena", cod);
        schimbare.noi.push_back(guid);
    }
    for (const TextDeDesen& text : cerere.texte) {
        if (const GSErrCode cod = ScrieTextul(text.punct, text.text, text.marime, false, etaj, guid))
            return Refuzat("textul nu s-a putut scrie", cod);
        schimbare.noi.push_back(guid);
    }
    // Leaves before the search for a line type, so that a drawing without axes gets no warning
    // about a missing one.
    if (cerere.axe.empty()) return {};
    std::int32_t index = 0;
    std::optional<std::int32_t> tip_linie;
    // Not finding one is no refusal: `tip_linie` stays empty, the axes take the Line tool's type
    // and a warning is added after those already there.
    if (GasesteLiniaDeAx(cerere.tip_linie, index)) {
        tip_linie = index;
    } else {
        if (!schimbare.atentie.empty()) schimbare.atentie += "; ";
        schimbare.atentie += "proiectul n-are o linie de ax (Center / linie-punct): axele sint cu linia uneltei";
    }
    // Paper size to model metres: at 1:100 the radius is 0.4 m, at 1:50 it is 0.2 m, and both
    // print 8 mm across.
    const double raza = ScaraDesenului() * kRazaBulineiPeHartie;
    for (const AxDeDesen& ax : cerere.axe) {
        const API_Coord inceput{ax.x1, ax.y1}, capat{ax.x2, ax.y2};
        if (const GSErrCode cod = DeseneazaLinia({inceput, capat}, false, etaj, tip_linie, guid))
            return Refuzat("axul nu s-a putut desena", cod);
        schimbare.noi.push_back(guid);
        const double lungime = std::hypot(ax.x2 - ax.x1, ax.y2 - ax.y1);
        // The unit vector from start to end. For an axis from (0, 0) to (10, 0) at 1:100 it is (1,
        // 0), so the bubbles have their centres at (-0.4, 0) and (10.4, 0), one radius beyond each
        // end.
        const double ux = (ax.x2 - ax.x1) / lungime, uy = (ax.y2 - ax.y1) / lungime;
        // Each bubble touches its end of the axis from outside.
        const std::pair<bool, API_Coord> bule[] = {
            {ax.bulina_inceput, API_Coord{ax.x1 - raza * ux, ax.y1 - raza * uy}},
            {ax.bulina_capat, API_Coord{ax.x2 + raza * ux, ax.y2 + raza * uy}},
        };
        for (const auto& [are, centru] : bule) {
            if (!are) continue;
            if (const GSErrCode cod = DeseneazaBulina(centru, raza, etaj, guid))
                return Refuzat("bulina axului nu s-a putut desena", cod);
            schimbare.noi.push_back(guid);
            // An axis without a label still gets its bubble, left empty.
            if (ax.eticheta.empty()) continue;
            // Centred on the bubble by the middle anchor; with two bubbles the label is written in
            // both, each as an element of its own.
            if (const GSErrCode cod = ScrieTextul(centru, ax.eticheta, kEtichetaAxului, true, etaj, guid))
                return Refuzat("eticheta axului nu s-a putut scrie", cod);
            schimbare.noi.push_back(guid);
        }
    }
    return {};
}

}  // namespace modelare
