/*
 * Turns the host's memo blocks into the simulator's own elements and gives back the polygon counts
 * the host expects. Blocks are measured before they are read, because their sizes may disagree
 * with the counts in the record. Host coordinates and ring ends count from 1 after a filler entry,
 * and closed rings repeat their first point; elements store rings without that point, so reading
 * drops it and Contur puts it back. The methods of Aplicare at the end join these readers to the
 * marks that say which fields a change carries.
 */
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <unordered_set>

#include "Simulata/Elemente/ConturRegulat.hpp"
#include "Simulata/Elemente/Tipuri/Ajutoare.hpp"

namespace simulata::tipuri {

namespace {

// The memo's vertex IDs, when it gives them: one per coordinate, each in 1 to entry 0 (the highest, which some
// coordinate bears), the closing point of each sub-polygon bearing its first point's.
bool IduriBune(const Blocuri& blocuri, const API_ElementMemo& memo, const std::vector<std::int32_t>& capete,
               bool inchise = true) {
    // The IDs are optional: a memo without them passes.
    if (memo.vertexIDs == nullptr) return true;
    // The last end is the number of coordinates, and entry 0 comes on top of it.
    const std::size_t numar = static_cast<std::size_t>(capete.back()) + 1;
    if (NumarInBloc<std::uint32_t>(blocuri, memo.vertexIDs) < numar) return false;
    const auto* iduri = reinterpret_cast<const std::uint32_t*>(*memo.vertexIDs);
    std::uint32_t cel_mai_mare = 0;
    for (std::size_t i = 1; i < numar; ++i) {
        if (iduri[i] == 0 || iduri[i] > iduri[0]) return false;
        cel_mai_mare = std::max(cel_mai_mare, iduri[i]);
    }
    // A closed sub-polygon's last point is its first, and so is its ID; an open line's ends are two points.
    for (std::size_t k = 1; k < capete.size(); ++k)
        if ((iduri[capete[k - 1] + 1] == iduri[capete[k]]) != inchise) return false;
    // For a triangle, 3, 1, 2, 3, 1 passes: the highest is 3 and the closing point repeats ID 1.
    // With 4 in entry 0 it would fail, since no coordinate bears 4.
    return cel_mai_mare == iduri[0];
}

}  // namespace

// Reads the first ring into contur and the others into goluri, without their closing points. The
// two outputs are emptied and filled on the way, so they count only when NoError comes back.
GSErrCode ConturDinMemo(const Blocuri& blocuri, const API_ElementMemo* memo, const API_Polygon& poligon,
                        std::vector<Punct>& contur, std::vector<std::vector<Punct>>& goluri) {
    if (memo == nullptr || memo->coords == nullptr) return api::kPoligonGresit;
    const std::size_t in_bloc = NumarInBloc<API_Coord>(blocuri, memo->coords);
    if (poligon.nCoords < 4 || static_cast<std::size_t>(poligon.nCoords) + 1 > in_bloc) return api::kPoligonGresit;
    const auto* coords = reinterpret_cast<const API_Coord*>(*memo->coords);
    // The leading 0 lets ring k run from capete[k - 1] + 1 to capete[k], the first included.
    // Without an ends block the whole polygon is one ring.
    std::vector<std::int32_t> capete{0};
    if (memo->pends == nullptr) {
        capete.push_back(poligon.nCoords);
    } else {
        const std::size_t numar = NumarInBloc<std::int32_t>(blocuri, memo->pends);
        if (poligon.nSubPolys < 1 || static_cast<std::size_t>(poligon.nSubPolys) + 1 > numar) return api::kPoligonGresit;
        const auto* ends = reinterpret_cast<const std::int32_t*>(*memo->pends);
        // The host's entry 0 is not read, as the 0 above stands for it.
        for (std::int32_t k = 1; k <= poligon.nSubPolys; ++k) capete.push_back(ends[k]);
    }
    // Coordinates after the last ring's end would belong to no ring.
    if (capete.back() != poligon.nCoords) return api::kPoligonGresit;
    if (!IduriBune(blocuri, *memo, capete)) return api::kPoligonGresit;
    contur.clear(), goluri.clear();
    for (std::size_t k = 1; k < capete.size(); ++k) {
        const std::int32_t inceput = capete[k - 1] + 1, sfarsit = capete[k];
        if (sfarsit - inceput < 3) return api::kPoligonGresit;  // three corners and the closing point
        const API_Coord& primul = coords[inceput];
        const API_Coord& ultimul = coords[sfarsit];
        if (std::abs(primul.x - ultimul.x) > 1e-9 || std::abs(primul.y - ultimul.y) > 1e-9) return api::kPoligonGresit;
        std::vector<Punct> puncte;
        // Stopping before sfarsit drops the closing point: a square comes as 5 coordinates and is
        // kept as 4.
        for (std::int32_t i = inceput; i < sfarsit; ++i) {
            if (!CoordInPlan(coords[i])) return api::kPoligonGresit;
            puncte.push_back(PunctDin(coords[i]));
        }
        // The shoelace sum gives twice the area, signed by direction: a 2 by 2 square gives 8 or
        // -8. Either direction is accepted, while a ring whose corners lie on one line gives about
        // 0 and is refused.
        double arie = 0.0;
        for (std::size_t i = 0; i < puncte.size(); ++i) {
            const Punct& a = puncte[i];
            const Punct& b = puncte[(i + 1) % puncte.size()];
            arie += a.x * b.y - b.x * a.y;
        }
        if (std::abs(arie) < 1e-9) return api::kPoligonGresit;
        (k == 1 ? contur : goluri.emplace_back()) = std::move(puncte);
    }
    // The rings passed one by one; ConturRegulat judges them as a whole.
    return ConturRegulat(contur, goluri) ? NoError : api::kPoligonGresit;
}

// Reads one line, open or closed, into a local list first, so puncte and inchisa keep their old
// values when it is refused.
GSErrCode LiniaDinMemo(const Blocuri& blocuri, const API_ElementMemo* memo, const API_Polygon& poligon,
                       std::vector<Punct>& puncte, bool& inchisa) {
    if (memo == nullptr || memo->coords == nullptr) return api::kPoligonGresit;
    const std::int32_t n = poligon.nCoords;
    if (n < 2 || static_cast<std::size_t>(n) + 1 > NumarInBloc<API_Coord>(blocuri, memo->coords))
        return api::kPoligonGresit;
    if (memo->pends != nullptr) {
        // A line is a single run of points, so an ends block must say just that: 0, then n.
        if (poligon.nSubPolys != 1 || NumarInBloc<std::int32_t>(blocuri, memo->pends) < 2) return api::kPoligonGresit;
        const auto* ends = reinterpret_cast<const std::int32_t*>(*memo->pends);
        if (ends[0] != 0 || ends[1] != n) return api::kPoligonGresit;
    }
    const auto* coords = reinterpret_cast<const API_Coord*>(*memo->coords);
    std::vector<Punct> citite;
    for (std::int32_t i = 1; i <= n; ++i) {
        if (!CoordInPlan(coords[i])) return api::kPoligonGresit;
        citite.push_back(PunctDin(coords[i]));
    }
    // The line is closed when its ends meet within 1e-9 on each axis. Two coordinates alone never
    // count as closed, even if they coincide.
    const bool inchis = n > 2 && std::abs(citite.front().x - citite.back().x) <= 1e-9 &&
                        std::abs(citite.front().y - citite.back().y) <= 1e-9;
    // The IDs must agree with the geometry: equal at the ends of a closed line, different at those
    // of an open one.
    if (!IduriBune(blocuri, *memo, {0, n}, inchis)) return api::kPoligonGresit;
    if (inchis) {
        // A closed line of 3 coordinates would go to one point and back; 4 leave a triangle once
        // the closing point is dropped.
        if (n < 4) return api::kPoligonGresit;
        citite.pop_back();
    }
    puncte = std::move(citite);
    inchisa = inchis;
    return NoError;
}

// Turns a failed lookup into kIdGresit. Callers that accept index 0 as no attribute test for it
// before calling.
GSErrCode AtributulExista(const Model& model, TipAtribut tip, int index) {
    return CautaAtributul(model, tip, index) != nullptr ? NoError : api::kIdGresit;
}

// Column and beam segments: one segment is the element's own structure; more are kept as a list.
GSErrCode AplicaSegmentele(const Model& model, const Blocuri& blocuri, GSHandle bloc, std::int32_t numar,
                           std::optional<std::vector<Segment>>& lista, Element& element) {
    const std::size_t in_bloc = NumarInBloc<API_SegmentStructure>(blocuri, bloc);
    // The count is the caller's, so it is held against the block's size before the block is read.
    if (numar < 1 || static_cast<std::size_t>(numar) > in_bloc) return api::kParametriGresiti;
    const auto* segmente = reinterpret_cast<const API_SegmentStructure*>(*bloc);
    // All segments are checked before anything is written, so a bad one leaves the element and its
    // list unchanged.
    for (std::int32_t i = 0; i < numar; ++i) {
        if (!StructuraBuna(segmente[i].modelElemStructureType)) return api::kParametriGresiti;
        if (segmente[i].buildingMaterial != 0)
            if (const GSErrCode cod = AtributulExista(model, TipAtribut::Material, segmente[i].buildingMaterial))
                return cod;
    }
    if (numar == 1) {
        element.structura = StructuraDin(segmente[0].modelElemStructureType);
        element.material = segmente[0].buildingMaterial;
        // Clearing the list matters: NumarulSegmentelor takes an unset one as a single segment,
        // and an old list would go on counting its own.
        lista.reset();
        return NoError;
    }
    std::vector<Segment> noi(static_cast<std::size_t>(numar));
    for (std::int32_t i = 0; i < numar; ++i) {
        const API_ModelElemStructureType structura = segmente[i].modelElemStructureType;
        // The kind is kept as text; a structure that is neither composite nor profile counts as
        // plain material.
        noi[i].structura = structura == API_CompositeStructure ? "compozit"
                           : structura == API_ProfileStructure ? "profil"
                                                               : "material";
        noi[i].material = segmente[i].buildingMaterial;
    }
    lista = std::move(noi);
    return NoError;
}

// The library parameters of the memo, kept with their types (the first of a name wins); a list or an array
// block that is not the host's is refused.
namespace {

// What a parameter holds, as the host tells them apart: a number (integers, lengths, angles, reals and materials
// alike), a text, a switch or a list.
enum class FelParametru { Numar, Text, Comutator, Lista };

// Any type that is neither text nor switch falls to Numar, which is why a length may be given
// where the part defines an integer. Separators and titles are sorted out by FelulDinPiesa before
// it calls this.
FelParametru FelulTipului(int tip) {
    if (tip == APIParT_CString) return FelParametru::Text;
    if (tip == APIParT_Boolean) return FelParametru::Comutator;
    return FelParametru::Numar;
}

// The kind of a part's parameter: a list by its value, else by its type when it names one, else by its value;
// none for a separator or a title, which hold nothing.
std::optional<FelParametru> FelulDinPiesa(const Parametru& parametru) {
    if (parametru.valoare && std::holds_alternative<std::vector<ValoareCamp>>(parametru.valoare->v))
        return FelParametru::Lista;
    if (parametru.tip) {
        if (*parametru.tip == APIParT_Separator || *parametru.tip == APIParT_Title) return std::nullopt;
        return FelulTipului(*parametru.tip);
    }
    if (!parametru.valoare) return std::nullopt;
    const auto& v = parametru.valoare->v;
    if (std::holds_alternative<std::string>(v)) return FelParametru::Text;
    if (std::holds_alternative<bool>(v)) return FelParametru::Comutator;
    if (std::holds_alternative<double>(v) || std::holds_alternative<long long>(v)) return FelParametru::Numar;
    return std::nullopt;
}

// A parameter the part does not define is kept as given; one it defines must come as the part's kind.
bool DeFelulPiesei(const PiesaBiblioteca* piesa, const std::string& nume, const API_AddParType& p) {
    if (piesa == nullptr) return true;
    const auto gasit = std::find_if(piesa->parametri.begin(), piesa->parametri.end(),
                                    [&](const auto& parametru) { return parametru.first == nume; });
    if (gasit == piesa->parametri.end()) return true;
    const std::optional<FelParametru> al_piesei = FelulDinPiesa(gasit->second);
    // The array mode outranks the type: an array of lengths is a list, and matches only a part's
    // parameter that holds a list.
    const FelParametru dat = p.typeMod == API_ParArray ? FelParametru::Lista : FelulTipului(p.typeID);
    // A part's parameter of no known kind accepts anything.
    return !al_piesei || *al_piesei == dat;
}

}  // namespace

GSErrCode AplicaParametrii(const Blocuri& blocuri, GSHandle bloc, const PiesaBiblioteca* piesa,
                           std::optional<Numite<Parametru>>& parametri) {
    // The count comes from the block's size, as no other count is given; a size of 0 gives an
    // empty list.
    const std::size_t numar = blocuri.Marimea(bloc) / sizeof(API_AddParType);  // 0 for a block not the host's
    const auto* din_bloc = reinterpret_cast<const API_AddParType*>(*bloc);
    Numite<Parametru> lista;
    std::unordered_set<std::string> nume_luate;
    for (std::size_t i = 0; i < numar; ++i) {
        const API_AddParType& p = din_bloc[i];
        // The name may fill its whole array with no ending zero, so its length is bounded by the
        // array.
        std::string nume(p.name, strnlen(p.name, sizeof p.name));
        // Nameless and repeated entries are skipped before their checks, so a faulty repeat does
        // not make the whole block fail.
        if (nume.empty() || !nume_luate.insert(nume).second) continue;
        if (!DeFelulPiesei(piesa, nume, p)) return api::kParametriGresiti;
        ValoareCamp valoare;
        if (p.typeMod == API_ParArray) {
            // Negative dimensions are raised to 0 before the conversion, which would otherwise
            // turn them into huge unsigned counts; the test below then refuses them.
            const std::size_t celule = static_cast<std::size_t>(std::max(p.dim1, 0)) * static_cast<std::size_t>(std::max(p.dim2, 0));
            if (p.dim1 < 1 || p.dim2 < 1 || p.array == nullptr || blocuri.Marimea(p.array) < celule * sizeof(double))
                return api::kParametriGresiti;
            const auto* numere = reinterpret_cast<const double*>(*p.array);
            std::vector<ValoareCamp> randuri;
            for (std::int32_t r = 0; r < p.dim1; ++r) {
                // One column gives a flat list of numbers; more give a list of rows. Cells lie row
                // after row: in a 2 by 3 array, row 1 and column 2, counted from 0, is number 5.
                if (p.dim2 == 1) {
                    randuri.push_back({numere[r]});
                    continue;
                }
                std::vector<ValoareCamp> rand;
                for (std::int32_t c = 0; c < p.dim2; ++c) rand.push_back({numere[r * p.dim2 + c]});
                randuri.push_back({std::move(rand)});
            }
            valoare.v = std::move(randuri);
        } else if (p.typeID == APIParT_CString) {
            valoare.v = GS::UniString(p.uStr).InUtf8();
        } else if (p.typeID == APIParT_Boolean) {
            // A switch travels in the number field, where anything but 0 means on.
            valoare.v = p.real != 0.0;
        } else if (std::isfinite(p.real)) {
            valoare.v = p.real;
        } else {
            return api::kParametriGresiti;
        }
        lista.emplace_back(std::move(nume), Parametru{true, static_cast<int>(p.typeID), std::move(valoare)});
    }
    // The new list replaces the old one whole, so parameters missing from the block are gone
    // afterwards; on an error the old list stays.
    parametri = std::move(lista);
    return NoError;
}

// The element keeps the part's name and not its index; index 0 clears it.
GSErrCode AplicaPiesa(const Model& model, std::int32_t index, Element& element) {
    if (index == 0) {
        element.obiect = GS::UniString();
        return NoError;
    }
    const PiesaBiblioteca* piesa = model.biblioteca.Piesa(index);
    if (piesa == nullptr) return api::kIdGresit;
    element.obiect = piesa->nume;
    return NoError;
}

// An empty list counts as finite.
bool Finit(std::initializer_list<double> numere) {
    return std::all_of(numere.begin(), numere.end(), [](double x) { return std::isfinite(x); });
}

bool CoordInPlan(const API_Coord& c) { return Finit({c.x, c.y}) && InPlan(c.x) && InPlan(c.y); }

API_Coord Coord(const Punct& p) { return {p.x, p.y}; }

API_ModelElemStructureType StructuraGazdei(Structura structura) {
    // The cast relies on Structura having the same values as the host's enum; a reordering there
    // would silently change what the host is told.
    return static_cast<API_ModelElemStructureType>(structura);
}

void Contur::Adauga(const std::vector<Punct>& puncte, bool inchis) {
    if (puncte.empty()) return;
    for (const Punct& p : puncte) coords.push_back(Coord(p));
    if (inchis) coords.push_back(Coord(puncte.front()));
    // The end is the index of the ring's last coordinate, counted with a filler at entry 0: a
    // closed triangle after the filler makes 5 entries, so its end is 4. An empty ring adds no
    // end.
    capete.push_back(static_cast<std::int32_t>(coords.size() - 1));
}

Contur ConturulElementului(const Element& element) {
    Contur contur;
    const FelContur fel = Descriptorul(element.tip).contur;
    if (fel == FelContur::Fara) return contur;
    // The closed field of a polyline is consulted only for the kind whose outline depends on it,
    // since other kinds do not keep CampuriPolilinie.
    const bool deschis = fel == FelContur::Deschis ||
                         (fel == FelContur::DupaCampInchisa &&
                          !element.tipizate.Ale<CampuriPolilinie>().inchisa_citit());
    contur.Adauga(element.contur, !deschis);
    // Holes are closed even when the outline is open.
    for (const auto& gol : element.goluri) contur.Adauga(gol, true);
    return contur;
}

API_Polygon PoligonulElementului(const Element& element) {
    const Contur contur = ConturulElementului(element);
    const CampuriComune& comune = element.tipizate.Comune();
    API_Polygon poligon;
    // A count stored with the element outranks the one derived from its rings. Derived, a
    // rectangle with a triangular hole has 5 + 4 = 9 coordinates in 2 rings.
    poligon.nCoords = comune.numar_coordonate.value_or(contur.Numar());
    poligon.nSubPolys = static_cast<std::int32_t>(contur.capete.size() - 1);
    // The arcs are known by their number alone, as IaConturul stored it; the rings hold just
    // points.
    poligon.nArcs = comune.arce_citit();
    return poligon;
}

std::int32_t NumarulSegmentelor(const std::optional<std::vector<Segment>>& segmente) {
    return segmente ? static_cast<std::int32_t>(segmente->size()) : 1;
}

}  // namespace simulata::tipuri

