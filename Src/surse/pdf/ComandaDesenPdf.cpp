// The command's roads, and the proposal.
#include "surse/pdf/ComandaDesenPdf.hpp"

#include <optional>

#include "json/CitireOperatie.hpp"
#include "json/Eroare.hpp"
#include "json/NumarDeEtaj.hpp"
#include "json/ParseazaJson.hpp"
#include "json/Raspuns.hpp"
#include "serviciu/Propuneri.hpp"
#include "setari/CiteazaText.hpp"
#include "setari/EtajeleProiectului.hpp"
#include "surse/pdf/AscundeEtajulPdf.hpp"
#include "surse/pdf/RefacerePdf.hpp"

namespace surse {

namespace {

constexpr std::string_view kPregatesteFaraCod = "`pregateste` fără `cod`";

// What a proposal says, {cod, titlu, scara, elemente, straturi, etaj}: the code and the title are quoted to the
// user as names.
struct ParametriPregatire {
    std::string cod;
    std::string titlu = "planșa PDF";
    std::int32_t scara = 0, elemente = 0;
    std::size_t straturi = 0;  // the length of `straturi`, whatever its items
    citire::NumarDeEtaj etaj;  // given when an integer
};

ParametriPregatire CitestePregatirea(comenzi::CitireOperatie& citire) {
    ParametriPregatire p;
    bool are_cod = false;
    citire.NumeOptional("cod", p.cod, kPregatesteFaraCod, &are_cod);
    if (!are_cod) citire.Refuza(kPregatesteFaraCod);
    if (are_cod && !EsteCodDeRefacere(p.cod)) citire.Refuza(kCodRefacereGresit);
    citire.NumeOptional("titlu", p.titlu);
    if (!citire.Refuz().empty()) throw comenzi::Eroare(citire.Refuz());
    citire.IntregOptional("scara", p.scara).IntregOptional("elemente", p.elemente);
    citire.Lista("straturi", {}, [&](comenzi::CitireOperatie&) { ++p.straturi; }).Etaj("etaj", p.etaj);
    return p;
}

}  // namespace

std::string ComandaDesenPdf(const std::string& parametri) {
    rapidjson::Document document;
    comenzi::CitireOperatie citire(document);
    if (!comenzi::ParseazaJson(parametri, document) || !citire.EsteObiect())
        throw comenzi::Eroare("parametrii `desen_pdf` nu sunt JSON");
    if (citire.Exista("pregateste")) {
        std::string propunere;
        citire.Membru(
            "pregateste", {},
            [&](comenzi::CitireOperatie& pregateste) { propunere = PregatesteRefacereaPdf(pregateste); },
            comenzi::Calea::Proprie);
        return propunere;
    }
    // The code of the redraw to delete names the deletion's undo step; its length is the deletion's to bound.
    std::string sterge;
    bool de_sters = false;
    citire.NumeTaiat("sterge", sterge, std::string::npos, &de_sters);
    if (!citire.Refuz().empty()) throw comenzi::Eroare(citire.Refuz());
    if (de_sters) return StergeRefacereaPdf(sterge);
    return RuleazaLotulPdf(document);
}

std::string PregatesteRefacereaPdf(comenzi::CitireOperatie& pregateste) {
    const ParametriPregatire p = CitestePregatirea(pregateste);
    short curent = 0;
    const std::vector<setari::EtajCitit> etaje = setari::EtajeleProiectului(&curent);
    short etaj = curent;
    // An integer story is checked at the width it is written in: none is narrowed into another story's index.
    if (p.etaj.dat) {
        std::vector<short> indici;
        for (const setari::EtajCitit& citit : etaje) indici.push_back(citit.index);
        if (!p.etaj.index || (!indici.empty() && !p.etaj.Refuz(indici).empty()))
            throw comenzi::Eroare("`etaj`: " + p.etaj.NuExista());
        etaj = *p.etaj.index;
    }
    // The approval takes the story by the host's id and its name: stories added or deleted below before it move the
    // index, never what was proposed.
    short etaj_id = 0;
    std::string etaj_nume;
    for (const setari::EtajCitit& citit : etaje)
        if (citit.index == etaj) etaj_id = citit.id, etaj_nume = citit.nume;

    std::string text = "Refac din PDF desenul " + setari::CiteazaText(p.titlu);
    if (p.scara >= 1) text += " la 1:" + std::to_string(p.scara);
    text += ": " + std::to_string(p.elemente) + " elemente pe " + std::to_string(p.straturi) +
            " straturi KERVO-PDF " + p.cod + ", pe etajul " + std::to_string(etaj) + ".";
    const std::string continut = comenzi::Raspuns()
                                     .Text("cod", p.cod)
                                     .Intreg("etaj", etaj)
                                     .Intreg("etaj_id", etaj_id)
                                     .Text("etaj_nume", etaj_nume)
                                     .Gata();
    const std::string id = legatura::CreeazaPropunere("desen_pdf", continut);
    return comenzi::Raspuns().Text("propunere", id).Text("text_pentru_om", text).Intreg("etaj", etaj).Gata();
}

}  // namespace surse
