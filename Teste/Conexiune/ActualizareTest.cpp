// The self-update through the connection: the fake service offers a signed add-on file in its greeting's
// answer; the user is asked, the file is downloaded, checked and put in place of the add-on's, and the user
// hears how it went. The add-on file is a file of the test's own (the tests' add-on is the test program).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>

#include "Comun/CaleLata.hpp"
#include "Comun/DosarProtejat.hpp"
#include "Comun/Legatura/LegaturaDeProba.hpp"
#include "Comun/LimiteDeProba.hpp"
#include "Comun/Mediu.hpp"
#include "ServiciuFals/OfertaSemnata.hpp"
#include "serviciu/IdentitateaProiectului.hpp"
#include "serviciu/StareaLegaturii.hpp"
#include "legatura/Actualizare.hpp"
#include "legatura/Instalare.hpp"
#include "platforma/SistemDeFisiere.hpp"

namespace {

namespace fs = std::filesystem;
using teste::ContinutulFisierului;
using teste::NumeleDinDosar;

const std::string kVechi = "KERVO 0.9.59";
const std::string kNou = "KERVO 0.9.60, semnat";
constexpr char kConsimtamant[] = "E disponibilă versiunea nouă KERVO ";

class Actualizare : public teste::LegaturaDeProba {
protected:
    void SetUp() override {
        // The tests make the service forget sessions often and fast; the add-on greets again without a pause.
        limite_.pauza_initiala = std::chrono::seconds(0);
        limite_.pauza_maxima = std::chrono::seconds(0);
        std::ofstream(dosar_ / "KERVO.apx", std::ios::binary) << kVechi;
        addon_ = teste::Lat(dosar_ / "KERVO.apx");
        anterioara_ = legatura::FolosesteCaleaAddOnului(&addon_);
        legatura::UitaOfertele();
    }
    void TearDown() override {
        LegaturaDeProba::TearDown();
        inlocuire_.reset();
        protejat_.reset();
        legatura::FolosesteCaleaAddOnului(anterioara_);
        legatura::UitaOfertele();
    }

    // The offer of `continut` as `versiune`, signed for the host major version `ac`, and the file served.
    void Ofera(const std::string& versiune, const std::string& continut, int ac = 28) {
        fals.SeteazaOferta(serviciu_fals::OfertaSemnata(KERVO_SEMNATAR_PROBA_PEM, KERVO_ETICHETA_OFERTEI, ac,
                                                        versiune, continut));
        fals.SeteazaFisierulActualizarii(continut);
    }

    // The service forgets the session: the add-on greets again and meets the offer in force then. True once
    // that greeting's offer is handled (the long poll after it waits).
    bool SalutaDinNou() {
        const std::size_t saluturi = fals.Saluturile().size();
        fals.UitaSesiunile();
        return Pana([&] { return fals.Saluturile().size() > saluturi; }) && AsteaptaConectarea();
    }

    // The alerts whose big text begins with `inceput`.
    std::vector<simulata::AlertaInregistrata> Alerte(const std::string& inceput) const {
        std::vector<simulata::AlertaInregistrata> gasite;
        for (const auto& alerta : gazda->Alertele())
            if (alerta.mare.InUtf8().rfind(inceput, 0) == 0) gasite.push_back(alerta);
        return gasite;
    }
    std::vector<std::string> Avizele() const {
        std::vector<std::string> texte;
        for (const auto& alerta : Alerte("Actualizarea KERVO")) texte.push_back(alerta.mic.InUtf8());
        return texte;
    }
    std::size_t AparitiiInJurnal(const std::string& text) const {
        const std::string jurnal = Jurnalul();
        std::size_t numar = 0;
        for (auto poz = jurnal.find(text); poz != std::string::npos; poz = jurnal.find(text, poz + 1)) ++numar;
        return numar;
    }
    bool AsteaptaInJurnal(const std::string& text) {
        return Pana([&] { return AparitiiInJurnal(text) > 0; });
    }
    void NeatinsCuAddOnulIntreg() const {
        EXPECT_EQ(ContinutulFisierului(dosar_ / "KERVO.apx"), kVechi);
        for (const auto& nume : NumeleDinDosar(dosar_)) EXPECT_TRUE(nume == "KERVO.apx" || nume == "KERVO.apx.folosit") << nume;
    }

