// "clasificare": the element gets the classification item found by its id or name.
#include <string>

#include "Api/ApelClasificari.hpp"
#include "json/CitireOperatie.hpp"
#include "modelare/ajutoare/texte/ExplicaCodulDeEroare.hpp"
#include "modelare/ajutoare/texte/TexteOperatiei.hpp"
#include "modelare/editari/DateleElementului.hpp"
#include "modelare/editari/ElementulVizat.hpp"
#include "setari/GasesteClasa.hpp"

namespace modelare {

namespace {

// What a "clasificare" operation says, read whole before the host is asked for the element.
struct CerereDeClasificare {
    GuidulVizat guid;
    std::string clasa;   // its ID or its name
    std::string sistem;  // "" when not given
};

// "" or the first refusal of the members, told after the element's own.
std::string CitesteCerereaDeClasificare(const rapidjson::Value& intrare, CerereDeClasificare& c) {
    c = CerereDeClasificare{};
    c.guid = CitesteGuidulVizat(intrare);
    comenzi::CitireOperatie citire(intrare);
    citire.NumeCerut("clasa", c.clasa,
                     "la clasificare dai `clasa` (ID-ul sau numele ei) și, dacă sunt mai multe sisteme, `sistem`")
        .NumeOptional("sistem", c.sistem);
    return citire.Refuz();
}

}  // namespace

std::string PregatesteClasificare(const rapidjson::Value& intrare, Operatie& operatie) {
    CerereDeClasificare cerere;
    const std::string refuz = CitesteCerereaDeClasificare(intrare, cerere);
    API_Element element;
    if (std::string eroare = CitesteElementulVizat(cerere.guid, operatie, element); !eroare.empty()) return eroare;
    if (!refuz.empty()) return refuz;
    std::string eticheta;
    if (!setari::GasesteClasa(cerere.sistem, cerere.clasa, operatie.clasa, eticheta))
        return "clasa „" + cerere.clasa + "” nu e în sistemele de clasificare ale proiectului";
    operatie.fel_element = static_cast<std::uint32_t>(element.header.typeID);
    operatie.descriere = NumesteFelulElementului(operatie.fel_element) + " " + NumesteScurtElementul(operatie.guid) +
                         ": clasificare → " + eticheta;
    return {};
}

std::string ExecutaClasificare(Operatie& operatie) {
    const GSErrCode cod = api::ClasificaElementul(&operatie.guid, &operatie.clasa);
    return cod == NoError ? std::string() : ExplicaCodulDeEroare(cod);
}

}  // namespace modelare
