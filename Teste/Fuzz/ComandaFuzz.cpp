// A long-poll answer's command on any body, and the reply bodies written over what was read. A command read
// has a name to run and its parameters as an object's text; the reply written for it, a success carrying those
// parameters or a failure carrying any text, parses back as JSON with every member as it was written.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "ValoriJson.hpp"
#include "Verifica.hpp"
#include "json/Parametri.hpp"
#include "serviciu/Protocol.hpp"

namespace {

// The reply body parses as an object and holds the session, the command's id, and `rezultat` or `eroare`.
void VerificaRaspunsul(const std::string& corp, const std::string& sesiune, const std::string& id,
                       const std::string* rezultat, const std::string* eroare) {
    const auto citit = comenzi::Parametri::OriceText(corp);
    VERIFICA(citit.EsteObiect());
    VERIFICA(citit.Text("sesiune") == sesiune);
    VERIFICA(citit.Text("comanda") == id);
    if (rezultat != nullptr) {
        const auto obiect = citit.Obiect("rezultat");
        VERIFICA(obiect.has_value());
        const std::optional<std::string> json = obiect->Json();
        VERIFICA(json.has_value());
        VERIFICA(fuzz::AcelasiJson(*json, *rezultat));
        VERIFICA(!citit.Are("eroare"));
    }
    if (eroare != nullptr) {
        VERIFICA(citit.Text("eroare") == *eroare);
        VERIFICA(!citit.Are("rezultat"));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* date, std::size_t marime) {
    const std::string_view corp(reinterpret_cast<const char*>(date), marime);

    legatura::ComandaPrimita comanda;
    const bool de_rulat = legatura::CitesteComanda(corp, comanda);
    // Whatever else the body holds, its text members are read without a fault.
    legatura::CitesteTextDinRaspuns(corp, "mesaj");
    legatura::AflaMesajulRaspunsului({200, std::string(corp)});
    if (!de_rulat) return 0;

    // Something to run: a name that is not one of the add-on's own, and parameters that are an object.
    VERIFICA(!comanda.fel.empty() && comanda.fel.front() != '_');
    const auto parametri = comenzi::Parametri::OriceText(comanda.parametri);
    VERIFICA(parametri.EsteObiect());
    const std::optional<std::string> json = parametri.Json();
    VERIFICA(json.has_value());
    VERIFICA(fuzz::AcelasiJson(*json, comanda.parametri));

    // The replies a handler's outcome makes, with what was read standing in for the session and the texts.
    const std::string reusita = legatura::CorpRaspuns(comanda.fel, comanda.id, true, comanda.parametri, "");
    VerificaRaspunsul(reusita, comanda.fel, comanda.id, &comanda.parametri, nullptr);
    const std::string fara_rezultat = legatura::CorpRaspuns(comanda.id, comanda.id, true, "", "");
    VERIFICA(comenzi::Parametri::OriceText(fara_rezultat).Membru("rezultat")->IsNull());
    const std::string esec = legatura::CorpRaspuns(comanda.id, comanda.fel, false, "", comanda.parametri);
    VerificaRaspunsul(esec, comanda.id, comanda.fel, nullptr, &comanda.parametri);
    return 0;
}
