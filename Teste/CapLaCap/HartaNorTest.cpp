// The satellite map and the point clouds as a user meets them: kervo-gazda with the real add-on, connected to the
// fake service. The map is laid under the house, laid again from the upper story, reported with the plan's trace
// reference and taken away, and the house undone to its own bytes; the house with a scanned cloud is listed and
// sampled, the 3D window shown and built on the way and the plan brought back.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <thread>

#include "CapLaCap/Program.hpp"
#include "Comun/Mediu.hpp"
#include "ServiciuFals/ServiciuFals.hpp"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Spliced unescaped into the JSON of the `pune` command, so it must stay one base64 string, with
// no quotes, backslashes or line breaks.
constexpr char kJpegMic[] = "/9j/4AAQSkZJRgABAQAAAQABAAD/2wBDABALDA4MChAODQ4SERATGCgaGBYWGDEjJR0oOjM9PDkzODdASFxOQERXRTc4UG1RV19iZ2hnPk1xeXBkeFxlZ2P/2wBDARESEhgVGC8aGi9jQjhCY2NjY2NjY2NjY2NjY2NjY2NjY2NjY2NjY2NjY2NjY2NjY2NjY2NjY2NjY2NjY2NjY2P/wAARCAAGAAgDASIAAhEBAxEB/8QAHwAAAQUBAQEBAQEAAAAAAAAAAAECAwQFBgcICQoL/8QAtRAAAgEDAwIEAwUFBAQAAAF9AQIDAAQRBRIhMUEGE1FhByJxFDKBkaEII0KxwRVS0fAkM2JyggkKFhcYGRolJicoKSo0NTY3ODk6Q0RFRkdISUpTVFVWV1hZWmNkZWZnaGlqc3R1dnd4eXqDhIWGh4iJipKTlJWWl5iZmqKjpKWmp6ipqrKztLW2t7i5usLDxMXGx8jJytLT1NXW19jZ2uHi4+Tl5ufo6erx8vP09fb3+Pn6/8QAHwEAAwEBAQEBAQEBAQAAAAAAAAECAwQFBgcICQoL/8QAtREAAgECBAQDBAcFBAQAAQJ3AAECAxEEBSExBhJBUQdhcRMiMoEIFEKRobHBCSMzUvAVYnLRChYkNOEl8RcYGRomJygpKjU2Nzg5OkNERUZHSElKU1RVVldYWVpjZGVmZ2hpanN0dXZ3eHl6goOEhYaHiImKkpOUlZaXmJmaoqOkpaanqKmqsrO0tba3uLm6wsPExcbHyMnK0tPU1dbX2Nna4uPk5ebn6Onq8vP09fb3+Pn6/9oADAMBAAIRAxEAPwCO1c8UUUUp1J33NsMv3aP/2Q==";

// Folds the three outcomes into one string the tests can compare: a result comes back unchanged, a
// refusal behind "eroare: ", and 60 s without an answer as "fara raspuns". It blocks until then,
// so a test's commands run strictly one after another and each finds the state the previous one
// left.
std::string CereHartaNor(serviciu_fals::ServiciuFals& fals, const std::string& fel, const std::string& parametri) {
    const auto raspuns = fals.AsteaptaRaspunsul(fals.PuneComanda(fel, parametri), 60s);
    if (!raspuns) return "fara raspuns";
    return raspuns->are_rezultat ? raspuns->rezultat : "eroare: " + raspuns->eroare;
}

