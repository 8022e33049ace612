// "sablon_urca" and "sablon_deschide" through the fake service: the file named by the search's identifier,
// the user's yes or no in Archicad, what reaches the account, and the new project started from its template.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Comun/CasaCuProiecte.hpp"
#include "Comun/ContinutulFisierului.hpp"
#include "Comun/Json.hpp"
#include "Simulata/FormatProiect/FormatProiect.hpp"
#include "citire/Marcaje.hpp"
#include "ferestre/Rulari.hpp"
#include "fisiere/RegistrulFisierelor.hpp"
#include "model/PlanAprobat.hpp"
#include "platforma/Amprenta.hpp"
#include "platforma/Ceas.hpp"
#include "platforma/Fisiere.hpp"
#include "platforma/Timp.hpp"

namespace {

namespace fs = std::filesystem;

// Button numbers as the scripted user gives them: 2 is the last button, such as "Trimite", and
// lets the command go on.
constexpr short kRefuzaSablonul = 1;
constexpr short kAcceptaSablonul = 2;
const std::string kPereteDeMarcat = "86612C3B-D9CE-5ACF-B116-917C50E07AC9";

// Returns the project's text without writing a file, so a test can put it on disk or on the fake
// service. A version other than the host's makes a project the host may refuse.
std::string ProiectDeFel(simulata::FelFisierProiect fel, int versiune = simulata::kVersiuneaGazdei) {
    simulata::Model model = simulata::ProiectNou();
    model.proiect.fel = fel;
    model.proiect.versiune_archicad = versiune;
    std::string text, eroare;
    EXPECT_TRUE(simulata::ScrieProiectul(model, text, eroare)) << eroare;
    return text;
}

std::string CitesteOctetii(const fs::path& cale) {
    return teste::ContinutulFisierului(cale);
}

// The minute now, as the new project's name carries it.
std::string MinutulDeAcum() {
    // The time comes from the platform's current clock, cut to whole seconds before it is
    // formatted.
    const auto acum = std::chrono::duration_cast<std::chrono::seconds>(
        platforma::CeasulCurent().AcumPerete().time_since_epoch());
    std::string data = platforma::FormateazaTimpul(acum.count(), false);
    // Windows does not allow a colon in a file name, so the time in the project's name is written
    // with hyphens.
    for (char& ch : data)
        if (ch == ':') ch = '-';
    return data;
}

class Sabloane : public teste::Acorduri {
protected:
    void SetUp() override {
        // The folders and the template are made before the base SetUp, which starts the add-on and
        // connects it, so they are in place from its first moment.
        c = teste::FaCasaCuProiecte(fs::temp_directory_path() / "kervo-casa-sabloane", mediu,
                                    ProiectDeFel(simulata::FelFisierProiect::Sablon));
        teste::Acorduri::SetUp();
    }
    static std::string Id(const fs::path& cale) {
        return fisiere::InregistreazaFisierul(platforma::Utf16DinUtf8(cale.string()));
    }
    fs::path ProiecteNoi() const { return c.documente / "Kervo-ai" / "Proiecte noi"; }
    // A folder that does not exist counts as empty, since a refused command may not have created
    // it. The names are sorted because directory_iterator promises no order.
    std::vector<std::string> FisiereNoi() const {
        std::vector<std::string> nume;
        if (fs::exists(ProiecteNoi()))
            for (const auto& intrare : fs::directory_iterator(ProiecteNoi())) nume.push_back(intrare.path().filename().string());
        std::sort(nume.begin(), nume.end());
        return nume;
    }
    // The fake service is given the content first, and the command then asks for it by the hash of
    // those same bytes. `nume` goes into the JSON as it stands, so a caller can put a JSON escape
    // in it.
    std::string Deschide(const std::string& continut, const std::string& nume) {
        fals.SeteazaSablonul(continut);
        return PrinServiciu("sablon_deschide",
                            R"({"sha256":")" + platforma::CalculeazaAmprentaHex(continut) + R"(","nume":")" + nume + R"("})");
    }

