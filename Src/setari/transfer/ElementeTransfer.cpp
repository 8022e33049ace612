#include "setari/transfer/ElementeTransfer.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>
#include <set>
#include <utility>
#include <vector>

#include "Api/ApelAtribute.hpp"
#include "Api/ApelElemente.hpp"
#include "Api/ApelElementeDetalii.hpp"
#include "Api/ApelMemorie.hpp"
#include "Api/ApelModificari.hpp"
#include "json/ArataAMetri.hpp"
#include "json/CitireOperatie.hpp"
#include "json/Tupluri.hpp"
#include "json/ScrieCheie.hpp"
#include "model/BlocuriGazdei.hpp"
#include "model/ExplicaRefuzul.hpp"
#include "model/ListeazaElementele.hpp"
#include "model/PuneTextulInElement.hpp"
#include "setari/CuloareHex.hpp"
#include "setari/atribute/AflaNumeleAtributului.hpp"
#include "setari/atribute/ListeazaAtributele.hpp"
#include "setari/transfer/DefinitiiTransfer.hpp"
#include "text/Text.hpp"

namespace setari {

namespace {

// A geometry the file gets wrong, or a kind it does not carry.
constexpr GSErrCode kIntrareGresita = static_cast<GSErrCode>(0x81060068);
constexpr std::size_t kTextMaxim = 20000;
constexpr std::size_t kPuncteMaxime = 2000000;
constexpr double kOTura = 2.0 * std::numbers::pi;
constexpr std::string_view kPoligonGresit = "poligonul intrării nu ține laolaltă";
// An angle in radians no drawing needs more of (a few turns at most); and the widest ratio of an ellipse's axes.
constexpr double kUnghiMaxim = 1e4;
constexpr std::string_view kUnghiGresit = "unghiul e în radiani, între -10000 și 10000";
constexpr double kRaportMaxim = 1000.0;
// The line spacing of a text, and the scale and slant of a fill's pattern, that no drawing goes past either way.
constexpr double kFactorMaxim = 1e4;

// Attribute names read once per write: every element of a layer or line type asks for the same few.
class NumeAtribute {
public:
    const std::string& Nume(API_AttrTypeID tip, std::int32_t index) {
        const auto cheie = std::pair{tip, index};
        auto gasit = nume_.find(cheie);
        if (gasit == nume_.end()) gasit = nume_.emplace(cheie, AflaNumeleAtributului(tip, index)).first;
        return gasit->second;
    }

private:
    std::map<std::pair<API_AttrTypeID, std::int32_t>, std::string> nume_;
};

// The memo the host hands out, given back on every path.
struct MemoCitit {
    API_ElementMemo memo;
    ~MemoCitit() { api::ElibereazaMemo(&memo); }
};

// One element being written: where to, the attribute names, and what its memo gave.
struct ScriereElement {
    comenzi::Scriitor& s;
    NumeAtribute& nume;
    const API_ElementMemo& memo;
    const std::string& cuvinte;  // a text's words
};

// One entry being built: its reader, the element from the tool's default and its memo, the import's context.
struct CitireElement {
    comenzi::CitireOperatie& intrare;
    API_Element& e;
    API_ElementMemo& memo;
    ContextDeImport& context;
};

void Punct(comenzi::Scriitor& scriitor, std::string_view cheie, const API_Coord& c) {
    comenzi::ScrieCheia(scriitor, cheie);
    ScriePunct(scriitor, c);
}

void Linia(const ScriereElement& w, short creion, std::int32_t tip_linie) {
    comenzi::ScrieCheieIntreg(w.s, "creion", creion);
    comenzi::ScrieCheieText(w.s, "linie", w.nume.Nume(API_LinetypeID, tip_linie));
}

template <typename Arc>
void Arcul(const ScriereElement& w, const Arc& a) {
    Linia(w, a.linePen, a.ltypeInd);
    Punct(w.s, "o", a.origC);
    comenzi::ScrieCheieNumar(w.s, "r", a.r);
    comenzi::ScrieCheieNumar(w.s, "axa", a.angle);
    comenzi::ScrieCheieNumar(w.s, "raport", a.ratio);
    comenzi::ScrieCheieNumar(w.s, "de_la", a.begAng);
    comenzi::ScrieCheieNumar(w.s, "pana_la", a.endAng);
    comenzi::ScrieCheieBool(w.s, "oglindit", a.reflected);
}

std::string Culoarea(const API_RGBColor& c) { return FormateazaCuloareaHex(Culoare{c.f_red, c.f_green, c.f_blue}); }

void ScrieLinia(const ScriereElement& w, const API_Element& e) {
    Linia(w, e.line.linePen, e.line.ltypeInd);
    Punct(w.s, "a", e.line.begC);
    Punct(w.s, "b", e.line.endC);
}

void ScrieArcul(const ScriereElement& w, const API_Element& e) { Arcul(w, e.arc); }

void ScrieCercul(const ScriereElement& w, const API_Element& e) { Arcul(w, e.circle); }

void ScriePolilinia(const ScriereElement& w, const API_Element& e) {
    Linia(w, e.polyLine.linePen, e.polyLine.ltypeInd);
    ScriePoligonul(w.s, w.memo, e.polyLine.poly);
}

void ScrieHasura(const ScriereElement& w, const API_Element& e) {
    const API_HatchType& h = e.hatch;
    comenzi::Scriitor& s = w.s;
    if (h.buildingMaterialFill) comenzi::ScrieCheieText(s, "material", w.nume.Nume(API_BuildingMaterialID, h.buildMatInd));
    comenzi::ScrieCheieText(s, "hasura", w.nume.Nume(API_FilltypeID, h.fillInd));
    comenzi::ScrieCheieIntreg(s, "creion", h.fillPen);
    comenzi::ScrieCheieIntreg(s, "contur", h.contPen);
    comenzi::ScrieCheieIntreg(s, "fundal", h.bkgPen);
    comenzi::ScrieCheieText(s, "linie", w.nume.Nume(API_LinetypeID, h.contLtypeInd));
    comenzi::ScrieCheieBool(s, "arie", h.showArea);
    if (h.useFillRGB) comenzi::ScrieCheieText(s, "rgb", Culoarea(h.fillRGB));
    if (h.useBkgRGB) comenzi::ScrieCheieText(s, "rgb_fundal", Culoarea(h.bkgRGB));
    comenzi::ScrieCheia(s, "orientare");
    s.StartArray();
    s.Int(h.orientation.type);
    for (const double x : {h.orientation.origo.x, h.orientation.origo.y, h.orientation.matrix00,
                           h.orientation.matrix10, h.orientation.matrix01, h.orientation.matrix11})
        ScrieNumarIntreg(s, x);
    s.EndArray();
    ScriePoligonul(s, w.memo, h.poly);
}

void ScrieTextul(const ScriereElement& w, const API_Element& e) {
    const API_TextType& x = e.text;
    comenzi::Scriitor& s = w.s;
    comenzi::ScrieCheieText(s, "s", w.cuvinte);
    comenzi::ScrieCheieIntreg(s, "creion", x.pen);
    Punct(s, "p", x.loc);
    comenzi::ScrieCheieNumar(s, "mm", x.size);
    comenzi::ScrieCheieNumar(s, "unghi", x.angle);
    comenzi::ScrieCheieIntreg(s, "ancora", x.anchor);
    comenzi::ScrieCheieIntreg(s, "aliniere", x.just);
    comenzi::ScrieCheieIntreg(s, "stil", x.faceBits);
    comenzi::ScrieCheieNumar(s, "latime", x.widthFactor);
    comenzi::ScrieCheieNumar(s, "rinduri", x.spacing);
    comenzi::ScrieCheieBool(s, "fix", x.fixedSize);
}

// A number of the entry: the default when it is not given as a number; false (the entry is wrong) when it is given
// as one that is not finite.
bool Numar(const CitireElement& c, std::string_view cheie, double implicit, double& x) {
    x = implicit;
    bool dat = false;
    c.intrare.Numar(cheie, x, &dat);
    return !dat || std::isfinite(x);
}

// A number of the entry within [minim, maxim]: as Numar, and one outside refuses the entry with `mesaj`.
bool NumarIntre(const CitireElement& c, std::string_view cheie, double implicit, double minim, double maxim,
                std::string_view mesaj, double& x) {
    if (!Numar(c, cheie, implicit, x)) return false;
    if (x >= minim && x <= maxim) return true;
    c.intrare.Refuza(mesaj);
    return false;
}

// A code the host keeps in T: the default when not given as an integer; one that T does not hold refuses the
// entry, never narrowed into another code.
template <typename T>
bool Intreg(const CitireElement& c, std::string_view cheie, T& x) {
    std::int32_t n = 0;
    bool dat = false;
    c.intrare.IntregDat(cheie, n, {}, &dat);  // no sentence: one not given as an integer keeps the default
    if (!dat) return true;
    if (n < std::numeric_limits<T>::min() || n > std::numeric_limits<T>::max()) {
        c.intrare.Refuza("`" + std::string(cheie) + "` nu e un cod al textului");
        return false;
    }
    x = static_cast<T>(n);
    return true;
}

// A name of the entry, "" when not given; false when it does not show as itself, the entry then refused with the
// name's sentence.
bool Numele(const CitireElement& c, std::string_view cheie, std::string& nume) {
    return c.intrare.NumeOptional(cheie, nume).Refuz().empty();
}

// The pen (its number where it fits the host's 16 bits, else 1) and the line type of an outline.
bool CitesteLinia(const CitireElement& c, short& creion, std::int32_t& tip_linie) {
    creion = 1;
    c.intrare.IntregOptional("creion", creion);
    std::string linie;
    if (!Numele(c, "linie", linie)) return false;
    tip_linie = c.context.IndexulTipuluiDeLinie(linie);
    return true;
}

// Story, layer and drawing order of the entry, into the record.
bool CitesteAntetulElementului(const CitireElement& c) {
    std::string strat;
    if (!Numele(c, "strat", strat)) return false;
    c.e.header.layer = c.context.IndexulStratului(strat);
    std::int32_t etaj = 0;
    if (c.intrare.Are("etaj")) {
        // A story beyond 16 bits is no story of any project: the entry is wrong, never narrowed.
        bool dat = false;
        c.intrare.IntregOptional("etaj", etaj, &dat);
        if (!dat || etaj < -32768 || etaj > 32767) return false;
    }
    const auto gasit = c.context.etaje.find(static_cast<short>(etaj));
    // A story the file names that got none in the project, or one that neither the file names nor the project had
    // (its index may now be a story made for another entry): its elements would land on another.
    if (gasit == c.context.etaje.end()) {
        c.intrare.Refuza("etajul " + std::to_string(etaj) +
                         (c.context.etaje_refuzate.contains(static_cast<short>(etaj))
                              ? " n-a intrat în proiect"
                              : " nu e nici între etajele fișierului, nici în proiect"));
        return false;
    }
    c.e.header.floorInd = gasit->second;
    std::int32_t ordine = 0;
    if (bool dat = false; c.intrare.IntregOptional("ordine", ordine, &dat), dat)
        c.e.header.drawIndex = static_cast<std::int8_t>(std::clamp(ordine, -128, 127));
    return true;
}

bool CitesteLiniaDinFisier(CitireElement& c) {
    return CitesteLinia(c, c.e.line.linePen, c.e.line.ltypeInd) &&
           CitestePerecheaDinFisier(c.intrare.Valoare(), "a", c.e.line.begC) &&
           CitestePerecheaDinFisier(c.intrare.Valoare(), "b", c.e.line.endC);
}

template <typename Arc>
bool CitesteArcul(const CitireElement& c, Arc& a) {
    if (!CitesteLinia(c, a.linePen, a.ltypeInd) || !CitestePerecheaDinFisier(c.intrare.Valoare(), "o", a.origC)) return false;
    if (!Numar(c, "r", 1.0, a.r) || !NumarIntre(c, "axa", 0.0, -kUnghiMaxim, kUnghiMaxim, kUnghiGresit, a.angle) ||
        !Numar(c, "raport", 1.0, a.ratio))
        return false;
    if (!(a.r > 0.0 && a.r <= modelare::kCoordonataMaxima)) return false;
    // The other semi-axis is the radius times the ratio: it too lies within the plan.
    if (!(a.ratio > 0.0 && a.ratio <= kRaportMaxim && a.r * a.ratio <= modelare::kCoordonataMaxima)) {
        c.intrare.Refuza("`raport` e între 0 și 1000, iar raza înmulțită cu el rămâne în plan");
        return false;
    }
    if (!NumarIntre(c, "de_la", 0.0, -kUnghiMaxim, kUnghiMaxim, kUnghiGresit, a.begAng) ||
        !NumarIntre(c, "pana_la", kOTura, -kUnghiMaxim, kUnghiMaxim, kUnghiGresit, a.endAng))
        return false;
    a.reflected = c.intrare.EsteAdevarat("oglindit");
    return true;
}

bool CitesteArculDinFisier(CitireElement& c) { return CitesteArcul(c, c.e.arc); }

bool CitesteCerculDinFisier(CitireElement& c) { return CitesteArcul(c, c.e.circle); }

bool CitestePoliliniaDinFisier(CitireElement& c) {
    return CitesteLinia(c, c.e.polyLine.linePen, c.e.polyLine.ltypeInd) &&
           CitestePoligonul(c.intrare.Valoare(), c.memo, c.e.polyLine.poly);
}

// The fill's orientation: its kind, its origin within the plan and four factors no pattern goes past; anything else
// leaves the tool's.
void CitesteOrientarea(const CitireElement& c, API_HatchOrientation& orientare) {
    std::vector<double> o;
    c.intrare.Aparte().Numere("orientare", o, {.minim = 7, .maxim = 7});
    if (o.size() != 7 || !std::all_of(o.begin(), o.end(), [](double x) { return std::isfinite(x); })) return;
    if (!modelare::ArataAMetri(API_Coord{o[1], o[2]}) ||
        !std::all_of(o.begin() + 3, o.end(), [](double x) { return std::abs(x) <= kFactorMaxim; }))
        return;
    if (o[0] != std::floor(o[0]) || o[0] < std::numeric_limits<std::int32_t>::min() ||
        o[0] > std::numeric_limits<std::int32_t>::max())
        return;
    orientare = {static_cast<std::int32_t>(o[0]), {o[1], o[2]}, o[3], o[4], o[5], o[6]};
}

bool CitesteHasuraDinFisier(CitireElement& c) {
    API_HatchType& h = c.e.hatch;
    std::string material, hasura, linie;
    if (!Numele(c, "material", material) || !Numele(c, "hasura", hasura)) return false;
    API_Attribute gasit;
    h.buildingMaterialFill = !material.empty() && GasesteAtributul(API_BuildingMaterialID, material, gasit);
    if (h.buildingMaterialFill)
        h.buildMatInd = gasit.header.index;
    else
        h.fillInd = c.context.IndexulHasurii(hasura);
    h.fillPen = 1, h.contPen = h.bkgPen = 0;
    c.intrare.IntregOptional("creion", h.fillPen).IntregOptional("contur", h.contPen).IntregOptional("fundal", h.bkgPen);
    if (!Numele(c, "linie", linie)) return false;
    h.contLtypeInd = c.context.IndexulTipuluiDeLinie(linie);
    h.showArea = c.intrare.EsteAdevarat("arie");
    h.useFillRGB = h.useBkgRGB = false;
    Culoare culoare;
    if (CitesteCuloareaHex(c.intrare.TextSauGol("rgb"), culoare))
        h.useFillRGB = true, h.fillRGB = {culoare.rosu, culoare.verde, culoare.albastru};
    if (CitesteCuloareaHex(c.intrare.TextSauGol("rgb_fundal"), culoare))
        h.useBkgRGB = true, h.bkgRGB = {culoare.rosu, culoare.verde, culoare.albastru};
    CitesteOrientarea(c, h.orientation);
    return CitestePoligonul(c.intrare.Valoare(), c.memo, h.poly);
}

bool CitesteTextulDinFisier(CitireElement& c) {
    API_TextType& x = c.e.text;
    x.pen = 1;
    c.intrare.IntregOptional("creion", x.pen);
    if (!CitestePerecheaDinFisier(c.intrare.Valoare(), "p", x.loc)) return false;
    double mm = 2.5;
    if (!Numar(c, "mm", 2.5, mm) || !NumarIntre(c, "unghi", 0.0, -kUnghiMaxim, kUnghiMaxim, kUnghiGresit, x.angle))
        return false;
    x.size = mm > 500.0 ? 500.0 : (mm > 0.1 ? mm : 0.1);
    if (!Intreg(c, "ancora", x.anchor) || !Intreg(c, "aliniere", x.just) || !Intreg(c, "stil", x.faceBits)) return false;
    if (!NumarIntre(c, "latime", 1.0, 0.01, 100.0, "`latime` e factorul de lățime al textului, între 0,01 și 100",
                    x.widthFactor) ||
        !NumarIntre(c, "rinduri", x.spacing, -kFactorMaxim, kFactorMaxim,
                    "`rinduri` e spațierea rândurilor textului, între -10000 și 10000", x.spacing))
        return false;
    x.fixedSize = c.intrare.EsteAdevarat("fix");
    // The words keep their line breaks and tabs; any other hidden character refuses the entry.
    std::string cuvinte;
    if (!c.intrare.TextPeRanduriOptional("s", cuvinte).Refuz().empty()) return false;
    // Cut on a whole character, never inside one.
    modelare::PuneTextulInElement(c.memo, platforma::TaieUtf8(cuvinte, kTextMaxim), c.e);
    return true;
}

// The kinds the file carries, in the order the writer lists them: each kind's "t", its host type, its writer
// and its reader (false for an entry it gets wrong).
struct FelDeElement {
    std::string_view t;
    API_ElemTypeID tip;
    void (*scrie)(const ScriereElement& w, const API_Element& e);
    bool (*citeste)(CitireElement& c);
};
constexpr FelDeElement kFeluri[] = {
    {"linie", API_LineID, ScrieLinia, CitesteLiniaDinFisier},
    {"arc", API_ArcID, ScrieArcul, CitesteArculDinFisier},
    {"cerc", API_CircleID, ScrieCercul, CitesteCerculDinFisier},
    {"polilinie", API_PolyLineID, ScriePolilinia, CitestePoliliniaDinFisier},
    {"hasura", API_HatchID, ScrieHasura, CitesteHasuraDinFisier},
    {"text", API_TextID, ScrieTextul, CitesteTextulDinFisier},
};

const FelDeElement* FelulCuTipul(API_ElemTypeID tip) {
    for (const FelDeElement& fel : kFeluri)
        if (fel.tip == tip) return &fel;
    return nullptr;
}

const FelDeElement* FelulCuNumele(std::string_view t) {
    for (const FelDeElement& fel : kFeluri)
        if (fel.t == t) return &fel;
    return nullptr;
}

// One element's object; false (nothing written) for one the file does not carry.
bool ScrieElementul(comenzi::Scriitor& s, NumeAtribute& nume, const API_Element& e, const FelDeElement& fel) {
    if (e.header.hotlinkGuid != API_Guid()) return false;
    if (e.header.typeID == API_TextID && e.header.owner != API_Guid()) return false;
    MemoCitit m;
    std::uint64_t masca = 0;
    if (e.header.typeID == API_HatchID || e.header.typeID == API_PolyLineID) masca = api::kMemoPoligon;
    if (e.header.typeID == API_TextID) masca = api::kMemoText;
    if (masca != 0 && api::CitesteMemo(&e.header.guid, &m.memo, masca) != NoError) return false;
    const API_Polygon& poligon = e.header.typeID == API_HatchID ? e.hatch.poly : e.polyLine.poly;
    if (e.header.typeID == API_PolyLineID || e.header.typeID == API_HatchID) {
        const std::int32_t minim = e.header.typeID == API_HatchID ? 4 : 2;
        if (m.memo.coords == nullptr || m.memo.pends == nullptr || poligon.nCoords < minim) return false;
    }
    std::string cuvinte;
    if (e.header.typeID == API_TextID) {
        cuvinte = TextulDinMemo(m.memo);
        if (cuvinte.empty()) return false;
    }
    s.StartObject();
    comenzi::ScrieCheieText(s, "t", fel.t);
    comenzi::ScrieCheieIntreg(s, "etaj", e.header.floorInd);
    comenzi::ScrieCheieText(s, "strat", nume.Nume(API_LayerID, e.header.layer));
    comenzi::ScrieCheieIntreg(s, "ordine", e.header.drawIndex);
    fel.scrie({s, nume, m.memo, cuvinte}, e);
    s.EndObject();
    return true;
}

// The contours' ends (from 1) and each vertex's number, a contour closing on its first point giving that point's
// number to its last; false when the ends do not run up to `n` in order.
bool NumeroteazaVarfurile(const std::vector<API_Coord>& coords, const std::vector<std::int32_t>& capete,
                          std::vector<std::int32_t>& ends, std::vector<std::uint32_t>& iduri) {
    const std::size_t n = coords.size() - 1;
    ends = {0};
    iduri.assign(n + 1, 0);
    std::uint32_t urmatorul = 0;
    for (const std::int32_t c : capete) {
        if (c < ends.back() + 1 || c > static_cast<std::int32_t>(n)) return false;
        const std::int32_t inceput = ends.back() + 1;
        for (std::int32_t i = inceput; i <= c; ++i) iduri[static_cast<std::size_t>(i)] = ++urmatorul;
        const API_Coord& ultimul = coords[static_cast<std::size_t>(c)];
        const API_Coord& primul = coords[static_cast<std::size_t>(inceput)];
        if (c > inceput && std::abs(ultimul.x - primul.x) <= 1e-9 && std::abs(ultimul.y - primul.y) <= 1e-9) {
            iduri[static_cast<std::size_t>(c)] = iduri[static_cast<std::size_t>(inceput)];
            --urmatorul;
        }
        ends.push_back(c);
    }
    iduri[0] = urmatorul;
    return ends.back() == static_cast<std::int32_t>(n);
}

// The curved edges: each [from, to, angle], `to` the vertex after `from`, the angle finite and under a turn.
bool CitesteArcele(comenzi::CitireOperatie& citire, std::size_t n, std::vector<API_PolyArc>& arcuri) {
    std::vector<double> x;
    comenzi::Tupluri(citire, "arce", 3, {.element = kPoligonGresit}, x);
    if (!citire.Refuz().empty()) return false;
    for (std::size_t i = 0; i + 3 <= x.size(); i += 3) {
        if (x[i] != std::floor(x[i]) || x[i + 1] != std::floor(x[i + 1])) return false;
        if (!(x[i] >= 1 && x[i + 1] == x[i] + 1 && x[i + 1] <= static_cast<double>(n)) || !(std::abs(x[i + 2]) < kOTura))
            return false;
        arcuri.push_back({static_cast<std::int32_t>(x[i]), static_cast<std::int32_t>(x[i + 1]), x[i + 2]});
    }
    return true;
}

}  // namespace

std::string NumeleFeluluiDeElement(API_ElemTypeID tip) {
    const FelDeElement* fel = FelulCuTipul(tip);
    return fel != nullptr ? std::string(fel->t) : "";
}

NumaratoareElemente NumaraElementeleDinFisier(const FisierDeTransfer& fisier) {
    NumaratoareElemente numarate;
    ParcurgeElementele(fisier, [&](const rapidjson::Value& intrare) {
        std::string t;
        const FelDeElement* fel = NumeleDinFisier(intrare, "t", t).empty() ? FelulCuNumele(t) : nullptr;
        ++numarate[fel != nullptr ? std::string(fel->t) : std::string("alte intrări")];
    });
    return numarate;
}

std::string TextulDinMemo(const API_ElementMemo& memo) {
    if (memo.textContent == nullptr) return "";
    const std::size_t numar = api::NumarInBloc(memo.textContent, sizeof(char16_t));
    const auto* unitati = reinterpret_cast<const char16_t*>(*memo.textContent);
    std::size_t lungime = 0;
    while (lungime < numar && unitati[lungime] != u'\0') ++lungime;
    return platforma::Utf8DinUtf16(std::u16string_view(unitati, lungime));
}

void ScriePoligonul(comenzi::Scriitor& s, const API_ElementMemo& memo, const API_Polygon& poligon) {
    const std::size_t n = api::NumarCitibil(poligon.nCoords + 1, memo.coords, sizeof(API_Coord));
    const auto* coords = reinterpret_cast<const API_Coord*>(*memo.coords);
    comenzi::ScrieCheia(s, "p");
    s.StartArray();
    for (std::size_t i = 1; i < n; ++i) ScriePunct(s, coords[i]);
    s.EndArray();
    const std::size_t k = api::NumarCitibil(poligon.nSubPolys + 1, memo.pends, sizeof(std::int32_t));
    const auto* capete = reinterpret_cast<const std::int32_t*>(*memo.pends);
    comenzi::ScrieCheia(s, "capete");
    s.StartArray();
    for (std::size_t i = 1; i < k; ++i) s.Int(capete[i]);
    s.EndArray();
    const std::size_t a = api::NumarCitibil(poligon.nArcs, memo.parcs, sizeof(API_PolyArc));
    if (a == 0) return;
    const auto* arce = reinterpret_cast<const API_PolyArc*>(*memo.parcs);
    comenzi::ScrieCheia(s, "arce");
    s.StartArray();
    for (std::size_t i = 0; i < a; ++i) {
        s.StartArray();
        s.Int(arce[i].begIndex), s.Int(arce[i].endIndex);
        ScrieNumarIntreg(s, arce[i].arcAngle);
        s.EndArray();
    }
    s.EndArray();
}

void ScrieElementele(comenzi::Scriitor& scriitor, NumaratoareElemente& numarate) {
    NumeAtribute nume;
    std::set<API_Guid> scrise;
    scriitor.StartArray();
    for (const FelDeElement& fel : kFeluri)
        citire::PentruFiecareElementDeTip(fel.tip, [&](const API_Element& e) {
            if (!scrise.insert(e.header.guid).second) return;
            const FelDeElement* al_lui = FelulCuTipul(e.header.typeID);
            if (al_lui != nullptr && ScrieElementul(scriitor, nume, e, *al_lui)) ++numarate[std::string(al_lui->t)];
        });
    scriitor.EndArray();
}

bool CitestePoligonul(const rapidjson::Value& intrare, API_ElementMemo& memo, API_Polygon& poligon) {
    std::vector<double> xy;
    comenzi::CitireOperatie citire(intrare);
    comenzi::Tupluri(citire, "p", 2,
                     {.maxim = kPuncteMaxime, .lipsa = kPoligonGresit, .forma = kPoligonGresit,
                      .prea_multe = kPoligonGresit, .element = kPoligonGresit},
                     xy);
    std::vector<std::int32_t> capete;
    if (!citire.Refuz().empty() || !CitesteIntregiiDinFisier(intrare, "capete", capete)) return false;
    const std::size_t n = xy.size() / 2, k = capete.size();
    if (n < 2 || k < 1) return false;
    std::vector<API_Coord> coords(n + 1);
    for (std::size_t i = 0; i < n; ++i) coords[i + 1] = {xy[2 * i], xy[2 * i + 1]};
    if (!modelare::ArataAMetri(coords)) return false;
    std::vector<std::int32_t> ends;
    std::vector<std::uint32_t> iduri;
    std::vector<API_PolyArc> arcuri;
    if (!NumeroteazaVarfurile(coords, capete, ends, iduri) || !CitesteArcele(citire, n, arcuri)) return false;
    memo.coords = modelare::AlocaBlocul<API_Coord>(coords.size());
    memo.pends = modelare::AlocaBlocul<std::int32_t>(ends.size());
    memo.vertexIDs = modelare::AlocaBlocul<std::uint32_t>(iduri.size());
    if (!arcuri.empty()) memo.parcs = modelare::AlocaBlocul<API_PolyArc>(arcuri.size());
    if (memo.coords == nullptr || memo.pends == nullptr || memo.vertexIDs == nullptr ||
        (!arcuri.empty() && memo.parcs == nullptr))
        return false;
    std::copy(coords.begin(), coords.end(), reinterpret_cast<API_Coord*>(*memo.coords));
    std::copy(ends.begin(), ends.end(), reinterpret_cast<std::int32_t*>(*memo.pends));
    std::copy(iduri.begin(), iduri.end(), reinterpret_cast<std::uint32_t*>(*memo.vertexIDs));
    if (!arcuri.empty()) std::copy(arcuri.begin(), arcuri.end(), reinterpret_cast<API_PolyArc*>(*memo.parcs));
    poligon = {static_cast<std::int32_t>(n), static_cast<std::int32_t>(k), static_cast<std::int32_t>(arcuri.size())};
    return true;
}

namespace {

// One entry built: as ConstruiesteElementul, and in `refuz` the sentence of a name or text of the entry that does
// not show as itself.
GSErrCode ConstruiesteIntrarea(const rapidjson::Value& valoare, std::string_view t, ContextDeImport& context,
                               std::string& refuz) {
    const FelDeElement* fel = FelulCuNumele(t);
    if (fel == nullptr) return kIntrareGresita;
    API_Element e;
    e.header.typeID = fel->tip;
    modelare::MemoPropriu m;
    if (const GSErrCode cod = api::ElementImplicit(&e, fel->tip == API_TextID ? &m.memo : nullptr)) return cod;
    comenzi::CitireOperatie intrare(valoare);
    CitireElement c{intrare, e, m.memo, context};
    const bool citita = CitesteAntetulElementului(c) && fel->citeste(c);
    refuz = intrare.Refuz();
    if (!citita) return kIntrareGresita;
    return api::CreeazaElementul(&e, &m.memo);
}

}  // namespace

GSErrCode ConstruiesteElementul(const rapidjson::Value& intrare, const std::string& t, ContextDeImport& context) {
    std::string refuz;
    return ConstruiesteIntrarea(intrare, t, context, refuz);
}

void ConstruiesteElementele(const FisierDeTransfer& fisier, ContextDeImport& context, RaportDeImport& raport) {
    ParcurgeElementele(fisier, [&](const rapidjson::Value& intrare) {
        // The kind names the entry in the result: one that does not show as itself is told as "?". Read apart, so
        // that a refused entry does not end the list.
        std::string t;
        if (const std::string refuz = NumeleDinFisier(intrare, "t", t); !refuz.empty()) {
            NoteazaRefuzul(raport, "?", refuz);
            return;
        }
        std::string refuz;
        const GSErrCode cod = ConstruiesteIntrarea(intrare, t, context, refuz);
        if (cod == NoError)
            ++raport.facute[t];
        else
            NoteazaRefuzul(raport, t.empty() ? "?" : t, refuz.empty() ? modelare::RefuzulGazdei(cod) : refuz);
    });
}

}  // namespace setari
