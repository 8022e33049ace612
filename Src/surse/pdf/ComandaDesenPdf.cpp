// The command's roads, and the proposal.
#include "surse/pdf/ComandaDesenPdf.hpp"

#include "Api/ApelEtaje.hpp"
#include "json/NumarDeEtaj.hpp"
#include "json/Eroare.hpp"
#include "json/MembriJson.hpp"
#include "json/ParseazaJson.hpp"
#include "json/Raspuns.hpp"
#include "serviciu/Propuneri.hpp"
#include "setari/CiteazaText.hpp"
#include "setari/EtajeleProiectului.hpp"
#include "surse/pdf/AscundeEtajulPdf.hpp"

namespace surse {

std::string ComandaDesenPdf(const std::string& parametri) {
    rapidjson::Document document;
    if (!comenzi::ParseazaJson(parametri, document) || !document.IsObject())
        throw comenzi::Eroare("parametrii `desen_pdf` nu sunt JSON");
    if (const rapidjson::Value* pregateste = comenzi::IaMembru(document, "pregateste"))
        return PregatesteRefacereaPdf(*pregateste);
    if (const rapidjson::Value* sterge = comenzi::IaMembru(document, "sterge"); sterge != nullptr && sterge->IsString())
        return StergeRefacereaPdf(comenzi::IaText(document, "sterge"));
    return RuleazaLotulPdf(document);
}

std::string PregatesteRefacereaPdf(const rapidjson::Value& pregateste) {
    const rapidjson::Value* cod_valoare = pregateste.IsObject() ? comenzi::IaMembru(pregateste, "cod") : nullptr;
    if (cod_valoare == nullptr || !cod_valoare->IsString()) throw comenzi::Eroare("`pregateste` fără `cod`");
    const std::string cod = comenzi::IaText(pregateste, "cod");
    std::string titlu = "planșa PDF";
    if (const rapidjson::Value* t = comenzi::IaMembru(pregateste, "titlu"); t != nullptr && t->IsString())
        titlu = comenzi::IaText(pregateste, "titlu");
    std::int32_t scara = 0, elemente = 0;
    if (!comenzi::IaIntreg(pregateste, "scara", scara)) scara = 0;
    if (!comenzi::IaIntreg(pregateste, "elemente", elemente)) elemente = 0;
    const rapidjson::Value* straturi = comenzi::IaMembru(pregateste, "straturi");
    const std::size_t numar_straturi = straturi != nullptr && straturi->IsArray() ? straturi->Size() : 0;

    short curent = 0;
    const std::vector<setari::EtajCitit> etaje = setari::EtajeleProiectului(&curent);
    short etaj = curent;
    // An integer story is checked at the width it is written in: none is narrowed into another story's index.
    if (const rapidjson::Value* e = comenzi::IaMembru(pregateste, "etaj"); e != nullptr && (e->IsInt64() || e->IsUint64())) {
        const citire::NumarDeEtaj numar = citire::CitesteNumarDeEtaj(e);
        std::vector<short> indici;
        for (const setari::EtajCitit& citit : etaje) indici.push_back(citit.index);
        if (!numar.index || (!indici.empty() && !numar.Refuz(indici).empty()))
            throw comenzi::Eroare("`etaj`: " + numar.NuExista());
        etaj = *numar.index;
    }

    std::string text = "Refac din PDF desenul " + setari::CiteazaText(titlu);
    if (scara >= 1) text += " la 1:" + std::to_string(scara);
    text += ": " + std::to_string(elemente) + " elemente pe " + std::to_string(numar_straturi) +
            " straturi KERVO-PDF " + cod + ", pe etajul " + std::to_string(etaj) + ".";
    const std::string continut = comenzi::Raspuns().Text("cod", cod).Intreg("etaj", etaj).Gata();
    const std::string id = legatura::CreeazaPropunere("desen_pdf", continut);
    return comenzi::Raspuns().Text("propunere", id).Text("text_pentru_om", text).Intreg("etaj", etaj).Gata();
}

}  // namespace surse
