/*
 * Records the state a step is about to overwrite and puts it back on request. While the step runs,
 * element changes are appended in order and other parts of the model are copied whole before their
 * first change. Incheie then compares those copies with the finished model, drops what is equal
 * and reduces the attribute list to its differences. Anuleaza works both before and after Incheie,
 * since it accepts the attributes in either form. Two further methods adjust a kept journal when a
 * story or a Project Info row changes outside it.
 */
#include "Simulata/JurnalPas.hpp"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "Simulata/ComenziEtaje.hpp"

namespace simulata {

namespace {

using CheieAtribut = std::pair<TipAtribut, int>;

// Pairs compare by type first and index second, the order both attribute merges below rely on.
CheieAtribut Cheia(const Atribut& atribut) { return {atribut.tip, atribut.index}; }

template <typename T>
void Retine(std::optional<T>& tinta, const T& valoare) {
    if (!tinta) tinta = valoare;
}

template <typename T>
void UitaDacaNeschimbat(std::optional<T>& retinut, const T& acum) {
    if (retinut && *retinut == acum) retinut.reset();
}

}  // namespace

void JurnalPas::Retine(const Model& model, Parti parti) {
    // Parts already kept are masked out, so a second call can't replace the state from before the
    // step with a half-changed one. With Etaje (1) kept, asking for Etaje and Proiect (3) leaves
    // 2, Proiect alone.
    const auto noi = static_cast<Parti>(static_cast<unsigned>(parti) & ~static_cast<unsigned>(retinute_));
    if (noi == Parti::Niciuna) return;
    retinute_ = retinute_ | noi;
    if (Are(noi, Parti::Etaje)) etaje_ = StareEtaje{model.etaje, model.etaj_curent};
    if (Are(noi, Parti::Proiect)) proiect_ = model.proiect;
    if (Are(noi, Parti::Atribute)) atribute_ = model.atribute;
    if (Are(noi, Parti::Noduri)) noduri_ = model.noduri_legate;
    if (Are(noi, Parti::Documentatie)) documentatie_ = model.documentatie;
    if (Are(noi, Parti::Preferinte)) preferinte_ = model.preferinte;
    if (Are(noi, Parti::Biblioteca)) biblioteca_ = model.biblioteca;
    if (Are(noi, Parti::Implicite)) implicite_ = model.implicite;
    if (Are(noi, Parti::Clasificari)) clasificari_ = model.clasificari;
    if (Are(noi, Parti::Proprietati)) proprietati_ = model.grupuri_proprietati;
    if (Are(noi, Parti::Favorite)) favorite_ = model.favorite;
    if (Are(noi, Parti::ObiecteAddOn)) obiecte_addon_ = model.obiecte_addon;
}

// The GUID is enough here, as taking back an addition is just a deletion.
void JurnalPas::Adaugat(const GS::Guid& guid) { elemente_.push_back({Fel::Adaugat, guid, std::nullopt, 0}); }

void JurnalPas::Schimbat(const Element& inainte) {
    // The first write is the one to take back; later ones only change what the step made of it.
    if (schimbate_.insert(inainte.guid).second) elemente_.push_back({Fel::Schimbat, inainte.guid, inainte, 0});
}

// The place is the one held at the moment of deletion, so it fits the list only once later changes
// have been taken back.
void JurnalPas::Sters(const Element& inainte, std::size_t pozitie) {
    elemente_.push_back({Fel::Sters, inainte.guid, inainte, pozitie});
}

void JurnalPas::Incheie(const Model& model) {
    // An element written but come out as it was is forgotten, unless the step also added or deleted it.
    std::unordered_set<GS::Guid, GS::GuidHash> adaugate_sau_sterse;
    // These GUIDs are gathered first because their Schimbat entries must stay: an element deleted
    // and put back needs its whole sequence replayed, even if it now looks equal.
    for (const SchimbareElement& s : elemente_)
        if (s.fel != Fel::Schimbat) adaugate_sau_sterse.insert(s.guid);
    std::erase_if(elemente_, [&](const SchimbareElement& s) {
        if (s.fel != Fel::Schimbat || adaugate_sau_sterse.contains(s.guid)) return false;
        const Element* acum = model.elemente.Gaseste(s.guid);
        const bool neschimbat = acum != nullptr && *acum == *s.inainte;
        // The GUID leaves the set together with its entry, or a later write would be taken for one
        // already recorded.
        if (neschimbat) schimbate_.erase(s.guid);
        return neschimbat;
    });
    if (etaje_ && etaje_->etaje == model.etaje && etaje_->curent == model.etaj_curent) etaje_.reset();
    UitaDacaNeschimbat(proiect_, model.proiect);
    UitaDacaNeschimbat(noduri_, model.noduri_legate);
    UitaDacaNeschimbat(documentatie_, model.documentatie);
    UitaDacaNeschimbat(preferinte_, model.preferinte);
    UitaDacaNeschimbat(biblioteca_, model.biblioteca);
    UitaDacaNeschimbat(implicite_, model.implicite);
    UitaDacaNeschimbat(clasificari_, model.clasificari);
    UitaDacaNeschimbat(proprietati_, model.grupuri_proprietati);
    UitaDacaNeschimbat(favorite_, model.favorite);
    UitaDacaNeschimbat(obiecte_addon_, model.obiecte_addon);
    if (atribute_) {
        // Both lists are ordered by type, then index: one walk finds what went, came or changed.
        const std::vector<Atribut>& inainte = *atribute_;
        const std::vector<Atribut>& acum = model.atribute;
        std::size_t i = 0, j = 0;
        while (i < inainte.size() || j < acum.size()) {
            // Say the indices of one type were 1, 2, 4 and are now 1, 3, 4. Index 2 is smaller
            // than 3, so it went and its old value is kept; 3 is then smaller than 4, so it came
            // and is kept with no value. 1 and 4 meet as equal keys and are kept only if their
            // contents differ.
            if (j == acum.size() || (i < inainte.size() && Cheia(inainte[i]) < Cheia(acum[j]))) {
                atribute_schimbate_.emplace_back(Cheia(inainte[i]), inainte[i]);
                ++i;
            } else if (i == inainte.size() || Cheia(acum[j]) < Cheia(inainte[i])) {
                atribute_schimbate_.emplace_back(Cheia(acum[j]), std::nullopt);
                ++j;
            } else {
                if (!(inainte[i] == acum[j])) atribute_schimbate_.emplace_back(Cheia(inainte[i]), inainte[i]);
                ++i;
                ++j;
            }
        }
        // From here on the differences alone stand for the attributes; the full copy would
        // otherwise be restored as well.
        atribute_.reset();
    }
}

std::vector<Atribut> JurnalPas::AtributeleDinainte(std::vector<Atribut> acum) const {
    // Both lists are ordered by type, then index: one merge puts back what the step changed or deleted and leaves
    // out what it added, however many attributes it touched.
    std::vector<Atribut> inainte;
    // An upper bound: every present attribute plus every recorded one.
    inainte.reserve(acum.size() + atribute_schimbate_.size());
    auto s = atribute_schimbate_.begin();
    const auto sfarsit = atribute_schimbate_.end();
    for (Atribut& atribut : acum) {
        // Recorded keys smaller than the present one are missing from the list now. Those with an
        // old value go back in here, which keeps the result sorted; those without one were made by
        // the step and are already gone.
        for (; s != sfarsit && s->first < Cheia(atribut); ++s)
            if (s->second) inainte.push_back(*s->second);
        // On an equal key the old value takes the present one's place. With no old value the
        // attribute is left out, so 1, 3, 4 with records for 2 (old value) and 3 (none) gives 1,
        // 2, 4.
        if (s != sfarsit && s->first == Cheia(atribut)) {
            if (s->second) inainte.push_back(*s->second);
            ++s;
            continue;
        }
        inainte.push_back(std::move(atribut));
    }
    // What remains sorts after the last present attribute.
    for (; s != sfarsit; ++s)
        if (s->second) inainte.push_back(*s->second);
    return inainte;
}

void JurnalPas::Anuleaza(Model& model) const {
    // The order must be reversed for the places to fit. If B and then C are deleted from A, B, C,
    // both have place 1: putting back C and then B gives A, B, C, while the other order would give
    // A, C, B.
    for (auto s = elemente_.rbegin(); s != elemente_.rend(); ++s) {
        switch (s->fel) {
            case Fel::Adaugat: model.elemente.Sterge(s->guid); break;
            case Fel::Schimbat:
                // An element deleted since, outside any step, stays deleted.
                if (Element* element = model.elemente.Gaseste(s->guid)) *element = *s->inainte;
                break;
            case Fel::Sters: model.elemente.PuneLa(*s->inainte, s->pozitie); break;
        }
    }
    if (etaje_) {
        model.etaje = etaje_->etaje;
        model.etaj_curent = etaje_->curent;
    }
    if (proiect_) {
        // Undo takes the project back, not the file it was last saved to.
        Proiect proiect = *proiect_;
        proiect.cale = model.proiect.cale;
        proiect.nume = model.proiect.nume;
        model.proiect = std::move(proiect);
    }
    // The whole list is there only if Incheie hasn't run, as when a failed step is rolled back;
    // otherwise the differences on the next line apply.
    if (atribute_) model.atribute = *atribute_;
    if (!atribute_schimbate_.empty()) model.atribute = AtributeleDinainte(std::move(model.atribute));
    if (noduri_) model.noduri_legate = *noduri_;
    if (documentatie_) model.documentatie = *documentatie_;
    if (preferinte_) model.preferinte = *preferinte_;
    // The parts the project keeps come back; the libraries it loads are the host's, which no step changes.
    if (biblioteca_) model.biblioteca.proprii = biblioteca_->proprii;
    if (implicite_) model.implicite = *implicite_;
    if (clasificari_) model.clasificari = *clasificari_;
    if (proprietati_) model.grupuri_proprietati = *proprietati_;
    if (favorite_) model.favorite = *favorite_;
    if (obiecte_addon_) {
        // A Teamwork reservation is the team's, not the step's: each object keeps the one it has now.
        std::unordered_map<GS::Guid, const ObiectAddOn*, GS::GuidHash> acum;
        // The map points into the model's present list, so that list may be replaced only after
        // the loop below. An object no longer in it keeps the reservation recorded in the journal.
        for (const ObiectAddOn& obiect : model.obiecte_addon) acum.emplace(obiect.guid, &obiect);
        std::vector<ObiectAddOn> inapoi = *obiecte_addon_;
        for (ObiectAddOn& obiect : inapoi)
            if (const auto gasit = acum.find(obiect.guid); gasit != acum.end()) {
                obiect.rezervat = gasit->second->rezervat;
                obiect.rezervat_de = gasit->second->rezervat_de;
            }
        model.obiecte_addon = std::move(inapoi);
    }
}

// Goes by what is still held, not by retinute_, which keeps the bits of parts that Incheie has
// dropped.
Parti JurnalPas::PartileTinute() const {
    Parti parti = Parti::Niciuna;
    const auto daca = [&](bool tinuta, Parti parte) {
        if (tinuta) parti = parti | parte;
    };
    daca(etaje_.has_value(), Parti::Etaje);
    daca(proiect_.has_value(), Parti::Proiect);
    daca(atribute_.has_value() || !atribute_schimbate_.empty(), Parti::Atribute);
    daca(noduri_.has_value(), Parti::Noduri);
    daca(documentatie_.has_value(), Parti::Documentatie);
    daca(preferinte_.has_value(), Parti::Preferinte);
    daca(biblioteca_.has_value(), Parti::Biblioteca);
    daca(implicite_.has_value(), Parti::Implicite);
    daca(clasificari_.has_value(), Parti::Clasificari);
    daca(proprietati_.has_value(), Parti::Proprietati);
    daca(favorite_.has_value(), Parti::Favorite);
    daca(obiecte_addon_.has_value(), Parti::ObiecteAddOn);
    return parti;
}

bool JurnalPas::DupaStergereaEtajului(short sters) {
    // Refused before anything is touched, so a false result leaves the journal as it was.
    if (etaje_ || documentatie_) return false;
    std::erase_if(elemente_, [&](const SchimbareElement& s) {
        // Judged by the state before the step. An added element has no such state, so its entry
        // stays and can still be undone.
        const bool pe_etaj = s.inainte && s.inainte->baza == IdBaza::Plan && s.inainte->etaj == sters;
        if (pe_etaj && s.fel == Fel::Schimbat) schimbate_.erase(s.guid);
        return pe_etaj;
    });
    for (SchimbareElement& s : elemente_) {
        if (!s.inainte) continue;
        Element& element = *s.inainte;
        // The old index is needed after the overwrite, because legatura_sus counts stories up from
        // it.
        const short vechi = element.etaj;
        element.etaj = IndexDupaStergere(sters, vechi);
        if (element.legatura_sus == 0) continue;
        const auto sus = static_cast<short>(vechi + element.legatura_sus);
        // The link is worked out again from the two new indices. For an element on story 1 linked
        // 2 up, the top is 3; if deleting story 2 turns 3 into 2 and leaves 1 alone, the link
        // becomes 1. A top on the deleted story gives 0, which the check above treats as no link.
        element.legatura_sus =
            sus == sters ? short{0} : static_cast<short>(IndexDupaStergere(sters, sus) - element.etaj);
    }
    return true;
}

void JurnalPas::DupaRindulInfoNou(const CampInfoProiect& camp) {
    // With no Project Info kept there is nothing to adjust: Anuleaza then leaves the model's own
    // rows alone.
    if (proiect_) proiect_->info.push_back(camp);
}

}  // namespace simulata
