#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include "Comun/Gazda/Casa.hpp"
#include "legatura/Releu.hpp"

namespace {

using teste::Casa;

TEST(Unealta, ParametriGresitiSiUnelteNecunoscute) {
    Casa c;
    const std::string lipsa = "eroare: parametri invalizi: lipseste `unealta`";
    EXPECT_EQ(c.Ruleaza("unealta", "[]"), lipsa);
    EXPECT_EQ(c.Ruleaza("unealta", R"({"unealta":1})"), lipsa);
    EXPECT_EQ(c.Ruleaza("unealta", R"({"unealta":"Perete"})"),
              "eroare: unealta necunoscuta: Perete; cunosc: perete, perete_cortina, stalp, grinda, placa, acoperis, "
              "invelitoare, usa, fereastra, luminator, scara, balustrada, obiect, lampa, zona, teren, morf, cota, "
              "text, eticheta, hasura, linie, polilinie, arc");
    EXPECT_EQ(c.gazda.NumarApeluri(api::IdOperatie::ActiveazaUnealta), 0);
}

TEST(Unealta, ActivaFaraSetariSauRefuzata) {
    Casa c;
    EXPECT_EQ(c.Ruleaza("unealta", R"({"unealta":"grinda","setari":"true"})"),
              R"({"unealta":"grinda","pentru_om":"Grindă","activa":true,"setari":"nu"})");
    EXPECT_EQ(c.gazda.Vederea().unealta, 3);
    EXPECT_EQ(c.gazda.ApeluriInCoada(), 0u);

    // A layout has no walls: the host refuses and no dialog is scheduled.
    c.gazda.Vederea().DeschideFereastra(APIWind_LayoutID, GS::UniString(u"A01"));
    EXPECT_EQ(c.Ruleaza("unealta", R"({"unealta":"perete","setari":true})"),
              "eroare: Archicad n-a putut face activa unealta Perete (cod " + std::to_string(api::kRefuzat) +
                  "); poate e deschis un dialog sau vederea curenta nu o are");
    EXPECT_EQ(c.gazda.ApeluriInCoada(), 0u);

    // The host refuses the deferred call: the reply says so and nothing opens later.
    c.gazda.ImpuneCodul(api::IdOperatie::CheamaServiciulDinBucla, 1, api::kRefuzat);
    EXPECT_EQ(c.Ruleaza("unealta", R"({"unealta":"linie","setari":true})"),
              R"({"unealta":"linie","pentru_om":"Linie","activa":true,"setari":"nu s-au putut deschide"})");
    c.gazda.Pompeaza(std::chrono::milliseconds(50));
    EXPECT_TRUE(c.gazda.Vederea().setari_deschise.empty());
}

// The dialog opens from the host's loop once the command answered: while the user has it open, the reply has
// already reached the connection thread.
TEST(Unealta, SetarileSeDeschidDupaRaspuns) {
    Casa c;
    std::promise<void> primit;
    const std::shared_future<void> raspuns_primit = primit.get_future().share();
    const auto a_venit = [&](std::chrono::milliseconds cat) {
        return raspuns_primit.wait_for(cat) == std::future_status::ready;
    };
    std::string raspuns, eroare;
    bool reusit = false;
    bool raspuns_inaintea_dialogului = false;
    // The user keeps the dialog open until the reply reached the connection thread (5 s at most).
    c.gazda.Vederea().inchide_setarile = [&](const API_ToolBoxItem&) {
        raspuns_inaintea_dialogului = a_venit(std::chrono::seconds(5));
        return true;
    };
    std::thread legatura([&] {
        const auto rezultat = legatura::RuleazaPeFirulPrincipal("unealta", R"({"unealta":"zona","setari":true})", 10);
        reusit = rezultat.reusit;
        raspuns = rezultat.raspuns;
        eroare = rezultat.eroare;
        primit.set_value();
    });
    c.gazda.Pompeaza(std::chrono::seconds(10),
                     [&] { return a_venit(std::chrono::milliseconds(0)) && !c.gazda.Vederea().setari_deschise.empty(); });
    legatura.join();
    c.gazda.Pompeaza(std::chrono::milliseconds(50));

    EXPECT_TRUE(reusit) << eroare;
    EXPECT_EQ(raspuns, R"j({"unealta":"zona","pentru_om":"Zonă (încăpere)","activa":true,"setari":"deschise acum in Archicad"})j");
    ASSERT_EQ(c.gazda.Vederea().setari_deschise.size(), 1u) << "the dialog opens once";
    EXPECT_EQ(c.gazda.Vederea().setari_deschise[0].type, 17);
    EXPECT_TRUE(raspuns_inaintea_dialogului);
}

// Two commands before the loop runs: the first deferred call opens the second tool's dialog, the second finds
// nothing waiting.
TEST(Unealta, DouaProgramariDeschidUnSingurDialog) {
    Casa c;
    EXPECT_NE(c.Ruleaza("unealta", R"({"unealta":"usa","setari":true})").find("deschise acum"), std::string::npos);
    EXPECT_NE(c.Ruleaza("unealta", R"({"unealta":"fereastra","setari":true})").find("deschise acum"), std::string::npos);
    c.gazda.Pompeaza(std::chrono::milliseconds(100), [&] { return c.gazda.ApeluriInCoada() == 0; });
    ASSERT_EQ(c.gazda.Vederea().setari_deschise.size(), 1u);
    EXPECT_EQ(c.gazda.Vederea().setari_deschise[0].type, 4);
}

}  // namespace