// Read in binary, since the caller compares project files byte for byte. A file that can't be
// opened gives an empty string.
std::string CitesteFisierul(const fs::path& cale) {
    std::ifstream in(cale, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the host on a thread of its own, so the test can send commands through the fake service
// meanwhile; the future yields the exit code and output once the host ends. `fals` is held by
// reference and must outlive the future. The tests declare it first, so even when an ASSERT
// returns early, the future's destructor waits for the host before the service is destroyed.
std::future<teste::Rulare> PornesteHartaNor(serviciu_fals::ServiciuFals& fals, const fs::path& dosar,
                                             const fs::path& proiect, const std::string& scenariu) {
    const fs::path casa = dosar / "casa";
    fs::create_directories(casa / "tmp");
    // The temporary stream closes at the end of this statement, so the scenario is completely
    // written before the host starts.
    std::ofstream(dosar / "s.scenariu") << scenariu;
    // The paths are copied because this function returns while the thread still uses them.
    return std::async(std::launch::async, [&fals, dosar, casa, proiect] {
        return teste::RuleazaProgramul(
            {KERVO_GAZDA, "--addon", KERVO_APX, "--proiect", proiect.string(), "--scenariu", (dosar / "s.scenariu").string()},
            {},
            {"HOME=" + casa.string(), "XDG_DATA_HOME=" + (casa / ".local/share").string(),
             "XDG_CONFIG_HOME=" + (casa / ".config").string(), "TMPDIR=" + (casa / "tmp").string(),
             "KERVO_SERVER=" + fals.Adresa(), "KERVO_CHEIE_PROBA=" + fals.Cheia(), "DBUS_SESSION_BUS_ADDRESS",
             "DISPLAY", "KERVO_PALETA_AUTO", "KERVO_PORTAL"});
    });
}

TEST(CapLaCapHartaNor, HartaPusaMutataSiScoasaApoiCasaInapoiOctetCuOctet) {
    serviciu_fals::ServiciuFals fals;
    const fs::path dosar = teste::DosarNou("harta");
    // The host works on a copy; the sample itself stays the reference for the byte comparison at
    // the end.
    fs::copy_file(KERVO_PROIECTE "/casa.pln", dosar / "casa.pln");
    // The log waits hold the undos back until the map has been taken away and the plan shown
    // again. There are three undos for three changes: the map laid, laid again and removed.
    auto program = PornesteHartaNor(fals, dosar, dosar / "casa.pln",
                            "urmarire etaj 1 deasupra alfa 0.7\n"
                            "asteapta-jurnal harta_sub: scoase 1 60\n"
                            "asteapta-jurnal arata: 60\n"
                            "anuleaza\nanuleaza\nanuleaza\n"
                            "salveaza " + (dosar / "dupa.pln").string() + "\n"
                            "iesire\n");
    ASSERT_TRUE(fals.AsteaptaCererile("/archicad/asteapta", 1, 60s));

    // The scenario's trace line runs once the project is open, which may come after the add-on's first poll:
    // the state is asked again until the host has it.
    std::string stare = CereHartaNor(fals, "harta_sub", "{}");
    // At most 100 more tries, 100 ms apart. If the reference never appears, the loop just ends and
    // the checks below fail, printing the last state.
    for (int i = 0; i < 100 && stare.find(R"("referinta")") == std::string::npos; ++i) {
        std::this_thread::sleep_for(100ms);
        stare = CereHartaNor(fals, "harta_sub", "{}");
    }
    EXPECT_EQ(stare.find(R"({"pe_model":false,"vedere":[)"), 0u) << stare;
    // The scenario's opacity comes back as transparency in percent: alfa 0.7 gives (1 - 0.7) * 100
    // = 30.
    EXPECT_NE(stare.find(R"("referinta":{"deasupra":true,"transparenta_activ_pct":30,"etaj":1},"scoase":0})"),
              std::string::npos) << stare;
    // The command names no story: the map goes on the one the plan shows, so the same text sent
    // twice lands on story 0, then on story 1.
    const std::string pune = std::string(R"({"actiune":"pune","jpeg_b64":")") + kJpegMic +
                             R"(","x":-50,"y":-50,"latime":200,"inaltime":150})";
    const std::string pusa = CereHartaNor(fals, "harta_sub", pune);
    EXPECT_EQ(pusa.find(R"({"pe_model":true,)"), 0u) << pusa;
    EXPECT_NE(pusa.find(R"("scoase":0,"etaj":0})"), std::string::npos) << pusa;
    // Showing an element of the upper story switches the plan to story 1, which the next `pune`
    // depends on.
    EXPECT_NE(CereHartaNor(fals, "arata", R"({"elemente":["B37FBCF9-78F2-5B8F-9FE5-EA4BDAD682B8"]})").find(R"("etaj":1)"),
              std::string::npos);
    // Laying the map again replaces it: the one from story 0 is removed (`scoase` 1) and the new
    // one goes on story 1.
    const std::string mutata = CereHartaNor(fals, "harta_sub", pune);
    EXPECT_NE(mutata.find(R"("scoase":1,"etaj":1})"), std::string::npos) << mutata;
    // Action names are case-sensitive. Neither this refusal nor the next touches the map: the
    // `scoate` after them still finds one to remove.
    EXPECT_EQ(CereHartaNor(fals, "harta_sub", R"({"actiune":"Stare"})"), "eroare: actiune necunoscuta: Stare");
    EXPECT_EQ(CereHartaNor(fals, "harta_sub", R"({"actiune":"pune","jpeg_b64":"iVBORw0KGgo=","x":0,"y":0,"latime":1,"inaltime":1})"),
              "eroare: imaginea nu e JPEG");
    const std::string scoasa = CereHartaNor(fals, "harta_sub", R"({"actiune":"scoate"})");
    EXPECT_EQ(scoasa.find(R"({"pe_model":false,)"), 0u) << scoasa;
    EXPECT_NE(scoasa.find(R"("scoase":1})"), std::string::npos) << scoasa;
    EXPECT_NE(CereHartaNor(fals, "arata", R"({"elemente":["86612C3B-D9CE-5ACF-B116-917C50E07AC9"]})").find(R"("etaj":0)"),
              std::string::npos);

    // Blocks until the scenario's `iesire`; the saved file can be read only after that.
    const auto rulare = program.get();
    EXPECT_EQ(rulare.cod, 0) << rulare.iesire;
    EXPECT_NE(rulare.iesire.find("harta_sub: pusa pe etajul 1"), std::string::npos) << rulare.iesire;
    EXPECT_EQ(CitesteFisierul(dosar / "dupa.pln"), CitesteFisierul(KERVO_PROIECTE "/casa.pln")) << rulare.iesire;
}

