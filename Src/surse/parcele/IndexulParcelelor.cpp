/*
 * Reads the plan's texts and polylines into one shared index and answers number searches from it.
 * A build classifies the layers first, then stores the labels with their token hashes, then the
 * contours with their grids, and last gives the locality contours their names, since each step
 * reads what the earlier ones filled. A search takes its hits from CautaNumarulInIndex and passes
 * each to GasesteConturulParcelei, which reads polygons only when box and area leave a contour in
 * question. Hits point into the shared index, so they must be dropped before a rebuild.
 */
#include "surse/parcele/IndexulParcelelor.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_set>

#include "Api/ApelDocumentatie.hpp"
#include "Api/ApelElemente.hpp"
#include "Api/ApelFerestre.hpp"
#include "Api/ApelProiect.hpp"
#include "citire/ElementCitit.hpp"
#include "model/ListeazaElementele.hpp"
#include "json/Utf8DinUniString.hpp"
#include "jurnal/Jurnal.hpp"
#include "platforma/Ceas.hpp"
#include "setari/atribute/ListeazaAtributele.hpp"
#include "setari/transfer/ElementeTransfer.hpp"
#include "surse/Surse.hpp"
#include "surse/parcele/TexteParcele.hpp"

namespace surse {

namespace {

using Ceas = std::chrono::steady_clock;

IndexParcele& Global() {
    static IndexParcele index;
    return index;
}

// Calls `fa` with each token of the text, in order.
template <typename Fa>
void PeJetoane(std::string_view text, Fa&& fa) {
    // The tokens are views into `text`, so they live no longer than it does. A text that ends in
    // separators leaves an empty last token, which the length test drops.
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && EsteSeparator(static_cast<unsigned char>(text[i]))) ++i;
        const std::size_t inceput = i;
        while (i < text.size() && !EsteSeparator(static_cast<unsigned char>(text[i]))) ++i;
        if (i > inceput) fa(text.substr(inceput, i - inceput));
    }
}

bool InCutie(const Poligon& p, double x, double y) { return x >= p.xmin && x <= p.xmax && y >= p.ymin && y <= p.ymax; }

// The named (or any) locality contour of least area that holds the point. The grid gives, in index order, those
// whose box may hold it, so the first of least area is the same as over them all.
ConturUat* UatulPunctului(IndexParcele& index, double x, double y, bool doar_cu_nume) {
    // The strict comparison keeps the first of equal areas. With `doar_cu_nume`, a small unnamed
    // contour does not hide the named one around it. The story is 0 because the locality grid is
    // built with every box on story 0.
    ConturUat* ales = nullptr;
    for (const std::uint32_t i : index.grila_uat.InJurulPunctului(0, x, y)) {
        ConturUat& uat = index.contururi_uat[i];
        if (doar_cu_nume && uat.nume.empty()) continue;
        if (!InCutie(uat.poligon, x, y) || !PunctInPoligon(uat.poligon, x, y)) continue;
        if (ales == nullptr || uat.poligon.arie < ales->poligon.arie) ales = &uat;
    }
    return ales;
}

// The prefix of a hash: its top `biti` bits.
std::size_t PrefixulHashului(std::uint64_t hash, int biti) { return biti == 0 ? 0 : static_cast<std::size_t>(hash >> (64 - biti)); }

// About one prefix per pair: each prefix's pairs are a handful, found from one entry.
void IndexeazaPrefixele(IndexParcele& index) {
    // The smallest power of two that is not below the number of pairs, up to 32 bits: 1000 pairs
    // give 10 bits and 1025 entries. With no pair or just one it stays at 0 bits, and the single
    // prefix covers the whole table.
    int biti = 0;
    while (biti < 32 && (std::size_t{1} << biti) < index.jetoane.size()) ++biti;
    index.biti_prefix = biti;
    index.inceputuri_prefix.assign((std::size_t{1} << biti) + 1, 0);
    // One walk is enough because `jetoane` is already sorted. Entry b is the first pair whose
    // prefix is at least b, so an empty prefix starts where the next one does, and the last entry
    // is the table's size. Pairs with prefixes 0, 0, 2, 3 give the starts 0, 2, 2, 3, 4.
    std::size_t j = 0;
    for (std::size_t b = 0; b < index.inceputuri_prefix.size(); ++b) {
        while (j < index.jetoane.size() && PrefixulHashului(index.jetoane[j].first, biti) < b) ++j;
        index.inceputuri_prefix[b] = static_cast<std::uint32_t>(j);
    }
}

