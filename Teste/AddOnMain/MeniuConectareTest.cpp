// Menu rows 1 (connect with a new key) and 2 (disconnect and delete the key), with the add-on connected
// to the fake service and the tests' in-memory credential store.
#if defined(KERVO_CU_SERVICIU_FALS)
#include <gtest/gtest.h>

#include <optional>

#include "AddOnKervo.hpp"
#include "AddOnMain/Dezactivare.hpp"
#include "Comun/MagazinCredentialeFals.hpp"
#include "Comun/VariabileDeMediu.hpp"
#include "Resources/ResurseleAddOnului.hpp"
#include "ServiciuFals/ServiciuFals.hpp"
#include "serviciu/CheiaDeAcces.hpp"
#include "jurnal/Jurnal.hpp"
#include "serviciu/StareaLegaturii.hpp"
#include "legatura/Legatura.hpp"
#include "platforma/Fisiere.hpp"

namespace {

using namespace std::chrono_literals;
using simulata::PasDialog;

// Two different keys, so the stored value tells whether the new one replaced the old. Both have
// the shape the dialog accepts: krv, eight more characters, a dot, then the rest.
constexpr char kCheieNoua[] = "krvnoua0001.cheie-din-dialog";
constexpr char kCheieVeche[] = "krvveche001.cheie-salvata";

// The fake service, accepting `cheie`, named as the test server; the key is the stored one.
class Serviciu {
public:
    explicit Serviciu(const std::string& cheie) : serviciu(Optiuni(cheie)) {
        mediu_.Pune("KERVO_SERVER", serviciu.Adresa());
        // No test key in the environment, so the add-on has to read the key from the credential
        // store.
        mediu_.Pune("KERVO_CHEIE_PROBA", std::nullopt);
    }
    Serviciu(const Serviciu&) = delete;
    Serviciu& operator=(const Serviciu&) = delete;

    serviciu_fals::ServiciuFals serviciu;

private:
    static serviciu_fals::OptiuniServiciu Optiuni(const std::string& cheie) {
        serviciu_fals::OptiuniServiciu optiuni;
        optiuni.cheie = cheie;
        return optiuni;
    }

    // Declared after serviciu, so it is destroyed before the service whose address it holds.
    teste::VariabileDeMediu mediu_;
};

// Queues the user's part, typing the key and pressing button 1. It must run before row 1 is
// chosen, because the dialog plays the steps during that call.
void PregatesteCheia(simulata::Gazda& gazda, const std::string& cheie) {
    gazda.AdaugaPasInDialog(PasDialog::Scrie(4, GS::UniString::DinUtf8(cheie)));
    gazda.AdaugaPasInDialog(PasDialog::Apasa(1));
}

// The add-on connected to the fake service with the old key stored, as rows 1 and 2 find it.
class AddOnConectat {
public:
    // References into the fixture: the names unpacked from it act on the fixture's own members and
    // are valid while it lives.
    struct PartiRef {
        Serviciu& server;
        teste::MagazinCredentialeFals& magazin;
        teste::AddOnKervo& addon;
        simulata::Gazda& gazda;
    };