    teste::CasaCuProiecte c;
};

TEST_F(Sabloane, UrcaDupaAcordCeleDinContSintOctetiiFisierului) {
    gazda->AdaugaRaspunsLaAlerta(kAcceptaSablonul);
    const std::string continut = CitesteOctetii(c.sablon);
    const std::string raspuns = PrinServiciu("sablon_urca", R"({"fisier":")" + Id(c.sablon) + R"(","nume":"Birou"})");
    // "Birou" was sent without an extension and comes back as "Birou.tpl". The size is a bare
    // number, taken from the file's own bytes, as is the hash.
    EXPECT_EQ(raspuns, R"({"trimis":true,"sha256":")" + platforma::CalculeazaAmprentaHex(continut) +
                           R"(","nume":"Birou.tpl","octeti":)" + std::to_string(continut.size()) + "}");
    ASSERT_EQ(fals.Incarcarile().size(), 1u);
    EXPECT_EQ(fals.Incarcarile()[0].continut, continut);
    EXPECT_EQ(fals.Incarcarile()[0].nume, "Birou.tpl");
    EXPECT_EQ(UltimaAlerta().mare.InUtf8(), "Trimit șablonul în contul tău Kervo-ai?");
    EXPECT_EQ(UltimaAlerta().mic.InUtf8(),
              "AI-ul cere să trimită fișierul:\n" + c.sablon.string() +
                  " (0.0 MB)\n\nÎl leagă de șablonul tău personal „Birou”: proiectele noi pot porni din el. Fișierul se "
                  "păstrează cifrat în contul tău, ca documentele din dosare.");
    EXPECT_EQ(UltimaAlerta().butoane.back().InUtf8(), "Trimite");

    gazda->AdaugaRaspunsLaAlerta(kRefuzaSablonul);
    EXPECT_EQ(PrinServiciu("sablon_urca", R"({"fisier":")" + Id(c.sablon) + R"("})"),
              R"({"trimis":false,"motiv":"omul a refuzat in Archicad"})");
    // Still the one upload from the first half: the refusal sent nothing. The log line gives the
    // size all the same, so the file had been measured before the user answered.
    EXPECT_EQ(fals.Incarcarile().size(), 1u);
    EXPECT_NE(Jurnalul().find("sablon_urca: refuzat de om, " + std::to_string(continut.size()) + " octeti\r\n"),
              std::string::npos);
}

TEST_F(Sabloane, UrcaDoarUnTplDeCelMult90MB) {
    const fs::path mare = c.birou / "Mare.tpl", limita = c.birou / "Limita.TPL";
    // 90 MiB is 90 * 1024 * 1024 = 94,371,840 bytes. One file has exactly that size and the other
    // a single byte more, so the two stand on either side of the limit.
    for (const auto& [cale, marime] : {std::pair{mare, 94'371'841u}, std::pair{limita, 94'371'840u}}) {
        // The temporary stream closes at the end of this statement, so the file is no longer open
        // when the next line changes its size.
        std::ofstream(cale).put('x');
        fs::resize_file(cale, marime);  // sparse: nothing is written
    }
    EXPECT_EQ(PrinServiciu("sablon_urca", R"({"fisier":")" + Id(c.scoala) + R"("})"),
              "eroare: sablonul Archicad e un fisier .tpl (File > Save As > Archicad Template)");
    // The extra byte disappears in rounding, so the message says 90.0 MB for a file that is over
    // the limit.
    EXPECT_EQ(PrinServiciu("sablon_urca", R"({"fisier":")" + Id(mare) + R"("})"),
              "eroare: Mare.tpl are 90.0 MB; un sablon poate avea cel mult 90 MB (fara biblioteci incorporate)");
    // A name that would not read as written in the dialog is refused before it.
    EXPECT_EQ(PrinServiciu("sablon_urca", R"({"fisier":")" + Id(limita) + R"(","nume":"Birou\n\u202eOK"})"),
              "eroare: `nume` are caractere de control sau de direcție");
    EXPECT_TRUE(gazda->Alertele().empty());
    // Exactly 90 MiB, with its extension in capitals, is put to the user.
    gazda->AdaugaRaspunsLaAlerta(kRefuzaSablonul);
    EXPECT_EQ(PrinServiciu("sablon_urca", R"({"fisier":")" + Id(limita) + R"("})"),
              R"({"trimis":false,"motiv":"omul a refuzat in Archicad"})");
    EXPECT_NE(UltimaAlerta().mic.InUtf8().find("Limita.TPL (90.0 MB)"), std::string::npos);
    EXPECT_TRUE(fals.Incarcarile().empty());
}