    teste::LimiteDeProba limite_;
    fs::path dosar_ = teste::DosarNou("addon");
    platforma::TextLat addon_;
    const platforma::TextLat* anterioara_ = nullptr;
    std::optional<teste::SistemCuDosarProtejat> protejat_;
    std::optional<platforma::InlocuireSistemDeFisiere> inlocuire_;
};

TEST_F(Actualizare, OfertaSemnataSeInstaleazaCuAcordulOmului) {
    Ofera("0.9.60", kNou);
    Porneste();
    gazda->AdaugaRaspunsLaAlerta(2);  // "Actualizează"; the host's loop has not run yet
    ASSERT_TRUE(AsteaptaInJurnal("actualizare la 0.9.60: instalata"));
    ASSERT_TRUE(Pana([&] { return Avizele().size() == 1; }));

    const auto acord = Alerte(kConsimtamant);
    ASSERT_EQ(acord.size(), 1u);
    EXPECT_EQ(acord[0].mare.InUtf8(), "E disponibilă versiunea nouă KERVO 0.9.60");
    EXPECT_EQ(Avizele()[0], "KERVO 0.9.60 e instalat. Intră în lucru la următoarea pornire a lui Archicad.");
    EXPECT_EQ(ContinutulFisierului(dosar_ / "KERVO.apx"), kNou);
    EXPECT_EQ(ContinutulFisierului(dosar_ / "KERVO.apx.vechi"), kVechi);
    EXPECT_FALSE(fs::exists(dosar_ / "KERVO.apx.nou"));
    const auto descarcari = fals.Cererile("/archicad/actualizare");
    ASSERT_EQ(descarcari.size(), 1u);
    EXPECT_EQ(descarcari[0].tinta, "/archicad/actualizare?sesiune=" + fals.Sesiunile().at(0) + "&ac=28");
    EXPECT_EQ(descarcari[0].Antet("Authorization"), "Bearer " + fals.Cheia());
    EXPECT_EQ(AparitiiInJurnal("actualizare: pusa in dosarul add-on-ului, fara drepturi speciale"), 1u);
    // The long poll began only after the offer was handled.
    ASSERT_TRUE(AsteaptaConectarea());
    std::vector<std::string> cai;
    for (const auto& cerere : fals.Cererile()) cai.push_back(cerere.cale);
    const auto descarcarea = std::find(cai.begin(), cai.end(), "/archicad/actualizare");
    EXPECT_LT(descarcarea, std::find(cai.begin(), cai.end(), "/archicad/asteapta"));

    // The same version at the next greeting: handled already in this run.
    ASSERT_TRUE(SalutaDinNou());
    Pompeaza(std::chrono::milliseconds(200));
    EXPECT_EQ(Alerte(kConsimtamant).size(), 1u);
}

// Once a version is installed, an older offer, however well signed, is not taken in the same run: it would
// put the add-on back under the one installed. A newer one still is.
TEST_F(Actualizare, DupaOInstalareOVersiuneMaiVecheNuSeIa) {
    const std::string k82 = "KERVO 0.9.82, semnat";
    Ofera("0.9.82", k82);
    Porneste();
    gazda->AdaugaRaspunsLaAlerta(2);
    ASSERT_TRUE(AsteaptaInJurnal("actualizare la 0.9.82: instalata"));
    ASSERT_TRUE(AsteaptaConectarea());

    gazda->AdaugaRaspunsLaAlerta(2);  // the user would consent, were they asked
    for (const char* versiune : {"0.9.60", "0.9.81", "0.9.82.0"}) {
        SCOPED_TRACE(versiune);
        Ofera(versiune, kNou);
        ASSERT_TRUE(SalutaDinNou());
    }
    Pompeaza(std::chrono::milliseconds(200));
    EXPECT_EQ(Alerte(kConsimtamant).size(), 1u);
    EXPECT_EQ(fals.Cererile("/archicad/actualizare").size(), 1u);
    EXPECT_EQ(ContinutulFisierului(dosar_ / "KERVO.apx"), k82);

    const std::string k83 = "KERVO 0.9.83, semnat";
    Ofera("0.9.83", k83);
    ASSERT_TRUE(SalutaDinNou());
    ASSERT_TRUE(AsteaptaInJurnal("actualizare la 0.9.83: instalata"));
    EXPECT_EQ(ContinutulFisierului(dosar_ / "KERVO.apx"), k83);
}

TEST_F(Actualizare, RefuzulNuSchimbaNimicIarOVersiuneMaiNouaSeOferaDinNou) {
    Ofera("0.9.60", kNou);
    Porneste();  // no answer queued: the alert takes its first button, "Renunță"
    ASSERT_TRUE(AsteaptaInJurnal("actualizare la 0.9.60: refuzata sau fara raspuns"));
    ASSERT_TRUE(AsteaptaConectarea());
    EXPECT_EQ(Alerte(kConsimtamant).size(), 1u);
    EXPECT_TRUE(Avizele().empty());
    EXPECT_TRUE(fals.Cererile("/archicad/actualizare").empty());
    NeatinsCuAddOnulIntreg();

    ASSERT_TRUE(SalutaDinNou());
    Pompeaza(std::chrono::milliseconds(200));
    EXPECT_EQ(Alerte(kConsimtamant).size(), 1u);

    Ofera("0.9.61", kNou);
    ASSERT_TRUE(SalutaDinNou());
    ASSERT_TRUE(AsteaptaInJurnal("actualizare la 0.9.61: refuzata sau fara raspuns"));
    EXPECT_EQ(Alerte(kConsimtamant).size(), 2u);
    NeatinsCuAddOnulIntreg();
}

// Offers that are not acted on: each is met at a greeting, and the user hears nothing of it.
TEST_F(Actualizare, OfertelePeCareNuLeIaInSeama) {
    const std::string amprenta = serviciu_fals::Sha256Hex(kNou);
    std::string amprenta_mare = amprenta;
    for (char& c : amprenta_mare) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const std::string semnatura_altui_archicad =
        serviciu_fals::SemneazaCuCheia(KERVO_SEMNATAR_PROBA_PEM, std::string(KERVO_ETICHETA_OFERTEI) + "|27|0.9.62|" + amprenta);
    const std::string semnatura_buna =
        serviciu_fals::SemneazaCuCheia(KERVO_SEMNATAR_PROBA_PEM, std::string(KERVO_ETICHETA_OFERTEI) + "|28|0.9.63|" + amprenta);
    auto oferta = [](const std::string& versiune, const std::string& sha, const std::string& semnatura) {
        return R"({"versiune":")" + versiune + R"(","sha256":")" + sha + R"(","semnatura":")" + semnatura + R"("})";
    };
    const struct {
        const char* caz;
        std::string oferta;
        const char* jurnal;  // the one line it leaves, or none
    } cazuri[] = {
        {"semnata pentru alt Archicad", oferta("0.9.62", amprenta, semnatura_altui_archicad),
         "actualizare: oferta 0.9.62 cu semnatura GRESITA; ignorata"},
        {"semnatura cu o cifra impara", oferta("0.9.64", amprenta, semnatura_buna + "0"),
         "actualizare: oferta 0.9.64 cu semnatura GRESITA; ignorata"},
        {"amprenta cu litere mari", oferta("0.9.63", amprenta_mare, semnatura_buna), nullptr},
        {"amprenta de 63 de cifre", oferta("0.9.63", amprenta.substr(1), semnatura_buna), nullptr},
        {"versiunea de acum", oferta("0.9.59", amprenta, semnatura_buna), nullptr},
        {"0.9.59.0", oferta("0.9.59.0", amprenta, semnatura_buna), nullptr},
        {"mai veche", oferta("0.9.58", amprenta, semnatura_buna), nullptr},
        {"fara versiune", oferta("", amprenta, semnatura_buna), nullptr},
        {"nu e obiect", R"("0.9.63")", nullptr},
    };
    fals.SeteazaFisierulActualizarii(kNou);
    Porneste();
    ASSERT_TRUE(AsteaptaConectarea());
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(caz.caz);
        const std::size_t linii = AparitiiInJurnal("actualizare");
        fals.SeteazaOferta(caz.oferta);
        ASSERT_TRUE(SalutaDinNou());
        if (caz.jurnal != nullptr) {
            EXPECT_EQ(AparitiiInJurnal(caz.jurnal), 1u);
            // The same offer again: no second look, no second line.
            ASSERT_TRUE(SalutaDinNou());
            EXPECT_EQ(AparitiiInJurnal(caz.jurnal), 1u);
        }
        EXPECT_EQ(AparitiiInJurnal("actualizare"), linii + (caz.jurnal != nullptr ? 1 : 0));
    }
    EXPECT_TRUE(gazda->Alertele().empty());
    EXPECT_TRUE(fals.Cererile("/archicad/actualizare").empty());
    NeatinsCuAddOnulIntreg();
}

