/*
 * Runs the add-on in a simulated host against a fake service, with the test's thread pumping the
 * host's loop during each wait. Porneste sets the environment and loads a new host, and the
 * waiting, project and command helpers need that host. They watch the service's record of requests
 * and replies to know how far the connection has come. TearDown unloads the host, stops the
 * service and searches the log for the key.
 */
#include "Comun/Legatura/LegaturaDeProba.hpp"

#include <filesystem>

#include "AddOnMain/Dezactivare.hpp"
#include "AddOnMain/PuncteDeIntrare.hpp"
#include "serviciu/CheiaDeAcces.hpp"
#include "jurnal/Jurnal.hpp"
#include "serviciu/StareaLegaturii.hpp"
#include "legatura/Legatura.hpp"
#include "platforma/Cai.hpp"
#include "platforma/Fisiere.hpp"
#include "Comun/CaleLata.hpp"

namespace teste {

namespace {

std::string CitesteJurnalul(std::uint64_t de_la) {
    std::string continut;
    platforma::CitesteFisier(legatura::AflaCaleaJurnalului(), continut);
    return de_la < continut.size() ? continut.substr(de_la) : std::string();
}

}  // namespace

LegaturaDeProba::LegaturaDeProba() {
    // Written before the size is taken, so Jurnalul() begins after this line.
    legatura::ScrieInJurnal("test: " + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    inceput_jurnal_ = platforma::AflaMarimeaFisierului(legatura::AflaCaleaJurnalului());
}

void LegaturaDeProba::Descarca() {
    // Porneste and TearDown both come here, so having no host is normal.
    if (!gazda) return;
    gazda->DescarcaAddOnul();
    EXPECT_EQ(gazda->IncalcarileDeFir(), std::vector<std::string>{});
    EXPECT_EQ(gazda->BlocuriNeeliberate(), 0u);
    gazda.reset();
}

void LegaturaDeProba::TearDown() {
    // Unloading comes before the search of the log, so lines written while unloading are searched
    // as well.
    Descarca();
    fals.Opreste();
    if (!cheie_.empty()) {
        // Searched from offset 0, so lines from before this test count too.
        EXPECT_EQ(CitesteJurnalul(0).find(cheie_), std::string::npos) << "the access key is in the log";
    }
    legatura::StergeCheiaSalvata();
    SeteazaDezactivat(false);
}

void LegaturaDeProba::Porneste(const std::string& server, const std::optional<std::string>& cheie) {
    Descarca();
    // The environment is set before the add-on loads, so it is in place from its first step.
    mediu.Pune("KERVO_SERVER", server);
    mediu.Pune("KERVO_CHEIE_PROBA", cheie);
    // A later start without a key leaves the earlier one here, and TearDown still looks for it.
    if (cheie) cheie_ = *cheie;
    gazda.emplace();
    const auto& pornire = gazda->IncarcaAddOnul(DaIntrarileAddOnului, PrimesteTabelulGazdei);
    ASSERT_TRUE(pornire.Pornit()) << pornire.eroare;
}

bool LegaturaDeProba::Pana(const std::function<bool()>& conditie, std::chrono::milliseconds limita) {
    return gazda->Pompeaza(limita, conditie);
}

void LegaturaDeProba::Pompeaza(std::chrono::milliseconds cat) { gazda->Pompeaza(cat); }

bool LegaturaDeProba::AsteaptaConectarea() {
    return Pana([&] {
        const auto asteptari = fals.Cererile("/archicad/asteapta");
        // A status of 0 on the last poll means the service is still holding it unanswered.
        return !legatura::IaSesiunea().empty() && !asteptari.empty() && asteptari.back().status == 0;
    });
}

void LegaturaDeProba::InTimpulAsteptarii(const std::function<void()>& actiune) {
    ASSERT_TRUE(AsteaptaConectarea());
    // The held poll is already in this count. With 3 polls so far, the wait below ends when a
    // fourth arrives, which shows that the held one was answered and a new turn reached its own
    // poll.
    const std::size_t asteptari = NumarCereri("/archicad/asteapta");
    actiune();
    // An answer without a command ends the poll; the next turn begins at once.
    fals.PuneCorpBrut("{}");
    ASSERT_TRUE(Pana([&] { return NumarCereri("/archicad/asteapta") > asteptari; }));
}

void LegaturaDeProba::DeschideProiectul(const std::string& cale) {
    std::string eroare;
    ASSERT_TRUE(gazda->DeschideProiectul(platforma::Utf16DinUtf8(cale), eroare)) << eroare;
}

std::string LegaturaDeProba::CaleaCasei() {
    // This file is Teste/Comun/Legatura/LegaturaDeProba.cpp; the sample projects are under Gazda/Proiecte.
    const auto radacina = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().parent_path();
    return (radacina / "Gazda" / "Proiecte" / "casa.pln").string();
}

std::string LegaturaDeProba::Jurnalul() const { return CitesteJurnalul(inceput_jurnal_); }

std::string LegaturaDeProba::Raspunsul(const std::string& fel, const std::string& parametri) {
    const std::string id = fals.PuneComanda(fel, parametri);
    std::string raspuns = "<niciun raspuns>";
    EXPECT_TRUE(Pana([&] {
        // Replies to other commands are passed over; only the id given to this command ends the
        // wait.
        for (const auto& r : fals.Raspunsurile())
            if (r.comanda == id) {
                raspuns = r.eroare.empty() ? r.rezultat : "eroare: " + r.eroare;
                return true;
            }
        return false;
    }, std::chrono::seconds(30)));
    return raspuns;
}

std::string LegaturaDeProba::ProiectulSalvat(const std::string& nume) {
    const auto cale = std::filesystem::temp_directory_path() / nume;
    std::string eroare;
    EXPECT_TRUE(gazda->SalveazaProiectul(platforma::Utf16DinUtf8(cale.string()), eroare)) << eroare;
    // Read whole before the temporary file is removed.
    std::string continut = ContinutulFisierului(cale);
    std::filesystem::remove(cale);
    return continut;
}

}  // namespace teste