TEST(CapLaCapHartaNor, NorulCaseiListatSiEsantionat) {
    serviciu_fals::ServiciuFals fals;
    const fs::path dosar = teste::DosarNou("nor");
    // The host leaves after the log line of the unknown action `x`, so that command must stay the
    // last one sent: a later one could find the host gone.
    auto program = PornesteHartaNor(fals, dosar, KERVO_PROIECTE "/casa-nor.pln",
                            "asteapta-jurnal nor_puncte x: modelul 3D 60\nasteapta 1\niesire\n");
    ASSERT_TRUE(fals.AsteaptaCererile("/archicad/asteapta", 1, 60s));

    const std::string lista = CereHartaNor(fals, "nor_puncte", "{}");
    // Compared whole, so the order of the fields and the number format count too. A command
    // without `actiune` gives the list.
    EXPECT_EQ(lista, R"({"nori":[{"guid":"5A1C00C1-7E11-5C0A-8A00-00000000C0C1","puncte":20000,"citit_unul_din":1,)"
                     R"("culoare":true,"etaj":0,"cutie":{"min":[0.0,0.0,0.0],"max":[10.0,8.0,6.0]}}]})");
    const std::string histograma = CereHartaNor(fals, "nor_puncte", R"({"actiune":"histograma","pas":0.002})");
    EXPECT_NE(histograma.find(R"("z0":0.0,"pas":0.002,"numar":[)"), std::string::npos) << histograma.substr(0, 400);
    // The request leaves out the thickness, so 0.04 is the default. The answers can be long: a
    // failure prints only the first 400 characters.
    const std::string felii = CereHartaNor(fals, "nor_puncte", R"({"actiune":"felii","cote":[0.5,2.0],"max_puncte":1000})");
    EXPECT_NE(felii.find(R"("grosime":0.04,"unitate":"mm","felii":[{"cota":0.5,"n":)"), std::string::npos)
        << felii.substr(0, 400);
    // The line from (0,0) to (10,0) is 10 m long, hence `lungime` 10.0; the band of 0.1 to each
    // side is again a default.
    const std::string verticale = CereHartaNor(fals, "nor_puncte", R"({"actiune":"verticale","linii":[[0,0,10,0]],"max_puncte":1000})");
    EXPECT_NE(verticale.find(R"("banda":[-0.1,0.1],"unitate":"mm","verticale":[{"lungime":10.0,"n":)"), std::string::npos)
        << verticale.substr(0, 400);
    // The corners are given the wrong way round, the larger first; the answer still has 10 and 8
    // as the maximum.
    const std::string cutie = CereHartaNor(fals, "nor_puncte", R"({"cutie":[10,8,0,0]})");
    EXPECT_NE(cutie.find(R"("max":[10.0,8.0,)"), std::string::npos) << cutie;
    EXPECT_EQ(CereHartaNor(fals, "nor_puncte", R"({"actiune":"histograma","pas":0})"), "eroare: `pas` iese din intervalul permis");
    // From (0,0) to (0.1,0) is 10 cm, under the 20 cm minimum.
    EXPECT_EQ(CereHartaNor(fals, "nor_puncte", R"({"actiune":"verticale","linii":[[0,0,0.1,0]]})"), "eroare: o linie are sub 20 cm");
    EXPECT_EQ(CereHartaNor(fals, "nor_puncte", R"({"cutie":[1,2,"a",4]})"), "eroare: `cutie` = [xmin, ymin, xmax, ymax], in metri");
    EXPECT_EQ(CereHartaNor(fals, "nor_puncte", R"({"actiune":"x"})"), "eroare: `actiune` = lista | histograma | felii | verticale");

    const auto rulare = program.get();
    EXPECT_EQ(rulare.cod, 0) << rulare.iesire;
    // The command sent without an action is logged under `lista`.
    EXPECT_NE(rulare.iesire.find("nor_puncte lista: modelul 3D, cod 0, "), std::string::npos) << rulare.iesire;
}

}  // namespace