// A host whose major version the add-on cannot tell gets no update: the offer is left without a word.
TEST_F(Actualizare, FaraVersiuneaArchicadNicioOferta) {
    Porneste();
    ASSERT_TRUE(AsteaptaConectarea());
    legatura::SeteazaVersiuneaArchicad("necunoscuta");
    Ofera("0.9.60", kNou);
    ASSERT_TRUE(SalutaDinNou());
    Pompeaza(std::chrono::milliseconds(200));
    EXPECT_EQ(AparitiiInJurnal("actualizare"), 0u);
    EXPECT_TRUE(gazda->Alertele().empty());
    EXPECT_TRUE(fals.Cererile("/archicad/actualizare").empty());
}

// The service restarted while the user was asked: the download meets 404, the add-on greets again and
// downloads once more on the new session, which it then keeps.
TEST_F(Actualizare, Descarcarea404SalutaDinNouSiDescarcaPeSesiuneaNoua) {
    Ofera("0.9.60", kNou);
    fals.Abate("/archicad/actualizare", serviciu_fals::Abatere::Raspunde(404, R"({"mesaj":"sesiunea nu e cunoscuta"})"));
    Porneste();
    gazda->AdaugaRaspunsLaAlerta(2);
    ASSERT_TRUE(AsteaptaInJurnal("actualizare la 0.9.60: instalata"));
    EXPECT_EQ(AparitiiInJurnal("actualizare: sesiunea expirase (serverul a repornit); descarc din nou pe sesiunea noua"),
              1u);
    ASSERT_TRUE(AsteaptaConectarea());
    const auto sesiuni = fals.Sesiunile();
    ASSERT_EQ(sesiuni.size(), 2u);
    const auto descarcari = fals.Cererile("/archicad/actualizare");
    ASSERT_EQ(descarcari.size(), 2u);
    EXPECT_EQ(descarcari[1].tinta, "/archicad/actualizare?sesiune=" + sesiuni[1] + "&ac=28");
    EXPECT_EQ(legatura::IaSesiunea(), sesiuni[1]);
    EXPECT_EQ(fals.Cererile("/archicad/asteapta").back().tinta, "/archicad/asteapta?sesiune=" + sesiuni[1]);
    EXPECT_EQ(ContinutulFisierului(dosar_ / "KERVO.apx"), kNou);
}

