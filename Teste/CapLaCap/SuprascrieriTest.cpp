// The graphic overrides as a user meets them: kervo-gazda with the real add-on and the sample house, connected to
// the fake service. The preference sections and the overrides are read in one request; a rule copied into a new
// combination, then a rule deleted, each consented in the host's dialog; a bad list refused before any dialog; the
// two steps undone give the house's file back byte for byte.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>

#include "CapLaCap/Program.hpp"
#include "Comun/ContinutulFisierului.hpp"
#include "Comun/Mediu.hpp"
#include "ServiciuFals/ServiciuFals.hpp"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Queues one command on the fake service and waits up to 60 seconds for its answer. A missing
// answer and an error come back as text too, so a failed expectation prints what happened instead
// of a result.
std::string CereSuprascrieri(serviciu_fals::ServiciuFals& fals, const std::string& fel, const std::string& parametri) {
    const auto raspuns = fals.AsteaptaRaspunsul(fals.PuneComanda(fel, parametri), 60s);
    if (!raspuns) return "fara raspuns";
    return raspuns->are_rezultat ? raspuns->rezultat : "eroare: " + raspuns->eroare;
}

// Builds one operation for a "modifica" request. `rest` holds further JSON members without the
// outer braces and must not be empty, since a comma precedes it: "sterge_regula" with "nume":"X"
// gives {"tip":"setare","sectiune":"suprascrieri","actiune":"sterge_regula","nume":"X"}.
std::string OpSuprascrieri(const std::string& actiune, const std::string& rest) {
    return R"({"tip":"setare","sectiune":"suprascrieri","actiune":")" + actiune + "\"," + rest + "}";
}

