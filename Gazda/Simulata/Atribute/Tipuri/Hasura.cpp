// Fills: their kind and percentage flag, and a vector or symbol fill's pattern, its lines or parts handed out as
// definition data. The first fill is never deleted: the fills, slab covers and building materials' cuts of a deleted one take it.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "Simulata/Atribute/DefinitiiAtribute.hpp"
#include "Simulata/Atribute/Tipuri/Ajutoare.hpp"
#include "Simulata/Atribute/Tipuri/DescriptorAtribut.hpp"
#include "Simulata/Elemente/OperatiiElementeDetalii.hpp"  // BlocCu

namespace simulata {
namespace atribute {
namespace {

// The fill kinds by the words of the project file, in the host's numbers.
constexpr std::pair<const char*, std::int32_t> kFeluriHasura[] = {
    {"vectoriala", 0}, {"simbol", 1}, {"plina", 2}, {"goala", 3},
    {"gradient_liniar", 4}, {"gradient_radial", 5}, {"imagine", 6},
};

// The records of a block the caller gives, when it holds at least `numar` of them; none when it is null.
template <typename T>
bool DinBloc(const Blocuri& blocuri, GSHandle bloc, std::size_t numar, std::vector<T>& tinta) {
    // A null block fits only a count of 0, and the target is then left as it was.
    if (bloc == nullptr) return numar == 0;
    // A longer block is accepted and only its first records are read: for 3 doubles 24 bytes are
    // needed, and a block of 32 still gives 3.
    if (blocuri.Marimea(bloc) < numar * sizeof(T)) return false;
    const auto* inregistrari = reinterpret_cast<const T*>(*bloc);
    tinta.assign(inregistrari, inregistrari + numar);
    return true;
}
// How many whole records a block holds, for the blocks whose length is taken from their size
// instead of a count in the record. Leftover bytes are ignored: 20 bytes hold 2 doubles.
template <typename T>
std::size_t InBloc(const Blocuri& blocuri, GSHandle bloc) {
    return bloc == nullptr ? 0 : blocuri.Marimea(bloc) / sizeof(T);
}

bool Finite(std::initializer_list<double> numere) {
    for (const double x : numere)
        if (!std::isfinite(x)) return false;
    return true;
}

// A vector fill's lines and their dash parts, from the definition data: every number finite, each line's parts
// within the lengths. False for what the host refuses.
bool LiniileDinDefinitii(const Blocuri& blocuri, const API_Attribute& a, const API_AttributeDefExt& d,
                         CampuriTipHasura& c) {
    // Everything is gathered in local lists first, so a refusal at any point leaves the fields in
    // `c` untouched.
    std::vector<API_FillLine> linii;
    std::vector<double> lungimi;
    // The negative count is caught before the cast to an unsigned size. The record's count governs
    // the lines, while the lengths are counted by their block.
    if (a.filltype.linNumb < 0 || !DinBloc(blocuri, d.fill_lineItems, static_cast<std::size_t>(a.filltype.linNumb), linii) ||
        !DinBloc(blocuri, d.fill_lineLength, InBloc<double>(blocuri, d.fill_lineLength), lungimi))
        return false;
    // Lines are stored flat, seven numbers each, in the order pushed below. DaDefinitiile reads
    // them back by that order and Umple divides by seven to count them, so the three must change
    // together.
    Numere plate;
    for (const API_FillLine& l : linii) {
        // Offset plus count must stay within the lengths: with 6 lengths, offset 4 and 2 parts
        // fit, but offset 5 and 2 parts are refused. Both are widened before the addition, so the
        // sum cannot overflow their own types.
        if (!Finite({l.lFreq, l.lDir, l.lOffsetLine, l.lOffset.x, l.lOffset.y}) || l.lPartNumb < 0 || l.lPartOffs < 0 ||
            static_cast<std::size_t>(l.lPartNumb) + static_cast<std::size_t>(l.lPartOffs) > lungimi.size())
            return false;
        plate.insert(plate.end(), {l.lFreq, l.lDir, l.lOffsetLine, l.lOffset.x, l.lOffset.y,
                                   static_cast<double>(l.lPartNumb), static_cast<double>(l.lPartOffs)});
    }
    // The lengths are tested whole, including those that no line points to.
    for (const double x : lungimi)
        if (!std::isfinite(x)) return false;
    c.linii_pune(plate);
    c.lungimi_pune(lungimi);
    return true;
}

// A symbol fill's dots, lines, arcs and solid areas, from the definition data: every number finite, the areas'
// contour ends and curved edges within their vertices. False for what the host refuses.
bool SimbolulDinDefinitii(const Blocuri& blocuri, const API_Attribute& a, const API_AttributeDefExt& d,
                          CampuriTipHasura& c) {
    const API_FilltypeType& f = a.filltype;
    std::vector<API_Coord> puncte, virfuri;
    std::vector<API_Sector> segmente;
    std::vector<API_FillSymbArc> arce;
    std::vector<API_FillSymbArea> suprafete;
    std::vector<std::int32_t> inele;
    std::vector<API_FillSymbAreaArc> arce_inele;
    // The sign tests in the condition below come first and already refuse a negative count; the
    // clamp keeps the cast itself from wrapping.
    const auto numar = [](std::int32_t n) { return static_cast<std::size_t>(n < 0 ? 0 : n); };
    // Dots, lines, arcs and areas are counted by the record. Vertices, contour ends and curved
    // edges are counted by the size of their blocks, so a null block there simply gives an empty
    // list.
    if (f.hotNum < 0 || f.lineNum < 0 || f.arcNum < 0 || f.filNum < 0 ||
        !DinBloc(blocuri, d.sfill_HotSpots, numar(f.hotNum), puncte) ||
        !DinBloc(blocuri, d.sfill_Lines, numar(f.lineNum), segmente) ||
        !DinBloc(blocuri, d.sfill_Arcs, numar(f.arcNum), arce) ||
        !DinBloc(blocuri, d.sfill_SolidFills, numar(f.filNum), suprafete) ||
        !DinBloc(blocuri, d.sfill_SolidVertices, InBloc<API_Coord>(blocuri, d.sfill_SolidVertices), virfuri) ||
        !DinBloc(blocuri, d.sfill_SolidEnds, InBloc<std::int32_t>(blocuri, d.sfill_SolidEnds), inele) ||
        !DinBloc(blocuri, d.sfill_SolidArcs, InBloc<API_FillSymbAreaArc>(blocuri, d.sfill_SolidArcs), arce_inele))
        return false;
    // Points keep their own type, while the other parts are flattened: four numbers for a line,
    // five for an arc, three for an area and three for a curved edge. DaDefinitiile unpacks them
    // with the same strides.
    Puncte p, v;
    Numere s, r, ai;
    Intregi su, in;
    for (const API_Coord& x : puncte) {
        if (!Finite({x.x, x.y})) return false;
        p.push_back({x.x, x.y});
    }
    for (const API_Sector& x : segmente) {
        if (!Finite({x.c1.x, x.c1.y, x.c2.x, x.c2.y})) return false;
        s.insert(s.end(), {x.c1.x, x.c1.y, x.c2.x, x.c2.y});
    }
    for (const API_FillSymbArc& x : arce) {
        // A radius of 0 passes; the angles need only be finite.
        if (!Finite({x.begC.x, x.begC.y, x.r, x.begAng, x.endAng}) || x.r < 0.0) return false;
        r.insert(r.end(), {x.begC.x, x.begC.y, x.r, x.begAng, x.endAng});
    }
    for (const API_FillSymbArea& x : suprafete) {
        if (x.nVertices < 0 || x.nContours < 0 || x.nArcs < 0) return false;
        su.insert(su.end(), {x.nVertices, x.nContours, x.nArcs});
    }
    for (const API_Coord& x : virfuri) {
        if (!Finite({x.x, x.y})) return false;
        v.push_back({x.x, x.y});
    }
    // Signed and 64 bits wide, so that the 32-bit indices below compare with it without a sign
    // conversion.
    const auto n = static_cast<std::int64_t>(virfuri.size());
    for (const std::int32_t capat : inele) {
        // A contour end may equal the number of vertices, unlike the edge indices below: with 4
        // vertices, ends 0 to 4 pass and 5 is refused.
        if (capat < 0 || capat > n) return false;
        in.push_back(capat);
    }
    for (const API_FillSymbAreaArc& x : arce_inele) {
        // Both ends of a curved edge index a vertex directly, so with 4 vertices only 0 to 3 pass,
        // and with none every edge is refused.
        if (x.begIndex < 0 || x.begIndex >= n || x.endIndex < 0 || x.endIndex >= n || !std::isfinite(x.arcAngle))
            return false;
        // The indices share a list of doubles with the angle; a double holds every 32-bit integer
        // exactly, so casting them back loses nothing.
        ai.insert(ai.end(), {static_cast<double>(x.begIndex), static_cast<double>(x.endIndex), x.arcAngle});
    }
    // All seven lists are replaced together once every check has passed, so the indices stored
    // always belong to the vertices stored with them.
    c.puncte_pune(p), c.segmente_pune(s), c.arce_pune(r), c.suprafete_pune(su);
    c.virfuri_pune(v), c.inele_pune(in), c.arce_inele_pune(ai);
    return true;
}

// One block is enough to make Ia replace the whole symbol, and the parts whose blocks are null
// then become empty. With none given, Ia keeps the parts the fill has.
bool AreSimbol(const API_AttributeDefExt& d) {
    return d.sfill_HotSpots != nullptr || d.sfill_Lines != nullptr || d.sfill_Arcs != nullptr ||
           d.sfill_SolidFills != nullptr || d.sfill_SolidVertices != nullptr || d.sfill_SolidEnds != nullptr ||
           d.sfill_SolidArcs != nullptr;
}

// The blocks of the fill's definition data, in the order they are released.
constexpr GSHandle API_AttributeDefExt::* kBlocurileHasurii[] = {
    &API_AttributeDefExt::fill_lineItems,      &API_AttributeDefExt::fill_lineLength,
    &API_AttributeDefExt::sfill_HotSpots,      &API_AttributeDefExt::sfill_Lines,
    &API_AttributeDefExt::sfill_Arcs,          &API_AttributeDefExt::sfill_SolidFills,
    &API_AttributeDefExt::sfill_SolidVertices, &API_AttributeDefExt::sfill_SolidEnds,
    &API_AttributeDefExt::sfill_SolidArcs};

// The typed fields hold the pattern as flat lists. Umple counts them into the record and
// DaDefinitiile unpacks them into blocks; Ia goes the other way, using Umple to learn what the
// record would say now. The strides have to agree in all three directions.
struct Hasura : FaraUrmariLaSchimbare, CuCampuri<CampuriTipHasura> {
    static void Umple(const Atribut& atribut, API_Attribute& inregistrare) {
        const CampuriTipHasura& c = atribut.tipizate.Ale<CampuriTipHasura>();
        API_FilltypeType& f = inregistrare.filltype;
        f.subType = FelulHasurii(atribut);
        f.percentFill = c.procent_citit();
        const Intregi bitmap = c.bitmap_citit();
        // At most eight values are copied, and a shorter list leaves the remaining bytes of the
        // record as they came. Values are held to a byte: 300 becomes 255 and -5 becomes 0.
        for (std::size_t i = 0; i < 8 && i < bitmap.size(); ++i)
            f.bitPat[i] = static_cast<unsigned char>(std::clamp(bitmap[i], 0, 255));
        f.hXSpac = c.spatiu_x_citit(), f.hYSpac = c.spatiu_y_citit(), f.hAngle = c.unghi_citit();
        f.c1 = {c.c1_citit().x, c.c1_citit().y}, f.c2 = {c.c2_citit().x, c.c2_citit().y};
        // Integer division drops an incomplete last group: 16 numbers at seven a line count as 2
        // lines. The loops in DaDefinitiile stop at the same place, so counts and blocks agree.
        const auto cate = [](std::size_t marime, std::size_t pe) { return static_cast<std::int32_t>(marime / pe); };
        f.linNumb = cate(c.linii_citit().size(), 7);
        f.hotNum = cate(c.puncte_citit().size(), 1);
        f.lineNum = cate(c.segmente_citit().size(), 4);
        f.arcNum = cate(c.arce_citit().size(), 5);
        f.filNum = cate(c.suprafete_citit().size(), 3);
    }