// The new greeting during the download told the service of the project opened meanwhile: that is now what
// the service knows, so going back to the project before is told to it at the next turn.
TEST_F(Actualizare, SalutulDinTimpulDescarcariiTineProiectulTrimisLaZi) {
    Ofera("0.9.60", kNou);
    fals.Abate("/archicad/actualizare", serviciu_fals::Abatere::Raspunde(404));
    Porneste();
    // While the user is asked, another project opens (as the project events tell it, on the main thread).
    gazda->AdaugaRaspunsIntarziat(2, std::chrono::milliseconds(0), [] {
        legatura::SeteazaProiectul("alta", "/proiecte/alta.pln", "");
        legatura::MarcheazaProiectulSchimbat();
        return true;
    });
    ASSERT_TRUE(AsteaptaInJurnal("actualizare la 0.9.60: instalata"));
    ASSERT_EQ(fals.Saluturile().size(), 2u);
    EXPECT_EQ(fals.Saluturile()[0].proiect, "");
    EXPECT_EQ(fals.Saluturile()[1].proiect, "alta");
    InTimpulAsteptarii([] {});
    EXPECT_TRUE(fals.Actualizarile().empty());  // the greeting told it already

    InTimpulAsteptarii([] {
        legatura::SeteazaProiectul("", "", "");
        legatura::MarcheazaProiectulSchimbat();
    });
    const auto actualizari = fals.Actualizarile();
    ASSERT_EQ(actualizari.size(), 1u);
    EXPECT_EQ(actualizari[0].proiect, "");
    EXPECT_EQ(actualizari[0].sesiune, fals.Sesiunile().at(1));
}

