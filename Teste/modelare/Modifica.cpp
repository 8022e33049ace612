/*
 * Runs the change command against the sample house while the relay record shows a request in
 * progress. The constructor sets that record and the destructor clears it, so a fixture must live
 * as long as the commands it runs. The free functions build request text and read the model back.
 */
#include "Modifica.hpp"

#include <gtest/gtest.h>

#include <mutex>

#include "Simulata/FormatProiect/FormatProiect.hpp"
#include "serviciu/StareaLegaturii.hpp"

namespace teste {

namespace {

// The relay record as the connection thread leaves it while it waits for the running command.
void CerereAsteptata(bool asteptata) {
    // The record is shared with the connection thread, so its fields change together under the
    // lock.
    std::lock_guard<std::mutex> blocare(legatura::MutexulLegaturii);
    legatura::Releul& releul = legatura::ReleulComun();
    releul.activa = asteptata;
    releul.cererea.id = asteptata ? 7 : 0;
    // Equal ids in both states: 7 and 7 while waiting, 0 and 0 afterwards.
    releul.preluat = releul.cererea.id;
    releul.cererea.gata = false;
}

}  // namespace

CasaDeModificat::CasaDeModificat() {
    // The consent dialog runs the host's queued calls while it is open, as a modal loop does.
    gazda.BuclaInAlerte(true);
    CerereAsteptata(true);
}

CasaDeModificat::~CasaDeModificat() { CerereAsteptata(false); }

std::string CasaDeModificat::Modifica(const std::string& parametri) { return Ruleaza("modifica", parametri); }

rapidjson::Document CasaDeModificat::ModificaJson(const std::string& parametri) {
    const std::string raspuns = Modifica(parametri);
    rapidjson::Document document = Json(raspuns);
    EXPECT_TRUE(document.IsObject()) << raspuns;
    // EXPECT_TRUE does not stop the test, and RapidJSON asserts on member lookup in a non-object;
    // an empty object keeps FindMember usable.
    if (!document.IsObject()) document.SetObject();
    return document;
}

std::string CasaDeModificat::UltimulDialog() const {
    return gazda.Alertele().empty() ? std::string() : gazda.Alertele().back().mic.InUtf8();
}

const simulata::Element* Elementul(const Casa& casa, const rapidjson::Value& guid) {
    API_Guid g;
    // `guid` must hold a string, or GetString asserts.
    g.DinText(guid.GetString());
    return casa.gazda.Modelul().elemente.Gaseste(g);
}

std::string Cerere(const std::string& operatii, const std::string& altele) {
    // Texts are pasted unescaped; `altele` comes without its leading comma: `"x":1` gives
    // {"operatii":[...],"x":1}.
    return "{\"operatii\":[" + operatii + "]" + (altele.empty() ? "" : "," + altele) + "}";
}

std::string OperatiaPe(const std::string& tip, const std::string& guid, const std::string& rest) {
    return R"({"tip":")" + tip + R"(","guid":")" + guid + "\"" + (rest.empty() ? "" : "," + rest) + "}";
}

std::string ModelulSalvat(const simulata::Model& model) {
    std::string text, eroare;
    EXPECT_TRUE(simulata::ScrieProiectul(model, text, eroare)) << eroare;
    return text;
}

}  // namespace teste
