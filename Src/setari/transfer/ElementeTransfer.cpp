#include "setari/transfer/ElementeTransfer.hpp"

#include <algorithm>
#include <cmath>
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
#include "json/MembriJson.hpp"
#include "json/ScrieCheie.hpp"
#include "model/BlocuriGazdei.hpp"
#include "model/PuneTextulInElement.hpp"
#include "setari/AflaNumeleAtributului.hpp"
#include "setari/CuloareHex.hpp"
#include "setari/ListeazaAtributele.hpp"
#include "setari/transfer/DefinitiiTransfer.hpp"
#include "text/Text.hpp"

namespace setari {

namespace {

// The kinds the file carries, in the order the writer lists them.
constexpr std::pair<const char*, API_ElemTypeID> kFeluri[] = {
    {"linie", API_LineID},     {"arc", API_ArcID},      {"cerc", API_CircleID},
    {"polilinie", API_PolyLineID}, {"hasura", API_HatchID}, {"text", API_TextID},
};

// A geometry the file gets wrong, or a kind it does not carry.
constexpr GSErrCode kIntrareGresita = static_cast<GSErrCode>(0x81060068);
constexpr std::size_t kTextMaxim = 20000;
constexpr double kOTura = 2.0 * std::numbers::pi;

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

void Punct(comenzi::Scriitor& scriitor, std::string_view cheie, const API_Coord& c) {
    comenzi::ScrieCheia(scriitor, cheie);
    ScriePunct(scriitor, c);
}

void Linia(comenzi::Scriitor& s, NumeAtribute& nume, short creion, std::int32_t tip_linie) {
    comenzi::ScrieCheieIntreg(s, "creion", creion);
    comenzi::ScrieCheieText(s, "linie", nume.Nume(API_LinetypeID, tip_linie));
}

template <typename Arc>
void Arcul(comenzi::Scriitor& s, NumeAtribute& nume, const Arc& a) {
    Linia(s, nume, a.linePen, a.ltypeInd);
    Punct(s, "o", a.origC);
    comenzi::ScrieCheieNumar(s, "r", a.r);
    comenzi::ScrieCheieNumar(s, "axa", a.angle);
    comenzi::ScrieCheieNumar(s, "raport", a.ratio);
    comenzi::ScrieCheieNumar(s, "de_la", a.begAng);
    comenzi::ScrieCheieNumar(s, "pana_la", a.endAng);
    comenzi::ScrieCheieBool(s, "oglindit", a.reflected);
}

std::string Culoarea(const API_RGBColor& c) { return FormateazaCuloareaHex(Culoare{c.f_red, c.f_green, c.f_blue}); }

// One element's object; false (nothing written) for one the file does not carry.
bool ScrieElementul(comenzi::Scriitor& s, NumeAtribute& nume, const API_Element& e, const std::string& t) {
    if (!e.header.hotlinkGuid.IsNull()) return false;
    if (e.header.typeID == API_TextID && !e.header.owner.IsNull()) return false;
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
    comenzi::ScrieCheieText(s, "t", t);
    comenzi::ScrieCheieIntreg(s, "etaj", e.header.floorInd);
    comenzi::ScrieCheieText(s, "strat", nume.Nume(API_LayerID, e.header.layer));
    comenzi::ScrieCheieIntreg(s, "ordine", e.header.drawIndex);
    switch (e.header.typeID) {
        case API_LineID:
            Linia(s, nume, e.line.linePen, e.line.ltypeInd);
            Punct(s, "a", e.line.begC);
            Punct(s, "b", e.line.endC);
            break;
        case API_ArcID: Arcul(s, nume, e.arc); break;
        case API_CircleID: Arcul(s, nume, e.circle); break;
        case API_PolyLineID:
            Linia(s, nume, e.polyLine.linePen, e.polyLine.ltypeInd);
            ScriePoligonul(s, m.memo, poligon);
            break;
        case API_HatchID: {
            const API_HatchType& h = e.hatch;
            if (h.buildingMaterialFill) comenzi::ScrieCheieText(s, "material", nume.Nume(API_BuildingMaterialID, h.buildMatInd));
            comenzi::ScrieCheieText(s, "hasura", nume.Nume(API_FilltypeID, h.fillInd));
            comenzi::ScrieCheieIntreg(s, "creion", h.fillPen);
            comenzi::ScrieCheieIntreg(s, "contur", h.contPen);
            comenzi::ScrieCheieIntreg(s, "fundal", h.bkgPen);
            comenzi::ScrieCheieText(s, "linie", nume.Nume(API_LinetypeID, h.contLtypeInd));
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
            ScriePoligonul(s, m.memo, poligon);
            break;
        }
        default: {
            const API_TextType& x = e.text;
            comenzi::ScrieCheieText(s, "s", cuvinte);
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
    }
    s.EndObject();
    return true;
}

// A number of the entry, else the default.
double Numar(const rapidjson::Value& v, std::string_view cheie, double implicit) {
    const rapidjson::Value* m = comenzi::IaMembru(v, cheie);
    return m != nullptr && m->IsNumber() ? m->GetDouble() : implicit;
}
template <typename T>
T Intreg(const rapidjson::Value& v, std::string_view cheie, T implicit) {
    std::int32_t n = 0;
    return comenzi::IaIntreg(v, cheie, n) ? static_cast<T>(n) : implicit;
}
// Two finite numbers.
bool Pereche(const rapidjson::Value& v, std::string_view cheie, API_Coord& c) {
    const rapidjson::Value* m = comenzi::IaMembru(v, cheie);
    if (m == nullptr || !m->IsArray() || m->Size() != 2 || !(*m)[0].IsNumber() || !(*m)[1].IsNumber()) return false;
    c = {(*m)[0].GetDouble(), (*m)[1].GetDouble()};
    return std::isfinite(c.x) && std::isfinite(c.y);
}
// A pen of the file: its number where it fits the host's 16 bits, else the default.
short Creion(const rapidjson::Value& v, std::string_view cheie, short implicit) {
    std::int32_t n = 0;
    return comenzi::IaIntreg(v, cheie, n) && n >= -32768 && n <= 32767 ? static_cast<short>(n) : implicit;
}

// Story, layer and drawing order of the entry, into the record.
bool CitesteAntetulElementului(API_Element& e, const rapidjson::Value& intrare, const ContextDeImport& context) {
    e.header.layer = context.IndexulStratului(comenzi::IaText(intrare, "strat"));
    std::int32_t etaj = 0;
    if (comenzi::AreMembru(intrare, "etaj")) {
        // A story beyond 16 bits is no story of any project: the entry is wrong, never narrowed.
        if (!comenzi::IaIntreg(intrare, "etaj", etaj) || etaj < -32768 || etaj > 32767) return false;
    }
    const auto gasit = context.etaje.find(static_cast<short>(etaj));
    e.header.floorInd = gasit != context.etaje.end() ? gasit->second : static_cast<short>(etaj);
    std::int32_t ordine = 0;
    if (comenzi::IaIntreg(intrare, "ordine", ordine)) e.header.drawIndex = static_cast<std::int8_t>(std::clamp(ordine, -128, 127));
    return true;
}

}  // namespace

std::string NumeleFeluluiDeElement(API_ElemTypeID tip) {
    for (const auto& [nume, fel] : kFeluri)
        if (fel == tip) return nume;
    return "";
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
    for (const auto& [cuvant, tip] : kFeluri) {
        api::ManerGazda bloc;
        std::int32_t in_lista = 0;
        if (api::ListaElementelor(tip, bloc.Adresa(), &in_lista) != NoError) continue;
        const std::size_t citibile = api::NumarCitibil(in_lista, bloc.Get(), sizeof(API_Guid));
        const auto* guiduri = citibile > 0 ? reinterpret_cast<const API_Guid*>(*bloc.Get()) : nullptr;
        for (std::size_t i = 0; i < citibile; ++i) {
            if (!scrise.insert(guiduri[i]).second) continue;
            API_Element e;
            e.header.guid = guiduri[i];
            if (api::CitesteElementul(&e) != NoError) continue;
            const std::string t = NumeleFeluluiDeElement(e.header.typeID);
            if (!t.empty() && ScrieElementul(scriitor, nume, e, t)) ++numarate[t];
        }
    }
    scriitor.EndArray();
}

bool CitestePoligonul(const rapidjson::Value& intrare, API_ElementMemo& memo, API_Polygon& poligon) {
    const rapidjson::Value* p = comenzi::IaMembru(intrare, "p");
    const rapidjson::Value* capete = comenzi::IaMembru(intrare, "capete");
    if (p == nullptr || !p->IsArray() || capete == nullptr || !capete->IsArray()) return false;
    const rapidjson::Value* arce = comenzi::IaMembru(intrare, "arce");
    const std::size_t n = p->Size(), k = capete->Size(), a = arce != nullptr && arce->IsArray() ? arce->Size() : 0;
    if (n < 2 || n > 2000000 || k < 1) return false;
    std::vector<API_Coord> coords(n + 1);
    for (std::size_t i = 0; i < n; ++i) {
        const rapidjson::Value& punct = (*p)[static_cast<rapidjson::SizeType>(i)];
        if (!punct.IsArray() || punct.Size() != 2 || !punct[0].IsNumber() || !punct[1].IsNumber()) return false;
        coords[i + 1] = {punct[0].GetDouble(), punct[1].GetDouble()};
        if (!std::isfinite(coords[i + 1].x) || !std::isfinite(coords[i + 1].y)) return false;
    }
    std::vector<std::int32_t> ends{0};
    std::vector<std::uint32_t> iduri(n + 1, 0);
    std::uint32_t urmatorul = 0;
    for (const rapidjson::Value& capat : capete->GetArray()) {
        if (!capat.IsInt()) return false;
        const std::int32_t c = capat.GetInt();
        if (c < ends.back() + 1 || c > static_cast<std::int32_t>(n)) return false;
        const std::int32_t inceput = ends.back() + 1;
        for (std::int32_t i = inceput; i <= c; ++i) iduri[static_cast<std::size_t>(i)] = ++urmatorul;
        // A contour that closes on its first point gives that point's number to its last.
        if (c > inceput && std::abs(coords[static_cast<std::size_t>(c)].x - coords[static_cast<std::size_t>(inceput)].x) <= 1e-9 &&
            std::abs(coords[static_cast<std::size_t>(c)].y - coords[static_cast<std::size_t>(inceput)].y) <= 1e-9) {
            iduri[static_cast<std::size_t>(c)] = iduri[static_cast<std::size_t>(inceput)];
            --urmatorul;
        }
        ends.push_back(c);
    }
    if (ends.back() != static_cast<std::int32_t>(n)) return false;
    iduri[0] = urmatorul;
    std::vector<API_PolyArc> arcuri;
    for (std::size_t i = 0; i < a; ++i) {
        const rapidjson::Value& arc = (*arce)[static_cast<rapidjson::SizeType>(i)];
        if (!arc.IsArray() || arc.Size() != 3 || !arc[0].IsInt() || !arc[1].IsInt() || !arc[2].IsNumber()) return false;
        const std::int32_t de = arc[0].GetInt(), pana = arc[1].GetInt();
        const double unghi = arc[2].GetDouble();
        if (de < 1 || pana != de + 1 || pana > static_cast<std::int32_t>(n) || !std::isfinite(unghi) ||
            !(std::abs(unghi) < kOTura))
            return false;
        arcuri.push_back({de, pana, unghi});
    }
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

GSErrCode ConstruiesteElementul(const rapidjson::Value& intrare, const std::string& t, ContextDeImport& context) {
    API_ElemTypeID tip = API_ZombieElemID;
    for (const auto& [cuvant, fel] : kFeluri)
        if (t == cuvant) tip = fel;
    if (tip == API_ZombieElemID) return kIntrareGresita;
    API_Element e;
    e.header.typeID = tip;
    modelare::MemoPropriu m;
    if (const GSErrCode cod = api::ElementImplicit(&e, tip == API_TextID ? &m.memo : nullptr)) return cod;
    if (!CitesteAntetulElementului(e, intrare, context)) return kIntrareGresita;
    const auto linia = [&](short& creion, std::int32_t& tip_linie) {
        creion = Creion(intrare, "creion", 1);
        tip_linie = context.IndexulTipuluiDeLinie(comenzi::IaText(intrare, "linie"));
    };
    const auto arcul = [&](auto& a) {
        linia(a.linePen, a.ltypeInd);
        if (!Pereche(intrare, "o", a.origC)) return false;
        a.r = Numar(intrare, "r", 1.0);
        a.angle = Numar(intrare, "axa", 0.0);
        a.ratio = Numar(intrare, "raport", 1.0);
        if (!(std::isfinite(a.r) && a.r > 0.0 && a.r <= 1e7) || !(std::isfinite(a.ratio) && a.ratio > 0.0)) return false;
        a.begAng = Numar(intrare, "de_la", 0.0);
        a.endAng = Numar(intrare, "pana_la", kOTura);
        a.reflected = comenzi::EsteAdevarat(intrare, "oglindit");
        return true;
    };
    switch (tip) {
        case API_LineID:
            linia(e.line.linePen, e.line.ltypeInd);
            if (!Pereche(intrare, "a", e.line.begC) || !Pereche(intrare, "b", e.line.endC)) return kIntrareGresita;
            break;
        case API_ArcID:
            if (!arcul(e.arc)) return kIntrareGresita;
            break;
        case API_CircleID:
            if (!arcul(e.circle)) return kIntrareGresita;
            break;
        case API_PolyLineID:
            linia(e.polyLine.linePen, e.polyLine.ltypeInd);
            if (!CitestePoligonul(intrare, m.memo, e.polyLine.poly)) return kIntrareGresita;
            break;
        case API_HatchID: {
            API_HatchType& h = e.hatch;
            const std::string material = comenzi::IaText(intrare, "material");
            API_Attribute gasit;
            h.buildingMaterialFill = !material.empty() && GasesteAtributul(API_BuildingMaterialID, material, gasit);
            if (h.buildingMaterialFill)
                h.buildMatInd = gasit.header.index;
            else
                h.fillInd = context.IndexulHasurii(comenzi::IaText(intrare, "hasura"));
            h.fillPen = Creion(intrare, "creion", 1);
            h.contPen = Creion(intrare, "contur", 0);
            h.bkgPen = Creion(intrare, "fundal", 0);
            h.contLtypeInd = context.IndexulTipuluiDeLinie(comenzi::IaText(intrare, "linie"));
            h.showArea = comenzi::EsteAdevarat(intrare, "arie");
            h.useFillRGB = h.useBkgRGB = false;
            Culoare culoare;
            if (CitesteCuloareaHex(comenzi::IaText(intrare, "rgb"), culoare))
                h.useFillRGB = true, h.fillRGB = {culoare.rosu, culoare.verde, culoare.albastru};
            if (CitesteCuloareaHex(comenzi::IaText(intrare, "rgb_fundal"), culoare))
                h.useBkgRGB = true, h.bkgRGB = {culoare.rosu, culoare.verde, culoare.albastru};
            if (const rapidjson::Value* o = comenzi::IaMembru(intrare, "orientare");
                o != nullptr && o->IsArray() && o->Size() == 7 && (*o)[0].IsInt() &&
                std::all_of(o->Begin() + 1, o->End(), [](const rapidjson::Value& x) { return x.IsNumber(); }))
                h.orientation = {(*o)[0].GetInt(), {(*o)[1].GetDouble(), (*o)[2].GetDouble()}, (*o)[3].GetDouble(),
                                 (*o)[4].GetDouble(), (*o)[5].GetDouble(), (*o)[6].GetDouble()};
            if (!CitestePoligonul(intrare, m.memo, h.poly)) return kIntrareGresita;
            break;
        }
        default: {
            API_TextType& x = e.text;
            x.pen = Creion(intrare, "creion", 1);
            if (!Pereche(intrare, "p", x.loc)) return kIntrareGresita;
            const double mm = Numar(intrare, "mm", 2.5);
            x.size = mm > 500.0 ? 500.0 : (mm > 0.1 ? mm : 0.1);
            x.angle = Numar(intrare, "unghi", 0.0);
            x.anchor = Intreg<short>(intrare, "ancora", x.anchor);
            x.just = Intreg<short>(intrare, "aliniere", x.just);
            x.faceBits = Intreg<unsigned short>(intrare, "stil", x.faceBits);
            x.widthFactor = Numar(intrare, "latime", 1.0);
            x.spacing = Numar(intrare, "rinduri", x.spacing);
            x.fixedSize = comenzi::EsteAdevarat(intrare, "fix");
            // Cut on a whole character, never inside one.
            modelare::PuneTextulInElement(m.memo, platforma::TaieUtf8(comenzi::IaText(intrare, "s"), kTextMaxim), e);
        }
    }
    return api::CreeazaElementul(&e, &m.memo);
}

void ConstruiesteElementele(const rapidjson::Value& elemente, ContextDeImport& context, RaportDeImport& raport) {
    if (!elemente.IsArray()) return;
    for (const rapidjson::Value& intrare : elemente.GetArray()) {
        const std::string t = comenzi::IaText(intrare, "t");
        const GSErrCode cod = ConstruiesteElementul(intrare, t, context);
        if (cod == NoError)
            ++raport.facute[t];
        else
            NoteazaRefuzul(raport, t.empty() ? "?" : t,
                           "Archicad a refuzat (cod " + std::to_string(static_cast<std::int32_t>(cod)) + ")");
    }
}

}  // namespace setari
