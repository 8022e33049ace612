// The deletion of a redraw: what it made (or, forgotten, every 2D element on its layers but the parked ones) deleted
// in one step, the elements the hiding moved given back their layers, the record and the project's parking gone.
#include <algorithm>
#include <iterator>
#include <map>
#include <set>

#include "Api/ApelElemente.hpp"
#include "Api/ApelElementeDetalii.hpp"
#include "Api/ApelGrupuri.hpp"
#include "Api/ApelModificari.hpp"
#include "model/ListeazaElementele.hpp"
#include "model/PasAnulabil.hpp"
#include "json/Eroare.hpp"
#include "json/Raspuns.hpp"
#include "json/Utf8DinUniString.hpp"
#include "jurnal/AnuntaUtilizatorul.hpp"
#include "jurnal/Jurnal.hpp"
#include "setari/NumaraElemente.hpp"
#include "setari/atribute/ListeazaAtributele.hpp"
#include "surse/pdf/AscundeEtajulPdf.hpp"
#include "surse/pdf/ParcarileProiectului.hpp"
#include "surse/pdf/RefacerePdf.hpp"
#include "surse/pdf/StraturiPdf.hpp"

namespace surse {

namespace {

// The kinds a redraw draws, found by their layers, in this order.
constexpr API_ElemTypeID kTipuriDesenate[] = {API_LineID, API_PolyLineID, API_CircleID, API_ArcID, API_HatchID, API_TextID};

// The redraw's layers, by what the deletion does with them. The story's own elements that the hiding parked are
// never the redraw's, though their layer may carry its name: the hiding layer is known by the index the parking
// recorded (the project's own record, or this session's), and by its name ("KERVO-PDF <cod> - ascuns", the fixed
// words in any ASCII case, or the one the redraw remembers parking on), whatever its flags, since a reopened project
// may show it again. Once the redraw is forgotten, a layer of its name left hidden is taken for a hiding layer of
// old, and a shown one that holds an element of a kind the redraw never draws (a wall, a slab, a zone...) for a story
// parked there by a redraw the project has no record of: neither is emptied. Another story's hiding layer is
// neither: a name ending " - ascuns", the one any redraw remembers parking on, or one a parking in the project
// records.
struct StraturileRefacerii {
    std::set<std::int32_t> desenate;  // emptied by a deletion by layer
    std::set<std::int32_t> ascunse;   // hiding and parked layers of the code: never touched, what stays there is told
    std::set<std::int32_t> existente;  // every layer of the project
};

// Those of the layers that hold an element of a kind the hiding moves and the redraw never draws.
std::set<std::int32_t> StraturiCuElementeNedesenate(const std::set<std::int32_t>& straturi) {
    std::set<std::int32_t> gasite;
    for (const int tip : kTipuriAscunsePdf) {
        if (gasite.size() == straturi.size()) break;
        if (std::find(std::begin(kTipuriDesenate), std::end(kTipuriDesenate), tip) != std::end(kTipuriDesenate)) continue;
        citire::PentruFiecareAntetDeTip(static_cast<API_ElemTypeID>(tip), [&](const API_Elem_Head& antet) {
            if (straturi.contains(antet.layer)) gasite.insert(antet.layer);
        });
    }
    return gasite;
}

StraturileRefacerii ClaseazaStraturile(const std::string& cod, const RefacerePdf* refacere,
                                       const std::map<std::string, ParcareInProiect>& parcari) {
    const std::string prefix = "KERVO-PDF " + cod + " - ";
    std::set<std::string> ascunse_stiute;
    for (const auto& [alt_cod, alta] : RefacerilePdf())
        if (!alta.strat_ascuns.empty()) ascunse_stiute.insert(alta.strat_ascuns);
    std::set<std::int32_t> ascunse_parcate, ale_codului;
    for (const auto& [alt_cod, parcare] : parcari)
        if (parcare.parcare) ascunse_parcate.insert(parcare.parcare->strat_ascuns.index);
    if (const auto a_codului = parcari.find(cod); a_codului != parcari.end() && a_codului->second.parcare)
        ale_codului.insert(a_codului->second.parcare->strat_ascuns.index);
    if (refacere != nullptr && refacere->strat_ascuns_index != 0) ale_codului.insert(refacere->strat_ascuns_index);
    StraturileRefacerii straturi;
    for (const setari::AtributCuNume& s : setari::ListeazaAtributele(API_LayerID)) {
        const std::string nume = comenzi::Utf8DinUniString(s.nume);
        const std::int32_t index = s.atribut.header.index;
        straturi.existente.insert(index);
        if (ale_codului.contains(index) || EsteStratulAscunsAlCodului(nume, cod) ||
            (refacere != nullptr && nume == refacere->strat_ascuns)) {
            straturi.ascunse.insert(index);
        } else if (nume.starts_with(prefix) && !modelare::EsteNumeDeStratAscuns(nume) && !ascunse_stiute.contains(nume) &&
                   !ascunse_parcate.contains(index)) {
            const bool ascuns_de_mult = refacere == nullptr && (CitesteStareaUnuiStrat(index) & 0x0001u) != 0;
            (ascuns_de_mult ? straturi.ascunse : straturi.desenate).insert(index);
        }
    }
    if (refacere == nullptr)
        for (const std::int32_t parcat : StraturiCuElementeNedesenate(straturi.desenate)) {
            straturi.desenate.erase(parcat);
            straturi.ascunse.insert(parcat);
        }
    return straturi;
}

// Every element of the redraw's kinds, on any story, on one of its drawn layers, but those a hiding parked: the
// redraw's own moves and every parking the project holds.
std::vector<API_Guid> ElementelePeStraturi(const std::set<std::int32_t>& straturi, const std::set<API_Guid>& parcate) {
    std::vector<API_Guid> gasite;
    if (straturi.empty()) return gasite;
    for (const API_ElemTypeID tip : kTipuriDesenate)
        citire::PentruFiecareAntetDeTip(tip, [&](const API_Elem_Head& antet) {
            if (straturi.contains(antet.layer) && !parcate.contains(antet.guid)) gasite.push_back(antet.guid);
        });
    return gasite;
}

// The elements of any kind on the hiding layers.
std::int32_t ParcatePeStraturi(const std::set<std::int32_t>& straturi) {
    if (straturi.empty()) return 0;
    const auto pe_strat = [](const API_Elem_Head& antet, const void* date) {
        return static_cast<const std::set<std::int32_t>*>(date)->contains(antet.layer);
    };
    return static_cast<std::int32_t>(setari::NumaraElemente(pe_strat, &straturi, setari::kLimitaNumarare));
}

struct Stergere {
    std::vector<API_Guid> guiduri;
    PunereInapoiPdf inapoi;
};

GSErrCode CorpulStergerii(void* date) {
    auto& stergere = *static_cast<Stergere*>(date);
    return StergeElementelePdf(stergere.guiduri, stergere.inapoi);
}

}  // namespace

GSErrCode StergeElementelePdf(const std::vector<API_Guid>& guiduri, PunereInapoiPdf& inapoi) {
    StariStraturiPdf stari;
    // The redraw's own layers may have been hidden or locked since: opened while their elements go.
    for (const API_Guid& guid : guiduri) {
        API_Elem_Head antet;
        antet.guid = guid;
        if (api::AntetElement(&antet) == NoError) DeschideStratul(stari, antet.layer);
    }
    GSErrCode cod = NoError;
    if (!guiduri.empty()) cod = api::StergeElementele(guiduri.data(), static_cast<std::int32_t>(guiduri.size()));
    if (cod == NoError && inapoi.mutari != nullptr && !inapoi.mutari->empty()) {
        bool suspendate = false;
        const bool stiute = api::GrupurileSuspendate(&suspendate) == NoError;
        SuspendaGrupurile(true);
        API_Element masca;
        api::MarcheazaInMasca(masca.header.layer);
        for (const MutarePdf& mutare : *inapoi.mutari) {
            API_Element e;
            e.header.guid = mutare.guid;
            if (api::CitesteElementul(&e) != NoError) continue;
            // After a reopen only what is still parked goes back: an element the user moved since stays.
            if (inapoi.de_pe != nullptr && !inapoi.de_pe->contains(e.header.layer)) continue;
            const std::int32_t parcat = e.header.layer;
            bool pus = false;
            if (inapoi.existente == nullptr || inapoi.existente->contains(mutare.strat)) {
                DeschideStratul(stari, parcat);
                DeschideStratul(stari, mutare.strat);
                e.header.layer = mutare.strat;
                pus = api::SchimbaElementul(&e, &masca, nullptr, 0, false) == NoError;
            }
            if (pus)
                ++inapoi.puse_inapoi;
            else if (inapoi.numarate != nullptr && !inapoi.numarate->contains(parcat))
                ++inapoi.ramase_in_afara;
        }
        if (stiute) SuspendaGrupurile(suspendate);
    }
    RefaStarileStraturilor(stari);
    // The parking goes with the step: Undo brings it back with the elements.
    if (cod == NoError && inapoi.parcare != nullptr) cod = StergeParcarea(*inapoi.parcare);
    return cod;
}

std::string StergeRefacereaPdf(const std::string& cod) {
    if (!EsteCodDeRefacere(cod)) throw comenzi::Eroare("`sterge` = codul refacerii (R-...)");
    const std::map<std::string, ParcareInProiect> parcari = ParcarileProiectului();
    const auto parcata = parcari.find(cod);
    const ParcarePdf* parcare = nullptr;
    if (parcata != parcari.end()) {
        if (!parcata->second.parcare)
            throw comenzi::Eroare(ParcareNecitita(cod) + ": nu s-a șters și nu s-a mutat nimic");
        parcare = &*parcata->second.parcare;
    }
    auto& refaceri = RefacerilePdf();
    const auto gasita = refaceri.find(cod);
    RefacerePdf* refacere = gasita != refaceri.end() ? &gasita->second : nullptr;
    Stergere stergere;
    if (refacere != nullptr && !refacere->create.empty()) {
        // Elements gone since (undone, deleted by the user) are no longer the redraw's to delete.
        for (const API_Guid& guid : refacere->create) {
            API_Elem_Head antet;
            antet.guid = guid;
            if (api::AntetElement(&antet) == NoError) stergere.guiduri.push_back(guid);
        }
    }
    const StraturileRefacerii straturi = ClaseazaStraturile(cod, refacere, parcari);
    if (refacere == nullptr || refacere->create.empty()) {
        std::set<API_Guid> parcate;
        if (refacere != nullptr)
            for (const MutarePdf& mutare : refacere->mutari) parcate.insert(mutare.guid);
        for (const auto& [alt_cod, p] : parcari)
            if (p.parcare)
                for (const MutarePdf& mutare : p.parcare->mutari) parcate.insert(mutare.guid);
        stergere.guiduri = ElementelePeStraturi(straturi.desenate, parcate);
    }
    // This session's record gives back every element it moved; after a reopen, the project's parking gives back
    // those still on the code's layers, each to its own layer when that is still there.
    std::set<std::int32_t> ale_codului;
    if (refacere != nullptr) {
        stergere.inapoi.mutari = &refacere->mutari;
    } else if (parcare != nullptr) {
        ale_codului = straturi.ascunse;
        ale_codului.insert(straturi.desenate.begin(), straturi.desenate.end());
        stergere.inapoi.mutari = &parcare->mutari;
        stergere.inapoi.de_pe = &ale_codului;
        stergere.inapoi.existente = &straturi.existente;
        stergere.inapoi.numarate = &straturi.ascunse;
    }
    if (parcata != parcari.end()) stergere.inapoi.parcare = &parcata->second.obiect;
    const bool de_pus_inapoi = stergere.inapoi.mutari != nullptr && !stergere.inapoi.mutari->empty();
    if (!stergere.guiduri.empty() || de_pus_inapoi || stergere.inapoi.parcare != nullptr) {
        const GSErrCode rezultat =
            modelare::RuleazaPasAnulabil("KERVO: șterge desenul din PDF " + cod, CorpulStergerii, &stergere);
        if (rezultat != NoError)
            throw comenzi::Eroare("Archicad n-a putut șterge desenul (cod " + CodSemnat(rezultat) + ")");
    }
    const bool stiuta = refacere != nullptr || parcare != nullptr;
    if (refacere != nullptr) refaceri.erase(gasita);
    const auto sterse = static_cast<std::int32_t>(stergere.guiduri.size());
    legatura::ScrieInJurnal("desen_pdf: " + cod + " sters, " + std::to_string(sterse) + " elemente");
    if (sterse > 0)
        legatura::AnuntaUtilizatorul("am șters desenul din PDF " + legatura::TextDinAfaraInAnunt(cod) + ": " +
                                     std::to_string(sterse) + " elemente");
    // The story's own elements still parked (those whose own layer is gone, or that a redraw with no record left):
    // told, never deleted; with no record and no such layer there is nothing to tell.
    comenzi::Raspuns raspuns;
    raspuns.Intreg("sterse", sterse).Intreg("puse_inapoi_pe_straturile_lor", stergere.inapoi.puse_inapoi);
    if (stiuta || !straturi.ascunse.empty())
        raspuns.Intreg("raman_pe_stratul_ascuns", ParcatePeStraturi(straturi.ascunse) + stergere.inapoi.ramase_in_afara);
    return raspuns.Gata();
}

}  // namespace surse