// A layer that was not classified counts as Oarecare, so its closed contours are still indexed,
// only not as parcel ones.
FelStrat FelulStratului(const IndexParcele& index, std::int32_t strat) {
    const auto gasit = index.feluri_straturi.find(strat);
    return gasit == index.feluri_straturi.end() ? FelStrat::Oarecare : gasit->second;
}

}  // namespace

IndexParcele& IndexulParcelelor() { return Global(); }

// The object is overwritten in place: references to the index itself stay good, but pointers to
// its labels, contours and polygons do not. The last highlighted list goes too, unless the caller
// saves it.
void GolesteIndexulParcelelor() {
    Global() = IndexParcele();
}

std::string TextulGuidului(const API_Guid& guid) { return guid.InText(); }

std::int64_t MilisecundeDeLa(Ceas::time_point inceput) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(platforma::CeasulCurent().AcumStabil() - inceput).count();
}

// Both lists are emptied and refilled, and the counts are their sizes, so the counts agree with
// the GUIDs handed to the build. When the project information cannot be had, the identity stays
// empty.
AmprentaProiectului CitesteAmprentaProiectului(std::vector<API_Guid>& texte, std::vector<API_Guid>& polilinii) {
    AmprentaProiectului amprenta;
    API_ProjectInfo info;
    if (api::InformatiiProiect(&info) == NoError)
        amprenta.identitate = info.untitled ? "(nesalvat)" : comenzi::Utf8DinUniString(info.location);
    texte.clear(), polilinii.clear();
    citire::ListeazaElementeleDeTip(API_TextID, false, {}, texte);
    citire::ListeazaElementeleDeTip(API_PolyLineID, false, {}, polilinii);
    amprenta.texte = static_cast<std::int32_t>(texte.size());
    amprenta.polilinii = static_cast<std::int32_t>(polilinii.size());
    return amprenta;
}

// The first matching kind wins, so the order of the tests matters: a name with both a UAT word and
// a PARCEL word is a locality layer, and one with both CLADIR and IMOBIL is a building layer,
// whose contours the build skips. The short "ADM" and "IE" are asked for as whole words, since as
// prefixes they would match unrelated longer words.
void ClaseazaStraturile(IndexParcele& index) {
    for (const setari::AtributCuNume& strat : setari::ListeazaAtributele(API_LayerID)) {
        const std::int32_t i = setari::IndexCaNumar(strat.atribut.header.index);
        index.nume_straturi[i] = comenzi::Utf8DinUniString(strat.nume);
        const std::string n = NormalizeazaNumele(index.nume_straturi[i]);
        FelStrat fel = FelStrat::Oarecare;
        if (AreCuvantCuPrefixul(n, "UAT") || AreCuvantCuPrefixul(n, "ADMIN") || AreCuvantul(n, "ADM"))
            fel = FelStrat::Uat;
        else if (AreCuvantCuPrefixul(n, "CONSTRUC") || AreCuvantCuPrefixul(n, "CLADIR"))
            fel = FelStrat::Cladire;
        else if (AreCuvantCuPrefixul(n, "IMOBIL") || AreCuvantCuPrefixul(n, "PARCEL") ||
                 AreCuvantCuPrefixul(n, "TEREN") || AreCuvantCuPrefixul(n, "CADASTR") || AreCuvantul(n, "IE"))
            fel = FelStrat::Parcela;
        index.feluri_straturi[i] = fel;
    }
}

// Narrower than FelStrat::Uat: layers recognised by ADMIN or ADM give locality contours, but their
// texts are not taken as locality names.
bool EsteStratDeUat(const IndexParcele& index, std::int32_t strat) {
    const auto gasit = index.nume_straturi.find(strat);
    return gasit != index.nume_straturi.end() && AreCuvantCuPrefixul(NormalizeazaNumele(gasit->second), "UAT");
}

std::string NumeleStratului(std::int32_t strat) {
    const auto& nume = Global().nume_straturi;
    const auto gasit = nume.find(strat);
    return gasit == nume.end() ? "" : gasit->second;
}

