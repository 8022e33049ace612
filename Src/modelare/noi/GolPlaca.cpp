/*
 * Cuts a hole into an existing slab by copying the polygon lists of its memo into longer blocks,
 * appending one contour and sending the result back to the host. Describing and executing each
 * parse the operation and look for the slab anew; only the operation and `schimbare` link them.
 * The geometric checks belong to the describing step, so executing relies on it having accepted
 * the same operation. Throughout, the lists count from 1: entry 0 is no vertex, each contour ends
 * by repeating its first vertex, and the contour ends hold the index of that repeated entry.
 */
#include "modelare/noi/GolPlaca.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "Api/ApelElemente.hpp"
#include "Api/ApelElementeDetalii.hpp"
#include "Api/ApelMemorie.hpp"
#include "Api/ApelModificari.hpp"
#include "model/ListeazaElementele.hpp"
#include "json/CitireOperatie.hpp"
#include "model/BlocuriGazdei.hpp"
#include "modelare/ajutoare/contururi/CalculeazaAriaCuSemn.hpp"
#include "model/CitesteEtajul.hpp"
#include "json/CitestePuncte.hpp"
#include "modelare/ajutoare/contururi/ContururileElementului.hpp"
#include "model/ExplicaRefuzul.hpp"
#include "model/FormateazaNumar.hpp"
#include "modelare/incaperi/IncaperileEtajului.hpp"

