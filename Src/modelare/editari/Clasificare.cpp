// "clasificare": the element gets the classification item found by its id or name.
#include "Api/ApelClasificari.hpp"
#include "json/CitireOperatie.hpp"
#include "json/MembriJson.hpp"
#include "modelare/ajutoare/texte/ExplicaCodulDeEroare.hpp"
#include "modelare/ajutoare/texte/TexteOperatiei.hpp"
#include "modelare/editari/DateleElementului.hpp"
#include "modelare/editari/ElementulVizat.hpp"
#include "setari/GasesteClasa.hpp"

namespace modelare {

std::string PregatesteClasificare(const rapidjson::Value& intrare, Operatie& operatie) {
    API_Element element;
    if (std::string eroare = CitesteElementulVizat(intrare, operatie, element); !eroare.empty()) return eroare;
    std::string clasa, sistem;
    comenzi::CitireOperatie citire(intrare);
    citire.NumeCerut("clasa", clasa,
                     "la clasificare dai `clasa` (ID-ul sau numele ei) și, dacă sunt mai multe sisteme, `sistem`")
        .NumeOptional("sistem", sistem);
    if (!citire.Refuz().empty()) return citire.Refuz();
    std::string eticheta;
    if (!setari::GasesteClasa(sistem, clasa, operatie.clasa, eticheta))
        return "clasa „" + clasa + "” nu e în sistemele de clasificare ale proiectului";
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
