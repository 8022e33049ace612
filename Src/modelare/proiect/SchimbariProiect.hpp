#pragma once
// Changes to the project rather than to one element: a story ("etaj", "etaj_nou"), a layer ("strat"), the
// active layer combination ("combinatie_straturi"), the working units ("unitati"), the Fill tool's default fill
// ("hasura_implicita") and the geo-reference ("georeferentiere"). Main thread.
#include <string>

#include <rapidjson/document.h>

#include "modelare/motor/Operatie.hpp"

namespace modelare {

std::string PregatesteEtaj(const rapidjson::Value& intrare, Operatie& operatie);
std::string PregatesteEtajNou(const rapidjson::Value& intrare, Operatie& operatie);
std::string PregatesteStrat(const rapidjson::Value& intrare, Operatie& operatie);
std::string PregatesteCombinatieStraturi(const rapidjson::Value& intrare, Operatie& operatie);
std::string PregatesteUnitati(const rapidjson::Value& intrare, Operatie& operatie);
std::string PregatesteHasuraImplicita(const rapidjson::Value& intrare, Operatie& operatie);
std::string PregatesteGeoreferentiere(const rapidjson::Value& intrare, Operatie& operatie);

// "" when the project changed, else the operation's error.
std::string ExecutaEtaj(Operatie& operatie);
std::string ExecutaEtajNou(Operatie& operatie);
std::string ExecutaStrat(Operatie& operatie);
std::string ExecutaCombinatieStraturi(Operatie& operatie);
std::string ExecutaUnitati(Operatie& operatie);
std::string ExecutaHasuraImplicita(Operatie& operatie);
std::string ExecutaGeoreferentiere(Operatie& operatie);

}  // namespace modelare