// Fills everything but `pozitie` and `lungime`, which the build sets when it stores the text. On
// failure `eticheta` is left as it was.
bool CitesteEticheta(const API_Guid& guid, EtichetaIndexata& eticheta, std::string& text) {
    API_Element element;
    if (!citire::CitesteElementul(guid, element)) return false;
    // A point that is not finite has no place in a box or a point test.
    if (!std::isfinite(element.text.loc.x) || !std::isfinite(element.text.loc.y)) return false;
    const citire::MemoElement memo(guid, api::kMemoText);
    // An unreadable memo gives an empty text, not a failure. The build skips such a label, and a
    // search sees it as changed, because stored texts are never empty.
    text = memo.Citit() ? setari::TextulDinMemo(*memo) : "";
    eticheta.guid = guid;
    eticheta.x = element.text.loc.x, eticheta.y = element.text.loc.y;
    eticheta.strat = element.header.layer;
    eticheta.etaj = element.header.floorInd;
    return true;
}

void ConstruiesteIndexulParcelelor(const AmprentaProiectului& amprenta, const std::vector<API_Guid>& texte,
                                   const std::vector<API_Guid>& polilinii) {
    const Ceas::time_point inceput = platforma::CeasulCurent().AcumStabil();
    // Taken out before the reset, which would otherwise wipe it with the rest.
    std::vector<std::string> evidentiate = std::move(Global().ultimele_evidentiate);
    GolesteIndexulParcelelor();
    IndexParcele& index = Global();
    index.ultimele_evidentiate = std::move(evidentiate);
    index.identitate = amprenta.identitate;
    index.texte = amprenta.texte, index.polilinii = amprenta.polilinii;
    ClaseazaStraturile(index);
    index.etichete.reserve(texte.size());
    index.jetoane.reserve(texte.size() * 3);
    index.contururi.reserve(polilinii.size());

    // Settled once per layer, so that the layer name is not normalized again for every text.
    std::unordered_set<std::int32_t> straturi_uat;
    for (const auto& [strat, nume] : index.nume_straturi)
        if (EsteStratDeUat(index, strat)) straturi_uat.insert(strat);

    std::vector<std::uint32_t> nume_de_uat;
    std::string text;
    for (const API_Guid& guid : texte) {
        EtichetaIndexata eticheta;
        if (!CitesteEticheta(guid, eticheta, text) || text.empty()) continue;
        // The offset is taken before the text is appended. Labels "120" and "45/1" stored first
        // get positions 0 and 3, lengths 3 and 4.
        eticheta.pozitie = static_cast<std::uint32_t>(index.texte_etichete.size());
        eticheta.lungime = static_cast<std::uint32_t>(text.size());
        index.texte_etichete += text;
        const auto numar = static_cast<std::uint32_t>(index.etichete.size());
        index.etichete.push_back(eticheta);
        // A token repeated in one label gives the same pair twice; the search counts that label
        // once.
        PeJetoane(text, [&](std::string_view jeton) { index.jetoane.emplace_back(HashulJetonului(jeton), numar); });
        // A locality name needs at least one ASCII letter, so bare numbers on these layers are
        // passed over. The labels are only noted here, because the contours they name are read
        // later.
        if (straturi_uat.contains(eticheta.strat) &&
            std::any_of(text.begin(), text.end(), [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }))
            nume_de_uat.push_back(numar);
    }
    // Equal hashes end up side by side with their labels ascending, which both the prefix table
    // and the binary search rely on.
    std::sort(index.jetoane.begin(), index.jetoane.end());
    IndexeazaPrefixele(index);
    const std::int64_t timp_etichete = MilisecundeDeLa(inceput);

    const Ceas::time_point inceput_contururi = platforma::CeasulCurent().AcumStabil();
    for (const API_Guid& guid : polilinii) {
        API_Elem_Head antet;
        antet.guid = guid;
        // The header alone gives the layer, so buildings are dropped without reading their
        // polygons.
        if (api::AntetElement(&antet) != NoError) continue;
        const FelStrat fel = FelulStratului(index, antet.layer);
        if (fel == FelStrat::Cladire) {
            ++index.cladiri_sarite;
            continue;
        }
        Poligon poligon;
        if (!CitestePoligonul(guid, poligon)) continue;
        if (!poligon.inchis) {
            ++index.neinchise;
            continue;
        }
        if (fel == FelStrat::Uat) {
            // Locality contours keep their polygon, as each point lookup tests against it. The
            // others keep only box, area and layer data, and their polygon is read again when a
            // search needs it.
            index.contururi_uat.push_back({guid, antet.layer, std::move(poligon), {}, {}});
            continue;
        }
        index.contururi.push_back({guid, poligon.xmin, poligon.ymin, poligon.xmax, poligon.ymax,
                                   static_cast<float>(poligon.arie), antet.layer, antet.floorInd,
                                   fel == FelStrat::Parcela});
    }
    // The grid holds positions in `contururi` and the polygon cache has one place per contour, so
    // both wait until the list is complete.
    index.grila.Construieste(index.contururi);
    index.poligoane.Pregateste(index.contururi.size());
    std::vector<ConturIndexat> cutii_uat;
    cutii_uat.reserve(index.contururi_uat.size());
    for (const ConturUat& u : index.contururi_uat)
        cutii_uat.push_back({u.guid, u.poligon.xmin, u.poligon.ymin, u.poligon.xmax, u.poligon.ymax,
                             static_cast<float>(u.poligon.arie), u.strat, 0, false});
    index.grila_uat.Construieste(cutii_uat);
    const std::int64_t timp_contururi = MilisecundeDeLa(inceput_contururi);

    for (const std::uint32_t i : nume_de_uat) {
        const EtichetaIndexata& eticheta = index.etichete[i];
        // Unnamed contours must be accepted here, since this loop is what names them. The label
        // goes to the smallest contour around it, the first label in text order gives the name,
        // and a different later one is only logged.
        ConturUat* uat = UatulPunctului(index, eticheta.x, eticheta.y, false);
        if (uat == nullptr) continue;
        const std::string nume(TaieSeparatorii(index.TextulEtichetei(eticheta)));
        if (uat->nume.empty()) {
            uat->nume = nume;
            uat->nume_normalizat = NormalizeazaUat(nume);
        } else if (uat->nume != nume) {
            legatura::ScrieInJurnal("parcela: conturul UAT " + TextulGuidului(uat->guid) + " are doua nume: " + uat->nume +
                                    " / " + nume);
        }
    }

    const auto cu_nume = std::count_if(index.contururi_uat.begin(), index.contururi_uat.end(),
                                       [](const ConturUat& u) { return !u.nume.empty(); });
    index.construit_ms = MilisecundeDeLa(inceput);
    index.construit = true;
    legatura::ScrieInJurnal(
        "parcela: index construit in " + std::to_string(index.construit_ms) + " ms (texte " +
        std::to_string(index.etichete.size()) + " in " + std::to_string(timp_etichete) + " ms, contururi " +
        std::to_string(index.contururi.size()) + " + " + std::to_string(index.contururi_uat.size()) + " UAT/ADM (" +
        std::to_string(cu_nume) + " cu nume) in " + std::to_string(timp_contururi) + " ms, cladiri sarite " +
        std::to_string(index.cladiri_sarite) + ", neinchise " + std::to_string(index.neinchise) + ")");
}

