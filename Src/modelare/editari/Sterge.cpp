/*
 * Deletes one element by its GUID. The prepare step confirms that the host can read it and
 * composes the sentence naming its kind; the run hands the stored GUID to the host without reading
 * the element again.
 */
#include "modelare/editari/Sterge.hpp"

#include "Api/ApelModificari.hpp"
#include "Api/GS/UniString.hpp"
#include "json/Utf8DinUniString.hpp"
#include "modelare/ajutoare/texte/ExplicaCodulDeEroare.hpp"
#include "modelare/ajutoare/texte/TexteOperatiei.hpp"
#include "modelare/editari/ElementulVizat.hpp"
#include "setari/CiteazaText.hpp"

namespace modelare {

std::string PregatesteSterge(const rapidjson::Value& intrare, Operatie& operatie) {
    API_Element element;
    if (std::string eroare = CitesteElementulVizat(CitesteGuidulVizat(intrare), operatie, element); !eroare.empty()) return eroare;
    operatie.fel_element = static_cast<std::uint32_t>(element.header.typeID);
    operatie.descriere =
        "ȘTERGE " + NumesteFelulElementului(operatie.fel_element) + " " + NumesteScurtElementul(operatie.guid);
    // The record's zone fields apply only to a zone, so the type is checked before the room name
    // is read.
    if (element.header.typeID == API_ZoneID)
        operatie.descriere += " " + setari::CiteazaNumele(comenzi::Utf8DinUniString(GS::UniString(element.zone.roomName)));
    return {};
}

std::string ExecutaSterge(Operatie& operatie) { return EroareaCodului(api::StergeElementele(&operatie.guid, 1)); }

}  // namespace modelare