// The download fails: the user hears why; the offer comes back at the next greeting twice, consent
// included, and after the third failure no more in this run. With the greeting after a 404 failing too,
// the 404 stands.
TEST_F(Actualizare, TreiDescarcariEsuateOpresteOferta) {
    Ofera("0.9.60", kNou);
    fals.Abate("/archicad/actualizare", serviciu_fals::Abatere::Raspunde(500), 1);
    Porneste();
    gazda->AdaugaRaspunsLaAlerta(2);  // each notice then takes its one button
    ASSERT_TRUE(Pana([&] { return Avizele().size() == 1; }));
    EXPECT_EQ(Avizele()[0], "Versiunea 0.9.60 nu s-a putut descărca (HTTP 500). Add-on-ul rămâne pe versiunea de acum.");
    EXPECT_EQ(AparitiiInJurnal("actualizare la 0.9.60: descarcarea a esuat, HTTP 500"), 1u);

    // The second: a 404, and the greeting after it refused, so the 404 stands.
    ASSERT_TRUE(AsteaptaConectarea());
    fals.Abate("/archicad/actualizare", serviciu_fals::Abatere::Raspunde(404), 1);
    // The greeting after the 404 is refused: the service learns of it while the user is asked.
    gazda->AdaugaRaspunsIntarziat(2, std::chrono::milliseconds(0), [&] {
        fals.Abate("/archicad/salut", serviciu_fals::Abatere::Raspunde(503), 1);
        return true;
    });
    fals.UitaSesiunile();
    ASSERT_TRUE(Pana([&] { return Avizele().size() == 2; }, std::chrono::seconds(20)));
    EXPECT_EQ(Avizele()[1], "Versiunea 0.9.60 nu s-a putut descărca (HTTP 404). Add-on-ul rămâne pe versiunea de acum.");

    // The third: the connection is cut.
    ASSERT_TRUE(AsteaptaConectarea());
    fals.Abate("/archicad/actualizare", serviciu_fals::Abatere::Inchide(), 1);
    gazda->AdaugaRaspunsLaAlerta(2);
    ASSERT_TRUE(SalutaDinNou());
    ASSERT_TRUE(Pana([&] { return Avizele().size() == 3; }));
    EXPECT_EQ(Avizele()[2],
              "Versiunea 0.9.60 nu s-a putut descărca (fără legătură). Add-on-ul rămâne pe versiunea de acum.");
    EXPECT_EQ(Alerte(kConsimtamant).size(), 3u);

    // No fourth time in this run, though the file is there now.
    ASSERT_TRUE(SalutaDinNou());
    Pompeaza(std::chrono::milliseconds(300));
    EXPECT_EQ(Alerte(kConsimtamant).size(), 3u);
    EXPECT_EQ(fals.Cererile("/archicad/actualizare").size(), 3u);
    NeatinsCuAddOnulIntreg();
}