// `gasite` is emptied first; before any build there is no prefix table, and the answer is no hits
// and false. The contour and polygon of each hit are left null for GasesteConturulParcelei.
bool CautaNumarulInIndex(std::string_view numar, std::vector<PotrivireParcela>& gasite) {
    gasite.clear();
    IndexParcele& index = Global();
    bool schimbat = false;
    const std::uint64_t hash = HashulJetonului(numar);
    std::unordered_set<std::uint32_t> vizitate;
    std::string text;
    if (index.inceputuri_prefix.empty()) return false;
    const std::size_t prefix = PrefixulHashului(hash, index.biti_prefix);
    const auto de_la = index.jetoane.begin() + index.inceputuri_prefix[prefix];
    const auto pana_la = index.jetoane.begin() + index.inceputuri_prefix[prefix + 1];
    // Label 0 is the lowest possible second member, so the search lands on the first pair with
    // this hash. The range ends where the next prefix begins, an entry that exists even for the
    // last prefix.
    for (auto it = std::lower_bound(de_la, pana_la, std::pair{hash, std::uint32_t{0}}); it != pana_la && it->first == hash;
         ++it) {
        if (!vizitate.insert(it->second).second) continue;
        const EtichetaIndexata& eticheta = index.etichete[it->second];
        const std::string_view stocat = index.TextulEtichetei(eticheta);
        // Different tokens can share a hash, so the stored text is compared token by token before
        // the slower reading from the model.
        bool candidata = false;
        PeJetoane(stocat, [&](std::string_view jeton) { candidata = candidata || EgalCuNumarul(jeton, numar); });
        if (!candidata) continue;
        EtichetaIndexata acum;
        // A label that was deleted, edited, moved by more than 1e-4 on either axis, or put on
        // another story or layer gives no hit, and the true answer tells the caller that the index
        // is stale.
        if (!CitesteEticheta(eticheta.guid, acum, text) || text != stocat || std::abs(acum.x - eticheta.x) > 1e-4 ||
            std::abs(acum.y - eticheta.y) > 1e-4 || acum.etaj != eticheta.etaj || acum.strat != eticheta.strat) {
            schimbat = true;
            continue;
        }
        PotrivireParcela potrivire;
        potrivire.eticheta = &eticheta;
        // Exact means that the number is the whole label once the outer separators are cut; a
        // label with other tokens beside it is still a hit, but not an exact one.
        potrivire.exacta = EgalCuNumarul(TaieSeparatorii(stocat), numar);
        potrivire.uat = UatulPunctului(index, eticheta.x, eticheta.y, true);
        gasite.push_back(potrivire);
    }
    return schimbat;
}

