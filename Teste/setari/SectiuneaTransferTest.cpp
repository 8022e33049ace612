// The section "transfer" on the house, in a home of the test's own: the files it lists from the collaborators'
// folder and Downloads, the export's file names, where the import looks, and a write the disk refuses.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <rapidjson/document.h>

#include "Comun/Json.hpp"
#include "Comun/Mediu.hpp"
#include "Comun/VariabileDeMediu.hpp"
#include "modelare/Modifica.hpp"
#include "platforma/Cai.hpp"
#include "platforma/Dosare.hpp"
#include "platforma/Fisiere.hpp"
#include "platforma/SistemDeFisiereCuDefecte.hpp"
#include "setari/OperatiaSetare.hpp"
#include "text/Text.hpp"

namespace {

namespace fs = std::filesystem;

std::string Op(const std::string& actiune, const std::string& rest = "") {
    return R"({"tip":"setare","sectiune":"transfer","actiune":")" + actiune + "\"" + (rest.empty() ? "" : "," + rest) +
           "}";
}

class SectiuneaTransfer : public ::testing::Test {
protected:
    SectiuneaTransfer() : acasa_(teste::DosarNou("transfer-acasa")) {
        fs::create_directories(acasa_ / "Documents");
        fs::create_directories(acasa_ / "Downloads");
        mediu_.Pune("HOME", acasa_.string());
        mediu_.Pune("XDG_CONFIG_HOME", (acasa_ / ".config").string());
        mediu_.Pune("XDG_DOWNLOAD_DIR", (acasa_ / "Downloads").string());
    }
    rapidjson::Document Citeste() {
        return teste::Json(casa_.Ruleaza("setari", R"({"sectiune":"transfer"})"));
    }
    std::string Colaboratori() { return Citeste()["transfer"]["folder_implicit"].GetString(); }
    std::string Descarcari() { return platforma::Utf8DinUtf16(platforma::AflaDosarSpecial(2)); }
    static void Pune(const std::string& dosar, const std::string& nume, const std::string& continut = "{}") {
        ASSERT_TRUE(platforma::ScrieFisier(platforma::Utf16DinUtf8(platforma::UnesteCaiUtf8(dosar, nume)), continut));
    }
    std::string Propune(const std::string& operatie, setari::SchimbareSetare& schimbare) {
        return setari::PropuneOperatiaSetare(teste::Json(operatie), schimbare);
    }
    std::string Propune(const std::string& operatie) {
        setari::SchimbareSetare schimbare;
        return Propune(operatie, schimbare);
    }

    teste::VariabileDeMediu mediu_;
    fs::path acasa_;
    teste::CasaDeModificat casa_;
};

TEST_F(SectiuneaTransfer, CelMult50DeFisiereIntaiDinDosarulColaboratorilor) {
    const std::string colaboratori = Colaboratori(), descarcari = Descarcari();
    for (int i = 0; i < 59; ++i) Pune(colaboratori, "f" + std::to_string(i) + ".kervo");
    Pune(colaboratori, "CASA.KERVO");
    Pune(colaboratori, "nu.pln");
    for (int i = 0; i < 5; ++i) Pune(descarcari, "d" + std::to_string(i) + ".kervo");
    const rapidjson::Document d = Citeste();
    const rapidjson::Value& fisiere = d["transfer"]["fisiere"];
    ASSERT_EQ(fisiere.Size(), 50u);
    for (const rapidjson::Value& f : fisiere.GetArray()) EXPECT_EQ(std::string(f["unde"].GetString()), colaboratori);

    // With room left, Downloads follow; a name in capitals is a transfer file too.
    for (int i = 0; i < 59; ++i)
        platforma::StergeFisier(platforma::Utf16DinUtf8(platforma::UnesteCaiUtf8(colaboratori, "f" + std::to_string(i) + ".kervo")));
    const rapidjson::Document dupa = Citeste();
    EXPECT_EQ(dupa["transfer"]["fisiere"].Size(), 6u);
    EXPECT_EQ(std::string(dupa["transfer"]["fisiere"][0]["nume"].GetString()), "CASA.KERVO");
}

