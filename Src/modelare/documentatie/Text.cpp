/*
 * Places one text element on a story in two passes that share the same reading and checks.
 * DescrieText only words the change for the user, while ExecutaText creates the element. Each pass
 * parses the operation again with CitesteCerereaDeText and then looks up the story with
 * RezolvaText, so no state is carried from one to the other.
 */
#include "modelare/documentatie/Text.hpp"

#include <numbers>

#include "Api/ApelModificari.hpp"
#include "json/CitireOperatie.hpp"
#include "model/BlocuriGazdei.hpp"
#include "model/CitesteEtajul.hpp"
#include "json/CitestePuncte.hpp"
#include "model/ExplicaRefuzul.hpp"
#include "model/FormateazaNumar.hpp"
#include "model/PuneTextulInElement.hpp"
#include "modelare/documentatie/CititoriText.hpp"
#include "modelare/motor/TipOperatie.hpp"

namespace modelare {

std::string CitesteCerereaDeText(const rapidjson::Value& operatie, CerereDeText& cerere) {
    // Clears what an earlier use left, so that keys not given keep their defaults.
    cerere = CerereDeText{};
    if (std::string eroare = CitesteTextul(operatie, cerere.text, true); !eroare.empty()) return eroare;
    if (std::string eroare = CitestePunct(operatie, "punct", cerere.punct); !eroare.empty()) return eroare;
    if (std::string eroare = CitesteMarimea(operatie, cerere.marime); !eroare.empty()) return eroare;
    comenzi::CitireOperatie citire(operatie);
    return citire.NumarDat("unghi", cerere.unghi, "`unghi` e în grade").Etaj("etaj", cerere.etaj_cerut).Refuz();
}

std::string RezolvaText(CerereDeText& cerere) { return CitesteEtajul(cerere.etaj_cerut, cerere.etaj); }

std::string DescrieText(const rapidjson::Value& operatie, Schimbare& schimbare) {
    CerereDeText cerere;
    if (std::string eroare = CitesteCerereaDeText(operatie, cerere); !eroare.empty()) return eroare;
    if (std::string eroare = RezolvaText(cerere); !eroare.empty()) return eroare;
    // RezolvaText has to succeed first: until then `etaj` is just the default 0.
    schimbare.etaj = cerere.etaj;
    std::string& d = schimbare.descriere;
    d = "Text " + RezumaTextul(cerere.text) + " pe etajul " + std::to_string(cerere.etaj) + ", la (" +
        FormateazaNumar(cerere.punct.x) + "; " + FormateazaNumar(cerere.punct.y) + ")";
    if (cerere.marime > 0.0) d += ", " + FormateazaNumar(cerere.marime) + " mm";
    return {};
}

std::string ExecutaText(const rapidjson::Value& operatie, Schimbare& schimbare) {
    CerereDeText cerere;
    if (std::string eroare = CitesteCerereaDeText(operatie, cerere); !eroare.empty()) return eroare;
    if (std::string eroare = RezolvaText(cerere); !eroare.empty()) return eroare;
    MemoPropriu memo;  // given back on every path
    API_Element text;
    text.header.typeID = API_TextID;
    // The type must be set before this call, which loads that tool's defaults; the request's own
    // values go on top afterwards.
    if (const GSErrCode cod = api::ElementImplicit(&text, &memo.memo); cod != NoError) return ExplicaRefuzul(cod);
    text.header.floorInd = cerere.etaj;
    text.text.loc = cerere.punct;
    // The request gives degrees and the host takes radians: 90 becomes about 1.5708.
    text.text.angle = cerere.unghi * std::numbers::pi / 180.0;
    if (cerere.marime > 0.0) text.text.size = cerere.marime;
    PuneTextulInElement(memo.memo, cerere.text, text);
    if (const GSErrCode cod = api::CreeazaElementul(&text, &memo.memo); cod != NoError) return ExplicaRefuzul(cod);
    // The guid is read only after the creation succeeded, so a failed text adds nothing to `noi`.
    schimbare.noi.push_back(text.header.guid);
    return {};
}

}  // namespace modelare