const Poligon* PoligonulConturului(const ConturIndexat& contur) {
    IndexParcele& index = Global();
    // The place comes from the address, so `contur` must be the element inside `contururi`, not a
    // copy of it. A failed read is not cached and is tried again at the next call.
    const auto loc = static_cast<std::uint32_t>(&contur - index.contururi.data());
    if (const Poligon* gasit = index.poligoane.Gaseste(loc)) return gasit;
    Poligon poligon;
    if (!CitestePoligonul(contur.guid, poligon)) return nullptr;
    return index.poligoane.Pune(loc, std::move(poligon));
}

void GasesteConturulParcelei(PotrivireParcela& potrivire) {
    const IndexParcele& index = Global();
    const EtichetaIndexata& e = *potrivire.eticheta;
    // Place 1 holds the best contour on a parcel layer, place 0 the best on other layers. A parcel
    // contour wins even when larger: one of 900 is chosen over another layer's 100.
    struct Cel {
        const ConturIndexat* contur = nullptr;
        const Poligon* poligon = nullptr;
    } cel[2];
    // The contours whose box holds the point, in index order: the same as walking them all.
    for (const std::uint32_t i : index.grila.InJurulPunctului(e.etaj, e.x, e.y)) {
        const ConturIndexat& c = index.contururi[i];
        if (c.etaj != e.etaj || e.x < c.xmin || e.x > c.xmax || e.y < c.ymin || e.y > c.ymax) continue;
        Cel& grup = cel[c.de_parcela ? 1 : 0];
        // The indexed area is a rounded float, so the margin keeps near ties for the exact
        // comparison below. With a best area of 500 the limit is 500.51: a contour of 600 is
        // skipped unread, while one of 500.3 is read and then loses.
        if (grup.poligon != nullptr && c.arie > grup.poligon->arie * 1.001 + 0.01) continue;
        const Poligon* p = PoligonulConturului(c);
        // The polyline may have been opened or removed since the build.
        if (p == nullptr || !p->inchis) continue;
        if ((grup.poligon == nullptr || p->arie < grup.poligon->arie) && PunctInPoligon(*p, e.x, e.y)) grup = {&c, p};
    }
    const Cel& ales = cel[1].contur != nullptr ? cel[1] : cel[0];
    potrivire.contur = ales.contur;
    potrivire.poligon = ales.poligon;
}

InPlanulDeEtaj::InPlanulDeEtaj() {
    API_DatabaseInfo curenta;
    // The earlier database is remembered only after a successful switch, so when the plan is
    // already current, or a call fails, Termina has nothing to undo.
    if (api::BazaCurenta(&curenta) != NoError || curenta.typeID == APIWind_FloorPlanID) return;
    API_DatabaseInfo plan;
    plan.typeID = APIWind_FloorPlanID;
    if (api::SchimbaBaza(&plan) == NoError) inainte_ = curenta;
}

void InPlanulDeEtaj::Termina() {
    if (!inainte_) return;
    const API_DatabaseInfo baza = *inainte_;
    // Cleared before switching back, so that the destructor after an explicit Termina does not
    // switch a second time.
    inainte_.reset();
    api::SchimbaBaza(&baza);
}

}  // namespace surse
