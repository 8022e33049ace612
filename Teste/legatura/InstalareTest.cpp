// Putting a downloaded add-on file in place: the new file in the add-on's path, the running one kept as
// ".vechi"; and on every failure the installed file whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "Comun/CaleLata.hpp"
#include "Comun/DosarProtejat.hpp"
#include "Comun/Mediu.hpp"
#include "legatura/Instalare.hpp"
#include "platforma/Amprenta.hpp"
#include "platforma/SistemDeFisiereCuDefecte.hpp"

namespace {

namespace fs = std::filesystem;
using platforma::OperatieFisier;
using teste::ContinutulFisierului;
using teste::NumeleDinDosar;

const std::string kVechi = "versiunea de acum";
const std::string kNou = "versiunea noua, descarcata";

class Instalare : public ::testing::Test {
protected:
    void SetUp() override {
        std::ofstream(dosar_ / "KERVO.apx", std::ios::binary) << kVechi;
        addon_ = teste::Lat(dosar_ / "KERVO.apx");
        anterioara_ = legatura::FolosesteCaleaAddOnului(&addon_);
    }
    void TearDown() override { legatura::FolosesteCaleaAddOnului(anterioara_); }

    std::string Instaleaza(const std::string& octeti = kNou) {
        return legatura::InstaleazaActualizarea(octeti, platforma::CalculeazaAmprentaHex(kNou));
    }
    std::string Continut(const char* nume) const { return ContinutulFisierului(dosar_ / nume); }
    // The add-on as the host finds it at its next start: the running file, alone in its folder.
    void NeatinsCuAddOnulIntreg() const {
        EXPECT_EQ(Continut("KERVO.apx"), kVechi);
        EXPECT_EQ(NumeleDinDosar(dosar_), std::set<fs::path>{"KERVO.apx"});
    }

    fs::path dosar_ = teste::DosarNou("addon");
    platforma::TextLat addon_;
    const platforma::TextLat* anterioara_ = nullptr;
};

TEST_F(Instalare, InDosarulCareSeScrie) {
    std::ofstream(dosar_ / "KERVO.apx.vechi", std::ios::binary) << "de la o actualizare de demult";
    EXPECT_EQ(Instaleaza(), "");
    EXPECT_EQ(Continut("KERVO.apx"), kNou);
    EXPECT_EQ(Continut("KERVO.apx.vechi"), kVechi);
    EXPECT_EQ(NumeleDinDosar(dosar_), (std::set<fs::path>{"KERVO.apx", "KERVO.apx.vechi"}));
}

TEST_F(Instalare, AmprentaGresitaNuSchimbaNimic) {
    EXPECT_EQ(Instaleaza("alt continut"), "fisierul descarcat nu are amprenta asteptata");
    NeatinsCuAddOnulIntreg();
}

TEST_F(Instalare, FaraCaleaAddOnului) {
    const platforma::TextLat nicio_cale;
    legatura::FolosesteCaleaAddOnului(&nicio_cale);
    EXPECT_EQ(Instaleaza(), "nu stiu unde e add-on-ul pe disc");
    EXPECT_EQ(legatura::AflaDosarulAddOnului(), "");
}

TEST_F(Instalare, DosarulAddOnului) {
    EXPECT_EQ(legatura::AflaDosarulAddOnului(), dosar_.string());
    const platforma::TextLat fara_dosar = u"KERVO.apx";
    legatura::FolosesteCaleaAddOnului(&fara_dosar);
    EXPECT_EQ(legatura::AflaDosarulAddOnului(), "KERVO.apx");
}

// A protected folder needs administrator rights, which this system has no step for: the user's refusal's
// text, the add-on untouched, the copy waiting in the private temporary folder.
TEST_F(Instalare, DosarProtejatIaCaleaRefuzului) {
    teste::SistemCuDosarProtejat protejat(teste::Lat(dosar_));
    const platforma::InlocuireSistemDeFisiere inlocuire(protejat);
    EXPECT_EQ(Instaleaza(), "omul n-a dat drepturile de administrator (sau Windows le-a refuzat)");
    NeatinsCuAddOnulIntreg();
    EXPECT_EQ(ContinutulFisierului(teste::DosarulDeTest() / "casa" / "tmp" / ("kervo-" + std::to_string(::geteuid())) /
                                   "KERVO-actualizare" / "KERVO.apx"),
              kNou);
}

TEST_F(Instalare, DosarProtejatSiDosarulTemporarNuSeScrie) {
    teste::SistemCuDosarProtejat protejat(teste::Lat(dosar_));
    platforma::SistemDeFisiereCuDefecte defecte(protejat);
    const platforma::InlocuireSistemDeFisiere inlocuire(defecte);
    defecte.Esueaza(OperatieFisier::Scriere, 2);  // the first is refused in the protected folder
    EXPECT_EQ(Instaleaza(), "fisierul nou nu s-a putut scrie nici in dosarul temporar");
    NeatinsCuAddOnulIntreg();
}

// Whatever single call of the file system fails, the host finds a whole add-on at its next start.
TEST_F(Instalare, OricePasEsuatLasaAddOnulIntreg) {
    const struct {
        const char* caz;
        OperatieFisier operatie;
        unsigned k;
        std::string eroare;
        std::set<fs::path> ramase;
    } cazuri[] = {
        {"scrierea lui .nou: calea administratorului", OperatieFisier::Scriere, 1,
         "omul n-a dat drepturile de administrator (sau Windows le-a refuzat)", {"KERVO.apx"}},
        {"redenumirea celui in uz", OperatieFisier::Mutare, 1, "add-on-ul in uz nu s-a putut redenumi (cod ",
         {"KERVO.apx"}},
        {"punerea celui nou", OperatieFisier::Mutare, 2, "versiunea noua nu s-a putut pune in loc (cod ",
         {"KERVO.apx", "KERVO.apx.nou"}},
    };
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(caz.caz);
        for (const auto& intrare : fs::directory_iterator(dosar_)) fs::remove(intrare.path());
        std::ofstream(dosar_ / "KERVO.apx", std::ios::binary) << kVechi;
        platforma::SistemDeFisiereCuDefecte defecte;
        const platforma::InlocuireSistemDeFisiere inlocuire(defecte);
        defecte.Esueaza(caz.operatie, caz.k);
        const std::string eroare = Instaleaza();
        EXPECT_EQ(eroare.substr(0, caz.eroare.size()), caz.eroare) << eroare;
        EXPECT_EQ(Continut("KERVO.apx"), eroare.empty() ? kNou : kVechi);
        EXPECT_EQ(NumeleDinDosar(dosar_), caz.ramase);
    }
}

// The new file could not take the add-on's name and the running one's way back failed once too: it is tried
// again, so the add-on is not left without its file.
TEST_F(Instalare, IntoarcereaCeluiVechiSeIncearcaDeDouaOri) {
    platforma::SistemDeFisiereCuDefecte interior;
    platforma::SistemDeFisiereCuDefecte exterior(static_cast<platforma::SistemDeFisiere&>(interior));
    const platforma::InlocuireSistemDeFisiere inlocuire(exterior);
    exterior.Esueaza(OperatieFisier::Mutare, 2);  // the new file into place
    interior.Esueaza(OperatieFisier::Mutare, 2);  // the first way back (the second move the inner one sees)
    EXPECT_EQ(Instaleaza().rfind("versiunea noua nu s-a putut pune in loc (cod ", 0), 0u);
    EXPECT_EQ(Continut("KERVO.apx"), kVechi);
}

}  // namespace
