/*
 * Drains the queue of error reports by posting them one after another to the service. Each report
 * becomes a body carrying the add-on's and Archicad's versions, and the next is taken only after
 * the previous call has returned.
 */
#include "legatura/TrimiteRapoartele.hpp"

#include <chrono>

#include "serviciu/IdentitateaProiectului.hpp"
#include "jurnal/Jurnal.hpp"
#include "serviciu/Protocol.hpp"
#include "jurnal/Rapoarte.hpp"
#include "serviciu/StareaLegaturii.hpp"
#include "platforma/ClientHttp.hpp"
#include "platforma/Limite.hpp"
#include "Resources/Identitate.hpp"

namespace legatura {

void TrimiteRapoartele(platforma::ClientHttp& client, const std::string& cheie) {
    const auto timp = std::chrono::duration_cast<std::chrono::milliseconds>(
        platforma::LimiteleCurente().raspuns_raport);
    legatura::RaportEroare raport;
    // The stop flag is tested before the queue, so once it is set no further report is taken out;
    // a request already under way still finishes first.
    while (!legatura::oprire.load() && IaUrmatorulRaport(raport)) {
        const std::string corp = CorpRaport(raport, kVersiuneAddOn, legatura::CitesteVersiuneaArchicad());
        const auto raspuns = client.TrimiteCererea(u"POST", u"/archicad/eroare", corp, cheie,
                                                   static_cast<std::uint32_t>(timp.count()));
        // A report is sent once: whatever the answer, it is not queued again.
        if (raspuns.status != 200) {
            // Any status but 200 only leaves a line in the log, and the loop goes on to the next
            // report.
            ScrieInJurnal("eroare netrimisa (" + std::to_string(raspuns.status) + "): " + TextDinAfara(raport.loc));
        }
    }
}

}  // namespace legatura
