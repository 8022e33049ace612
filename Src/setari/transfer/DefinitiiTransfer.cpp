/*
 * Writes the project's fills and line types as JSON definitions, and builds one fill or dashed
 * line type back from such a definition. On the way out, the host's blocks of records become lists
 * of bare number tuples. On the way in, an entry is found by its exact name, its tuples are
 * checked against each other, copied into newly allocated blocks and given to the host with the
 * new attribute. A tuple's meaning lies only in the order of its numbers, so the writing and the
 * reading of one list must change together. Blocks in either direction sit in small holders that
 * free them when the function returns.
 */
#include "setari/transfer/DefinitiiTransfer.hpp"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "Api/ApelAtribute.hpp"
#include "Api/ApelMemorie.hpp"
#include "json/ArataAMetri.hpp"
#include "json/CitireOperatie.hpp"
#include "json/Tupluri.hpp"
#include "json/ScrieCheie.hpp"

namespace setari {

namespace {

void ScrieCheiaPunct(comenzi::Scriitor& scriitor, std::string_view cheie, const API_Coord& c) {
    comenzi::ScrieCheia(scriitor, cheie);
    ScriePunct(scriitor, c);
}

// The records of a block the host handed out, as many as it says and the block holds.
template <typename T>
const T* Inregistrari(GSHandle bloc) {
    // A handle points to the block's address, hence the second dereference. The pointer serves
    // only while the holder of the block is alive.
    return bloc == nullptr ? nullptr : reinterpret_cast<const T*>(*bloc);
}

// An array of the records, each written by `scrie`.
template <typename T, typename F>
void ScrieLista(comenzi::Scriitor& scriitor, std::string_view cheie, GSHandle bloc, std::int64_t numar, F&& scrie) {
    // The key and the array go out even when there are no records, because ListaDeTupluri refuses
    // a definition whose list is missing.
    comenzi::ScrieCheia(scriitor, cheie);
    scriitor.StartArray();
    const std::size_t n = api::NumarCitibil(numar, bloc, sizeof(T));
    const T* inregistrari = Inregistrari<T>(bloc);
    for (std::size_t i = 0; i < n; ++i) scrie(inregistrari[i]);
    scriitor.EndArray();
}

// The definition data the host gives back on every path.
struct DefinitiiPrimite {
    API_AttributeDefExt d;
    // Callers declare the holder before asking the host, so this runs also when the host's call
    // fails. Keep it a local: a copy would give the same blocks back twice.
    ~DefinitiiPrimite() { api::ElibereazaDefinitiileAtributului(&d); }
};

// A zeroed block of `numar` records the host takes with a new attribute; null when memory is short.
template <typename T>
GSHandle BlocPentruGazda(const std::vector<T>& inregistrari) {
    GSHandle maner = nullptr;
    // Null therefore also means that there was nothing to copy. A caller tells the two cases apart
    // by the size of the list it passed.
    if (inregistrari.empty()) return nullptr;
    if (api::AlocaManer(inregistrari.size() * sizeof(T), &maner) != NoError || maner == nullptr) return nullptr;
    std::memcpy(*maner, inregistrari.data(), inregistrari.size() * sizeof(T));
    return maner;
}

// The blocks the add-on made for a creation, given back on every path.
struct DefinitiiFacute {
    API_AttributeDefExt d;
    ~DefinitiiFacute() {
        // The blocks stay the add-on's after the creation call and are freed here whether it
        // succeeded or not. A block field newly filled for a creation must be added to this list,
        // or it leaks.
        for (GSHandle* bloc : {&d.fill_lineItems, &d.fill_lineLength, &d.sfill_HotSpots, &d.sfill_Lines, &d.sfill_Arcs,
                               &d.sfill_SolidFills, &d.sfill_SolidVertices, &d.sfill_SolidEnds, &d.sfill_SolidArcs,
                               &d.ltype_dashItems})
            if (*bloc != nullptr) api::ElibereazaManer(*bloc);
    }
};

// A list of the definition that does not hold its form: the definition is not built (the sentence is the reader's
// only, never told).
constexpr std::string_view kDefinitiaNuTine = "definiția nu ține laolaltă";

// The records of `cheie`, each exactly `n` finite numbers, handed to `ia` one at a time; false when the list is
// missing, is none, or holds a record of another form.
template <typename F>
bool ListaDeTupluri(comenzi::CitireOperatie& definitie, std::string_view cheie, std::size_t n, F&& ia) {
    // The numbers come flat, in file order, and are handed on only after the whole list was
    // accepted. With n = 7, two records make 14 numbers and `ia` gets pointers to positions 0 and
    // 7.
    std::vector<double> numere;
    comenzi::CitireOperatie lista = definitie.Aparte();
    comenzi::Tupluri(lista, cheie, n, {.lipsa = kDefinitiaNuTine, .forma = kDefinitiaNuTine, .element = kDefinitiaNuTine},
                     numere);
    if (!lista.Refuz().empty()) return false;
    for (std::size_t i = 0; i + n <= numere.size(); i += n) ia(numere.data() + i);
    return true;
}

// `index` is written only when the host made the attribute; on false the caller's value stays as
// it was.
bool CreeazaCuDefinitii(API_Attribute& atribut, std::string_view nume, const API_AttributeDefExt& d,
                        API_AttributeIndex& index) {
    GS::UniString numele = GS::UniString::DinUtf8(nume);
    atribut.header.uniStringNamePtr = &numele;
    const GSErrCode cod = api::CreeazaAtributulCuDefinitii(&atribut, &d);
    // The pointer is to a local string while `atribut` belongs to the caller, so it is cleared
    // before the string dies.
    atribut.header.uniStringNamePtr = nullptr;
    if (cod != NoError) return false;
    index = atribut.header.index;
    return true;
}

}  // namespace

// Takes any double, not just whole ones. JSON has no form for infinity or NaN, so these go out as
// null and keep their place in the tuple; ListaDeTupluri later refuses a list holding one.
void ScrieNumarIntreg(comenzi::Scriitor& scriitor, double x) {
    if (std::isfinite(x))
        scriitor.Double(x);
    else
        scriitor.Null();
}

void ScriePunct(comenzi::Scriitor& scriitor, const API_Coord& c) {
    scriitor.StartArray();
    ScrieNumarIntreg(scriitor, c.x);
    ScrieNumarIntreg(scriitor, c.y);
    scriitor.EndArray();
}

// Equal pointers, two nulls included, give an empty array.
void ScrieListaDeNumere(comenzi::Scriitor& scriitor, const double* inceput, const double* sfarsit) {
    scriitor.StartArray();
    for (const double* x = inceput; x != sfarsit; ++x) ScrieNumarIntreg(scriitor, *x);
    scriitor.EndArray();
}

void ScrieDefinitiile(comenzi::Scriitor& scriitor) {
    scriitor.StartObject();
    comenzi::ScrieCheia(scriitor, "hasuri");
    scriitor.StartArray();
    // A fill that cannot be described adds nothing, so the array may be shorter than the project's
    // list of fills.
    for (const AtributCuNume& hasura : ListeazaAtributele(API_FilltypeID)) ScrieDefinitiaHasurii(scriitor, hasura);
    scriitor.EndArray();
    comenzi::ScrieCheia(scriitor, "linii");
    scriitor.StartArray();
    for (const AtributCuNume& linie : ListeazaAtributele(API_LinetypeID)) ScrieDefinitiaLiniei(scriitor, linie);
    scriitor.EndArray();
    scriitor.EndObject();
}

void ScrieDefinitiaHasurii(comenzi::Scriitor& scriitor, const AtributCuNume& hasura) {
    const API_FilltypeType& f = hasura.atribut.filltype;
    // Both early returns stand before StartObject: leaving after it would leave an open object in
    // the caller's array.
    if (f.subType != 0 && f.subType != 1) return;
    DefinitiiPrimite primite;
    if (api::DefinitiileAtributului(API_FilltypeID, hasura.atribut.header.index, &primite.d) != NoError) return;
    const API_AttributeDefExt& d = primite.d;
    scriitor.StartObject();
    comenzi::ScrieCheieUniString(scriitor, "nume", hasura.nume);
    comenzi::ScrieCheia(scriitor, "steaguri");
    scriitor.Uint(hasura.atribut.header.flags);
    comenzi::ScrieCheieText(scriitor, "tip", f.subType == 0 ? "vector" : "simbol");
    comenzi::ScrieCheia(scriitor, "bitmap");
    scriitor.StartArray();
    // One number per byte, 0 to 255. The import uses the pattern only when it finds exactly eight
    // items.
    for (const unsigned char octet : f.bitPat) scriitor.Int(octet);
    scriitor.EndArray();
    comenzi::ScrieCheieNumar(scriitor, "x", f.hXSpac);
    comenzi::ScrieCheieNumar(scriitor, "y", f.hYSpac);
    comenzi::ScrieCheieNumar(scriitor, "unghi", f.hAngle);
    ScrieCheiaPunct(scriitor, "c1", f.c1);
    ScrieCheiaPunct(scriitor, "c2", f.c2);
    if (f.subType == 0) {
        ScrieLista<API_FillLine>(scriitor, "linii", d.fill_lineItems, f.linNumb, [&](const API_FillLine& l) {
            // PuneLiniileHasurii reads these seven by position. The two integers are widened to
            // double so that the tuple is of one type, and are checked to be whole again on
            // reading.
            const double x[] = {l.lFreq, l.lDir, l.lOffsetLine, l.lOffset.x, l.lOffset.y,
                                static_cast<double>(l.lPartNumb), static_cast<double>(l.lPartOffs)};
            ScrieListaDeNumere(scriitor, std::begin(x), std::end(x));
        });
        // No count of lengths is taken from the attribute; the number comes from the block's size.
        // The lines point into this list through lPartOffs, so it is written whole and in order.
        const std::size_t lungimi = api::NumarInBloc(d.fill_lineLength, sizeof(double));
        const double* l = Inregistrari<double>(d.fill_lineLength);
        comenzi::ScrieCheia(scriitor, "lungimi");
        // Without a block both ends are null and the list is empty, which suits a fill whose lines
        // have no dash parts.
        ScrieListaDeNumere(scriitor, l, l == nullptr ? nullptr : l + lungimi);
    } else {
        ScrieLista<API_Coord>(scriitor, "puncte", d.sfill_HotSpots, f.hotNum,
                              [&](const API_Coord& c) { ScriePunct(scriitor, c); });
        ScrieLista<API_Sector>(scriitor, "segmente", d.sfill_Lines, f.lineNum, [&](const API_Sector& s) {
            const double x[] = {s.c1.x, s.c1.y, s.c2.x, s.c2.y};
            ScrieListaDeNumere(scriitor, std::begin(x), std::end(x));
        });
        ScrieLista<API_FillSymbArc>(scriitor, "arce", d.sfill_Arcs, f.arcNum, [&](const API_FillSymbArc& a) {
            const double x[] = {a.begC.x, a.begC.y, a.r, a.begAng, a.endAng};
            ScrieListaDeNumere(scriitor, std::begin(x), std::end(x));
        });
        ScrieLista<API_FillSymbArea>(scriitor, "suprafete", d.sfill_SolidFills, f.filNum, [&](const API_FillSymbArea& s) {
            scriitor.StartArray();
            scriitor.Int(s.nVertices), scriitor.Int(s.nContours), scriitor.Int(s.nArcs);
            scriitor.EndArray();
        });
        // Vertices, ring ends and ring arcs are counted by the size of their blocks, not by the
        // sums in the areas. They may hold a few entries more than the areas count, which
        // PuneSimbolulHasurii accepts within bounds.
        const auto tot = [](GSHandle bloc, std::size_t marime) {
            return static_cast<std::int64_t>(api::NumarInBloc(bloc, marime));
        };
        ScrieLista<API_Coord>(scriitor, "virfuri", d.sfill_SolidVertices, tot(d.sfill_SolidVertices, sizeof(API_Coord)),
                              [&](const API_Coord& c) { ScriePunct(scriitor, c); });
        ScrieLista<std::int32_t>(scriitor, "inele", d.sfill_SolidEnds, tot(d.sfill_SolidEnds, sizeof(std::int32_t)),
                                 [&](std::int32_t capat) { scriitor.Int(capat); });
        ScrieLista<API_FillSymbAreaArc>(scriitor, "arce_inele", d.sfill_SolidArcs,
                                        tot(d.sfill_SolidArcs, sizeof(API_FillSymbAreaArc)),
                                        [&](const API_FillSymbAreaArc& a) {
                                            // The indexes are positions in "virfuri", so that list
                                            // must keep its order.
                                            const double x[] = {static_cast<double>(a.begIndex),
                                                                static_cast<double>(a.endIndex), a.arcAngle};
                                            ScrieListaDeNumere(scriitor, std::begin(x), std::end(x));
                                        });
    }
    scriitor.EndObject();
}

void ScrieDefinitiaLiniei(comenzi::Scriitor& scriitor, const AtributCuNume& linie) {
    const API_LinetypeType& l = linie.atribut.linetype;
    // A solid line has no dashes to carry. The entry only records that the name is a solid line,
    // which EsteDefinitiePlina answers on import.
    if (l.type == APILine_SolidLine) {
        scriitor.StartObject();
        comenzi::ScrieCheieUniString(scriitor, "nume", linie.nume);
        comenzi::ScrieCheieBool(scriitor, "plina", true);
        scriitor.EndObject();
        return;
    }
    // A type neither solid nor dashed gets no entry, so an import finds no definition under its
    // name.
    if (l.type != APILine_DashedLine) return;
    DefinitiiPrimite primite;
    if (api::DefinitiileAtributului(API_LinetypeID, linie.atribut.header.index, &primite.d) != NoError) return;
    scriitor.StartObject();
    comenzi::ScrieCheieUniString(scriitor, "nume", linie.nume);
    comenzi::ScrieCheia(scriitor, "steaguri");
    scriitor.Uint(linie.atribut.header.flags);
    comenzi::ScrieCheieNumar(scriitor, "scara", l.defineScale);
    comenzi::ScrieCheieNumar(scriitor, "perioada", l.period);
    ScrieLista<API_DashItems>(scriitor, "liniute", primite.d.ltype_dashItems, l.nItems, [&](const API_DashItems& p) {
        const double x[] = {p.dash, p.gap};
        ScrieListaDeNumere(scriitor, std::begin(x), std::end(x));
    });
    scriitor.EndObject();
}

// `c` is written only when two numbers were read and pass ArataAMetri; on false the caller's value
// stays. ConstruiesteHasura counts on this when it ignores the result.
bool CitestePerecheaDinFisier(const rapidjson::Value& obiect, std::string_view cheie, API_Coord& c) {
    std::vector<double> xy;
    comenzi::CitireOperatie citire(obiect);
    citire.Numere(cheie, xy, {.minim = 2, .maxim = 2});
    if (xy.size() != 2 || !modelare::ArataAMetri(API_Coord{xy[0], xy[1]})) return false;
    c = {xy[0], xy[1]};
    return true;
}

// The returned text is the reader's refusal, empty when there is none.
std::string NumeleDinFisier(const rapidjson::Value& intrare, std::string_view cheie, std::string& nume) {
    return comenzi::CitireOperatie(intrare).NumeOptional(cheie, nume).Refuz();
}

// Integers are appended as they are read, so after a false `intregi` may hold part of the list and
// must not be used.
bool CitesteIntregiiDinFisier(const rapidjson::Value& obiect, std::string_view cheie, std::vector<std::int32_t>& intregi) {
    comenzi::CitireOperatie lista(obiect);
    lista.Lista(cheie, {.lipsa = kDefinitiaNuTine, .forma = kDefinitiaNuTine}, [&](comenzi::CitireOperatie& x) -> std::string {
        std::int64_t n = 0;
        if (!x.EsteIntreg() || !x.Intreg(n, kDefinitiaNuTine).Refuz().empty()) return std::string(kDefinitiaNuTine);
        intregi.push_back(static_cast<std::int32_t>(n));
        return "";
    });
    return lista.Refuz().empty();
}

// The name must match byte for byte, letter case included. The pointer leads into the file's
// document and is good only while that document lives unchanged.
const rapidjson::Value* GasesteDefinitia(const rapidjson::Value& definitii, std::string_view nume) {
    const rapidjson::Value* gasita = nullptr;
    comenzi::CitireOperatie(definitii).Elementele({}, [&](comenzi::CitireOperatie& intrare) {
        std::string numele;
        bool are_nume = false;
        intrare.TextOptional("nume", numele, &are_nume);
        // Of several entries with one name the first wins; the walk goes on but no longer changes
        // the result.
        if (gasita == nullptr && are_nume && numele == nume) gasita = &intrare.Valoare();
    });
    return gasita;
}

// ConstruiesteTipulDeLinie gives the same false for a solid definition and for a missing one; this
// tells them apart.
bool EsteDefinitiePlina(const rapidjson::Value& linii, std::string_view nume) {
    const rapidjson::Value* d = GasesteDefinitia(linii, nume);
    return d != nullptr && comenzi::CitireOperatie(*d).EsteAdevarat("plina");
}

namespace {

// A whole number that fits the host's field; anything else makes the definition unusable.
bool IntregulDefinitiei(double x, double minim, double maxim, std::int32_t& iesire) {
    // The range is tested before the cast, which is undefined for a double outside the integer's
    // range. The negated form refuses NaN too. With limits 0 and 10, 3 passes while 3.5 and 11 do
    // not, and `iesire` is then left alone.
    if (!(x >= minim && x <= maxim) || x != std::floor(x)) return false;
    iesire = static_cast<std::int32_t>(x);
    return true;
}

// The items of `cheie`, at most `maxim`: an integer where the item is one, 0 where it is anything else; false when
// the list is none or longer.
bool IntregiiSauZero(comenzi::CitireOperatie& definitie, std::string_view cheie, std::size_t maxim,
                     std::vector<std::int32_t>& intregi) {
    comenzi::CitireOperatie lista = definitie.Aparte();
    lista.Lista(cheie, {.maxim = maxim, .lipsa = kDefinitiaNuTine, .forma = kDefinitiaNuTine, .prea_multe = kDefinitiaNuTine},
                [&](comenzi::CitireOperatie& x) {
                    std::int64_t n = 0;
                    // A bad item becomes 0 rather than being skipped, so the items after it keep
                    // their positions and the count stays that of the file.
                    intregi.push_back(x.EsteIntreg() && x.Intreg(n, "").Refuz().empty() ? static_cast<std::int32_t>(n) : 0);
                });
    return lista.Refuz().empty();
}

// A vector fill's lines and their dash lengths, into the blocks the creation hands the host.
bool PuneLiniileHasurii(comenzi::CitireOperatie& d, API_FilltypeType& f, DefinitiiFacute& facute) {
    std::vector<API_FillLine> linii;
    std::vector<double> lungimi;
    // The callback cannot stop the list, so a bad number is only remembered here, and the
    // definition is refused after the reading.
    bool bune = true;
    if (!ListaDeTupluri(d, "linii", 7, [&](const double* x) {
            std::int32_t parti = 0, prima = 0;
            // The limits are those of the fields: 16 bits for the number of parts, 32 for the
            // offset. Negative values pass here and are refused below.
            bune = bune && IntregulDefinitiei(x[5], -32768, 32767, parti) &&
                   IntregulDefinitiei(x[6], -2147483648.0, 2147483647.0, prima);
            linii.push_back({x[0], x[1], x[2], {x[3], x[4]}, static_cast<std::int16_t>(parti), prima});
        }))
        return false;
    comenzi::CitireOperatie citire = d.Aparte();
    citire.Numere("lungimi", lungimi, {.lipsa = kDefinitiaNuTine, .forma = kDefinitiaNuTine, .element = kDefinitiaNuTine});
    if (!citire.Refuz().empty()) return false;
    for (const double x : lungimi)
        if (!(x >= 0.0 && x < 1e6)) return false;
    if (!bune || linii.empty() || linii.size() > 1000) return false;
    // A line uses lPartNumb lengths starting at lPartOffs, and these must lie inside `lungimi`.
    // With 4 lengths, 2 parts from offset 2 end at 4 and pass; 2 from offset 3 end at 5 and are
    // refused. The negative tests come first because a negative number turned into size_t could
    // wrap the sum to a small one.
    for (const API_FillLine& linie : linii)
        if (!(linie.lFreq > 1e-6 && linie.lFreq < 1e6) || linie.lPartNumb < 0 || linie.lPartOffs < 0 ||
            static_cast<std::size_t>(linie.lPartNumb) + static_cast<std::size_t>(linie.lPartOffs) > lungimi.size())
            return false;
    // The count is that of the records read, so it agrees with the block given to the host.
    f.linNumb = static_cast<std::int32_t>(linii.size());
    facute.d.fill_lineItems = BlocPentruGazda(linii);
    facute.d.fill_lineLength = BlocPentruGazda(lungimi);
    // A null block of lengths is a failure only when there were lengths to copy. On false, what
    // was allocated is freed by the holder `facute` in the caller.
    return facute.d.fill_lineItems != nullptr && (lungimi.empty() || facute.d.fill_lineLength != nullptr);
}

// A symbol fill's drawing as the file gives it, each part read whole.
struct SimbolulHasurii {
    // `virfuri`, `inele` and `arce_inele` are pooled for the whole symbol; an entry of `suprafete`
    // says only how many of each are its own.
    std::vector<API_Coord> puncte, virfuri;
    std::vector<API_Sector> segmente;
    std::vector<API_FillSymbArc> arce;
    std::vector<API_FillSymbArea> suprafete;
    std::vector<std::int32_t> inele;
    std::vector<API_FillSymbAreaArc> arce_inele;
};

bool CitesteSimbolul(comenzi::CitireOperatie& d, SimbolulHasurii& s) {
    bool bune = true;
    // The chain stops at the first list that fails, leaving `s` partly filled; it is to be used
    // only when the function returns true.
    const bool citite =
        ListaDeTupluri(d, "puncte", 2, [&](const double* x) { s.puncte.push_back({x[0], x[1]}); }) &&
        ListaDeTupluri(d, "segmente", 4, [&](const double* x) { s.segmente.push_back({{x[0], x[1]}, {x[2], x[3]}}); }) &&
        ListaDeTupluri(d, "arce", 5, [&](const double* x) { s.arce.push_back({{x[0], x[1]}, x[2], x[3], x[4]}); }) &&
        ListaDeTupluri(d, "suprafete", 3, [&](const double* x) {
            API_FillSymbArea a;
            bune = bune && IntregulDefinitiei(x[0], 0, 2147483647.0, a.nVertices) &&
                   IntregulDefinitiei(x[1], 0, 2147483647.0, a.nContours) && IntregulDefinitiei(x[2], 0, 2147483647.0, a.nArcs);
            s.suprafete.push_back(a);
        }) &&
        ListaDeTupluri(d, "virfuri", 2, [&](const double* x) { s.virfuri.push_back({x[0], x[1]}); }) &&
        ListaDeTupluri(d, "arce_inele", 3, [&](const double* x) {
            API_FillSymbAreaArc arc;
            // Only whole numbers are asked for here. Whether an index falls on a vertex is checked
            // in PuneSimbolulHasurii, once the number of vertices is known.
            bune = bune && IntregulDefinitiei(x[0], -2147483648.0, 2147483647.0, arc.begIndex) &&
                   IntregulDefinitiei(x[1], -2147483648.0, 2147483647.0, arc.endIndex);
            arc.arcAngle = x[2];
            s.arce_inele.push_back(arc);
        });
    // "inele" is a list of bare integers, not of tuples, hence the other reader.
    return citite && bune && CitesteIntregiiDinFisier(d.Valoare(), "inele", s.inele);
}

// A symbol fill's drawing checked to hold together, into the blocks the creation hands the host.
bool PuneSimbolulHasurii(comenzi::CitireOperatie& d, API_FilltypeType& f, DefinitiiFacute& facute) {
    SimbolulHasurii s;
    if (!CitesteSimbolul(d, s)) return false;
    // The areas' lists hold what the areas count, and at most one more entry per area and one besides.
    std::int64_t v = 0, c = 0, ar = 0;
    // Summed in 64 bits: a single count may reach 2147483647, so two of them could overflow 32.
    for (const API_FillSymbArea& a : s.suprafete) v += a.nVertices, c += a.nContours, ar += a.nArcs;
    // For 2 areas counting 8 vertices together, a list of 8 to 11 vertices passes; 7 would leave
    // an area short, and 12 is more than the allowance of 2 + 1.
    const auto incape = [&](std::int64_t suma, std::size_t numar) {
        const auto n = static_cast<std::int64_t>(numar);
        return suma <= n && n <= suma + static_cast<std::int64_t>(s.suprafete.size()) + 1;
    };
    const auto V = static_cast<std::int64_t>(s.virfuri.size());
    if (!incape(v, s.virfuri.size()) || !incape(c, s.inele.size()) || !incape(ar, s.arce_inele.size())) return false;
    // A ring's end may equal the number of vertices, while an arc's index may not. With 8 vertices
    // an end of 8 passes and an arc index of 8 is refused.
    for (const std::int32_t capat : s.inele)
        if (capat < 0 || capat > V) return false;
    for (const API_FillSymbAreaArc& arc : s.arce_inele)
        if (arc.begIndex < 0 || arc.begIndex >= V || arc.endIndex < 0 || arc.endIndex >= V) return false;
    // The cross product of the two cell vectors is the area of the repeated cell; parallel or zero
    // vectors span none. (1, 0) with (0, 1) gives 1 and passes, (1, 0) with (2, 0) gives 0 and is
    // refused. The caller must have read c1 and c2 before this point.
    if (!(std::abs(f.c1.x * f.c2.y - f.c2.x * f.c1.y) > 1e-12)) return false;
    if (s.segmente.size() + s.arce.size() + s.suprafete.size() > 100000) return false;
    f.hotNum = static_cast<std::int32_t>(s.puncte.size());
    f.lineNum = static_cast<std::int32_t>(s.segmente.size());
    f.arcNum = static_cast<std::int32_t>(s.arce.size());
    f.filNum = static_cast<std::int32_t>(s.suprafete.size());
    facute.d.sfill_HotSpots = BlocPentruGazda(s.puncte);
    facute.d.sfill_Lines = BlocPentruGazda(s.segmente);
    facute.d.sfill_Arcs = BlocPentruGazda(s.arce);
    facute.d.sfill_SolidFills = BlocPentruGazda(s.suprafete);
    facute.d.sfill_SolidVertices = BlocPentruGazda(s.virfuri);
    facute.d.sfill_SolidEnds = BlocPentruGazda(s.inele);
    facute.d.sfill_SolidArcs = BlocPentruGazda(s.arce_inele);
    // BlocPentruGazda returns null for an empty list as well, so null counts as a failure only
    // where there were records.
    const auto lipsa = [](GSHandle bloc, std::size_t numar) { return numar > 0 && bloc == nullptr; };
    return !(lipsa(facute.d.sfill_HotSpots, s.puncte.size()) || lipsa(facute.d.sfill_Lines, s.segmente.size()) ||
             lipsa(facute.d.sfill_Arcs, s.arce.size()) || lipsa(facute.d.sfill_SolidFills, s.suprafete.size()) ||
             lipsa(facute.d.sfill_SolidVertices, s.virfuri.size()) || lipsa(facute.d.sfill_SolidEnds, s.inele.size()) ||
             lipsa(facute.d.sfill_SolidArcs, s.arce_inele.size()));
}

}  // namespace

bool ConstruiesteHasura(const rapidjson::Value& hasuri, std::string_view nume, API_AttributeIndex& index) {
    const rapidjson::Value* gasita = GasesteDefinitia(hasuri, nume);
    if (gasita == nullptr) return false;
    comenzi::CitireOperatie d(*gasita);
    API_Attribute a;
    a.header.typeID = API_FilltypeID;
    API_FilltypeType& f = a.filltype;
    // Any other "tip", a missing one included, is read as a symbol; its lists then decide whether
    // it can be built.
    const bool vector = d.TextSauGol("tip") == "vector";
    f.subType = vector ? 0 : 1;
    // This value stands when the file gives no flags. The same order, default first and then the
    // optional reading, is used for the spacings and the angle.
    std::int32_t steaguri = 4;
    d.IntregOptional("steaguri", steaguri);
    a.header.flags = static_cast<std::uint32_t>(steaguri);
    f.hXSpac = f.hYSpac = 1.0;
    d.NumarOptional("x", f.hXSpac).NumarOptional("y", f.hYSpac);
    // Written as a negation so that NaN is refused together with zero and negative spacings.
    if (!(f.hXSpac > 1e-9) || !(f.hYSpac > 1e-9)) return false;
    f.hAngle = 0.0;
    d.NumarOptional("unghi", f.hAngle);
    // Each cell vector only when it is two finite numbers.
    CitestePerecheaDinFisier(d.Valoare(), "c1", f.c1);
    // Both vectors must be read before PuneSimbolulHasurii, which tests the cell they span.
    CitestePerecheaDinFisier(d.Valoare(), "c2", f.c2);
    std::vector<std::int32_t> bitmap;
    // A pattern of another length does not refuse the fill: `bitPat` is simply left as it was. The
    // cast keeps the low 8 bits, so 256 would become 0.
    if (IntregiiSauZero(d, "bitmap", 8, bitmap) && bitmap.size() == 8)
        for (std::size_t i = 0; i < 8; ++i) f.bitPat[i] = static_cast<unsigned char>(bitmap[i]);
    // Declared before the blocks are filled and alive past the creation call, so they are freed
    // after a half-done filling, a refusal by the host or a success.
    DefinitiiFacute facute;
    if (!(vector ? PuneLiniileHasurii(d, f, facute) : PuneSimbolulHasurii(d, f, facute))) return false;
    return CreeazaCuDefinitii(a, nume, facute.d, index);
}

bool ConstruiesteTipulDeLinie(const rapidjson::Value& linii, std::string_view nume, API_AttributeIndex& index) {
    const rapidjson::Value* gasita = GasesteDefinitia(linii, nume);
    if (gasita == nullptr) return false;
    comenzi::CitireOperatie d(*gasita);
    // There are no dashes to build from; the caller can ask EsteDefinitiePlina why this returned
    // false.
    if (d.EsteAdevarat("plina")) return false;
    API_Attribute a;
    a.header.typeID = API_LinetypeID;
    std::int32_t steaguri = 1;
    d.IntregOptional("steaguri", steaguri);
    a.header.flags = static_cast<std::uint32_t>(steaguri);
    a.linetype.type = APILine_DashedLine;
    a.linetype.defineScale = 1.0;
    // Zero marks the period as not given; it is replaced by the sum of the dashes below.
    a.linetype.period = 0.0;
    d.NumarOptional("scara", a.linetype.defineScale).NumarOptional("perioada", a.linetype.period);
    a.linetype.height = 0.0;
    std::vector<API_DashItems> liniute;
    double suma = 0.0;
    bool bune = true;
    if (!ListaDeTupluri(d, "liniute", 2, [&](const double* x) {
            // A dash or a gap may be zero on its own; only the sum over the whole list must be
            // positive.
            if (!(x[0] >= 0.0 && x[0] < 1e6 && x[1] >= 0.0 && x[1] < 1e6)) bune = false;
            liniute.push_back({x[0], x[1]});
            suma += x[0] + x[1];
        }))
        return false;
    if (!bune || !(suma > 1e-9) || liniute.empty() || liniute.size() > 1000) return false;
    // A missing, zero or negative period becomes the length of one run of the pattern: dashes
    // (0.3, 0.1) and (0, 0.1) give 0.5.
    if (!(a.linetype.period > 0.0)) a.linetype.period = suma;
    a.linetype.nItems = static_cast<std::int32_t>(liniute.size());
    DefinitiiFacute facute;
    facute.d.ltype_dashItems = BlocPentruGazda(liniute);
    // The list is known not to be empty here, so null can only mean that the allocation failed.
    if (facute.d.ltype_dashItems == nullptr) return false;
    return CreeazaCuDefinitii(a, nume, facute.d, index);
}

}  // namespace setari
