// The approved plan as a user meets it: kervo-gazda with the real add-on and the sample house, connected to
// the fake service. The assistant proposes a plan that the user approves in the dialog, makes three changes
// inside it without a dialog, asks for one outside it (which the user refuses) and ends it itself; then it
// proposes one for the chat, the user's yes comes back through the service, and the user stops that plan from
// the menu.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <regex>
#include <thread>

#include "CapLaCap/Program.hpp"
#include "Comun/ContinutulFisierului.hpp"
#include "Comun/Mediu.hpp"
#include "ServiciuFals/ServiciuFals.hpp"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr char kPlan[] = R"({"titlu":"Compartimentare parter","cererea_omului":"imparte parterul in doua camere",)"
                         R"("pasi":["un perete nou","o usa in el"],"tipuri":["usa","perete"],"etaje":[0]})";

// The reply to a command queued now: its result, or "eroare: " + its error.
std::string Cere(serviciu_fals::ServiciuFals& fals, const std::string& fel, const std::string& parametri) {
    const auto raspuns = fals.AsteaptaRaspunsul(fals.PuneComanda(fel, parametri), 60s);
    if (!raspuns) return "fara raspuns";
    return raspuns->are_rezultat ? raspuns->rezultat : "eroare: " + raspuns->eroare;
}

std::string Membru(const std::string& json, const std::string& cheie) {
    std::smatch gasit;
    if (!std::regex_search(json, gasit, std::regex("\"" + cheie + "\":\"([^\"]*)\""))) return {};
    return gasit[1];
}

// The add-on's log under the run's home.
std::string JurnalulAddOnului(const fs::path& casa) {
    for (const auto& intrare : fs::recursive_directory_iterator(casa)) {
        if (intrare.path().filename() == "kervo-addon.log") {
            return teste::ContinutulFisierului(intrare.path());
        }
    }
    return {};
}

TEST(CapLaCapPlan, DialogChatSiMeniu) {
    serviciu_fals::ServiciuFals fals;
    const fs::path dosar = teste::DosarNou("plan");
    const fs::path casa = dosar / "casa";
    fs::create_directories(casa / "tmp");
    // The menu row that clears the marks logs a line: the test sees from it that the answer is queued.
    // The plan is accepted; the change outside it is refused. The menu stops the chat's plan only once
    // the reply to its approval has been sent (logged after the sending), so the exit cannot cut it off.
    std::ofstream(dosar / "plan.scenariu") << "raspuns 2\n"
                                              "raspuns 1\n"
                                              "meniu 7\n"
                                              "asteapta-jurnal : aprobat (2 tipuri 60\n"
                                              "asteapta-jurnal : incheiat de AI 60\n"
                                              "asteapta-jurnal : aprobat in chat 60\n"
                                              "asteapta-jurnal comanda plan: ok 60\n"
                                              "meniu 8\n"
                                              "asteapta-jurnal : oprit (0 elemente, 0 pasi) 10\n"
                                              "iesire\n";
    auto program = std::async(std::launch::async, [&] {
        return teste::RuleazaProgramul(
            {KERVO_GAZDA, "--addon", KERVO_APX, "--proiect", KERVO_PROIECTE "/casa.pln", "--scenariu",
             (dosar / "plan.scenariu").string()},
            {},
            {"HOME=" + casa.string(), "XDG_DATA_HOME=" + (casa / ".local/share").string(),
             "XDG_CONFIG_HOME=" + (casa / ".config").string(), "TMPDIR=" + (casa / "tmp").string(),
             "KERVO_SERVER=" + fals.Adresa(), "KERVO_CHEIE_PROBA=" + fals.Cheia(), "DBUS_SESSION_BUS_ADDRESS",
             "DISPLAY", "KERVO_PALETA_AUTO", "KERVO_PORTAL"});
    });
    // The first command goes once the add-on polls and the scenario has queued the user's answer.
    ASSERT_TRUE(fals.AsteaptaCererile("/archicad/asteapta", 1, 60s));
    const auto inceput = std::chrono::steady_clock::now();
    while (JurnalulAddOnului(casa).find("marcaje sterse") == std::string::npos) {
        ASSERT_LT(std::chrono::steady_clock::now() - inceput, 60s) << "the scenario did not start";
        std::this_thread::sleep_for(50ms);
    }

    const std::string aprobat = Cere(fals, "plan", kPlan);
    EXPECT_TRUE(std::regex_match(aprobat, std::regex(R"(\{"aprobat":true,"plan":"p[0-9a-f]{12}","minute":30,)"
                                                     R"("max_elemente":50,"tipuri":\["perete","usa"\],"etaje":\[0\]\})")))
        << aprobat;
    const std::string id = Membru(aprobat, "plan");
    for (int i = 0; i < 3; ++i) {
        const std::string in_plan = Cere(fals, "modifica", R"({"plan":")" + id +
                                                               R"(","operatii":[{"tip":"perete","x1":0,"y1":-3,"x2":)" +
                                                               std::to_string(i + 2) + R"(,"y2":-3}]})");
        EXPECT_NE(in_plan.find(R"("facute":1,"in_plan":true,"acord":"plan")"), std::string::npos) << in_plan;
    }
    EXPECT_EQ(Cere(fals, "modifica", R"({"plan":")" + id +
                                         R"(","operatii":[{"tip":"sterge","guid":"D915C808-C90C-5EAE-91AD-745BA93E92A4"}]})"),
              R"({"modificat":false,"motiv":"omul a refuzat in Archicad","in_afara_planului":"ștergerea cere mereu confirmarea ta"})");
    EXPECT_EQ(Cere(fals, "plan_incheie", R"({"plan":")" + id + R"("})"),
              R"({"incheiat":true,"elemente_folosite":3,"pasi_facuti":3})");

    std::string cerere_chat = kPlan;
    cerere_chat.back() = ',';
    const std::string propus = Cere(fals, "plan", cerere_chat + R"("acord":"chat"})");
    const std::string propunere = Membru(propus, "propunere");
    ASSERT_FALSE(propunere.empty()) << propus;
    EXPECT_NE(propus.find(R"("valabila_minute":10,"text_pentru_om":"AI-ul propune un plan: „Compartimentare parter”\n)"),
              std::string::npos)
        << propus;
    const std::string din_chat = Cere(fals, "plan", R"({"propunere":")" + propunere + R"("})");
    EXPECT_NE(din_chat.find(R"("aprobat":true)"), std::string::npos) << din_chat;

    const auto rulare = program.get();
    EXPECT_EQ(rulare.cod, 0) << rulare.iesire;
    EXPECT_NE(rulare.iesire.find("Aprobi planul AI-ului?"), std::string::npos) << rulare.iesire;
    // One dialog for the change outside the plan, none for the three inside it.
    EXPECT_NE(rulare.iesire.find("Asta iese din planul aprobat (ștergerea cere mereu confirmarea ta), de aceea te întreb."),
              std::string::npos)
        << rulare.iesire;
    std::size_t dialoguri = 0;
    for (std::size_t p = rulare.iesire.find("Modific modelul?"); p != std::string::npos;
         p = rulare.iesire.find("Modific modelul?", p + 1))
        ++dialoguri;
    EXPECT_EQ(dialoguri, 1u);
    EXPECT_NE(rulare.iesire.find("Planul AI-ului e oprit"), std::string::npos) << rulare.iesire;
    EXPECT_NE(rulare.iesire.find("Planul „Compartimentare parter”: 0 pași făcuți, 0 din 50 elemente, mai are 30 minute."),
              std::string::npos)
        << rulare.iesire;
}

}  // namespace
