// "strat": a layer shown, hidden, locked or unlocked, or made.
#include <string>

#include "Api/ApelAtribute.hpp"
#include "json/CitireOperatie.hpp"
#include "json/Utf8DinUniString.hpp"
#include "modelare/ajutoare/texte/ExplicaCodulDeEroare.hpp"
#include "modelare/proiect/SchimbariProiect.hpp"
#include "setari/CiteazaText.hpp"
#include "setari/atribute/ListeazaAtributele.hpp"
#include "setari/atribute/NumeCreate.hpp"
#include "setari/atribute/NumeDeAfisat.hpp"
#include "setari/atribute/NumeNouSauExistent.hpp"

namespace modelare {

namespace {

std::string Ascuns(bool da) { return da ? "ascuns" : "vizibil"; }
std::string Blocat(bool da) { return da ? "blocat" : "deblocat"; }

// What a "strat" operation says, read whole before the host is asked for the layer.
struct CerereDeStrat {
    std::string nume;
    bool are_ascuns = false, ascuns = false;
    bool are_blocat = false, blocat = false;
    bool creeaza = false;  // only for the JSON value true
};

std::string CitesteCerereaDeStrat(const rapidjson::Value& intrare, CerereDeStrat& cerere) {
    cerere = CerereDeStrat{};
    comenzi::CitireOperatie citire(intrare);
    // The options never refuse: read before the name, whose refusal is the one told.
    citire.Bool("ascuns", cerere.ascuns, &cerere.are_ascuns).Bool("blocat", cerere.blocat, &cerere.are_blocat);
    cerere.creeaza = citire.EsteAdevarat("creeaza");
    // Hidden characters are the look-up's to judge: the project's own name may hold them.
    if (!citire.NumeDeCautat("nume", cerere.nume).Refuz().empty()) return citire.Refuz();
    if (cerere.nume.empty() || cerere.nume.size() > 200) return "la strat dai `nume`";
    return "";
}

}  // namespace

std::string PregatesteStrat(const rapidjson::Value& intrare, Operatie& operatie) {
    CerereDeStrat cerere;
    if (std::string eroare = CitesteCerereaDeStrat(intrare, cerere); !eroare.empty()) return eroare;
    const std::string& nume = cerere.nume;
    operatie.nume_atribut = comenzi::UniStringDinUtf8(nume);
    operatie.are_ascuns = cerere.are_ascuns, operatie.ascuns = cerere.ascuns;
    operatie.are_blocat = cerere.are_blocat, operatie.blocat = cerere.blocat;

    // Made when missing, under a name that is no twin of one the project has; else the layer the name finds.
    setari::NumeHotarat hotarat;
    if (std::string refuz = setari::HotarasteNumele(setari::CautaAtributulInGazda(API_LayerID, nume), API_LayerID, "nume",
                                                    nume, cerere.creeaza ? setari::ScopulNumelui::Da
                                                                         : setari::ScopulNumelui::Cauta,
                                                    hotarat);
        !refuz.empty())
        return refuz;
    if (hotarat.fel == setari::NumeHotarat::Fel::InProiect) {
        const API_Attribute& strat = hotarat.atribut.atribut;
        if (!operatie.are_ascuns && !operatie.are_blocat)
            return "la strat dai `ascuns` și/sau `blocat` (sau `creeaza` pentru unul nou)";
        operatie.index_atribut = static_cast<std::uint32_t>(setari::IndexCaNumar(strat.header.index));
        operatie.nume_atribut = hotarat.atribut.nume;
        std::string descriere = "Stratul " + setari::CiteazaText(setari::NumeInDialog(hotarat.atribut.nume)) + ":";
        if (operatie.are_ascuns)
            descriere += " " + Ascuns((strat.header.flags & APILay_Hidden) != 0) + " → " + Ascuns(operatie.ascuns);
        if (operatie.are_blocat)
            descriere += std::string(operatie.are_ascuns ? "," : "") + " " +
                         Blocat((strat.header.flags & APILay_Locked) != 0) + " → " + Blocat(operatie.blocat);
        operatie.descriere = std::move(descriere);
        return {};
    }
    if (!cerere.creeaza)
        return "stratul „" + nume + "” nu există; dă `creeaza`: true ca să-l fac (numele exacte: kervo_archicad_atribute)";
    operatie.creeaza = true;
    // A later operation of the request that names it finds the one this makes.
    setari::NoteazaNumeCreat(API_LayerID, nume);
    operatie.descriere = "Strat nou „" + nume + "”" + (operatie.ascuns ? ", ascuns" : "") + (operatie.blocat ? ", blocat" : "");
    return {};
}

std::string ExecutaStrat(Operatie& operatie) {
    GS::UniString nume = operatie.nume_atribut;
    API_Attribute strat;
    strat.header.typeID = API_LayerID;
    strat.header.uniStringNamePtr = &nume;
    GSErrCode cod = NoError;
    if (operatie.creeaza) {
        strat.header.flags = (operatie.blocat ? APILay_Locked : 0u) | (operatie.ascuns ? APILay_Hidden : 0u);
        cod = api::CreeazaAtributul(&strat);
    } else {
        // Read whole first: the change keeps the layer's own name and its other flags.
        strat.header.index = static_cast<API_AttributeIndex>(operatie.index_atribut);
        cod = api::CitesteAtributul(&strat);
        if (cod == NoError) {
            auto pune = [&](std::uint32_t bit, bool da) { strat.header.flags = da ? strat.header.flags | bit : strat.header.flags & ~bit; };
            if (operatie.are_ascuns) pune(APILay_Hidden, operatie.ascuns);
            if (operatie.are_blocat) pune(APILay_Locked, operatie.blocat);
            cod = api::SchimbaAtributul(&strat);
        }
    }
    return cod == NoError ? std::string() : ExplicaCodulDeEroare(cod);
}

}  // namespace modelare