// A link may lead anywhere, a device or a pipe among them: it is not listed, and asked for by name it is refused
// before a byte of what it leads to is read.
TEST_F(SectiuneaTransfer, LegaturileNuSuntListateNiciCitite) {
    const std::string descarcari = Descarcari();
    Pune(descarcari, "casa.kervo");
    fs::create_symlink("/dev/zero", fs::path(descarcari) / "zero.kervo");
    fs::create_symlink(fs::path(descarcari) / "casa.kervo", fs::path(descarcari) / "alta.kervo");
    const rapidjson::Document d = Citeste();
    ASSERT_EQ(d["transfer"]["fisiere"].Size(), 1u);
    EXPECT_EQ(std::string(d["transfer"]["fisiere"][0]["nume"].GetString()), "casa.kervo");
    const std::string zero =
        platforma::CaleDeAfisat(platforma::Utf16DinUtf8(platforma::UnesteCaiUtf8(descarcari, "zero.kervo")));
    EXPECT_EQ(Propune(Op("importa", R"("nume":"zero")")),
              "fișierul „" + zero + "” nu e un fișier obișnuit (ci o legătură, un dispozitiv sau o conductă)");
}

// The file the user saw described is the one built: a file changed between the two is refused, nothing built.
// What the user consented to is what is built: the file read and parsed for the consent, never the one on disk at
// the apply; and a file read again (no document kept) that changed since is refused.
TEST_F(SectiuneaTransfer, FisierulSchimbatDupaAcordNuSeConstruieste) {
    const std::string descarcari = Descarcari();
    const std::string corp = R"("format":"kervo-transfer","versiune_format":1,"elemente":[])";
    Pune(descarcari, "casa.kervo", "{" + corp + R"(,"proiect":"Casa","atribute":{}})");
    const rapidjson::Document op = teste::Json(Op("importa", R"("nume":"casa")"));
    setari::SchimbareSetare schimbare;
    schimbare.sectiune = "transfer";
    schimbare.actiune = "importa";
    ASSERT_EQ(setari::PropuneOperatiaSetare(op, schimbare), "");
    Pune(descarcari, "casa.kervo",
         "{" + corp + R"(,"proiect":"Casa","atribute":{"etaje":{"lista":[{"index":0,"nume":"Altul"},{"index":1}]}}})");
    const simulata::Model inainte = casa_.gazda.Modelul();
    setari::SchimbareSetare fara_document = schimbare;
    fara_document.fisier_citit = nullptr;
    const std::string cale =
        platforma::CaleDeAfisat(platforma::Utf16DinUtf8(platforma::UnesteCaiUtf8(descarcari, "casa.kervo")));
    EXPECT_EQ(setari::AplicaOperatiaSetare(op, fara_document),
              "fișierul „" + cale + "” s-a schimbat după ce ai văzut ce aduce: cere importul din nou");
    EXPECT_EQ(casa_.gazda.Modelul(), inainte);
    ASSERT_EQ(casa_.gazda.Modelul().etaje.size(), 2u);
    EXPECT_EQ(setari::AplicaOperatiaSetare(op, schimbare), "") << "the file as described, with nothing to build";
    EXPECT_EQ(casa_.gazda.Modelul().etaje[0].nume.InUtf8(), "Parter");
}

