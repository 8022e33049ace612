// "combinatie_straturi": a layer combination of the project applied.
#include <string>

#include "Api/ApelAtribute.hpp"
#include "json/CitireOperatie.hpp"
#include "json/Utf8DinUniString.hpp"
#include "modelare/ajutoare/texte/ExplicaCodulDeEroare.hpp"
#include "modelare/ajutoare/gazda/GasesteAtributulDupaNume.hpp"
#include "modelare/proiect/SchimbariProiect.hpp"

namespace modelare {

// The name is looked up now, so an unknown combination is refused before anything runs. The
// sentence quotes `nume_atribut` from the operation, not the text given in the entry.
std::string PregatesteCombinatieStraturi(const rapidjson::Value& intrare, Operatie& operatie) {
    std::string nume;
    comenzi::CitireOperatie citire(intrare);
    if (!citire.NumeDeCautat("nume", nume).Refuz().empty()) return citire.Refuz();
    std::string eroare = GasesteAtributulDupaNume(nume, operatie, API_LayerCombID, "nume", "combinația de straturi",
                                                  "combinatii_straturi");
    if (!eroare.empty()) return eroare;
    operatie.descriere = "Combinația de straturi activă → „" + comenzi::Utf8DinUniString(operatie.nume_atribut) + "”";
    return {};
}

// Works from `index_atribut` alone and looks nothing up again, so the same `Operatie` must have
// passed its preparation first.
std::string ExecutaCombinatieStraturi(Operatie& operatie) {
    const GSErrCode cod = api::AplicaCombinatiaDeStraturi(static_cast<API_AttributeIndex>(operatie.index_atribut));
    // An empty text means success, as in the preparation.
    return cod == NoError ? std::string() : ExplicaCodulDeEroare(cod);
}

}  // namespace modelare