TEST(CapLaCapSuprascrieri, CititeSchimbateSiAnulateOctetCuOctet) {
    serviciu_fals::ServiciuFals fals;
    const fs::path dosar = teste::DosarNou("suprascrieri");
    const fs::path casa = dosar / "casa";
    fs::create_directories(casa / "tmp");
    const fs::path dupa = dosar / "dupa-anulare.pln";
    // The waits follow the requests made below: two operations, then one, then the last read of
    // the overrides. Only after that read come the two undos, one for each accepted request, so
    // the read still sees the changed house. The saved file is what the test compares at the end.
    std::ofstream(dosar / "suprascrieri.scenariu") << "raspuns 2\n"
                                                      "raspuns 2\n"
                                                      "asteapta-jurnal modifica: 2 facute, 0 erori 60\n"
                                                      "asteapta-jurnal modifica: 1 facute, 0 erori 60\n"
                                                      "asteapta-jurnal setari: citit suprascrieri 60\n"
                                                      "anuleaza\n"
                                                      "anuleaza\n"
                                                      "salveaza " + dupa.string() + "\n"
                                                      "iesire\n";
    // RuleazaProgramul blocks until the host exits, so it runs on its own thread while this one
    // sends the commands. The lambda borrows the locals above; the future is declared after them
    // and its destructor waits for the thread, so they outlive it even when an assertion leaves
    // the test early.
    auto program = std::async(std::launch::async, [&] {
        // Home, settings and temporary files all point into the test's folder. The four bare names
        // at the end are removed from the environment, so the host does not inherit the values of
        // the session running the tests.
        return teste::RuleazaProgramul(
            {KERVO_GAZDA, "--addon", KERVO_APX, "--proiect", KERVO_PROIECTE "/casa.pln", "--scenariu",
             (dosar / "suprascrieri.scenariu").string()},
            {},
            {"HOME=" + casa.string(), "XDG_DATA_HOME=" + (casa / ".local/share").string(),
             "XDG_CONFIG_HOME=" + (casa / ".config").string(), "TMPDIR=" + (casa / "tmp").string(),
             "KERVO_SERVER=" + fals.Adresa(), "KERVO_CHEIE_PROBA=" + fals.Cheia(), "DBUS_SESSION_BUS_ADDRESS",
             "DISPLAY", "KERVO_PALETA_AUTO", "KERVO_PORTAL"});
    });
    // The host has to ask for work before commands are queued. Without that first request the
    // later steps would each wait out their own time limit, so the test stops here.
    ASSERT_TRUE(fals.AsteaptaCererile("/archicad/asteapta", 1, 60s));

    const std::string citite = CereSuprascrieri(
        fals, "setari", R"({"sectiuni":["unitati","calcul_zone","cote_nivel","locatie","suprascrieri"]})");
    // The match is on exact text, key order included. Both rules appear twice: inside the
    // combination that uses them and in the list of all rules.
    EXPECT_NE(citite.find(R"("suprascrieri":{"disponibil":true,"combinatii":[{"nume":"Renovare","reguli":)"
                          R"(["Existent gri","Demolat punctat"]}],"reguli":["Existent gri","Demolat punctat"],)"
                          R"("grupuri_de_reguli":["Renovare"]})"),
              std::string::npos)
        << citite;
    EXPECT_NE(citite.find(R"("nivel_2":{"nume":"Cota terenului amenajat","valoare_m":-0.45})"), std::string::npos)
        << citite;

    // The second operation uses the rule that the first one creates, so the operations of one
    // request must be applied in order.
    const std::string facute = CereSuprascrieri(
        fals, "modifica",
        R"({"operatii":[)" + OpSuprascrieri("copiaza_regula", R"("nume":"Demolat roșu","din":"Demolat punctat")") +
            "," + OpSuprascrieri("creeaza_combinatie", R"("nume":"Releveu DTAC","reguli":["Demolat roșu"])") + "]}");
    EXPECT_NE(facute.find("Regulă de suprascriere nouă „Demolat roșu”, copie a lui „Demolat punctat” (stilul și "
                          "criteriul se ajustează în Archicad)"),
              std::string::npos)
        << facute;
    EXPECT_NE(facute.find("Combinație de suprascrieri nouă „Releveu DTAC”: Demolat roșu"), std::string::npos) << facute;
    // The name is given in lower case although the rule is "Demolat punctat": names are matched
    // without regard to case, and the answer repeats the name as it was asked.
    const std::string stearsa = CereSuprascrieri(
        fals, "modifica", R"({"operatii":[)" + OpSuprascrieri("sterge_regula", R"("nume":"demolat punctat")") + "]}");
    EXPECT_NE(stearsa.find("ȘTERGE regula de suprascriere „demolat punctat” (iese din toate combinațiile)"),
              std::string::npos)
        << stearsa;
    // A number stands where a rule name belongs, and the message shows it as "?". Operations are
    // counted from 1. The refused request changes nothing, so two undos remain enough.
    EXPECT_EQ(CereSuprascrieri(fals, "modifica",
                               R"({"operatii":[)" + OpSuprascrieri("creeaza_combinatie", R"("nume":"X","reguli":[1])") + "]}"),
              "eroare: operatia 1: nu există regula „?”; nu s-a modificat nimic");

    // The deleted rule has left "Renovare", while the combination made from its copy is still
    // there. This read also releases the scenario's last wait, so it must come after all the
    // changes.
    EXPECT_NE(CereSuprascrieri(fals, "setari", R"({"sectiune":"suprascrieri"})")
                  .find(R"("combinatii":[{"nume":"Renovare","reguli":["Existent gri"]},{"nume":"Releveu DTAC",)"),
              std::string::npos);
    // Blocks until the scenario has undone, saved and quit; the file compared below is complete
    // only then.
    const auto rulare = program.get();
    EXPECT_EQ(rulare.cod, 0) << rulare.iesire;
    EXPECT_EQ(teste::ContinutulFisierului(dupa), teste::ContinutulFisierului(fs::path(KERVO_PROIECTE) / "casa.pln"));
}

}  // namespace
