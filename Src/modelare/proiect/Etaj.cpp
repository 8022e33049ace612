// "etaj": a story's name, height and/or level, with the point clouds kept in place on request.
#include <cmath>
#include <map>
#include <string>

#include "json/NumeVazut.hpp"
#include "json/NumarDeEtaj.hpp"
#include "json/CitireOperatie.hpp"
#include "json/Utf8DinUniString.hpp"
#include "modelare/ajutoare/texte/ExplicaCodulDeEroare.hpp"
#include "modelare/ajutoare/texte/TexteOperatiei.hpp"
#include "model/ComandaEtajului.hpp"
#include "modelare/ajutoare/gazda/EtajeleOperatiei.hpp"
#include "modelare/proiect/MutaInapoiNorii.hpp"
#include "modelare/proiect/SchimbariProiect.hpp"
#include "setari/CiteazaText.hpp"
#include "setari/EtajeleProiectului.hpp"
#include "setari/CotaEtajului.hpp"
#include "setari/NumeleEtajelor.hpp"

namespace modelare {

namespace {

// What an "etaj" operation says, read whole before the host is asked for the story.
struct CerereDeEtaj {
    citire::NumarDeEtaj index;
    std::string nume;  // "" when not given
    double inaltime = 0.0;
    bool are_cota = false;
    double cota = 0.0;
    bool tine_norul = false;
};

// "" or the first refusal of the members, told after the story's own.
std::string CitesteCerereaDeEtaj(const rapidjson::Value& intrare, CerereDeEtaj& cerere) {
    cerere = CerereDeEtaj{};
    comenzi::CitireOperatie citire(intrare);
    citire.Etaj("index", cerere.index);
    citire.NumeTaiatLaGazda("nume", cerere.nume);  // cut as the host's field keeps it, and described so
    citire.NumarOptional("inaltime", cerere.inaltime);  // its range comes after the check that something is given
    citire.NumarOptional("cota", cerere.cota, -1000.0, 1000.0, "cota etajului nu arată a metri", &cerere.are_cota);
    cerere.tine_norul = citire.EsteAdevarat("tine_norul");
    if (std::string refuz = citire.Refuz(); !refuz.empty() || cerere.nume.empty()) return refuz;
    // The name the story is given: no white space at its ends, which every list would hide.
    return comenzi::VerificaNumeleDat("nume", cerere.nume);
}

}  // namespace

std::string PregatesteEtaj(const rapidjson::Value& intrare, Operatie& operatie) {
    CerereDeEtaj cerere;
    const std::string refuz = CitesteCerereaDeEtaj(intrare, cerere);
    if (!cerere.index.dat) return "la etaj dai `index` (din kervo_archicad_rezumat)";
    const InfoEtaj info = cerere.index.index ? CitesteInfoEtaj(*cerere.index.index) : InfoEtaj{};
    if (!info.gasit) return cerere.index.NuExista();
    if (!refuz.empty()) return refuz;
    operatie.etaj = *cerere.index.index;
    operatie.are_nume = !cerere.nume.empty();
    operatie.nume_atribut = comenzi::UniStringDinUtf8(cerere.nume);
    operatie.inaltime = cerere.inaltime;
    operatie.are_nivel = cerere.are_cota;
    operatie.nivel = cerere.cota;
    operatie.tine_norul = cerere.tine_norul;
    if (!operatie.are_nume && operatie.inaltime <= 0.0 && !operatie.are_nivel)
        return "la etaj dai `nume`, `inaltime` și/sau `cota`";
    if (operatie.inaltime != 0.0 && (operatie.inaltime < 1.0 || operatie.inaltime > 30.0))
        return "înălțimea etajului nu arată a metri (între 1 și 30)";
    const std::vector<setari::EtajCitit> etaje =
        operatie.are_nume || operatie.are_nivel ? setari::EtajeleProiectului() : std::vector<setari::EtajCitit>{};
    if (operatie.are_nume)
        if (std::string eroare = setari::VerificaNumeleEtajului("nume", cerere.nume, etaje, operatie.etaj);
            !eroare.empty())
            return eroare;
    if (operatie.are_nivel)
        if (std::string eroare = setari::RefuzulCoteiEtajului(etaje, operatie.etaj, operatie.nivel); !eroare.empty())
            return eroare;

    std::string descriere = "Etajul " + std::to_string(operatie.etaj) + " (" + setari::CiteazaNumele(info.nume) + "):";
    if (operatie.are_nume) descriere += " nume → „" + cerere.nume + "”";
    if (operatie.inaltime > 0.0)
        descriere += std::string(operatie.are_nume ? "," : "") + " înălțime " +
                     (info.inaltime > 0.0 ? FormateazaCuPunct(info.inaltime) : "?") + " → " +
                     FormateazaCuPunct(operatie.inaltime) + " m";
    if (operatie.are_nivel)
        descriere += std::string(operatie.are_nume || operatie.inaltime > 0.0 ? "," : "") + " cota → " +
                     FormateazaCuPunct(operatie.nivel) + " m";
    operatie.descriere = std::move(descriere);
    return {};
}

// Each command that fails ends the operation; those before it stay done, and the clouds are not moved back.
std::string ExecutaEtaj(Operatie& operatie) {
    const std::map<short, double> inainte = operatie.tine_norul ? CitesteHartaEtajelor() : std::map<short, double>{};
    // Against the stories now: an earlier operation of the request may have named one alike.
    if (operatie.are_nume)
        if (std::string eroare = setari::VerificaNumeleEtajului(
                "nume", comenzi::Utf8DinUniString(operatie.nume_atribut), setari::EtajeleProiectului(), operatie.etaj);
            !eroare.empty())
            return eroare;
    GSErrCode cod = NoError;
    if (operatie.are_nume) cod = ComandaEtajului(APIStory_Rename, operatie.etaj, 0.0, 0.0, operatie.nume_atribut);
    if (cod == NoError && operatie.inaltime > 0.0)
        cod = ComandaEtajului(APIStory_SetHeight, operatie.etaj, operatie.inaltime, 0.0);
    if (cod == NoError && operatie.are_nivel)
        cod = ComandaEtajului(APIStory_SetElevation, operatie.etaj, 0.0, operatie.nivel);
    if (cod == NoError && operatie.tine_norul) {
        int mutati = 0;
        cod = MutaInapoiNorii(inainte, mutati);
    }
    return cod == NoError ? std::string() : ExplicaCodulDeEroare(cod);
}

}  // namespace modelare
