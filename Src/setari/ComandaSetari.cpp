#include "setari/ComandaSetari.hpp"

#include <vector>

#include "jurnal/Jurnal.hpp"
#include "json/Eroare.hpp"
#include "json/CitireOperatie.hpp"
#include "json/MembriJson.hpp"
#include "json/Parametri.hpp"
#include "json/ParseazaJson.hpp"
#include "json/Raspuns.hpp"
#include "setari/SectiuneSetari.hpp"

namespace setari {

namespace {

// The sections the parameters name, in their order; none for the listing.
std::vector<const SectiuneSetari*> SectiunileCerute(const rapidjson::Value& parametri) {
    const std::string sectiune = comenzi::IaText(parametri, "sectiune");
    if (!sectiune.empty()) {
        const SectiuneSetari* gasita = GasesteSectiunea(sectiune);
        if (gasita == nullptr)
            throw comenzi::Eroare("secțiune necunoscută: " + sectiune + "; cunosc: " + EnumeraSectiunile());
        return {gasita};
    }
    const std::string necunoscuta = "secțiune necunoscută; cunosc: " + EnumeraSectiunile();
    const std::string prea_multe = "cel mult " + std::to_string(kMaximSectiuniCitite) + " de secțiuni o dată";
    std::vector<std::string> nume;
    comenzi::CitireOperatie citire(parametri);
    citire.Texte("sectiuni", nume, {.maxim = kMaximSectiuniCitite, .prea_multe = prea_multe, .element = necunoscuta});
    if (!citire.Refuz().empty()) throw comenzi::Eroare(citire.Refuz());
    std::vector<const SectiuneSetari*> cerute;
    for (const std::string& n : nume) {
        const SectiuneSetari* gasita = GasesteSectiunea(n);
        if (gasita == nullptr) throw comenzi::Eroare(necunoscuta);
        cerute.push_back(gasita);
    }
    return cerute;
}

}  // namespace

std::string ComandaSetari(const std::string& parametri) {
    rapidjson::Document document;
    if (!comenzi::ParseazaJson(parametri, document) || !document.IsObject())  // the command's whole text, parsed
        throw comenzi::Eroare(comenzi::kParametriInvalizi);
    const std::vector<const SectiuneSetari*> cerute = SectiunileCerute(document);
    comenzi::Raspuns raspuns;
    if (cerute.empty()) {
        raspuns.Obiect("sectiuni", [](comenzi::Raspuns& lista) {
            for (const SectiuneSetari& sectiune : SectiuniSetari) lista.Text(sectiune.nume, sectiune.descriere);
        });
    }
    for (const SectiuneSetari* sectiune : cerute) {
        raspuns.Obiect(sectiune->nume, sectiune->citeste);
        legatura::ScrieInJurnal("setari: citit " + std::string(sectiune->nume));
    }
    return raspuns.Bool("preferintele_se_scriu", true).Gata();
}

}  // namespace setari
