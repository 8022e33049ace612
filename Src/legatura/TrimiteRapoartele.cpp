#include "legatura/TrimiteRapoartele.hpp"

#include <chrono>

#include "legatura/Jurnal.hpp"
#include "legatura/Protocol.hpp"
#include "legatura/Rapoarte.hpp"
#include "legatura/StareaLegaturii.hpp"
#include "platforma/ClientHttp.hpp"
#include "platforma/Limite.hpp"
#include "Resources/Identitate.hpp"

void TrimiteRapoartele(platforma::ClientHttp& client, const std::string& cheie) {
    const auto timp = std::chrono::duration_cast<std::chrono::milliseconds>(
        platforma::LimiteleCurente().raspuns_raport);
    legatura::RaportEroare raport;
    while (!legatura::oprire.load() && IaUrmatorulRaport(raport)) {
        const std::string corp = "{\"program\":\"archicad\",\"tip\":" + PuneInGhilimele(raport.tip) +
                                 ",\"mesaj\":" + PuneInGhilimele(raport.mesaj) + ",\"detalii\":" +
                                 PuneInGhilimele(raport.detalii) + ",\"loc\":" + PuneInGhilimele(raport.loc) +
                                 ",\"versiune\":" + PuneInGhilimele(kVersiuneAddOn) + ",\"versiune_program\":" +
                                 PuneInGhilimele(legatura::CitesteVersiuneaArchicad()) + "}";
        const auto raspuns = client.TrimiteCererea(u"POST", u"/archicad/eroare", corp, cheie,
                                                   static_cast<std::uint32_t>(timp.count()));
        // A report is sent once: whatever the answer, it is not queued again.
        if (raspuns.status != 200) {
            ScrieInJurnal("eroare netrimisa (" + std::to_string(raspuns.status) + "): " + raport.loc);
        }
    }
}