    // A vector fill's lines and lengths, a symbol fill's dots, lines, arcs and areas, as the record counts them.
    static void DaDefinitiile(const Atribut& atribut, Blocuri& blocuri, API_AttributeDefExt& definitii) {
        const CampuriTipHasura& c = atribut.tipizate.Ale<CampuriTipHasura>();
        // Only kinds 0 and 1 have definition data; for the others no block is made and the handles
        // stay as they came.
        const std::int32_t fel = FelulHasurii(atribut);
        if (fel == 0) {
            std::vector<API_FillLine> linii;
            const Numere plate = c.linii_citit();
            // The bound tests the whole group of seven, so no read goes past the end when the
            // list's length is not a multiple of seven.
            for (std::size_t i = 0; i + 7 <= plate.size(); i += 7)
                linii.push_back({plate[i], plate[i + 1], plate[i + 2], {plate[i + 3], plate[i + 4]},
                                 static_cast<std::int16_t>(plate[i + 5]), static_cast<std::int32_t>(plate[i + 6])});
            definitii.fill_lineItems = BlocCu(blocuri, linii);
            definitii.fill_lineLength = BlocCu(blocuri, c.lungimi_citit());
        } else if (fel == 1) {
            std::vector<API_Coord> puncte, virfuri;
            for (const Punct& p : c.puncte_citit()) puncte.push_back({p.x, p.y});
            for (const Punct& p : c.virfuri_citit()) virfuri.push_back({p.x, p.y});
            std::vector<API_Sector> segmente;
            const Numere s = c.segmente_citit();
            for (std::size_t i = 0; i + 4 <= s.size(); i += 4) segmente.push_back({{s[i], s[i + 1]}, {s[i + 2], s[i + 3]}});
            std::vector<API_FillSymbArc> arce;
            const Numere r = c.arce_citit();
            for (std::size_t i = 0; i + 5 <= r.size(); i += 5) arce.push_back({{r[i], r[i + 1]}, r[i + 2], r[i + 3], r[i + 4]});
            std::vector<API_FillSymbArea> suprafete;
            const Intregi su = c.suprafete_citit();
            for (std::size_t i = 0; i + 3 <= su.size(); i += 3) suprafete.push_back({su[i], su[i + 1], su[i + 2]});
            std::vector<API_FillSymbAreaArc> arce_inele;
            const Numere ai = c.arce_inele_citit();
            // The first two numbers of each group are vertex indices and return to integers; the
            // third is the angle.
            for (std::size_t i = 0; i + 3 <= ai.size(); i += 3)
                arce_inele.push_back({static_cast<std::int32_t>(ai[i]), static_cast<std::int32_t>(ai[i + 1]), ai[i + 2]});
            const Intregi inele = c.inele_citit();
            definitii.sfill_HotSpots = BlocCu(blocuri, puncte);
            definitii.sfill_Lines = BlocCu(blocuri, segmente);
            definitii.sfill_Arcs = BlocCu(blocuri, arce);
            definitii.sfill_SolidFills = BlocCu(blocuri, suprafete);
            definitii.sfill_SolidVertices = BlocCu(blocuri, virfuri);
            // Copied into 32-bit integers because that is the type SimbolulDinDefinitii reads this
            // block as.
            definitii.sfill_SolidEnds = BlocCu(blocuri, std::vector<std::int32_t>(inele.begin(), inele.end()));
            definitii.sfill_SolidArcs = BlocCu(blocuri, arce_inele);
        }
    }