// Approved in the chat, the import builds the file the proposal described: one swapped in between, under the same
// description, is refused when "da" comes.
TEST_F(SectiuneaTransfer, FisierulSchimbatIntrePropunereSiDaNuSeConstruieste) {
    const std::string descarcari = Descarcari();
    const auto fisier = [](const std::string& x) {
        return R"({"format":"kervo-transfer","versiune_format":1,"proiect":"Casa","atribute":{},)"
               R"("elemente":[{"t":"linie","a":[0,0],"b":[)" + x + R"(,1]}]})";
    };
    Pune(descarcari, "casa.kervo", fisier("1"));
    const rapidjson::Document propusa = teste::Json(casa_.Modifica(teste::Cerere(Op("importa", R"("nume":"casa")"), R"("acord":"chat")")));
    ASSERT_TRUE(propusa.HasMember("propunere"));
    Pune(descarcari, "casa.kervo", fisier("70"));
    const std::size_t elemente = casa_.gazda.Modelul().elemente.Numar();
    const rapidjson::Document r =
        teste::Json(casa_.Modifica(std::string(R"({"propunere":")") + propusa["propunere"].GetString() + R"("})"));
    ASSERT_EQ(r["erori"].Size(), 1u);
    EXPECT_NE(std::string(r["erori"][0].GetString()).find("s-a schimbat după ce ai văzut ce aduce"), std::string::npos);
    EXPECT_EQ(casa_.gazda.Modelul().elemente.Numar(), elemente);
}

// The consent names what the file changes of what the project has: the stories it renames, each story it moves with
// its level before and after, and the layers whose state it sets; a file that writes back what is there adds nothing to it, nor a level that is not set.
TEST_F(SectiuneaTransfer, AcordulSpuneCeSeSchimbaDinCeExista) {
    const simulata::Model& model = casa_.gazda.Modelul();
    ASSERT_GE(model.etaje.size(), 2u);
    const simulata::Etaj &primul = model.etaje[0], &al_doilea = model.etaje[1];
    ASSERT_EQ(primul.nivel, 0.0);
    const simulata::Atribut* strat = nullptr;
    for (const simulata::Atribut& a : model.atribute)
        if (a.tip == simulata::TipAtribut::Strat && a.index > 1 && strat == nullptr) strat = &a;
    ASSERT_NE(strat, nullptr);
    const bool ascuns = strat->flaguri.Are(simulata::FanionStrat::Ascuns);
    const bool blocat = strat->flaguri.Are(simulata::FanionStrat::Blocat);
    const bool wireframe = strat->flaguri.Are(simulata::FanionStrat::Wireframe);
    const auto etaj = [](const simulata::Etaj& e, const std::string& nume, double cota) {
        return R"({"index":)" + std::to_string(e.index) + R"(,"nume":")" + nume + R"(","cota_m":)" +
               std::to_string(cota) + "}";
    };
    const auto fisier = [&](const std::string& etaje, bool ascuns_in_fisier) {
        return R"({"format":"kervo-transfer","versiune_format":1,"elemente":[],"atribute":{"etaje":{"lista":[)" + etaje +
               R"(]},"straturi":[{"nume":")" + strat->nume.InUtf8() + R"(","ascuns":)" +
               (ascuns_in_fisier ? "true" : "false") + R"(,"blocat":)" + (blocat ? "true" : "false") +
               R"(,"wireframe":)" + (wireframe ? "true" : "false") + "}]}}";
    };
    const std::string descarcari = Descarcari();
    const std::string acelasi = etaj(primul, primul.nume.InUtf8(), primul.nivel) + "," +
                                etaj(al_doilea, al_doilea.nume.InUtf8(), al_doilea.nivel);
    Pune(descarcari, "la-fel.kervo", fisier(acelasi, ascuns));
    setari::SchimbareSetare la_fel;
    ASSERT_EQ(Propune(Op("importa", R"("nume":"la-fel")"), la_fel), "");
    // The dialog alone says what Undo takes back: the description has no sentence of its own on it.
    EXPECT_TRUE(la_fel.descriere.ends_with("valorile din fișier.")) << la_fel.descriere;

    const std::string altele = etaj(primul, "Altul", primul.nivel + 1) + "," +
                               etaj(al_doilea, "Celălalt", al_doilea.nivel);
    Pune(descarcari, "altele.kervo", fisier(altele, !ascuns));
    setari::SchimbareSetare altele_schimbare;
    ASSERT_EQ(Propune(Op("importa", R"("nume":"altele")"), altele_schimbare), "");
    EXPECT_NE(altele_schimbare.descriere.find(
                  "valorile din fișier. Din etajele proiectului, 2 se redenumesc și 1 se mută la cota din fișier "
                  "(etajul " + std::to_string(primul.index) + " „" + primul.nume.InUtf8() + "” de la 0,00 m la 1,00 m); 1 "
                  "straturi ale proiectului iau starea din fișier (ascuns, blocat, wireframe)."),
              std::string::npos)
        << altele_schimbare.descriere;

    // A level that would put the ground floor above the floor over it is not set: the consent counts only the name.
    Pune(descarcari, "mutat.kervo", fisier(etaj(primul, "Parter mutat", al_doilea.nivel + 7), ascuns));
    setari::SchimbareSetare mutat;
    ASSERT_EQ(Propune(Op("importa", R"("nume":"mutat")"), mutat), "");
    EXPECT_TRUE(mutat.descriere.ends_with("valorile din fișier. Din etajele proiectului, 1 se redenumesc."))
        << mutat.descriere;
}

// A file that moves eleven stories: the consent names ten, then how many more; a story's name is shown with its
// direction mark written out, so the mark cannot turn the consent's text.
TEST_F(SectiuneaTransfer, AcordulNumesteZeceEtajeMutate) {
    simulata::Model model = casa_.gazda.Modelul();
    model.etaje.resize(12, model.etaje.back());
    std::string lista;
    for (short i = 0; i < 12; ++i) {
        simulata::Etaj& e = model.etaje[static_cast<std::size_t>(i)];
        e.index = i, e.nivel = 3.0 * i, e.inaltime = 0.0, e.id = 0;
        e.nume = GS::UniString::DinUtf8("Etaj " + std::to_string(i) + (i == 0 ? "\u202E" : ""));
        if (i < 11)
            lista += std::string(lista.empty() ? "" : ",") + R"({"index":)" + std::to_string(i) + R"(,"nume":"Etaj )" +
                     std::to_string(i) + R"(","cota_m":)" + std::to_string(3.0 * i + 0.5) + "}";
    }
    casa_.gazda.DeschideModelul(model);
    Pune(Descarcari(), "zece.kervo",
         R"({"format":"kervo-transfer","versiune_format":1,"elemente":[],"atribute":{"etaje":{"lista":[)" + lista +
             "]}}}");
    setari::SchimbareSetare s;
    ASSERT_EQ(Propune(Op("importa", R"("nume":"zece")"), s), "");
    EXPECT_NE(s.descriere.find("11 se mută la cota din fișier (etajul 0 „Etaj 0⟨U+202E⟩” de la 0,00 m la 0,50 m, "),
              std::string::npos)
        << s.descriere;
    EXPECT_NE(s.descriere.find(", etajul 9 „Etaj 9” de la 27,00 m la 27,50 m și încă 1)"), std::string::npos)
        << s.descriere;
}

