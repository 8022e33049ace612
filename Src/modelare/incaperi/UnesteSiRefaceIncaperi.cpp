// "uneste_incaperi": two neighbouring rooms made one, the straight walls between them (with their doors) gone;
// "reface_incaperi": the automatic rooms of a story made again around the walls as they are now.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Api/ApelModificari.hpp"
#include "json/CitireOperatie.hpp"
#include "model/CitesteEtajul.hpp"
#include "model/CitesteListaElemente.hpp"
#include "model/ExplicaRefuzul.hpp"
#include "model/FormateazaNumar.hpp"
#include "modelare/incaperi/PeretiiDintreIncaperi.hpp"
#include "modelare/motor/TipOperatie.hpp"
#include "setari/CiteazaText.hpp"

namespace modelare {

namespace {

// No walls close around A's point once the walls between are gone: rather than lose both rooms, each comes back
// as it was, drawn by hand with its old outline, and the walls stay removed.
std::string PastreazaAmbele(const IncapereCitita& a, const DateleIncaperii& date_a, const IncapereCitita& b,
                            const DateleIncaperii& date_b, Schimbare& schimbare) {
    std::string nepuse;
    for (const auto& [incapere, date] : {std::pair{&a, &date_a}, std::pair{&b, &date_b}}) {
        API_Guid guid;
        if (const GSErrCode cod = CreeazaIncapereDinContur(*incapere, *date, guid, nepuse))
            return ExplicaRefuzul(cod);
        schimbare.noi.push_back(guid);
    }
    schimbare.atentie = "pereții dintre încăperi s-au scos, dar în jurul punctului lui " + setari::CiteazaNumele(a.nume) +
                        " nu se închide o încăpere: " + setari::CiteazaNumele(a.nume) + " și " +
                        setari::CiteazaNumele(b.nume) + " păstrate cu conturul vechi";
    if (!nepuse.empty()) schimbare.atentie += "; " + nepuse;
    return {};
}

// The rooms `incaperi` names, when given: "" or the list's refusal; an entry that is no text is refused with
// `element`, or passed over when it is empty. The description counts the list, before consent; the run reads its
// entries and looks each up, after the operations before it in the batch.
std::string CitesteIncaperileDeRefacut(const rapidjson::Value& operatie, std::string_view element,
                                       std::vector<std::string>& nume) {
    const std::string prea_multe = "cel mult " + std::to_string(kCelMultElemente) + " de încăperi o dată";
    return comenzi::CitireOperatie(operatie)
        .Nume("incaperi", nume, {.maxim = kCelMultElemente, .prea_multe = prea_multe, .element = element})
        .Refuz();
}

// The story and the rooms "reface_incaperi" names, read before the story is looked up: "" or the story's refusal,
// else the rooms' (CitesteIncaperileDeRefacut).
std::string CitesteRefacerea(const rapidjson::Value& operatie, std::string_view element, short& etaj,
                             std::vector<std::string>& nume) {
    citire::NumarDeEtaj etaj_cerut;
    comenzi::CitireOperatie(operatie).Etaj("etaj", etaj_cerut);
    const std::string refuz = CitesteIncaperileDeRefacut(operatie, element, nume);
    if (std::string eroare = CitesteEtajul(etaj_cerut, etaj); !eroare.empty()) return eroare;
    return refuz;
}

// The joined room's new name, when given: "" or the name's refusal.
std::string CitesteNumeleNou(const rapidjson::Value& operatie, std::string& nume) {
    return comenzi::CitireOperatie(operatie).NumeOptional("nume", nume, "`nume` e numele încăperii unite").Refuz();
}

}  // namespace

std::string DescrieUnesteIncaperi(const rapidjson::Value& operatie, Schimbare& schimbare) {
    std::string nume;
    if (std::string eroare = CitesteNumeleNou(operatie, nume); !eroare.empty()) return eroare;
    IncapereCitita a, b;
    if (std::string eroare = CitestePerecheaDeIncaperi(operatie, schimbare.etaj, a, b); !eroare.empty()) return eroare;
    const std::vector<PereteDrept> pereti = PeretiiDintreIncaperi(schimbare.etaj, a, b);
    if (pereti.empty())
        return "între " + setari::CiteazaNumele(a.nume) + " și " + setari::CiteazaNumele(b.nume) +
               " nu e niciun perete drept de scos";
    schimbare.descriere = "Unesc " + setari::CiteazaNumele(a.nume) + " (" + FormateazaNumar(a.arie) + " m²) cu " +
                          setari::CiteazaNumele(b.nume) + " (" + FormateazaNumar(b.arie) + " m²): scot " +
                          std::to_string(pereti.size()) + " pereți (cu ușile din ei), rămâne " +
                          setari::CiteazaNumele(nume.empty() ? a.nume : nume);
    return {};
}

std::string ExecutaUnesteIncaperi(const rapidjson::Value& operatie, Schimbare& schimbare) {
    IncapereCitita a, b;
    if (std::string eroare = CitestePerecheaDeIncaperi(operatie, schimbare.etaj, a, b); !eroare.empty()) return eroare;
    const std::vector<PereteDrept> pereti = PeretiiDintreIncaperi(schimbare.etaj, a, b);
    const DateleIncaperii date_a = CitesteDateleIncaperii(a.guid), date_b = CitesteDateleIncaperii(b.guid);
    std::vector<API_Guid> sterse;
    for (const PereteDrept& perete : pereti) sterse.push_back(perete.element.header.guid);
    sterse.push_back(b.guid);
    // The host takes the walls' doors and windows with them.
    if (const GSErrCode cod = api::StergeElementele(sterse.data(), static_cast<std::int32_t>(sterse.size())))
        return ExplicaRefuzul(cod);
    std::string nume;
    CitesteNumeleNou(operatie, nume);  // refused at the description if bad
    std::string raport, nerefacute;
    if (!nume.empty()) {
        if (const GSErrCode cod = api::StergeElementele(&a.guid, 1)) return ExplicaRefuzul(cod);
        API_Guid guid;
        const GSErrCode cod = CreeazaIncapereLaPunct(a, date_a, a.punct, nume, a.numar, guid, nerefacute);
        if (cod == api::kPoligonGresit) return PastreazaAmbele(a, date_a, b, date_b, schimbare);
        if (cod != NoError) return ExplicaRefuzul(cod);
        schimbare.noi.push_back(guid);
    } else {
        nerefacute = RefaIncaperileEtajului(schimbare.etaj, {a.guid}, &raport, &schimbare.noi);
    }
    schimbare.atentie = std::to_string(pereti.size()) + " pereți scoși";
    if (!raport.empty()) schimbare.atentie += "; " + raport;
    if (!nerefacute.empty()) schimbare.atentie += "; " + nerefacute;
    return {};
}

std::string DescrieRefaceIncaperi(const rapidjson::Value& operatie, Schimbare& schimbare) {
    std::vector<std::string> nume;
    if (std::string eroare = CitesteRefacerea(operatie, {}, schimbare.etaj, nume); !eroare.empty()) return eroare;
    schimbare.descriere = "Refac încăperile automate de pe etajul " + std::to_string(schimbare.etaj) +
                          " după pereții de acum (numele, numerele și categoriile rămân)";
    return {};
}

std::string ExecutaRefaceIncaperi(const rapidjson::Value& operatie, Schimbare& schimbare) {
    std::vector<std::string> nume;
    if (std::string eroare = CitesteRefacerea(operatie, "`incaperi` sunt nume", schimbare.etaj, nume); !eroare.empty())
        return eroare;
    std::vector<API_Guid> filtru;
    for (const std::string& text : nume) {
        IncapereCitita incapere;
        if (std::string eroare = GasesteIncaperea(schimbare.etaj, text, incapere); !eroare.empty()) return eroare;
        filtru.push_back(incapere.guid);
    }
    std::string raport;
    const std::string nerefacute = RefaIncaperileEtajului(schimbare.etaj, filtru, &raport, &schimbare.noi);
    schimbare.atentie = raport.empty() ? "ariile n-au schimbat" : "arii: " + raport;
    if (!nerefacute.empty()) schimbare.atentie += "; " + nerefacute;
    return {};
}

}  // namespace modelare