    static bool ElibereazaDefinitiile(Blocuri& blocuri, API_AttributeDefExt& definitii) {
        // A block that cannot be released does not stop the loop: the rest are still given back,
        // and the failure is reported at the end.
        bool toate = true;
        for (GSHandle API_AttributeDefExt::*bloc : kBlocurileHasurii)
            if (definitii.*bloc != nullptr && !blocuri.Elibereaza(definitii.*bloc)) toate = false;
        return toate;
    }

    // Its kind, percentage flag and pattern as the record gives them, written when they differ from what it holds
    // (so a record as it was read writes nothing); with definition data, a vector fill's lines or a symbol fill's
    // parts. A number that is not finite, a spacing not above 0, or data the counts do not fit are refused.
    static GSErrCode Ia(const Model&, Blocuri& blocuri, Atribut& hasura, const API_Attribute& inregistrare,
                        const API_AttributeDefExt* definitii) {
        API_Attribute acum;
        // The present fields are put in record form, so the comparisons below see what a caller
        // would have read. A stored bitmap value of 300, for instance, reads as 255 and does not
        // count as a change when 255 comes back.
        Umple(hasura, acum);
        const API_FilltypeType& vechi = acum.filltype;
        const API_FilltypeType& f = inregistrare.filltype;
        // All changes go into a copy, which replaces the fill's fields only at the end, so a
        // refusal halfway leaves the fill as it was.
        CampuriTipHasura c = hasura.tipizate.Ale<CampuriTipHasura>();
        // Kind and percentage flag are written as a pair when either differs.
        if (vechi.subType != f.subType || vechi.percentFill != f.percentFill) {
            c.fel = CuvantulFelului(kFeluriHasura, f.subType);
            c.procent_pune(f.percentFill);
        }
        // A NaN compares unequal even to itself, so one in the spacings or the angle always counts
        // as a change and reaches the check that refuses it.
        const bool tipar_schimbat = !std::equal(std::begin(f.bitPat), std::end(f.bitPat), std::begin(vechi.bitPat)) ||
                                    vechi.hXSpac != f.hXSpac || vechi.hYSpac != f.hYSpac || vechi.hAngle != f.hAngle ||
                                    !(vechi.c1 == f.c1) || !(vechi.c2 == f.c2);
        if (tipar_schimbat) {
            // Negative spacings are refused, while 0 is accepted. The check runs only for a
            // changed pattern, so values that were already held do not block an unrelated change.
            if (!Finite({f.hXSpac, f.hYSpac, f.hAngle, f.c1.x, f.c1.y, f.c2.x, f.c2.y}) || f.hXSpac < 0.0 ||
                f.hYSpac < 0.0)
                return api::kParametriGresiti;
            // A bitmap of zeros is stored as an empty list instead of a row of zeros.
            c.bitmap_pune(std::all_of(std::begin(f.bitPat), std::end(f.bitPat), [](unsigned char b) { return b == 0; })
                              ? Intregi{}
                              : Intregi(std::begin(f.bitPat), std::end(f.bitPat)));
            c.spatiu_x_pune(f.hXSpac), c.spatiu_y_pune(f.hYSpac), c.unghi_pune(f.hAngle);
            c.c1_pune({f.c1.x, f.c1.y}), c.c2_pune({f.c2.x, f.c2.y});
        }
        if (definitii != nullptr) {
            // The record's new kind decides, not the one held before. With both blocks null the
            // stored lines and lengths stay; with either one given both are replaced, so a line
            // count above 0 then needs its line block too.
            if (f.subType == 0 && (definitii->fill_lineItems != nullptr || definitii->fill_lineLength != nullptr) &&
                !LiniileDinDefinitii(blocuri, inregistrare, *definitii, c))
                return api::kParametriGresiti;
            // Symbol blocks count only for kind 1; definition data for the remaining kinds is
            // passed over without a refusal.
            if (f.subType == 1 && AreSimbol(*definitii) && !SimbolulDinDefinitii(blocuri, inregistrare, *definitii, c))
                return api::kParametriGresiti;
        }
        hasura.tipizate.Ale<CampuriTipHasura>() = std::move(c);
        return NoError;
    }

