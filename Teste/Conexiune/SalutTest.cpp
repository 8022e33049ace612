// The greeting and the project identity the service learns.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "Comun/Legatura/LegaturaDeProba.hpp"
#include "Comun/Mediu.hpp"
#include "serviciu/StareaLegaturii.hpp"
#include "legatura/Legatura.hpp"
#include "platforma/Amprenta.hpp"
#include "platforma/Sistem.hpp"

namespace {

using teste::LegaturaDeProba;

// The fingerprint of a path the way the service must see it: "/" as "\", ASCII letters in lower case.
std::string AmprentaAsteptata(const platforma::TextLat& cale) {
    std::string text = platforma::Utf8DinUtf16(cale);
    for (char& c : text) {
        if (c == '/') c = '\\';
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return platforma::CalculeazaAmprentaHex(text);
}

using Conexiune = LegaturaDeProba;

// The host loads the add-on before it opens a project, so the greeting made at start-up carries no
// project; the sample house reaches the service in the update of the next poll turn.
TEST_F(Conexiune, SalutulFaraProiectApoiActualizareaCuCasa) {
    Porneste();
    ASSERT_TRUE(AsteaptaConectarea());

    const auto saluturi = fals.Saluturile();
    ASSERT_EQ(saluturi.size(), 1u);
    const auto& salut = saluturi[0];
    EXPECT_TRUE(std::regex_match(salut.instanta, std::regex("[0-9a-f]{16}"))) << salut.instanta;
    const std::string calculator = platforma::AflaNumeleCalculatorului();
    EXPECT_EQ(salut.corp, R"({"instanta":")" + salut.instanta +
                              R"(","proiect":"","amprenta":"","dosar_proiect":"","calculator":")" + calculator +
                              R"j(","versiune_archicad":"28 (build 6100)","versiune_addon":"0.9.59","platforma":"win"})j");
    const auto cerere = fals.Cererile("/archicad/salut").at(0);
    EXPECT_EQ(cerere.Antet("Authorization"), "Bearer " + fals.Cheia());
    EXPECT_EQ(cerere.Antet("Content-Type"), "application/json");
    EXPECT_EQ(cerere.Antet("User-Agent"), "KERVO-Archicad-AddOn");
    EXPECT_EQ(fals.Cererile("/archicad/asteapta").at(0).tinta, "/archicad/asteapta?sesiune=" + salut.sesiune);
    EXPECT_EQ(fals.Cererile("/archicad/asteapta").at(0).Antet("Authorization"), "Bearer " + fals.Cheia());
    EXPECT_EQ(legatura::IaSesiunea(), salut.sesiune);
    EXPECT_EQ(legatura::CitesteStarea(), "conectat la " + fals.Adresa() + " (proba)");

    InTimpulAsteptarii([&] { DeschideProiectul(CaleaCasei()); });
    auto actualizari = fals.Actualizarile();
    ASSERT_EQ(actualizari.size(), 1u);
    const std::string amprenta = AmprentaAsteptata(gazda->Modelul().proiect.cale);
    EXPECT_EQ(actualizari[0].corp, R"({"sesiune":")" + salut.sesiune + R"(","proiect":"casa","amprenta":")" +
                                       amprenta + R"(","dosar_proiect":""})");

    // The same file again: name and fingerprint did not change, so nothing is posted.
    InTimpulAsteptarii([&] { DeschideProiectul(CaleaCasei()); });
    EXPECT_EQ(fals.Actualizarile().size(), 1u);

    // Another file: one update, at the next turn only.
    const auto alta = teste::DosarNou("proiecte") / "alta.pln";
    std::filesystem::copy_file(CaleaCasei(), alta);
    InTimpulAsteptarii([&] { DeschideProiectul(alta.string()); });
    InTimpulAsteptarii([] {});
    actualizari = fals.Actualizarile();
    ASSERT_EQ(actualizari.size(), 2u);
    EXPECT_EQ(actualizari[1].proiect, "alta");
    EXPECT_EQ(actualizari[1].amprenta, AmprentaAsteptata(gazda->Modelul().proiect.cale));
    EXPECT_NE(actualizari[1].amprenta, amprenta);
    EXPECT_EQ(fals.Saluturile().size(), 1u);
}

