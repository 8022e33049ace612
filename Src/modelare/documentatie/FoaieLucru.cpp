/*
 * Finds or makes a worksheet and draws the request in it. Description and execution each read the
 * keys and search for the worksheet themselves, so execution relies on nothing kept from the
 * description. Execution hands the work to DeseneazaInFoaie as the body of an undo step; the two
 * share a DesenInFoaie, because the body can return only a host code while the refusal text or
 * exception travels in the struct. After the step, execution first corrects the list of new
 * elements and then picks what to report.
 */
#include "modelare/documentatie/FoaieLucru.hpp"

#include <algorithm>

#include "Api/ApelDocumentatie.hpp"
#include "Api/ApelElemente.hpp"
#include "model/Etaje.hpp"
#include "json/CitireOperatie.hpp"
#include "model/ExplicaRefuzul.hpp"
#include "model/GasesteFoaia.hpp"
#include "model/InBaza.hpp"
#include "model/PasAnulabil.hpp"
#include "modelare/ajutoare/gazda/PuneNumeleInCamp.hpp"
#include "modelare/motor/TipOperatie.hpp"
#include "setari/CiteazaText.hpp"

namespace modelare {

namespace {

constexpr std::size_t kNumeFoaieMaxim = 120;  // bytes
constexpr std::size_t kNumarFoaieMaxim = 30;  // bytes

// An axis line type on its own is not a drawing: only lines, texts or axes count.
bool AreDesen(const CerereDeDesen& desen) {
    return !desen.linii.empty() || !desen.texte.empty() || !desen.axe.empty();
}

// Of the elements the step made, those the host still has: a step the host took back leaves none of them.
void PastreazaCeleRamase(std::vector<API_Guid>& noi, std::size_t de_la) {
    // Only the tail from `de_la` on is checked: with 3 guids before the step and 5 after, the last
    // two are asked for and the first three stay untouched.
    const auto sters = std::remove_if(noi.begin() + static_cast<std::ptrdiff_t>(de_la), noi.end(),
                                      [](const API_Guid& guid) {
                                          API_Elem_Head antet;
                                          antet.guid = guid;
                                          return api::AntetElement(&antet) != NoError;
                                      });
    noi.erase(sters, noi.end());
}

}  // namespace

std::string CitesteCerereaDeFoaie(const rapidjson::Value& operatie, CerereDeFoaie& cerere) {
    // Emptied first, so that a request without `numar` has no number left from an earlier reading.
    cerere.numar.clear();
    comenzi::CitireOperatie citire(operatie);
    citire.NumeCerut("nume", cerere.nume, "dai `nume` (numele foii de lucru, cel mult 120 de caractere)", kNumeFoaieMaxim)
        .NumeOptional("numar", cerere.numar);
    if (!citire.Refuz().empty()) return citire.Refuz();
    if (cerere.numar.size() > kNumarFoaieMaxim) return "`numar` are cel mult 30 de caractere";
    return CitesteCerereaDeDesen(operatie, cerere.desen);
}

// The untyped pointer is what the undo step passes on; it must be a DesenInFoaie that outlives the
// call.
GSErrCode DeseneazaInFoaie(void* date) {
    DesenInFoaie& desen = *static_cast<DesenInFoaie*>(date);
    try {
        if (desen.noua) {
            // The worksheet must exist before it can be recorded in `baza_noi` or entered below.
            if (const GSErrCode cod = api::BazaNoua(&desen.foaia); cod != NoError) {
                desen.eroare = "foaia de lucru nu s-a putut face (" + ExplicaRefuzul(cod) + ")";
                return cod;
            }
            // The new elements lie in the worksheet: what follows them (their layer, their status) is done there.
            desen.schimbare.baza_noi = desen.foaia;
        }
        // A new worksheet with nothing to draw is finished here, with `a_intrat` still false; the
        // caller therefore tests that flag only when there is a drawing.
        if (!AreDesen(desen.cerere.desen)) return NoError;
        // Lives to the end of the try block, so the whole drawing happens with the worksheet
        // current.
        const InBaza in_foaie(desen.foaia);
        if (!in_foaie.a_intrat) return api::kEroareGenerala;
        desen.a_intrat = true;
        desen.eroare = DeseneazaCererea(desen.cerere.desen, 0, desen.schimbare);
    } catch (...) {
        // Never through the host's call: the engine's guard gets it once the step is over.
        desen.exceptie = std::current_exception();
        return api::kEroareGenerala;
    }
    // A refusal in words becomes a general code, so that the host sees a failed step; the words
    // stay in `eroare`.
    return desen.eroare.empty() ? NoError : api::kEroareGenerala;
}

std::string DescrieFoaieLucru(const rapidjson::Value& operatie, Schimbare& schimbare) {
    CerereDeFoaie cerere;
    if (std::string eroare = CitesteCerereaDeFoaie(operatie, cerere); !eroare.empty()) return eroare;
    std::vector<citire::Etaj> etaje;
    citire::CitesteEtajele(etaje, &schimbare.etaj);
    API_DatabaseInfo foaia;
    const bool exista = GasesteFoaia(cerere.nume, foaia);
    // One step: the new worksheet and its drawing go back together.
    schimbare.anulare = Anulare::InPasi(!exista || AreDesen(cerere.desen) ? 1 : 0);
    // Empty when nothing is drawn, and then the sentence below ends without a colon.
    const std::string rezumat = RezumaDesenul(cerere.desen);
    schimbare.descriere = std::string(exista ? "În foaia de lucru existentă " : "Foaie de lucru nouă ") +
                          setari::CiteazaText(cerere.nume) +
                          (!exista && !cerere.numar.empty() ? " (nr. " + cerere.numar + ")" : "") +
                          (rezumat.empty() ? "" : ": " + rezumat);
    return {};
}

std::string ExecutaFoaieLucru(const rapidjson::Value& operatie, Schimbare& schimbare) {
    CerereDeFoaie cerere;
    if (std::string eroare = CitesteCerereaDeFoaie(operatie, cerere); !eroare.empty()) return eroare;
    API_DatabaseInfo foaia;
    // `numar` plays no part in the search and is used only when the worksheet has to be made.
    const bool noua = !GasesteFoaia(cerere.nume, foaia);
    if (noua) {
        foaia = API_DatabaseInfo{};
        foaia.typeID = APIWind_WorksheetID;
        PuneNumeleInCamp(foaia.name, cerere.nume);
        PuneNumeleInCamp(foaia.ref, cerere.numar);
    } else if (!AreDesen(cerere.desen)) {
        // An existing worksheet with nothing to draw opens no undo step, which matches the 0 steps
        // announced in the description.
        schimbare.neschimbat = true;
        return {};
    } else {
        // An existing worksheet is already known here, whereas a new one is recorded by the step's
        // body once it has been made.
        schimbare.baza_noi = foaia;
    }
    DesenInFoaie desen{cerere, foaia, schimbare, noua, false, {}, {}};
    // Marks where this step's elements begin; it must be taken before the step runs.
    const std::size_t inainte = schimbare.noi.size();
    const GSErrCode cod_pas = RuleazaPasAnulabil("KERVO: desen în foaia de lucru", DeseneazaInFoaie, &desen);
    if (cod_pas != NoError) PastreazaCeleRamase(schimbare.noi, inainte);
    // From here the most specific cause comes first: the exception, the refusal in words, the
    // failure to open the worksheet, then the bare code. Failing to open also yields a code, so
    // that test must stand before the last one.
    if (desen.exceptie) std::rethrow_exception(desen.exceptie);
    if (!desen.eroare.empty()) return desen.eroare;
    if (AreDesen(cerere.desen) && !desen.a_intrat) return "foaia de lucru nu s-a putut deschide pentru desen";
    if (cod_pas != NoError) return "foaia de lucru nu s-a putut face (" + ExplicaRefuzul(cod_pas) + ")";
    return {};
}

}  // namespace modelare
