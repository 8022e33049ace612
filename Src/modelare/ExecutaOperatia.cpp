#include "modelare/ExecutaOperatia.hpp"

#include "json/ParseazaJson.hpp"
#include "modelare/DateleElementului.hpp"
#include "modelare/Editari.hpp"
#include "modelare/ElementNou.hpp"
#include "modelare/ExplicaCodulDeEroare.hpp"
#include "modelare/Muta.hpp"
#include "modelare/Obiect.hpp"
#include "modelare/OperatiiNedisponibile.hpp"
#include "modelare/Perete.hpp"
#include "modelare/SchimbariProiect.hpp"
#include "modelare/Sterge.hpp"
#include "modelare/TabelOperatii.hpp"
#include "setari/OperatiaSetare.hpp"

namespace modelare {

namespace {

std::string DinCod(GSErrCode cod) { return cod == NoError ? std::string() : ExplicaCodulDeEroare(cod); }

}  // namespace

std::string ExecutaOperatia(Operatie& operatie) {
    if (EsteOperatieDinTabel(operatie.tip)) {
        // The entry's own JSON, as preparation kept it: the run repeats every check of the describe step.
        rapidjson::Document document;
        if (!comenzi::ParseazaJson(operatie.json_operatie, document)) return "operația nu se mai poate citi";
        const std::string rezultat = ExecutaOperatieDinTabel(document, operatie.schimbare);
        operatie.atentie = operatie.schimbare.atentie;
        if (!operatie.schimbare.noi.empty()) operatie.guid = operatie.schimbare.noi.front();
        return rezultat;
    }
    if (operatie.tip == "setare") {
        rapidjson::Document document;
        if (!comenzi::ParseazaJson(operatie.json_setare, document)) return "operația nu se mai poate citi";
        const std::string rezultat = setari::AplicaOperatiaSetare(document, operatie.setare);
        operatie.atentie = operatie.setare.atentie;
        return rezultat;
    }
    if (operatie.tip == "perete") return ExecutaPerete(operatie);
    if (operatie.tip == "stalp") return DinCod(CreeazaElementNou(API_ColumnID, operatie));
    if (operatie.tip == "grinda") return DinCod(CreeazaElementNou(API_BeamID, operatie));
    if (operatie.tip == "placa") return DinCod(CreeazaElementNou(API_SlabID, operatie));
    if (operatie.tip == "acoperis") return DinCod(CreeazaElementNou(API_RoofID, operatie));
    if (operatie.tip == "scara") return DinCod(CreeazaElementNou(API_StairID, operatie));
    if (operatie.tip == "invelitoare") return DinCod(CreeazaInvelitoarea(operatie));
    if (operatie.tip == "usa") return DinCod(CreeazaElementNou(API_DoorID, operatie));
    if (operatie.tip == "fereastra") return DinCod(CreeazaElementNou(API_WindowID, operatie));
    if (operatie.tip == "obiect") return DinCod(CreeazaObiectul(operatie));
    if (operatie.tip == "sterge") return DinCod(ExecutaSterge(operatie));
    if (operatie.tip == "muta") return ExecutaMuta(operatie);
    if (operatie.tip == "dimensiuni") return ExecutaDimensiuni(operatie);
    if (operatie.tip == "hasura" || operatie.tip == "material" || operatie.tip == "compozit")
        return ExecutaHasuraMaterialCompozit(operatie);
    if (operatie.tip == "clasificare") return ExecutaClasificare(operatie);
    if (operatie.tip == "zona") return ExecutaZona(operatie);
    if (operatie.tip == "proprietate") return ExecutaProprietate(operatie);
    if (operatie.tip == "etaj") return ExecutaEtaj(operatie);
    if (operatie.tip == "etaj_nou") return ExecutaEtajNou(operatie);
    if (operatie.tip == "strat") return ExecutaStrat(operatie);
    if (operatie.tip == "combinatie_straturi") return ExecutaCombinatieStraturi(operatie);
    if (operatie.tip == "unitati") return ExecutaUnitati(operatie);
    if (operatie.tip == "hasura_implicita") return ExecutaHasuraImplicita(operatie);
    if (operatie.tip == "georeferentiere") return ExecutaGeoreferentiere(operatie);
    return TextOperatieNedisponibila(operatie.tip);
}

}  // namespace modelare