    static GSErrCode PoateFiSters(const Model&, const Atribut& atribut) {
        // UrmariStergere sends everything that used a deleted fill to index 1, so that fill has to
        // remain.
        return atribut.index == 1 ? api::kRefuzat : NoError;
    }

    static GSErrCode UrmariStergere(const Model&, const std::set<API_AttributeIndex>& sterse,
                                    Urmari& urmari) {
        // The work is left to `aplica`, which gets the model once the fills are gone. It holds the
        // set by reference, so the caller's set must still exist when it runs.
        urmari.aplica = [&sterse](Model& model) {
            std::vector<GS::Guid> mutate;
            // The first pass only reads and notes the elements concerned, so those that use no
            // deleted fill are never fetched for writing. A field that is not set reads as 0.
            for (const Element& e : model.elemente)
                if (sterse.count(e.tipizate.Ale<CampuriHasura>().hasura.value_or(0)) != 0 ||
                    sterse.count(e.tipizate.Ale<CampuriPlaca>().hasura_acoperire.value_or(0)) != 0)
                    mutate.push_back(e.guid);
            for (const GS::Guid& guid : mutate) {
                // Each element is fetched again by its guid, this time for writing.
                Element& e = *model.elemente.Gaseste(guid);
                if (e.tip == TipElement::Hasura) e.tipizate.Ale<CampuriHasura>().hasura = 1;
                if (e.tip == TipElement::Placa && sterse.count(e.tipizate.Ale<CampuriPlaca>().hasura_acoperire.value_or(0)) != 0)
                    e.tipizate.Ale<CampuriPlaca>().hasura_acoperire = 1;
            }
            for (Atribut& material : model.atribute)
                if (material.tip == TipAtribut::Material &&
                    sterse.count(std::as_const(material).tipizate.Ale<CampuriMaterial>().hasura_citit()) != 0)
                    material.tipizate.Ale<CampuriMaterial>().hasura = 1;
        };
        return NoError;
    }
};

}  // namespace
}  // namespace atribute

// Umple and DaDefinitiile both take the kind from here, so the record's kind and the choice of
// blocks cannot disagree.
std::int32_t FelulHasurii(const Atribut& hasura) {
    return atribute::FelDinCuvant(atribute::kFeluriHasura,
                                  hasura.tipizate.Ale<atribute::CampuriTipHasura>().fel_citit(), 0);
}

// Built at compile time, so the descriptor is ready before any code that runs at start-up can ask
// for it.
constinit const DescriptorAtribut kAtributHasura = DescriptorAtributDin<atribute::Hasura>();

}  // namespace simulata
