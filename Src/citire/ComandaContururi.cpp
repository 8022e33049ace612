/*
 * Answers two read commands with JSON text: one gives the plan geometry of zones, slabs and walls,
 * the other the dimensions with their points, values and own texts. Both follow the same path:
 * read the storey filter and the limit, list the GUIDs of a type, read each element, drop those on
 * other storeys, then write one object per element inside the reply's list. Walls are written from
 * the element record alone, while zones, slabs and dimensions also need a memo read for their
 * points. A counter and a truncation flag are shared with the writing lambdas and reach the reply
 * and the log after the list closes.
 */
#include <algorithm>
#include <array>
#include <string_view>

#include "Api/ApelElemente.hpp"
#include "jurnal/Jurnal.hpp"
#include "json/Parametri.hpp"
#include "citire/CitirePeRanduri.hpp"
#include "citire/ComenziElemente.hpp"
#include "citire/ElementCitit.hpp"
#include "model/ListeazaElementele.hpp"
#include "citire/Maximul.hpp"
#include "json/NumarDeEtaj.hpp"

namespace citire {

namespace {

// Ties the key used in requests, and written back as "tip", to the host's element type. The view
// does not own its text, so keys must be string literals or live as long.
struct RandContur {
    std::string_view cheie;
    API_ElemTypeID tip;
};

// The row order is the output order, so it also decides what a low limit cuts first: walls are
// reached only after zones and slabs.
constexpr std::array<RandContur, 3> TipuriCuContur{{{"zone", API_ZoneID}, {"plansee", API_SlabID}, {"pereti", API_WallID}}};

// The wall's ends as the host holds them: the writer keeps at most 10 decimals.
void PunctIntreg(comenzi::Raspuns& obiect, std::string_view cheie, const API_Coord& p) {
    // Coordinates go out as a two-number list, x then y, with no key of their own.
    obiect.Lista(cheie, [&](comenzi::Raspuns& l) {
        l.Rotunjit(p.x, comenzi::ScriitorRaspuns::kMaximZecimale).Rotunjit(p.y, comenzi::ScriitorRaspuns::kMaximZecimale);
    });
}

// The outer ring (its closing point left out), whether there are arcs, and how many holes.
void ScriePoligonul(comenzi::Raspuns& obiect, const API_ElementMemo& memo, const API_Polygon& poligon) {
    // How many points the memo block really holds; the loop below stops there even if the polygon
    // record announces more.
    const std::size_t tinute = PuncteInBloc(memo.coords);
    std::int64_t n = poligon.nCoords;
    // Points are numbered from 1 and each ring ends by repeating its first point, so pends[1] is
    // the index of the outer ring's closing point. A square with a square hole has nCoords 10 and
    // pends 0, 5, 10: n becomes 5 and the loop writes points 1 to 4. Without this step the hole's
    // points would run on into the outer ring.
    if (poligon.nSubPolys > 0 && NumarInBloc(memo.pends, sizeof(std::int32_t)) >= 2)
        n = Inregistrari<std::int32_t>(memo.pends)[1];
    const auto* coord = Inregistrari<API_Coord>(memo.coords);
    obiect.Lista("inel", [&](comenzi::Raspuns& inel) {
        for (std::int64_t i = 1; i < n && static_cast<std::size_t>(i) <= tinute; ++i)
            inel.Lista([&](comenzi::Raspuns& p) { p.Rotunjit(coord[i].x, 4).Rotunjit(coord[i].y, 4); });
    });
    // Sub-polygons include the outer ring, so 3 of them mean 2 holes; the lower bound keeps a
    // polygon with none from giving -1.
    obiect.Bool("are_arce", poligon.nArcs > 0).Intreg("goluri", std::max(poligon.nSubPolys - 1, 0));
}

}  // namespace

std::string ComandaContururi(const std::string& text) {
    const comenzi::Parametri parametri(text, comenzi::Citire::Ingaduitoare);
    const NumarDeEtaj etaj = CitesteNumarDeEtaj(parametri.Membru("etaj"));
    const std::int64_t max = CitesteMaximul(parametri, 2000, 5000);
    const auto tipuri = parametri.Lista("tipuri");
    // A missing or empty list asks for every type. An unknown key matches no row and raises no
    // error, so ["zone", "x"] gives zones only, and a list holding just unknown keys gives an
    // empty result.
    auto cerut = [&](std::string_view cheie) {
        if (!tipuri || tipuri->Marime() == 0) return true;
        for (std::size_t i = 0; i < tipuri->Marime(); ++i)
            if (tipuri->Text(i) == cheie) return true;
        return false;
    };

    std::int64_t scrise = 0;
    bool trunchiat = false;
    comenzi::Raspuns raspuns;
    raspuns.Lista("elemente", [&](comenzi::Raspuns& lista) {
        for (const auto& rand : TipuriCuContur) {
            std::vector<API_Guid> guiduri;
            // The test of the key comes first, so the host is not asked to list types nobody
            // wanted. A refused listing skips that type and the loop goes on with the next.
            if (!cerut(rand.cheie) || !ListeazaElementeleDeTip(rand.tip, false, {}, guiduri)) continue;
            for (const API_Guid& guid : guiduri) {
                API_Element e;
                if (!CitesteElementul(guid, e) || !etaj.Potriveste(e.header.floorInd))
                    continue;
                // Tested after the storey filter, so elements of other storeys never raise the
                // flag. With max 2 and exactly two matching elements "trunchiat" stays false; a
                // third one sets it. The break leaves only the current type, and the later types
                // are still listed but add nothing, since the counter no longer changes.
                if (scrise >= max) {
                    trunchiat = true;
                    break;
                }
                // The common first fields of all three kinds, kept in one place so that their keys
                // and order stay the same.
                auto inceput = [&](comenzi::Raspuns& o) {
                    o.Text("guid", guid.InText()).Text("tip", rand.cheie).Intreg("etaj", e.header.floorInd);
                };
                // A wall's reference line and thickness are in the element record itself, so it is
                // finished here without the cost of a memo.
                if (rand.tip == API_WallID) {
                    lista.Obiect([&](comenzi::Raspuns& o) {
                        inceput(o);
                        PunctIntreg(o, "inceput", e.wall.begC);
                        PunctIntreg(o, "capat", e.wall.endC);
                        o.Rotunjit("grosime_m", e.wall.thickness, 6)
                            .Rotunjit("grosime_capat_m", e.wall.thickness1, 6)
                            .Rotunjit("offset_m", e.wall.offset, 6)
                            .Rotunjit("din_exterior_m", e.wall.offsetFromOutside, 6)
                            .Bool("flipped", e.wall.flipped)
                            .Intreg("geometrie", e.wall.type)
                            .Intreg("linie_referinta", e.wall.referenceLineLocation)
                            .Rotunjit("unghi", e.wall.angle, 6);
                    });
                    ++scrise;
                    continue;
                }
                // Must outlive the lambda below, which reads the outline's points out of it.
                const MemoElement memo(guid, api::kMemoPoligon);
                // An element whose outline cannot be read is left out whole and not counted, so
                // the counter equals the number of objects written.
                if (!memo.Citit()) continue;
                lista.Obiect([&](comenzi::Raspuns& o) {
                    inceput(o);
                    if (rand.tip == API_ZoneID) {
                        o.Text("nume", GS::UniString(e.zone.roomName)).Text("numar", GS::UniString(e.zone.roomNoStr));
                        ScriePoligonul(o, *memo, e.zone.poly);
                    } else {
                        o.Rotunjit("grosime_m", e.slab.thickness, 6).Rotunjit("nivel_m", e.slab.level, 6);
                        ScriePoligonul(o, *memo, e.slab.poly);
                    }
                });
                ++scrise;
            }
        }
    });
    raspuns.Bool("trunchiat", trunchiat);
    legatura::ScrieInJurnal("contururi: " + std::to_string(scrise) + (trunchiat ? " (taiat)" : ""));
    return raspuns.Gata();
}

// Dimensions are read one by one, each with its memo, since the points, values and texts are held
// there and not in the element record. An empty list is a normal answer, also when the host
// refuses the listing.
std::string ComandaCote(const std::string& text) {
    const comenzi::Parametri parametri(text, comenzi::Citire::Ingaduitoare);
    const NumarDeEtaj etaj = CitesteNumarDeEtaj(parametri.Membru("etaj"));
    const std::int64_t max = CitesteMaximul(parametri, 500, 2000);
    // Every memo part but bit 30, and none above 61.
    constexpr std::uint64_t kMasca = ((1ull << 62) - 1) & ~api::kMemoSuprafeteProprii;

    std::vector<API_Guid> guiduri;
    ListeazaElementeleDeTip(API_DimensionID, false, {}, guiduri);  // a refusal leaves the list empty
    std::int64_t scrise = 0;
    bool trunchiat = false;
    comenzi::Raspuns raspuns;
    raspuns.Lista("cote", [&](comenzi::Raspuns& lista) {
        for (const API_Guid& guid : guiduri) {
            API_Element e;
            if (!CitesteElementul(guid, e) || !etaj.Potriveste(e.header.floorInd))
                continue;
            if (scrise >= max) {
                trunchiat = true;
                break;
            }
            const MemoElement memo(guid, kMasca);
            // The smaller of the announced count and what the block holds, with a negative count
            // taken as 0. With 5 announced and 4 held, the loops below stop after 4.
            const std::size_t numar = std::min(static_cast<std::size_t>(std::max(e.dimension.nDimElem, 0)),
                                               NumarInBloc(memo->dimElems, sizeof(API_DimElem)));
            if (!memo.Citit() || numar == 0) continue;
            const auto* puncte = Inregistrari<API_DimElem>(memo->dimElems);
            lista.Obiect([&](comenzi::Raspuns& o) {
                o.Text("guid", guid.InText()).Intreg("etaj", e.header.floorInd);
                // These records are read from index 0, unlike polygon coordinates, which start at
                // 1.
                o.Lista("puncte", [&](comenzi::Raspuns& l) {
                    for (std::size_t i = 0; i < numar; ++i)
                        l.Lista([&](comenzi::Raspuns& p) { p.Rotunjit(puncte[i].pos.x, 4).Rotunjit(puncte[i].pos.y, 4); });
                });
                o.Lista("valori_m", [&](comenzi::Raspuns& l) {
                    // Starts at the second record, so there is one value fewer than points: 4
                    // points give 3 values.
                    for (std::size_t i = 1; i < numar; ++i) l.Rotunjit(puncte[i].dimVal, 4);
                });
                o.Lista("texte", [&](comenzi::Raspuns& l) {
                    // One entry per point, null where there is no text of its own, so the
                    // positions match "puncte". Against "valori_m" they are shifted by one:
                    // valori_m[0] and texte[1] come from the same record.
                    for (std::size_t i = 0; i < numar; ++i) {
                        const GS::UniString text_propriu(puncte[i].content);
                        if (puncte[i].contentType == 1 && !text_propriu.IsEmpty()) l.Text(text_propriu);
                        else l.Null();
                    }
                });
            });
            ++scrise;
        }
    });
    raspuns.Bool("trunchiat", trunchiat);
    legatura::ScrieInJurnal("cote: " + std::to_string(scrise));
    return raspuns.Gata();
}

}  // namespace citire
