/*
 * Plays a trial on the page from environment variables, moving on one stage per call: the
 * question, then a reload, then a move. The flags below hold the stage reached and are never
 * reset, so each of the three happens once. Without a question the later stages do not start.
 */
#include "paleta/ComutatoareDeProba.hpp"

#include <chrono>
#include <string>

#include "jurnal/Jurnal.hpp"
#include "paleta/AdresaPortalului.hpp"
#include "paleta/Comutator.hpp"
#include "paleta/ConversatiaTinuta.hpp"
#include "paleta/FereastraPaletei.hpp"
#include "paleta/TextJs.hpp"
#include "platforma/Sistem.hpp"
#include "platforma/Ceas.hpp"

namespace paleta {

namespace {

// No timer runs: the move waits for the first call made more than ten seconds after the reload.
constexpr std::chrono::milliseconds kDupaReincarcare{10000};

// Kept for the host's whole run.
bool intrebare_trimisa = false;
bool pagina_reincarcata = false;
platforma::Ceas::PunctStabil reincarcata_la;
bool mutare_ceruta = false;

void Ruleaza(Paleta& paleta, const std::string& script) { paleta.Browserul().ExecuteJS(GS::UniString::DinUtf8(script)); }

}  // namespace

void RuleazaComutatoareleDeProba(Paleta& paleta) {
    if (!intrebare_trimisa) {
        // Until a question has been sent, the folder is chosen again at each call.
        const std::string dosar = platforma::CitesteVariabilaDeMediu("KERVO_PALETA_DOSAR");
        if (!dosar.empty()) {
            Ruleaza(paleta, "(function(){var s=document.getElementById('alegeDosar');s.value=" + TextJs(dosar) +
                                ";s.dispatchEvent(new Event('change'));})()");
            legatura::ScrieInJurnal("paleta: dosar de proba ales: " + legatura::TextDinAfara(dosar));
        }
        const std::string intrebare = platforma::CitesteVariabilaDeMediu("KERVO_PALETA_INTREBARE");
        if (!intrebare.empty()) {
            intrebare_trimisa = true;
            // The events make the page react as if the text were typed. Sending waits 300 ms after
            // that, and clicks the button where the form has no requestSubmit.
            Ruleaza(paleta, "(function(){var t=document.getElementById('text');t.value=" + TextJs(intrebare) +
                                ";t.dispatchEvent(new Event('input'));setTimeout(function(){var "
                                "f=document.getElementById('formular');if(f.requestSubmit)f.requestSubmit();else "
                                "document.getElementById('trimite').click();},300);})()");
            legatura::ScrieInJurnal("paleta: intrebare de proba trimisa");
            // Leaves the reload to a later call, since it would otherwise cut off the delayed
            // sending.
            return;
        }
    }
    if (pagina_reincarcata && !mutare_ceruta && platforma::CeasulCurent().AcumStabil() - reincarcata_la > kDupaReincarcare) {
        const std::string mutare = platforma::CitesteVariabilaDeMediu("KERVO_PALETA_MUTA");
        if (!mutare.empty()) {
            mutare_ceruta = true;
            Ruleaza(paleta, "window.KERVO && window.KERVO.Muta && window.KERVO.Muta(" + TextJs(mutare) + ")");
            legatura::ScrieInJurnal("paleta PROBA: mutare ceruta din pagina: " + legatura::TextDinAfara(mutare));
            return;
        }
    }
    if (intrebare_trimisa && !pagina_reincarcata && ComutatorPornit("KERVO_PALETA_REINCARCA")) {
        pagina_reincarcata = true;
        // Starts the wait that the move checks above.
        reincarcata_la = platforma::CeasulCurent().AcumStabil();
        legatura::ScrieInJurnal("paleta PROBA: reincarc pagina (conversatia tinuta: '" + ConversatiaTinuta() + "')");
        paleta.Browserul().LoadURL(GS::UniString(AdresaPaginii()));
    }
}

}  // namespace paleta
