// The deletion of a redraw: its drawing deleted (what this session made, and every 2D element on its layers but the
// parked ones), and what its parking lists given back, in one step; the parking written again with what stays.
#include <algorithm>
#include <iterator>
#include <map>
#include <optional>
#include <set>

#include "Api/ApelElemente.hpp"
#include "Api/ApelElementeDetalii.hpp"
#include "Api/ApelGrupuri.hpp"
#include "Api/ApelModificari.hpp"
#include "model/ListeazaElementele.hpp"
#include "model/PasAnulabil.hpp"
#include "modelare/ajutoare/texte/ExplicaCodulDeEroare.hpp"
#include "json/Eroare.hpp"
#include "json/Raspuns.hpp"
#include "json/Utf8DinUniString.hpp"
#include "jurnal/AnuntaUtilizatorul.hpp"
#include "jurnal/Jurnal.hpp"
#include "setari/NumaraElemente.hpp"
#include "surse/pdf/AscundeEtajulPdf.hpp"
#include "surse/pdf/ParcarileProiectului.hpp"
#include "surse/pdf/RefacerePdf.hpp"
#include "surse/pdf/StraturiPdf.hpp"
#include "surse/pdf/StraturileParcarilor.hpp"
#include "setari/CiteazaText.hpp"

namespace surse {

namespace {

// The redraw's layers, by what the deletion does with them. The story's own elements that a hiding parked are never
// the redraw's, though their layer may carry its name: the code's hiding layer is the one its parking records (by
// GUID), or one named as its hiding layer ("KERVO-PDF <cod> - ascuns", the fixed words in any ASCII case) that no
// parking records, whatever its flags, since a reopened project may show it again. With neither a readable parking of
// the code nor a record of it in this session, two guesses keep what may be a story parked by a redraw the project has
// no record of: a layer of the code's left hidden is taken for a hiding layer of old, and so is a shown one that holds
// an element of a kind the redraw never draws (a wall, a slab, a zone...); neither is emptied. When the parking reads,
// a drawn layer the user hid or locked stays a drawn layer. Another code's hiding layer is neither.
struct StraturileRefacerii {
    std::set<std::int32_t> desenate;        // emptied by the deletion by layer
    std::set<std::int32_t> ascunse;         // the code's hiding and parked layers: never emptied, what stays there told
    std::set<std::int32_t> oricare_ascuns;  // every hiding layer, the code's or another's: no element goes back there
};

// Those of the layers that hold an element of a kind the hiding moves and the redraw never draws.
std::set<std::int32_t> StraturiCuElementeNedesenate(const std::set<std::int32_t>& straturi) {
    std::set<std::int32_t> gasite;
    for (const int tip : kTipuriAscunsePdf) {
        if (gasite.size() == straturi.size()) break;
        if (std::find(std::begin(kTipuriDesenatePdf), std::end(kTipuriDesenatePdf), tip) != std::end(kTipuriDesenatePdf))
            continue;
        citire::PentruFiecareAntetDeTip(static_cast<API_ElemTypeID>(tip), [&](const API_Elem_Head& antet) {
            if (straturi.contains(antet.layer)) gasite.insert(antet.layer);
        });
    }
    return gasite;
}

StraturileRefacerii ClaseazaStraturile(const std::string& cod, bool ghiceste, const StraturileParcarilor& proiect) {
    StraturileRefacerii straturi;
    if (const std::optional<std::int32_t> ascuns = proiect.AscunsulCodului(cod)) straturi.ascunse.insert(*ascuns);
    straturi.oricare_ascuns = proiect.Ascunse();
    for (const StratulProiectului& s : proiect.Toate()) {
        if (!proiect.Inregistrat(s.index) && EsteStratulAscunsAlCodului(s.nume, cod)) {
            straturi.ascunse.insert(s.index);
        } else if (EsteStratulCodului(s.nume, cod) && !straturi.oricare_ascuns.contains(s.index) &&
                   !straturi.ascunse.contains(s.index)) {
            (ghiceste && s.Ascuns() ? straturi.ascunse : straturi.desenate).insert(s.index);
        }
    }
    if (ghiceste)
        for (const std::int32_t parcat : StraturiCuElementeNedesenate(straturi.desenate)) {
            straturi.desenate.erase(parcat);
            straturi.ascunse.insert(parcat);
        }
    straturi.oricare_ascuns.insert(straturi.ascunse.begin(), straturi.ascunse.end());
    return straturi;
}

// Every element of the redraw's kinds, on any story, on one of its drawn layers, but those a hiding parked.
std::vector<API_Guid> ElementelePeStraturi(const std::set<std::int32_t>& straturi, const std::set<API_Guid>& parcate) {
    std::vector<API_Guid> gasite;
    if (straturi.empty()) return gasite;
    for (const API_ElemTypeID tip : kTipuriDesenatePdf)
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

// An element the parking lists, where it stands now, and the layer it goes back to.
struct ElementParcat {
    MutarePdf mutare;
    std::int32_t pe = 0;
    std::int32_t acasa = 0;  // its own layer's index now, when it goes back
};

// What the deletion does with the code's parking, decided before its step from where each listed element stands. A
// parked element is out of the user's sight: one on a hiding layer (the code's or another's, where the host's Delete
// and Replace of layers may have moved it), on a hidden layer not its own, or on one of the code's drawn layers is
// still parked, on whatever story it stands now. It goes back when its own layer (by GUID; for a parking of an earlier
// format, by index and name) stands and is no hiding layer, else stays parked. One the user deleted or put elsewhere
// since leaves the parking where it is.
struct PunereInapoi {
    const ParcareInProiect* parcata = nullptr;  // the code's parking, none when null
    std::vector<ElementParcat> de_pus;
    std::vector<ElementParcat> raman;
    std::int32_t puse_inapoi = 0;  // given back by the step
};

PunereInapoi PlanificaPunereaInapoi(const ParcareInProiect* parcata, const StraturileRefacerii& straturi,
                                    const StraturileParcarilor& proiect) {
    PunereInapoi plan;
    plan.parcata = parcata;
    if (parcata == nullptr) return plan;
    const ParcarePdf& parcare = *parcata->parcare;
    std::map<std::int32_t, const StratulProiectului*> proprii;
    for (const StratParcat& strat : parcare.straturi) proprii[strat.index] = proiect.Gaseste(strat);
    for (const MutarePdf& mutare : parcare.mutari) {
        API_Elem_Head antet;
        antet.guid = mutare.guid;
        if (api::AntetElement(&antet) != NoError) continue;  // gone: the parking written again lists it no more
        const StratulProiectului* propriu = proprii[mutare.strat];
        const StratulProiectului* pe = proiect.DupaIndex(antet.layer);
        const bool ascuns_strain = pe != nullptr && pe->Ascuns() && (propriu == nullptr || propriu->index != pe->index);
        const bool parcat =
            straturi.oricare_ascuns.contains(antet.layer) || straturi.desenate.contains(antet.layer) || ascuns_strain;
        if (!parcat) continue;  // put elsewhere by the user: it leaves the parking
        if (propriu != nullptr && !straturi.oricare_ascuns.contains(propriu->index))
            plan.de_pus.push_back({mutare, antet.layer, propriu->index});
        else
            plan.raman.push_back({mutare, antet.layer, 0});
    }
    return plan;
}

// The parking as it stays after the step: the code's moves, in their order, of the elements still parked.
ParcarePdf ParcareaRamasa(const ParcarePdf& parcare, const std::vector<ElementParcat>& raman) {
    std::set<API_Guid> ramase;
    std::set<std::int32_t> straturi;
    for (const ElementParcat& e : raman) ramase.insert(e.mutare.guid), straturi.insert(e.mutare.strat);
    ParcarePdf ramasa = parcare;
    std::erase_if(ramasa.mutari, [&](const MutarePdf& m) { return !ramase.contains(m.guid); });
    std::erase_if(ramasa.straturi, [&](const StratParcat& s) { return !straturi.contains(s.index); });
    return ramasa;
}

struct Stergere {
    std::vector<API_Guid> guiduri;
    PunereInapoi inapoi;
    bool gol = false;                // the step changed nothing and was dropped: no failure
    bool parcarea_refuzata = false;  // the host refused the parking's write or removal, not an element's change
};

// The listed elements given back their own layers, each refusal kept parked.
void PuneInapoi(PunereInapoi& inapoi, StariStraturiPdf& stari) {
    bool suspendate = false;
    const bool stiute = api::GrupurileSuspendate(&suspendate) == NoError;
    SuspendaGrupurile(true);
    API_Element masca;
    api::MarcheazaInMasca(masca.header.layer);
    for (const ElementParcat& parcat : inapoi.de_pus) {
        API_Element e;
        e.header.guid = parcat.mutare.guid;
        bool pus = false;
        if (api::CitesteElementul(&e) == NoError) {
            DeschideStratul(stari, e.header.layer);
            DeschideStratul(stari, parcat.acasa);
            e.header.layer = parcat.acasa;
            pus = api::SchimbaElementul(&e, &masca, nullptr, 0, false) == NoError;
        }
        if (pus)
            ++inapoi.puse_inapoi;
        else
            inapoi.raman.push_back(parcat);
    }
    if (stiute) SuspendaGrupurile(suspendate);
}

// The body of the deletion's step: the drawing deleted, the parked elements given back, then the parking written
// again with what stays, or removed when nothing does (Undo brings it back with the elements). The host's first
// refusal of the deletion or of the parking's change fails the step whole.
GSErrCode StergeElementelePdf(void* date) {
    auto& stergere = *static_cast<Stergere*>(date);
    StariStraturiPdf stari;
    // The redraw's own layers may have been hidden or locked since: opened while their elements go.
    for (const API_Guid& guid : stergere.guiduri) {
        API_Elem_Head antet;
        antet.guid = guid;
        if (api::AntetElement(&antet) == NoError) DeschideStratul(stari, antet.layer);
    }
    GSErrCode cod = NoError;
    if (!stergere.guiduri.empty())
        cod = api::StergeElementele(stergere.guiduri.data(), static_cast<std::int32_t>(stergere.guiduri.size()));
    PunereInapoi& inapoi = stergere.inapoi;
    if (cod == NoError && !inapoi.de_pus.empty()) PuneInapoi(inapoi, stari);
    RefaStarileStraturilor(stari);
    if (cod != NoError || inapoi.parcata == nullptr) return cod;
    const ParcarePdf& parcare = *inapoi.parcata->parcare;
    if (inapoi.raman.empty() || inapoi.raman.size() != parcare.mutari.size()) {
        cod = inapoi.raman.empty() ? StergeParcarea(inapoi.parcata->obiect)
                                   : PastreazaParcarea(ParcareaRamasa(parcare, inapoi.raman), &inapoi.parcata->obiect);
        stergere.parcarea_refuzata = cod != NoError;
        return cod;
    }
    if (!stergere.guiduri.empty()) return NoError;
    // Nothing deleted, given back or changed in the parking: no step is left in the user's Undo list.
    stergere.gol = true;
    return api::kEroareGenerala;
}

// What the deletion deletes: what this session's record made and still stands, and every drawn kind on the code's
// drawn layers (an earlier session's batches), never an element a parking lists.
std::vector<API_Guid> DesenulDeSters(const RefacerePdf* refacere, const StraturileRefacerii& straturi,
                                     const std::map<std::string, ParcareInProiect>& parcari) {
    std::set<API_Guid> parcate;
    for (const auto& [alt_cod, p] : parcari)
        if (p.parcare)
            for (const MutarePdf& mutare : p.parcare->mutari) parcate.insert(mutare.guid);
    std::vector<API_Guid> guiduri;
    std::set<API_Guid> luate;
    if (refacere != nullptr)
        for (const API_Guid& guid : ElementeleFacute(*refacere)) {
            API_Elem_Head antet;
            antet.guid = guid;
            // Elements gone since (undone, deleted by the user) are no longer the redraw's to delete.
            if (!parcate.contains(guid) && api::AntetElement(&antet) == NoError && luate.insert(guid).second)
                guiduri.push_back(guid);
        }
    for (const API_Guid& guid : ElementelePeStraturi(straturi.desenate, parcate))
        if (luate.insert(guid).second) guiduri.push_back(guid);
    return guiduri;
}

// The host's refusal of the deletion's step: a Teamwork one in the sentence that tells what to reserve, the parking's
// own write told apart from an element's change. The step failed whole: nothing changed.
std::string RefuzulStergerii(GSErrCode cod, const Stergere& stergere, const std::string& cod_refacere) {
    const bool teamwork = cod == api::kNerezervat || cod == api::kFaraDrept;
    if (stergere.parcarea_refuzata) {
        const std::string de_ce = cod == api::kNerezervat ? "Teamwork: nu e rezervată de tine"
                                  : cod == api::kFaraDrept ? "Teamwork: n-ai drept s-o schimbi"
                                                           : "cod " + CodSemnat(cod);
        return "Archicad n-a putut rescrie parcarea desenului din PDF " + cod_refacere + " (" + de_ce +
               "): nu s-a șters și nu s-a mutat nimic";
    }
    if (teamwork) return "Archicad n-a putut șterge desenul: " + modelare::ExplicaCodulDeEroare(cod);
    return "Archicad n-a putut șterge desenul (cod " + CodSemnat(cod) + ")";
}

// In a Teamwork project the code's parking is reserved before anything is read or changed; held by another member,
// nothing changes and the refusal names them.
void RezervaParcareaCodului(const std::string& cod) {
    GS::UniString membru;
    const GSErrCode rezultat = RezervaParcarea(cod, membru);
    if (rezultat == NoError) return;
    if (!membru.IsEmpty())
        throw comenzi::Eroare("desenul din PDF " + cod + " e rezervat de " +
                              setari::CiteazaNumele(comenzi::Utf8DinUniString(membru)) +
                              ", alt membru al echipei (Teamwork): nu s-a șters și nu s-a mutat nimic");
    throw comenzi::Eroare("Archicad n-a putut rezerva desenul din PDF " + cod + " (cod " + CodSemnat(rezultat) +
                          "): nu s-a șters și nu s-a mutat nimic");
}

}  // namespace

std::string StergeRefacereaPdf(const std::string& cod) {
    if (!EsteCodDeRefacere(cod)) throw comenzi::Eroare("`sterge` = codul refacerii (R-...)");
    RezervaParcareaCodului(cod);
    const std::map<std::string, ParcareInProiect> parcari = ParcarileProiectului();
    const auto parcata = parcari.find(cod);
    if (parcata != parcari.end() && !parcata->second.parcare)
        throw comenzi::Eroare(ParcareNecitita(cod) + ": nu s-a șters și nu s-a mutat nimic");
    auto& refaceri = RefacerilePdf();
    const auto gasita = refaceri.find(cod);
    const RefacerePdf* refacere = gasita != refaceri.end() ? &gasita->second : nullptr;
    const bool are_parcare = parcata != parcari.end();
    const StraturileParcarilor proiect(parcari);
    const StraturileRefacerii straturi = ClaseazaStraturile(cod, refacere == nullptr && !are_parcare, proiect);
    Stergere stergere;
    stergere.guiduri = DesenulDeSters(refacere, straturi, parcari);
    stergere.inapoi = PlanificaPunereaInapoi(are_parcare ? &parcata->second : nullptr, straturi, proiect);
    const PunereInapoi& inapoi = stergere.inapoi;
    // The step drops itself when it changes nothing (StergeElementelePdf).
    if (!stergere.guiduri.empty() || inapoi.parcata != nullptr) {
        const GSErrCode rezultat =
            modelare::RuleazaPasAnulabil("KERVO: șterge desenul din PDF " + cod, StergeElementelePdf, &stergere);
        if (rezultat != NoError && !stergere.gol) throw comenzi::Eroare(RefuzulStergerii(rezultat, stergere, cod));
    }
    const bool stiuta = refacere != nullptr || inapoi.parcata != nullptr;
    if (refacere != nullptr) refaceri.erase(gasita);
    const auto sterse = static_cast<std::int32_t>(stergere.guiduri.size());
    legatura::ScrieInJurnal("desen_pdf: " + cod + " sters, " + std::to_string(sterse) + " elemente");
    if (sterse > 0)
        legatura::AnuntaUtilizatorul("am șters desenul din PDF " + legatura::TextDinAfaraInAnunt(cod) + ": " +
                                     std::to_string(sterse) + " elemente");
    // The story's own elements still parked (those whose own layer is gone or whose give-back the host refused, and
    // what a redraw with no record left): told, never deleted; with no record and no such layer there is nothing to
    // tell. A listed element that stays where the user put it on a drawn layer is counted too.
    comenzi::Raspuns raspuns;
    raspuns.Intreg("sterse", sterse).Intreg("puse_inapoi_pe_straturile_lor", inapoi.puse_inapoi);
    if (stiuta || !straturi.ascunse.empty()) {
        std::int32_t raman = ParcatePeStraturi(straturi.ascunse);
        for (const ElementParcat& e : inapoi.raman)
            if (!straturi.ascunse.contains(e.pe)) ++raman;
        raspuns.Intreg("raman_pe_stratul_ascuns", raman);
    }
    return raspuns.Gata();
}

}  // namespace surse
