// "etaj_nou": a story inserted above or below a story.
#include <string>

#include "json/NumeVazut.hpp"
#include "json/NumarDeEtaj.hpp"
#include "json/CitireOperatie.hpp"
#include "json/Utf8DinUniString.hpp"
#include "modelare/ajutoare/texte/ExplicaCodulDeEroare.hpp"
#include "modelare/ajutoare/texte/TexteOperatiei.hpp"
#include "model/ComandaEtajului.hpp"
#include "modelare/ajutoare/gazda/EtajeleOperatiei.hpp"
#include "modelare/proiect/SchimbariProiect.hpp"
#include "setari/CiteazaText.hpp"
#include "setari/EtajeleProiectului.hpp"
#include "setari/NumeleEtajelor.hpp"

namespace modelare {

namespace {

// What an "etaj_nou" operation says, read whole before the host is asked for the stories.
struct CerereDeEtajNou {
    std::string nume;
    double inaltime = 0.0;
    bool sub = false;
    citire::NumarDeEtaj fata_de;  // not given: the lowest story for a story below, else the highest
};

std::string CitesteCerereaDeEtajNou(const rapidjson::Value& intrare, CerereDeEtajNou& cerere) {
    cerere = CerereDeEtajNou{};
    comenzi::CitireOperatie citire(intrare);
    cerere.sub = citire.EsteAdevarat("sub");
    citire.Etaj("fata_de", cerere.fata_de);
    citire.NumeCerut("nume", cerere.nume, "la etaj_nou dai `nume`", 200);
    citire.NumarCerut("inaltime", cerere.inaltime, "la etaj_nou dai `inaltime` în metri (între 1 și 30)", 1.0, 30.0);
    if (std::string refuz = citire.Refuz(); !refuz.empty()) return refuz;
    // The name the story is given: no white space at its ends, which every list would hide.
    return comenzi::VerificaNumeleDat("nume", cerere.nume);
}

}  // namespace

std::string PregatesteEtajNou(const rapidjson::Value& intrare, Operatie& operatie) {
    CerereDeEtajNou cerere;
    if (std::string eroare = CitesteCerereaDeEtajNou(intrare, cerere); !eroare.empty()) return eroare;
    operatie.nume_atribut = comenzi::UniStringDinUtf8(cerere.nume);
    operatie.inaltime = cerere.inaltime;
    operatie.sub = cerere.sub;
    citire::NumarDeEtaj referinta = cerere.fata_de;
    if (!referinta.dat) {
        const InfoEtaj proiect = CitesteInfoEtaj(0);
        referinta = citire::NumarulEtajului(operatie.sub ? proiect.primul : proiect.ultimul);
    }
    const InfoEtaj info = referinta.index ? CitesteInfoEtaj(*referinta.index) : InfoEtaj{};
    if (!info.gasit) return referinta.NuExista();
    operatie.etaj = *referinta.index;
    if (std::string eroare = setari::VerificaNumeleEtajului("nume", cerere.nume, setari::EtajeleProiectului(), std::nullopt);
        !eroare.empty())
        return eroare;
    operatie.descriere = "Etaj nou „" + cerere.nume + "”, " + (operatie.sub ? "sub" : "deasupra") + " etajului " +
                         std::to_string(operatie.etaj) + " (" + setari::CiteazaNumele(info.nume) + "), înălțime " +
                         FormateazaCuPunct(operatie.inaltime) + " m";
    return {};
}

std::string ExecutaEtajNou(Operatie& operatie) {
    // Against the stories now: an earlier operation of the request may have named one alike.
    if (std::string eroare = setari::VerificaNumeleEtajului("nume", comenzi::Utf8DinUniString(operatie.nume_atribut),
                                                            setari::EtajeleProiectului(), std::nullopt);
        !eroare.empty())
        return eroare;
    const GSErrCode cod = ComandaEtajului(operatie.sub ? APIStory_InsBelow : APIStory_InsAbove, operatie.etaj,
                                          operatie.inaltime, 0.0, operatie.nume_atribut);
    return cod == NoError ? std::string() : ExplicaCodulDeEroare(cod);
}

}  // namespace modelare