TEST_F(Sabloane, DeschideUnProiectNouDinSablon) {
    // The project's name carries the minute in which it was made. The clock may pass into the next
    // minute during the command, so the minute is read before and after it, and either one is
    // accepted.
    const std::string inainte = MinutulDeAcum();
    gazda->AdaugaRaspunsLaAlerta(kAcceptaSablonul);
    const auto raspuns = teste::Json(Deschide(ProiectDeFel(simulata::FelFisierProiect::Sablon), "Birou.tpl"));
    const std::string dupa = MinutulDeAcum();
    // An error reply is not JSON, and rapidjson asserts when an absent member is indexed. Stopping
    // here turns that into an ordinary failure that shows the log.
    ASSERT_TRUE(raspuns.IsObject() && raspuns.HasMember("deschis")) << Jurnalul();
    EXPECT_TRUE(raspuns["deschis"].GetBool());
    const std::string nou = raspuns["proiect_nou"].GetString();
    EXPECT_TRUE(nou == "Birou - proiect nou " + inainte + ".pln" || nou == "Birou - proiect nou " + dupa + ".pln") << nou;
    EXPECT_EQ(std::string(raspuns["proiect"].GetString()) + ".pln", nou);
    EXPECT_EQ(std::string(raspuns["fisier"].GetString()), "Birou.tpl");
    // The folder must hold the new project and nothing else, so no intermediate copy may stay
    // beside it.
    EXPECT_EQ(FisiereNoi(), std::vector<std::string>{nou});
    // The host has the new copy open, not the template, so saving cannot overwrite the template.
    EXPECT_EQ(gazda->Modelul().proiect.cale, platforma::Utf16DinUtf8((ProiecteNoi() / nou).string()));
    EXPECT_EQ(UltimaAlerta().mare.InUtf8(), "Pornesc un proiect nou din șablonul tău?");
    EXPECT_EQ(UltimaAlerta().mic.InUtf8(),
              "AI-ul cere să deschidă un proiect NOU făcut din șablonul Birou.tpl:\n" + c.documente.string() +
                  "\\Kervo-ai\\Proiecte noi\\" + nou +
                  "\n\nSalvează-l apoi cu numele proiectului (File > Save As).\nATENȚIE: proiectul deschis acum se "
                  "închide FĂRĂ să fie salvat. Dacă ai lucrat în el, apăsă Renunță și salvează-l întâi.");
    // The command "context" names the project now open.
    EXPECT_NE(PrinServiciu("context", "{}").find(raspuns["proiect"].GetString()), std::string::npos);
}

TEST_F(Sabloane, DeschideRefuzatNuLasaNimic) {
    gazda->AdaugaRaspunsLaAlerta(kRefuzaSablonul);
    // The reply to a refusal names the template too, here under the name the command settled on.
    EXPECT_EQ(Deschide(ProiectDeFel(simulata::FelFisierProiect::Sablon), "Birou.tpl"),
              R"({"deschis":false,"motiv":"omul a refuzat in Archicad","fisier":"Birou.tpl"})");
    // Whatever was downloaded for the question, a refusal must leave no project in the user's
    // folder.
    EXPECT_TRUE(FisiereNoi().empty());
    EXPECT_EQ(gazda->Modelul().proiect.nume.InUtf8(), "casa");
}