namespace simulata {

// The values come by reference because marcat is asked about the record's own fields; a local copy
// would carry the number but not which field it was.
GSErrCode Aplicare::IaStructura(const API_ModelElemStructureType& s, const std::int32_t& material,
                                const std::int32_t& compozit, Element& tinta) const {
    if (marcat(s)) {
        if (!tipuri::StructuraBuna(s)) return api::kParametriGresiti;
        tinta.structura = tipuri::StructuraDin(s);
    }
    if (marcat(material)) tinta.material = material;
    if (marcat(compozit)) tinta.compozit = compozit;
    return NoError;
}

GSErrCode Aplicare::IaConturul(const API_Polygon& p, bool obligatoriu, Element& tinta) const {
    // Without an outline in the memo an existing element keeps its own; a new one is refused if
    // its kind must have one.
    if (!din_memo_poligon) return nou && obligatoriu ? api::kPoligonGresit : NoError;
    const GSErrCode cod = tipuri::ConturDinMemo(blocuri, memo, p, tinta.contur, tinta.goluri);
    if (cod != NoError) return cod;
    // The arc count is stored only once the outline is accepted, so PoligonulElementului can give
    // it back with the rings it came with.
    tinta.tipizate.Comune().arce_pune(p.nArcs);
    return NoError;
}

}  // namespace simulata
