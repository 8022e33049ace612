// "setare": a change of one of the settings sections, reached through the sections' own propose and apply.
#include "json/ParseazaJson.hpp"
#include "modelare/ajutoare/texte/TexteOperatiei.hpp"
#include "modelare/motor/TipOperatie.hpp"
#include "setari/OperatiaSetare.hpp"

namespace modelare {

std::string PregatesteSetare(const rapidjson::Value& intrare, Operatie& operatie) {
    operatie.json_setare = ScrieJsonInText(intrare);
    const std::string eroare = setari::PropuneOperatiaSetare(intrare, operatie.setare);
    operatie.descriere = operatie.setare.descriere;
    operatie.etaj = operatie.setare.etaj;
    return eroare;
}

std::string ExecutaSetare(Operatie& operatie) {
    // The entry's own JSON, as preparation kept it: the apply repeats the section's checks.
    rapidjson::Document document;
    if (!comenzi::ParseazaJson(operatie.json_setare, document)) return "operația nu se mai poate citi";
    const std::string rezultat = setari::AplicaOperatiaSetare(document, operatie.setare);
    operatie.atentie = operatie.setare.atentie;
    return rezultat;
}

}  // namespace modelare