// A template of a newer version: the host refuses it, the copy stays for the user, and what belonged to the
// old project goes all the same.
TEST_F(Sabloane, DeschideSablonDintrUnArchicadMaiNou) {
    citire::AdaugaMarcaje({kPereteDeMarcat}, "rosu", "de verificat");
    modelare::PlanAprobat& plan = modelare::PlanulAprobat();
    plan.activ = true;
    plan.id = "p000000000001";
    // The plan has an hour left, so finding it inactive at the end can only mean that the command
    // dropped it, not that it ran out.
    plan.expira = platforma::CeasulCurent().AcumStabil() + std::chrono::hours(1);
    gazda->AdaugaRaspunsLaAlerta(kAcceptaSablonul);
    EXPECT_EQ(Deschide(ProiectDeFel(simulata::FelFisierProiect::Sablon, 29), "Birou.tpl"),
              "eroare: Archicad n-a deschis sablonul (cod -2130313111); poate omul a renuntat la salvarea proiectului "
              "vechi, sau sablonul e dintr-un Archicad mai nou");
    // The copy was made before the host was asked to open it, and the host's refusal does not take
    // it back.
    EXPECT_EQ(FisiereNoi().size(), 1u);
    EXPECT_TRUE(citire::DepozitMarcaje().empty());
    EXPECT_FALSE(modelare::PlanulAprobat().activ);
    EXPECT_EQ(gazda->Modelul().proiect.nume.InUtf8(), "casa");
}

TEST_F(Sabloane, NumeleSablonuluiSigurSiCopiaDoarDinDosarulEi) {
    // A name is kept only if it can serve as a file name ending in .tpl. A path separator, an
    // absent or different extension, a control character or a Windows device name leads to the
    // default. Device names match in either case and only as a whole: "Lpt9.Tpl" is replaced,
    // while "Consola.tpl" is kept although it begins with "con".
    const struct {
        std::string nume;
        std::string folosit;
    } cazuri[] = {
        {"Birou.tpl", "Birou.tpl"},
        {"a/b.tpl", "Sablon Kervo-ai.tpl"},
        {"Birou", "Sablon Kervo-ai.tpl"},
        {"Birou.pln", "Sablon Kervo-ai.tpl"},
        {"Bi\\u0007rou.tpl", "Sablon Kervo-ai.tpl"},
        {"nul.tpl", "Sablon Kervo-ai.tpl"},
        {"COM1.tpl", "Sablon Kervo-ai.tpl"},
        {"Lpt9.Tpl", "Sablon Kervo-ai.tpl"},
        {"Consola.tpl", "Consola.tpl"},
    };
    for (const auto& caz : cazuri) {
        gazda->AdaugaRaspunsLaAlerta(kRefuzaSablonul);
        // The content is not a real project, which does not matter here: the user refuses before
        // the host opens anything, and the reply already shows which name was used.
        EXPECT_EQ(Deschide("sablon", caz.nume),
                  R"({"deschis":false,"motiv":"omul a refuzat in Archicad","fisier":")" + caz.folosit + R"("})")
            << caz.nume;
    }
    // The relay's copy is taken only from the connection's own folder of downloaded templates.
    const fs::path strain = c.casa / "strain.tpl";
    std::ofstream(strain) << "x";
    // This is the internal command that the connection gives the relay after a download, so it is
    // sent through Releu. It receives an existing .tpl file from another folder and must answer as
    // if there were no file.
    EXPECT_EQ(Releu("_sablon_deschide", R"({"temp":")" + strain.string() + R"(","nume":"Birou.tpl"})"),
              "eroare: sablonul descarcat lipseste");
    // The file outside the folder must be neither moved nor deleted, and no new project may be
    // made from it.
    EXPECT_TRUE(fs::exists(strain));
    EXPECT_TRUE(FisiereNoi().empty());
}

}  // namespace