// A poll answered 404 (the service forgot the session) is followed at once by a greeting, which carries the
// project opened meanwhile; that project then needs no update of its own.
TEST_F(Conexiune, Asteptare404SalutaDinNouCuProiectulDeschis) {
    Porneste();
    ASSERT_TRUE(AsteaptaConectarea());
    DeschideProiectul(CaleaCasei());
    fals.UitaSesiunile();
    ASSERT_TRUE(Pana([&] { return fals.Saluturile().size() == 2; }));
    ASSERT_TRUE(AsteaptaConectarea());

    const auto cereri = fals.Cererile();
    std::vector<std::string> cai;
    for (const auto& cerere : cereri) cai.push_back(cerere.cale + " " + std::to_string(cerere.status));
    EXPECT_EQ(cai, (std::vector<std::string>{"/archicad/salut 200", "/archicad/asteapta 404", "/archicad/salut 200",
                                             "/archicad/asteapta 0"}));
    const auto salut = fals.Saluturile()[1];
    EXPECT_EQ(salut.proiect, "casa");
    EXPECT_EQ(salut.amprenta, AmprentaAsteptata(gazda->Modelul().proiect.cale));
    EXPECT_EQ(salut.instanta, fals.Saluturile()[0].instanta) << "one instance id per load";
    EXPECT_EQ(legatura::IaSesiunea(), salut.sesiune);
    EXPECT_EQ(Jurnalul().find("legatura intrerupta"), std::string::npos);

    InTimpulAsteptarii([] {});
    EXPECT_TRUE(fals.Actualizarile().empty());
}

// An update the service did not take (a failure status, or no answer at all) goes again at the next turn,
// until it is taken; then it is not sent again.
TEST_F(Conexiune, ActualizareaNeprimitaSeTrimiteDinNou) {
    const struct {
        const char* nume;
        serviciu_fals::Abatere abatere;
        int status;
    } cazuri[] = {
        {"eroare", serviciu_fals::Abatere::Raspunde(503), 503},
        {"refuz", serviciu_fals::Abatere::Raspunde(400), 400},
        {"fara raspuns", serviciu_fals::Abatere::Inchide(), 0},
    };
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(caz.nume);
        // Each case loads the add-on into a new host, which opens no project before the connection is up.
        const std::size_t cereri = fals.Cererile().size();
        const std::size_t actualizari = fals.Actualizarile().size();
        const std::size_t saluturi = fals.Saluturile().size();
        fals.Abate("/archicad/actualizeaza", caz.abatere);
        Porneste();
        InTimpulAsteptarii([&] { DeschideProiectul(CaleaCasei()); });
        InTimpulAsteptarii([] {});
        InTimpulAsteptarii([] {});

        std::vector<int> statusuri;
        for (const auto& cerere : fals.Cererile(cereri)) {
            if (cerere.cale == "/archicad/actualizeaza") statusuri.push_back(cerere.status);
        }
        EXPECT_EQ(statusuri, (std::vector<int>{caz.status, 200}));
        ASSERT_EQ(fals.Actualizarile(actualizari).size(), 1u);
        EXPECT_EQ(fals.Actualizarile(actualizari)[0].proiect, "casa");
        EXPECT_EQ(fals.Saluturile(saluturi).size(), 1u);
    }
}

// The session is the service's text: it goes into the poll's query percent-encoded, so no text of the
// service can add parameters of its own to the add-on's requests.
TEST_F(Conexiune, SesiuneaIntraCodificataInAsteptare) {
    fals.Abate("/archicad/salut", serviciu_fals::Abatere::Raspunde(200, R"({"sesiune":"a b&c=ș"})"));
    Porneste();
    ASSERT_TRUE(Pana([&] { return NumarCereri("/archicad/asteapta") >= 1; }));
    EXPECT_EQ(fals.Cererile("/archicad/asteapta")[0].tinta, "/archicad/asteapta?sesiune=a%20b%26c%3D%C8%99");
    // The service does not know that session (404): the add-on greets again and gets a real one. Until the
    // 404 comes back, the made-up session with its poll under way looks connected too.
    ASSERT_TRUE(Pana([&] { return !fals.Saluturile().empty(); }));
    ASSERT_TRUE(AsteaptaConectarea());
    EXPECT_EQ(legatura::IaSesiunea(), fals.Saluturile().at(0).sesiune);
}

}  // namespace