namespace modelare {

namespace {

// The same mask reads the memo and writes it back, so the lists asked for and lengthened are also
// the ones sent.
constexpr std::uint64_t kMascaMemoGolului = api::kMemoPoligon | api::kMemoTaieriLaturi | api::kMemoMaterialeLaterale;
const char* const kMemoriePlinaGol = "memorie plină";

// A list of the memo that runs parallel to the coordinates, grown by the hole's m entries and its closing one:
// entries 0 to n stay, every new one copies entry 1 (the slab's first edge). False when memory is short; the old
// list stays then.
template <typename T>
bool LungesteCuPrimaLatura(GSHandle& lista, std::size_t n, std::size_t m) {
    // A list the memo does not carry is no failure: there is nothing to keep in step.
    if (lista == nullptr) return true;
    // Entries 0 to n, then m corners and the closing one: with n = 5 and m = 4 the block has 11
    // entries, the new ones at 6 to 10.
    GSHandle noua = AlocaBlocul<T>(n + m + 2);
    if (noua == nullptr) return false;
    const auto* vechi = reinterpret_cast<const T*>(*lista);
    auto* intrari = reinterpret_cast<T*>(*noua);
    std::copy(vechi, vechi + n + 1, intrari);
    // `vechi` points into the old block, so this fill must come before that block is released.
    std::fill(intrari + n + 1, intrari + n + m + 2, vechi[1]);
    ElibereazaBlocul(lista);
    lista = noua;
    return true;
}

// The vertex IDs grown by the hole's: each new vertex the next ID above the highest in use, the closing one its
// first vertex's, entry 0 the new highest. False when memory is short.
bool LungesteIdurile(GSHandle& lista, std::size_t n, std::size_t m) {
    if (lista == nullptr) return true;
    GSHandle noua = AlocaBlocul<std::uint32_t>(n + m + 2);
    if (noua == nullptr) return false;
    const auto* vechi = reinterpret_cast<const std::uint32_t*>(*lista);
    auto* iduri = reinterpret_cast<std::uint32_t*>(*noua);
    std::copy(vechi, vechi + n + 1, iduri);
    // Entry 0 takes part in the search because it records the highest ID: with 7 there and 1 to 4
    // on the vertices, the hole's IDs start at 8.
    std::uint32_t cel_mai_mare = *std::max_element(vechi, vechi + n + 1);
    for (std::size_t k = 1; k <= m; ++k) iduri[n + k] = ++cel_mai_mare;
    iduri[n + m + 1] = iduri[n + 1];
    iduri[0] = cel_mai_mare;
    ElibereazaBlocul(lista);
    lista = noua;
    return true;
}

// Whether each of the memo's lists holds the n + 1 entries (and the c + 1 contour ends) the record counts.
bool MemoulTineConturul(const API_ElementMemo& memo, std::size_t n, std::size_t c) {
    // An absent list passes, since some are optional; `coords` and `pends` are therefore tested
    // for null separately below.
    const auto tine = [](GSHandle lista, std::size_t numar, std::size_t marime) {
        return lista == nullptr || api::NumarInBloc(lista, marime) >= numar;
    };
    return memo.coords != nullptr && memo.pends != nullptr && tine(memo.coords, n + 1, sizeof(API_Coord)) &&
           tine(memo.pends, c + 1, sizeof(std::int32_t)) && tine(memo.vertexIDs, n + 1, sizeof(std::uint32_t)) &&
           tine(memo.edgeTrims, n + 1, sizeof(API_EdgeTrim)) && tine(memo.sideMaterials, n + 1, sizeof(std::int32_t));
}

}  // namespace

std::string CitesteGolPlaca(const rapidjson::Value& operatie, ParametriGolPlaca& p) {
    p = ParametriGolPlaca{};
    comenzi::CitireOperatie citire(operatie);
    p.guid = citire.TextSauGol("guid");
    std::vector<API_Coord> punct;
    // A missing or bad point is not refused here: it only leaves the flag false, which matters
    // later if there is no `guid` either.
    p.are_punct = CitestePuncte(operatie, "punct_in_placa", 1, punct).empty();
    if (p.are_punct) p.punct_in_placa = punct.front();
    citire.Etaj("etaj", p.etaj);
    return CitestePuncte(operatie, "puncte", 3, p.puncte);
}

std::string GasestePlacaGolului(const ParametriGolPlaca& p, API_Guid& placa, short& etaj) {
    // A given `guid` wins outright: the point and `etaj` are then not looked at, and the story
    // comes from the slab itself.
    if (!p.guid.empty()) {
        API_Elem_Head antet;
        // Text that does not parse is replaced by a default GUID, so whatever the parse left
        // behind is not looked up.
        if (!antet.guid.DinText(p.guid)) antet.guid = API_Guid{};
        if (api::AntetElement(&antet) != NoError || antet.typeID != API_SlabID) return "`guid` nu e o placă din model";
        placa = antet.guid;
        etaj = antet.floorInd;
        return {};
    }
    if (!p.are_punct) return "dai `guid`-ul plăcii sau `punct_in_placa`: [[x, y]] (un punct din placă) și `etaj`";
    if (std::string eroare = CitesteEtajul(p.etaj, etaj); !eroare.empty()) return eroare;
    std::vector<API_Guid> placi;
    citire::ListeazaElementeleDeTip(API_SlabID, false, {}, placi);
    for (const API_Guid& guid : placi) {
        API_Elem_Head antet;
        antet.guid = guid;
        // A slab whose header cannot be read is passed over, so one failure does not end the
        // search.
        if (api::AntetElement(&antet) != NoError || antet.floorInd != etaj) continue;
        const std::vector<API_Coord> contur = CitesteConturulExterior(guid);
        // The slab's holes are not considered: a point standing in an existing hole still picks
        // the slab around it.
        if (contur.size() >= 3 && EstePunctulInContur(p.punct_in_placa, contur)) {
            placa = guid;
            return {};
        }
    }
    return "pe etajul " + std::to_string(etaj) + " nicio placă nu cuprinde punctul dat";
}

std::string DescrieGolPlaca(const rapidjson::Value& operatie, Schimbare& schimbare) {
    ParametriGolPlaca p;
    if (std::string eroare = CitesteGolPlaca(operatie, p); !eroare.empty()) return eroare;
    API_Guid placa;
    if (std::string eroare = GasestePlacaGolului(p, placa, schimbare.etaj); !eroare.empty()) return eroare;
    // The first contour is the outline and the later ones are holes, which is why the overlap loop
    // starts at 1.
    const std::vector<std::vector<API_Coord>> contururi = CitesteContururileElementului(placa);
    if (contururi.empty()) return "conturul plăcii nu se poate citi";
    for (const API_Coord& punct : p.puncte)
        if (!EstePunctulInContur(punct, contururi.front()))
            return "golul iese din placă (punctul " + FormateazaNumar(punct.x) + "; " + FormateazaNumar(punct.y) +
                   " e în afara ei)";
    // Only corners are tested: an opening whose edges cross a hole with no corner of either inside the other
    // passes here and is left to the host's own check of the polygon.
    for (std::size_t k = 1; k < contururi.size(); ++k) {
        const std::vector<API_Coord>& gol = contururi[k];
        // Both directions are needed: a new 4 × 4 m opening around an existing 1 × 1 m hole has no
        // corner inside it, but the hole's corners lie inside the opening.
        const bool se_suprapun =
            std::any_of(p.puncte.begin(), p.puncte.end(), [&](const API_Coord& c) { return EstePunctulInContur(c, gol); }) ||
            std::any_of(gol.begin(), gol.end(), [&](const API_Coord& c) { return EstePunctulInContur(c, p.puncte); });
        if (se_suprapun)
            return "golul se suprapune cu un gol existent al plăcii (" +
                   FormateazaNumar(std::abs(CalculeazaAriaCuSemn(gol))) + " m²); mărește-l pe acela sau alege alt loc";
    }
    schimbare.descriere = "Gol în placa " + placa.InText().substr(0, 8) + " (etajul " +
                          std::to_string(schimbare.etaj) + "): " +
                          FormateazaNumar(std::abs(CalculeazaAriaCuSemn(p.puncte))) + " m², " +
                          std::to_string(p.puncte.size()) + " colțuri";
    return {};
}

// Works on copies until the single change call near the end, so a return before it leaves the
// host's slab as it was. The new coordinates and contour ends are built beside the old ones, then
// swapped into the memo; the parallel lists follow, and last the counts in the element.
std::string ExecutaGolPlaca(const rapidjson::Value& operatie, Schimbare& schimbare) {
    ParametriGolPlaca p;
    CitesteGolPlaca(operatie, p);  // the describe step refused a bad list
    if (p.puncte.size() < 3) return "`puncte` cere cel puțin 3 puncte";
    API_Guid guid;
    // A local copy takes the story found by the lookup, so `schimbare.etaj` keeps its value.
    short etaj = schimbare.etaj;
    if (std::string eroare = GasestePlacaGolului(p, guid, etaj); !eroare.empty()) return eroare;
    API_Element placa;
    placa.header.guid = guid;
    if (const GSErrCode cod = api::CitesteElementul(&placa); cod != NoError) return ExplicaRefuzul(cod);
    MemoPropriu propriu;  // given back on every path
    API_ElementMemo& memo = propriu.memo;
    if (const GSErrCode cod = api::CitesteMemo(&guid, &memo, kMascaMemoGolului); cod != NoError)
        return ExplicaRefuzul(cod);
    // `nCoords` counts the repeated closing vertices but not entry 0, so a lone triangle already
    // has 4.
    const std::int32_t n_gazda = placa.slab.poly.nCoords, c_gazda = placa.slab.poly.nSubPolys;
    if (n_gazda < 4 || c_gazda < 1 || !MemoulTineConturul(memo, static_cast<std::size_t>(n_gazda),
                                                            static_cast<std::size_t>(c_gazda)))
        return "conturul plăcii nu se poate citi";
    const auto n = static_cast<std::size_t>(n_gazda), c = static_cast<std::size_t>(c_gazda), m = p.puncte.size();
    const auto* coords = reinterpret_cast<const API_Coord*>(*memo.coords);
    const auto* capete = reinterpret_cast<const std::int32_t*>(*memo.pends);

    // The hole runs against the outline, whichever way it was drawn.
    const std::int32_t sfarsit_exterior = std::clamp(capete[1], 1, n_gazda);
    const std::vector<API_Coord> exterior(coords + 1, coords + sfarsit_exterior);
    // The sign of the area tells the direction: an outline of 12 and a hole of 2 share a sign, so
    // the hole is reversed; with -12 and 2 they already run opposite ways.
    if ((CalculeazaAriaCuSemn(exterior) > 0.0) == (CalculeazaAriaCuSemn(p.puncte) > 0.0))
        std::reverse(p.puncte.begin(), p.puncte.end());

    GSHandle coordonate_noi = AlocaBlocul<API_Coord>(n + m + 2);
    GSHandle capete_noi = AlocaBlocul<std::int32_t>(c + 2);
    // One of the two may have been allocated, so both are given back before leaving.
    if (coordonate_noi == nullptr || capete_noi == nullptr) {
        ElibereazaBlocul(coordonate_noi);
        ElibereazaBlocul(capete_noi);
        return kMemoriePlinaGol;
    }
    auto* puncte = reinterpret_cast<API_Coord*>(*coordonate_noi);
    std::copy(coords, coords + n + 1, puncte);
    // With n = 5 and m = 4 the corners land at 6 to 9 and the closing copy at 10, which is also
    // the new contour's end.
    std::copy(p.puncte.begin(), p.puncte.end(), puncte + n + 1);
    puncte[n + m + 1] = p.puncte.front();
    auto* sfarsituri = reinterpret_cast<std::int32_t*>(*capete_noi);
    std::copy(capete, capete + c + 1, sfarsituri);
    sfarsituri[c + 1] = static_cast<std::int32_t>(n + m + 1);
    // `coords` and `capete` point into these blocks and must not be read from here on.
    ElibereazaBlocul(memo.coords);
    ElibereazaBlocul(memo.pends);
    memo.coords = coordonate_noi;
    memo.pends = capete_noi;
    // A failure here can leave the lists with different lengths, but this memo is then dropped
    // without being sent.
    if (!LungesteCuPrimaLatura<API_EdgeTrim>(memo.edgeTrims, n, m) ||
        !LungesteCuPrimaLatura<std::int32_t>(memo.sideMaterials, n, m) || !LungesteIdurile(memo.vertexIDs, n, m))
        return kMemoriePlinaGol;

    // Entry 0 stays uncounted, so the count equals the index of the last entry.
    placa.slab.poly.nCoords = static_cast<std::int32_t>(n + m + 1);
    placa.slab.poly.nSubPolys = static_cast<std::int32_t>(c + 1);
    // Only the polygon is marked as changed, so the slab's other settings are not part of the
    // request.
    API_Element masca;
    api::MarcheazaInMasca(masca.slab.poly);
    if (const GSErrCode cod = api::SchimbaElementul(&placa, &masca, &memo, kMascaMemoGolului, true); cod != NoError)
        return ExplicaRefuzul(cod);
    schimbare.noi.push_back(guid);
    return {};
}

}  // namespace modelare