    // Connected on the add-on's side too: the greeting's answer was taken, not only sent.
    bool Conecteaza() {
        // A failed save returns false at once instead of waiting up to ten seconds for a session.
        return cheie_salvata_ && addon_.gazda.Pompeaza(10s, [] { return !legatura::IaSesiunea().empty(); });
    }
    PartiRef Parti() { return {server_, magazin_, addon_, addon_.gazda}; }

private:
    // The member order is the start order: the server and its address, the credential store, the
    // key saved in that store, then the add-on, which needs them when it loads. Destruction runs
    // backwards, so the add-on unloads while the service can still take its goodbye.
    Serviciu server_{kCheieVeche};
    teste::MagazinCredentialeFals magazin_;
    bool cheie_salvata_ = legatura::SalveazaCheia(kCheieVeche);
    teste::AddOnKervo addon_;
};

// The whole log file, rotated copy included: a key must stand in neither.
bool JurnalulContine(const std::string& text) {
    std::string continut;
    std::string rotit;
    platforma::CitesteFisier(legatura::AflaCaleaJurnalului(), continut);
    platforma::CitesteFisier(legatura::AflaCaleaJurnalului() + u".1", rotit);
    // The older file goes first, so a text split between the two would also be found.
    return (rotit + continut).find(text) != std::string::npos;
}

TEST(MeniuConectare, CheiaDinDialogSeSalveazaSiPornesteLegaturaChiarDinPauza) {
    Serviciu server(kCheieNoua);
    teste::MagazinCredentialeFals magazin;
    teste::AddOnKervo addon;
    auto& gazda = addon.gazda;
    // No key has been saved in this test, so the add-on loads without a connection.
    ASSERT_EQ(legatura::CitesteStarea(), "neconectat: lipseste cheia (meniul KERVO > Conectare)");
    // Paused on purpose: connecting with a new key has to lift the pause as well.
    ASSERT_EQ(gazda.AlegeDinMeniu(resurse::kMeniu, 3), NoError);
    ASSERT_TRUE(EsteDezactivat());

    // The blanks around the key must be gone from the stored value checked below.
    gazda.AdaugaPasInDialog(PasDialog::Scrie(4, GS::UniString::DinUtf8(std::string("  ") + kCheieNoua + "\t")));
    gazda.AdaugaPasInDialog(PasDialog::Apasa(1));
    ASSERT_EQ(gazda.AlegeDinMeniu(resurse::kMeniu, 1), NoError);

    EXPECT_EQ(legatura::CitesteCheiaSalvata(), kCheieNoua);
    EXPECT_FALSE(EsteDezactivat());
    EXPECT_EQ(teste::RandulMeniului(gazda, 3), "Dezactivează Kervo (pauză)");
    EXPECT_EQ(addon.Numar("cheie noua salvata din dialog"), 1);
    ASSERT_FALSE(gazda.Alertele().empty());
    // The pause raised an alert of its own, so the one to check is the last.
    const auto& alerta = gazda.Alertele().back();
    EXPECT_EQ(alerta.mare.InUtf8(), "Conectarea a pornit");
    EXPECT_EQ(alerta.mic.InUtf8(), "Starea se vede in KERVO > Starea legaturii.");
    // The service was set up with kCheieNoua, so a session shows that the add-on uses the key from
    // the dialog and does not merely store it.
    ASSERT_TRUE(gazda.Pompeaza(10s, [&] { return server.serviciu.Sesiunile().size() == 1; }))
        << "the connection starts with the new key";
    // Checked after the session has started, so the lines written while connecting are searched
    // too.
    EXPECT_FALSE(JurnalulContine(kCheieNoua));
}

TEST(MeniuConectare, RenuntareaNuSchimbaNimic) {
    AddOnConectat conectat;
    ASSERT_TRUE(conectat.Conecteaza());
    auto [server, magazin, addon, gazda] = conectat.Parti();
    // Giving up must raise no alert, hence the count taken before and compared after.
    const std::size_t alerte = gazda.Alertele().size();

    // Two ways out: the first call types a well-formed key and presses button 2, the second finds
    // no steps queued.
    gazda.AdaugaPasInDialog(PasDialog::Scrie(4, GS::UniString::DinUtf8(kCheieNoua)));
    gazda.AdaugaPasInDialog(PasDialog::Apasa(2));
    ASSERT_EQ(gazda.AlegeDinMeniu(resurse::kMeniu, 1), NoError);
    ASSERT_EQ(gazda.AlegeDinMeniu(resurse::kMeniu, 1), NoError);  // the window closed

    EXPECT_EQ(legatura::CitesteCheiaSalvata(), kCheieVeche);
    EXPECT_EQ(gazda.Alertele().size(), alerte);
    EXPECT_TRUE(server.serviciu.Plecarile().empty()) << "the connection was not stopped";
    EXPECT_FALSE(legatura::IaSesiunea().empty());
    EXPECT_EQ(addon.Numar("cheie noua salvata din dialog"), 0);
}

TEST(MeniuConectare, ScriereaRefuzataLasaLegaturaOprita) {
    AddOnConectat conectat;
    ASSERT_TRUE(conectat.Conecteaza());
    auto [server, magazin, addon, gazda] = conectat.Parti();

    // The refusal covers just the menu call; it is lifted before the stored key is read back.
    magazin.Refuza(true);
    PregatesteCheia(gazda, kCheieNoua);
    ASSERT_EQ(gazda.AlegeDinMeniu(resurse::kMeniu, 1), NoError);
    magazin.Refuza(false);

    ASSERT_FALSE(gazda.Alertele().empty());
    const auto& alerta = gazda.Alertele().back();
    EXPECT_EQ(alerta.mare.InUtf8(), "Cheia nu s-a putut salva");
    EXPECT_EQ(alerta.mic.InUtf8(), "Windows a refuzat scrierea in Credential Manager.");
    EXPECT_EQ(legatura::CitesteCheiaSalvata(), kCheieVeche);
    EXPECT_EQ(addon.Numar("cheie noua salvata din dialog"), 0);
    // The goodbye is sent although the write failed: the row stops the running connection and,
    // without a newly saved key, leaves it stopped.
    EXPECT_EQ(server.serviciu.Plecarile().size(), 1u);
    EXPECT_EQ(legatura::CitesteStarea(), "deconectat");
    // Pumped without a condition, to give a restart the time to show before the sessions are
    // counted.
    gazda.Pompeaza(300ms);
    EXPECT_EQ(server.serviciu.Sesiunile().size(), 1u) << "the connection is not restarted";
    EXPECT_FALSE(JurnalulContine(kCheieNoua));
}

TEST(MeniuConectare, DeconectareaStergeCheiaSiSpuneLaRevedere) {
    AddOnConectat conectat;
    ASSERT_TRUE(conectat.Conecteaza());
    auto [server, magazin, addon, gazda] = conectat.Parti();

    ASSERT_EQ(gazda.AlegeDinMeniu(resurse::kMeniu, 2), NoError);
    const auto plecari = server.serviciu.Plecarile();
    ASSERT_EQ(plecari.size(), 1u);
    // Disconnecting gives no reason, unlike the pause, which sends "dezactivat".
    EXPECT_EQ(plecari[0].motiv, "");
    EXPECT_EQ(legatura::CitesteCheiaSalvata(), "");
    EXPECT_EQ(addon.Numar("deconectat din meniu; cheia stearsa"), 1);
    ASSERT_FALSE(gazda.Alertele().empty());
    const auto& alerta = gazda.Alertele().back();
    EXPECT_EQ(alerta.titlu.InUtf8(), "KERVO");
    EXPECT_EQ(alerta.mare.InUtf8(), "Deconectat");
    EXPECT_EQ(alerta.mic.InUtf8(),
              "Cheia a fost stearsa de pe acest calculator. AI-ul nu mai vede acest Archicad.");
    // Row 2 deletes the key but does not set the pause, which belongs to row 3.
    EXPECT_FALSE(EsteDezactivat());

    // Again with nothing stored: the same, without complaint.
    ASSERT_EQ(gazda.AlegeDinMeniu(resurse::kMeniu, 2), NoError);
    // The count runs from the start of the fixture: one line from the first choice and one from
    // this.
    EXPECT_EQ(addon.Numar("deconectat din meniu; cheia stearsa"), 2);
    EXPECT_EQ(gazda.Alertele().back().mare.InUtf8(), "Deconectat");

    // A restart of the host finds no key.
    gazda.DescarcaAddOnul();
    // Loading again does not move the log mark or replace the service, so the single session
    // counted below is the one from before the disconnect.
    ASSERT_TRUE(addon.Incarca().Pornit());
    EXPECT_EQ(legatura::CitesteStarea(), "neconectat: lipseste cheia (meniul KERVO > Conectare)");
    EXPECT_EQ(server.serviciu.Sesiunile().size(), 1u);
    EXPECT_FALSE(JurnalulContine(kCheieVeche));
}

}  // namespace
#endif