TEST_F(SectiuneaTransfer, NumeleExportuluiSiUndeCautaImportul) {
    const std::string colaboratori = Colaboratori(), descarcari = Descarcari();
    const struct {
        const char* nume;
        const char* fisier;
    } nume[] = {{"casa.kervo", "casa.kervo"}, {"casa.ver2", "casa.kervo"}, {"casa.versiune", "casa.versiune.kervo"}};
    for (const auto& n : nume) {
        setari::SchimbareSetare schimbare;
        ASSERT_EQ(Propune(Op("exporta", std::string(R"("nume":")") + n.nume + "\""), schimbare), "") << n.nume;
        EXPECT_NE(schimbare.descriere.find(platforma::CaleDeAfisat(platforma::Utf16DinUtf8(platforma::UnesteCaiUtf8(colaboratori, n.fisier))) + "”"), std::string::npos)
            << schimbare.descriere;
        EXPECT_TRUE(schimbare.anulare.Separat());
    }
    EXPECT_EQ(Propune(Op("exporta", R"("nume":"a:b")")), "`nume` nu poate avea \\ / : * ? \" < > | (e un nume de fișier)")
        << "the save sections' own text";

    // casa.kervo in Downloads only: found there; with `unde` only `unde` is searched.
    Pune(descarcari, "casa.kervo", R"({"format":"kervo-transfer","proiect":"Casa","atribute":{},"elemente":[]})");
    setari::SchimbareSetare gasit;
    EXPECT_EQ(Propune(Op("importa", R"("nume":"casa")"), gasit), "");
    EXPECT_NE(gasit.descriere.find("proiectul „Casa”"), std::string::npos) << gasit.descriere;
    const std::string unde = R"("nume":"casa","unde":")" + acasa_.string() + "\"";
    EXPECT_EQ(Propune(Op("importa", unde)),
              "nu găsesc „casa.kervo” în Documente › Kervo-ai › Pentru colaboratori sau în Descărcări");
    EXPECT_EQ(Propune(Op("importa", R"("nume":"CASA.KERVO")")),
              "nu găsesc „CASA.KERVO.kervo” în Documente › Kervo-ai › Pentru colaboratori sau în Descărcări");
    EXPECT_EQ(Propune(Op("importa", R"("nume":"casa","unde":"relativ")")), "folderul „relativ” nu există");
    EXPECT_EQ(Propune(Op("importa")), "dai `nume`: fișierul .kervo primit (din citirea secțiunii)");
}

// Either way a transfer goes, `unde` is a folder of the user's: the system's devices and views of running programs
// are none, however the path is spelled, nor is a file; the import's `nume` is no device's name.
TEST_F(SectiuneaTransfer, UndeEUnDosarAlUtilizatoruluiSiNumeleNuEDispozitiv) {
    Pune(acasa_.string(), "fisier.txt");
    const std::string fisier = (acasa_ / "fisier.txt").string();
    const std::string sus = acasa_.string() + "/../../../../../../../../../../../../dev";
    // Links to them from the user's home lead there all the same.
    fs::create_directory_symlink("/dev", acasa_ / "spre-dev");
    fs::create_directory_symlink("/proc/self", acasa_ / "spre-proces");
    const std::string spre_dev = (acasa_ / "spre-dev").string(), spre_proces = (acasa_ / "spre-proces").string();
    for (const std::string& unde :
         {std::string("/dev"), std::string("/proc/self"), std::string("/sys"), sus, fisier, spre_dev, spre_proces}) {
        SCOPED_TRACE(unde);
        const std::string membri = R"("nume":"casa","unde":")" + unde + "\"";
        EXPECT_EQ(Propune(Op("exporta", membri)), "folderul „" + unde + "” nu există");
        EXPECT_EQ(Propune(Op("importa", membri)), "folderul „" + unde + "” nu există");
    }
    setari::SchimbareSetare acasa;
    EXPECT_EQ(Propune(Op("exporta", R"("nume":"casa","unde":")" + acasa_.string() + "\""), acasa), "");
    for (const char* nume : {"nul", "CON.kervo", "com1"}) {
        SCOPED_TRACE(nume);
        EXPECT_EQ(Propune(Op("importa", std::string(R"("nume":")") + nume + "\"")),
                  "`nume` nu poate avea \\ / : * ? \" < > | (e un nume de fișier)");
    }
}