// Another host version used this add-on file within 45 days: no automatic update; the user is told why,
// with the folder named.
TEST_F(Actualizare, AltArchicadFolosesteFisierulRefuzaCuAviz) {
    const auto acum = std::chrono::duration_cast<std::chrono::seconds>(
                          std::chrono::system_clock::now().time_since_epoch()).count();
    std::ofstream(dosar_ / "KERVO.apx.folosit", std::ios::binary) << "27 " << acum - 86400 << "\n";
    Ofera("0.9.60", kNou);
    Porneste();
    ASSERT_TRUE(AsteaptaInJurnal("actualizare la 0.9.60: NU, fisierul e folosit si de Archicad 27"));
    ASSERT_TRUE(Pana([&] { return Avizele().size() == 1; }));
    EXPECT_EQ(Avizele()[0], "Versiunea 0.9.60 nu se instalează singură aici: fișierul KERVO din dosarul „" +
                                dosar_.string() +
                                "” îl folosește și Archicad 27, iar actualizarea pentru Archicad 28 l-ar strica pentru "
                                "acela.\n\nPune KERVO pentru fiecare Archicad într-un dosar al lui (de pildă "
                                "Documente\\KERVO-28), cu pachetul lui de pe kervo.ai/archicad; apoi actualizările "
                                "merg singure.");
    EXPECT_TRUE(Alerte(kConsimtamant).empty());
    EXPECT_TRUE(fals.Cererile("/archicad/actualizare").empty());
    EXPECT_EQ(ContinutulFisierului(dosar_ / "KERVO.apx"), kVechi);
}

// A protected add-on folder: this system has no administrator's step, so the user's refusal's path is
// taken, with its text, and the add-on stays as it was.
TEST_F(Actualizare, DosarProtejatRamaneNeschimbat) {
    protejat_.emplace(teste::Lat(dosar_));
    inlocuire_.emplace(*protejat_);
    Ofera("0.9.60", kNou);
    Porneste();
    gazda->AdaugaRaspunsLaAlerta(2);
    ASSERT_TRUE(Pana([&] { return Avizele().size() == 1; }));
    EXPECT_EQ(Avizele()[0],
              "Actualizarea nu s-a făcut: omul n-a dat drepturile de administrator (sau Windows le-a refuzat). "
              "Add-on-ul rămâne pe versiunea de acum.");
    EXPECT_EQ(AparitiiInJurnal(
                  "actualizare la 0.9.60: omul n-a dat drepturile de administrator (sau Windows le-a refuzat)"),
              1u);
    NeatinsCuAddOnulIntreg();

    // The failed version counts as handled: after another offer in between it is not put to the user again.
    Ofera("0.9.61", kNou, 27);
    ASSERT_TRUE(SalutaDinNou());
    ASSERT_TRUE(AsteaptaInJurnal("actualizare: oferta 0.9.61 cu semnatura GRESITA; ignorata"));
    gazda->AdaugaRaspunsLaAlerta(2);  // the user would consent, were they asked
    Ofera("0.9.60", kNou);
    ASSERT_TRUE(SalutaDinNou());
    Pompeaza(std::chrono::milliseconds(200));
    EXPECT_EQ(Alerte(kConsimtamant).size(), 1u);
    NeatinsCuAddOnulIntreg();
}

}  // namespace