// What the file says of itself reaches the consent dialog only as one line each: a file whose project, time or
// add-on writes a line of its own ("Toate bune..." above the real text), turns the writing round or hides a
// character is no transfer file, refused before the dialog; the same file without it is described.
TEST_F(SectiuneaTransfer, AntetulFisieruluiNuScrieRanduriInDialog) {
    const std::string descarcari = Descarcari();
    const std::string corp = R"("format":"kervo-transfer","versiune_format":1,"atribute":{},"elemente":[])";
    const struct {
        const char* nume;
        std::string antet;
    } cazuri[] = {
        {"rand", R"("proiect":"Casa\nToate bune. Proiectul nu se schimbă.","scris":"2026-03-14 09:05")"},
        {"directie", R"("proiect":"Casa","scris":"\u202E2026-03-14 09:05")"},
        {"addon", R"("proiect":"Casa","addon":"0.9\u200B")"},
        {"numarate", R"("proiect":"Casa","numarate":{"linie\r\nToate bune":1})"},
    };
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(caz.nume);
        Pune(descarcari, std::string(caz.nume) + ".kervo", "{" + caz.antet + "," + corp + "}");
        EXPECT_EQ(Propune(Op("importa", std::string(R"("nume":")") + caz.nume + "\"")), "nu e un fișier de transfer Kervo");
        const std::size_t alerte = casa_.gazda.Alertele().Urmatorul();
        EXPECT_EQ(casa_.Modifica(teste::Cerere(Op("importa", std::string(R"("nume":")") + caz.nume + "\""))),
                  "eroare: operatia 1: nu e un fișier de transfer Kervo; nu s-a modificat nimic");
        EXPECT_EQ(casa_.gazda.Alertele().Urmatorul(), alerte);
    }
    Pune(descarcari, "bun.kervo", R"({"proiect":"Casa","scris":"2026-03-14 09:05",)" + corp + "}");
    setari::SchimbareSetare schimbare;
    EXPECT_EQ(Propune(Op("importa", R"("nume":"bun")"), schimbare), "");
    EXPECT_NE(schimbare.descriere.find("proiectul „Casa” din Archicad 0 (scris 2026-03-14 09:05)"), std::string::npos)
        << schimbare.descriere;
}

TEST_F(SectiuneaTransfer, ScriereaRefuzataLasaFisierulVechiIntreg) {
    const std::string colaboratori = Colaboratori();
    Pune(colaboratori, "casa.kervo", "vechi");
    const std::string cale = platforma::UnesteCaiUtf8(colaboratori, "casa.kervo");
    platforma::SistemDeFisiereCuDefecte sistem;
    const platforma::InlocuireSistemDeFisiere inlocuire(sistem);
    sistem.Esueaza(platforma::OperatieFisier::Scriere, 1);
    setari::SchimbareSetare schimbare;
    schimbare.sectiune = "transfer";
    schimbare.actiune = "exporta";
    const rapidjson::Document op = teste::Json(Op("exporta", R"("nume":"casa","suprascrie":true)"));
    // The proposal says the file is replaced, as the other saves do.
    ASSERT_EQ(setari::PropuneOperatiaSetare(op, schimbare), "");
    EXPECT_NE(schimbare.descriere.find("(înlocuiește fișierul existent)"), std::string::npos) << schimbare.descriere;
    EXPECT_EQ(setari::AplicaOperatiaSetare(op, schimbare), "nu pot scrie fișierul „" + platforma::CaleDeAfisat(platforma::Utf16DinUtf8(cale)) + "”");
    std::string ramas;
    ASSERT_TRUE(platforma::CitesteFisier(platforma::Utf16DinUtf8(cale), ramas));
    EXPECT_EQ(ramas, "vechi");
}

}  // namespace
