// The library index, the command "biblioteca" and the lookup of a part to place, with the real add-on in the
// stand-in host and the sample house's libraries (its library file and its own part).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Comun/Gazda/Casa.hpp"
#include "citire/ComandaBiblioteca.hpp"
#include "citire/IndexulBibliotecii.hpp"
#include "citire/ObiectulDePlasat.hpp"

namespace {

using teste::Casa;

// Checks the library from three sides: whole replies of "biblioteca", helper functions called
// directly on small inputs, and GasesteObiectulDePlasat, which returns an error text, empty on
// success, and fills in a record and a type word. The command and the lookup share one index of
// the loaded parts. The command walks the library again when it runs, while the lookup does so
// only when the host's number of parts differs from the one indexed. Refusals are forced by
// operation and by call number, so those tests depend on the order in which the host is asked.
constexpr char kUsa[] = "{00000065-4B1B-4C1B-8B1B-00000000CA5A}-{00000065-0000-4000-8000-000000000001}";

// A walk of the library reads each part once, so the growth of this counter tells how many walks
// took place between two points.
int CitiriDePiese(const Casa& c) { return c.gazda.NumarApeluri(api::IdOperatie::CitesteObiectulBibliotecii); }

TEST(Biblioteca, PrivireaDeAnsambluPeDosare) {
    Casa c;
    // Folders come by falling number of parts, and equal numbers by the bytes of the folder name,
    // which puts "(" before "B" and "B" before "P". The numbers add up to the parts listed: 3 + 4
    // x 2 + 3 x 1 = 14.
    const std::string asteptat =
        R"({"incarcate":14,"categorii":[{"dosar":"Biblioteca Kervo 28 / Tâmplărie / Ferestre","obiecte":3},)"
        R"({"dosar":"Biblioteca Kervo 28 / Iluminat / Interior","obiecte":2},)"
        R"({"dosar":"Biblioteca Kervo 28 / Mobilier / Dormitor","obiecte":2},)"
        R"({"dosar":"Biblioteca Kervo 28 / Mobilier / Scaune","obiecte":2},)"
        R"({"dosar":"Biblioteca Kervo 28 / Tâmplărie / Uși","obiecte":2},)"
        R"j({"dosar":"(încorporate)","obiecte":1},{"dosar":"Biblioteca Kervo 28 / Mobilier / Mese","obiecte":1},)j"
        R"({"dosar":"Proiecte / Scanari / Nor.LCF","obiecte":1}]})";
    EXPECT_EQ(c.Ruleaza("biblioteca"), asteptat);
    // Only stop words or one-letter words: the overview, not an empty search; `tip` not a text counts as absent.
    EXPECT_EQ(c.Ruleaza("biblioteca", R"({"cauta":["de","a pe"],"tip":5,"id":7})"), asteptat);
    // A type without search words still gives the overview, and it narrows "incarcate" as well,
    // from 14 to 2.
    EXPECT_EQ(c.Ruleaza("biblioteca", R"({"tip":"lampa"})"),
              R"({"incarcate":2,"categorii":[{"dosar":"Biblioteca Kervo 28 / Iluminat / Interior","obiecte":2}]})");
    EXPECT_EQ(c.Ruleaza("biblioteca", R"({"tip":"Usa"})"),
              "eroare: `tip` e obiect, lampa, usa, fereastra, luminator sau toate");
    EXPECT_EQ(c.Ruleaza("biblioteca", "[]"), "eroare: parametri invalizi");
}

TEST(Biblioteca, CautareaDupaCuvinteSiDupaId) {
    Casa c;
    // One matching word is enough to be listed. For "Scaun BIROU" the first chair scores 6 + 6 =
    // 12, and "Scaunel" scores 4 for "scaun" inside its name and nothing for "birou". When an id
    // is given it decides alone: "pat" does not occur in the sliding door's name and changes
    // nothing.
    const struct {
        const char* parametri;
        const char* raspuns;
    } cazuri[] = {
        // Whole words in the name score 6 each, a word inside a name 4.
        {R"({"cauta":"Scaun BIROU"})",
         R"({"incarcate":14,"potrivite":2,"rezultate":[{"nume":"Scaun Birou 01","id":"{0000006C-4B1B-4C1B-8B1B-00000000CA5A}-{0000006C-0000-4000-8000-000000000001}",)"
         R"("tip":"obiect","subtip":"Furniture","subtipuri":"Furniture < Model Element < General GDL Object",)"
         R"("dosar":"Biblioteca Kervo 28 / Mobilier / Scaune","a":0.6,"b":0.6},)"
         R"({"nume":"Scaunel","id":"{0000006D-4B1B-4C1B-8B1B-00000000CA5A}-{0000006D-0000-4000-8000-000000000001}",)"
         R"("tip":"obiect","subtip":"Furniture","subtipuri":"Furniture < Model Element < General GDL Object",)"
         R"("dosar":"Biblioteca Kervo 28 / Mobilier / Scaune","a":0.35,"b":0.35}],"trunchiat":false})"},
        // The name without diacritics and in other letter case; a part kept in the project has no folder.
        {R"({"id":"usa GLISANTA","cauta":"pat"})",
         R"({"incarcate":14,"potrivite":1,"rezultate":[{"nume":"Ușă Glisantă","id":"{5C1D0A11-7E57-4A5A-9C1D-0000000000C5}-{5C1D0A11-7E57-4A5A-9C1D-000000000001}",)"
         R"("tip":"usa","subtip":"Door","subtipuri":"Door < Model Element < General GDL Object","a":1.8,"b":2.1}],"trunchiat":false})"},
        // The main id alone is not the part's id.
        {R"({"id":"{00000065-4B1B-4C1B-8B1B-00000000CA5A}"})",
         R"({"incarcate":14,"potrivite":0,"rezultate":[],"trunchiat":false})"},
    };
    for (const auto& caz : cazuri) EXPECT_EQ(c.Ruleaza("biblioteca", caz.parametri), caz.raspuns) << caz.parametri;
    // The full id, both halves joined by a dash, finds exactly one part, where the first half
    // alone found none.
    EXPECT_NE(c.Ruleaza("biblioteca", std::string(R"({"id":")") + kUsa + R"("})").find(R"("potrivite":1,"rezultate":[{"nume":"Ușă de intrare")"),
              std::string::npos);
}

// The order of the results shows the scores: a name word 6, inside a name 4, the subtype chain 3, the folder 1,
// each word counted once per part; equal scores by the shorter name, then bytes.
TEST(Biblioteca, ScorurileSiOrdinea) {
    Casa c;
    const struct {
        const char* cauta;
        std::vector<std::string> nume;
    } cazuri[] = {
        {"lampa light", {"Lampă de tavan", "Aplică perete"}},
        {"mobilier dormitor", {"Pat dublu", "Dulap haine", "Scaunel", "Scaun Birou 01", "Masă dreptunghiulară"}},
        {"window fereastra",
         {"Fereastră 1 canat", "Fereastră 2 canate", "Luminator mansardă"}},
    };
    // "lampa light" gives "Lampă de tavan" 6 for its name and 3 for its subtypes, against 3 for
    // "Aplică perete". For "mobilier dormitor" the two bedroom parts score 1 + 1 = 2 from their
    // folder and the rest score 1, so within each group the shorter name leads. The two windows
    // tie in score and in length, and their bytes put "1" before "2".
    for (const auto& caz : cazuri) {
        const std::string raspuns = c.Ruleaza("biblioteca", std::string(R"({"cauta":")") + caz.cauta + R"(","max":50})");
        std::size_t pozitie = 0;
        for (const std::string& nume : caz.nume) {
            // The search goes on from the previous hit, so a name that stands earlier in the reply
            // than the table says is reported as missing.
            const std::size_t gasit = raspuns.find("\"nume\":\"" + nume + "\"", pozitie);
            EXPECT_NE(gasit, std::string::npos) << caz.cauta << ": " << nume << " in " << raspuns;
            // After a miss the position is kept. Moving it to npos would make every later name
            // fail too and hide which one is really missing.
            pozitie = gasit == std::string::npos ? pozitie : gasit;
        }
        // The number of matches must equal the number of names listed, which rules out further
        // parts the table does not mention.
        EXPECT_NE(raspuns.find("\"potrivite\":" + std::to_string(caz.nume.size()) + ","), std::string::npos)
            << caz.cauta << ": " << raspuns;
    }
}

TEST(Biblioteca, MaximulSiTrunchierea) {
    Casa c;
    // Whole numbers below 1 are raised to 1. A fraction or a text is not taken as a limit at all:
    // 7.5 gives 12 results and not 7, and "3" in quotes gives 12 and not 3, just as if `max` were
    // absent.
    const struct {
        const char* max;
        std::size_t rezultate;
    } cazuri[] = {
        {"0", 1}, {"-3", 1}, {"100", 12}, {"18446744073709551615", 12},
        // Beyond the 64-bit range a number counts by its end, as the integers do.
        {"-1e30", 1}, {"-9300000000000000000", 1}, {"1e30", 12}, {"18446744073709551616", 12},
        {"7.5", 12}, {"\"3\"", 12}, {"2", 2},
    };
    // Of the 14 parts two do not match: the door kept in the project, which has no folder, and the
    // scan, whose folder is outside the library file. That leaves 12.
    for (const auto& caz : cazuri) {
        // "biblioteca" is in every folder of the library file: 12 parts match.
        const std::string raspuns =
            c.Ruleaza("biblioteca", std::string(R"({"cauta":"biblioteca","max":)") + caz.max + "}");
        std::size_t rezultate = 0;
        // Each result has one "nume" key, so counting the keys counts the results.
        for (std::size_t p = raspuns.find("\"nume\""); p != std::string::npos; p = raspuns.find("\"nume\"", p + 1))
            ++rezultate;
        EXPECT_EQ(rezultate, caz.rezultate) << caz.max;
        EXPECT_NE(raspuns.find(rezultate < 12 ? R"("trunchiat":true})" : R"("trunchiat":false})"), std::string::npos);
    }
}

TEST(Biblioteca, RefuzurileGazdei) {
    Casa c;
    // Without the number of parts there is nothing to walk, so the command ends with an error and
    // not with an empty overview.
    c.gazda.ImpuneCodul(api::IdOperatie::NumarulObiectelorBibliotecii, 1, api::kRefuzat);
    EXPECT_EQ(c.Ruleaza("biblioteca"), "eroare: Archicad n-a dat numărul obiectelor din bibliotecă");
    // One part refused is left out; refused sizes are 0.
    c.gazda.ImpuneCodul(api::IdOperatie::CitesteObiectulBibliotecii, 9, api::kIdGresit);  // the first door
    // Sizes are asked for in the order of the results. Both doors score 6 for "usa" and "Ușă
    // Glisantă" has the shorter name, so it comes first and gets the zeros, while the second door
    // keeps 0.9 and 2.1.
    c.gazda.ImpuneCodul(api::IdOperatie::ParametriiObiectului, 1, api::kRefuzat);
    EXPECT_EQ(c.Ruleaza("biblioteca", R"({"cauta":"usa","tip":"usa"})"),
              R"({"incarcate":2,"potrivite":2,"rezultate":[{"nume":"Ușă Glisantă","id":"{5C1D0A11-7E57-4A5A-9C1D-0000000000C5}-{5C1D0A11-7E57-4A5A-9C1D-000000000001}",)"
              R"("tip":"usa","subtip":"Door","subtipuri":"Door < Model Element < General GDL Object","a":0.0,"b":0.0},)"
              R"({"nume":"Ușă interioară 1 canat","id":"{00000066-4B1B-4C1B-8B1B-00000000CA5A}-{00000066-0000-4000-8000-000000000001}",)"
              R"("tip":"usa","subtip":"Door","subtipuri":"Door < Model Element < General GDL Object",)"
              R"("dosar":"Biblioteca Kervo 28 / Tâmplărie / Uși","a":0.9,"b":2.1}],"trunchiat":false})");
}

// A part whose file path the host does not give is still listed, without a folder.
TEST(Biblioteca, CaleaRefuzataLasaObiectulFaraDosar) {
    Casa c;
    c.Ruleaza("biblioteca");
    // The first run only measures how many paths one run asks for, so that the next run can have
    // each of them refused.
    const int cai = c.gazda.NumarApeluri(api::IdOperatie::CaleaLocatiei);
    // 14 parts are listed and one of them is kept in the project without a file, which leaves at
    // least 13 paths.
    EXPECT_GE(cai, 13) << "a path asked for each listed part with a file";
    for (int i = 1; i <= cai; ++i) c.gazda.ImpuneCodul(api::IdOperatie::CaleaLocatiei, i, api::kRefuzat);
    EXPECT_EQ(c.Ruleaza("biblioteca"), R"j({"incarcate":14,"categorii":[{"dosar":"(încorporate)","obiecte":14}]})j");
    // A forced code serves for one call, so the codes are set again before the second command,
    // which walks the library anew and asks for the paths again.
    for (int i = 1; i <= cai; ++i) c.gazda.ImpuneCodul(api::IdOperatie::CaleaLocatiei, i, api::kRefuzat);
    const std::string cautare = c.Ruleaza("biblioteca", R"({"cauta":"scaun birou"})");
    // "a" follows "subtipuri" directly, which shows that the "dosar" key is left out and not
    // written empty.
    EXPECT_NE(cautare.find(R"("subtipuri":"Furniture < Model Element < General GDL Object","a":0.6,"b":0.6})"),
              std::string::npos)
        << cautare;
}

// A size that is not a finite number is written as null, so the reply stays valid JSON.
TEST(Biblioteca, MarimeNefinitaEsteNull) {
    Casa c;
    simulata::Model model = c.gazda.Modelul();
    // The first of the project's own parts is "Ușă Glisantă", the one looked up below by name.
    model.biblioteca.proprii[0].a = std::numeric_limits<double>::infinity();
    model.biblioteca.proprii[0].b = std::nan("");
    c.gazda.DeschideModelul(std::move(model));
    EXPECT_NE(c.Ruleaza("biblioteca", R"({"id":"Ușă Glisantă"})").find(R"("a":null,"b":null})"), std::string::npos);
}

TEST(Biblioteca, CuvinteleCautate) {
    // In the first row the text is split at the dash and the punctuation. "de" is a stop word, the
    // second "scaun" is a repeat and "x" is a single letter, so all three drop out, while "12"
    // stays. In the second row the 5 is skipped, the repeated "a1" is not counted, and the list
    // stops at 12 words, with "b2". An object in place of a text or list gives no words.
    const struct {
        const char* parametri;
        std::vector<std::string> cuvinte;
    } cazuri[] = {
        {R"({"cauta":"Scaun-de BIROU, scaun; x 12 Ușă"})", {"scaun", "birou", "12", "usa"}},
        {R"({"cauta":["a1 a2 a3 a4 a5 a6 a7 a8 a9 a10", 5, "b1 a1 b2 b3 b4 b5 b6 b7 b8 b9"]})",
         {"a1", "a2", "a3", "a4", "a5", "a6", "a7", "a8", "a9", "a10", "b1", "b2"}},
        {R"({"cauta":{"scaun":1}})", {}},
        {R"({"cauta":"the Élan"})", {"Élan"}},
    };
    for (const auto& caz : cazuri) {
        const comenzi::Parametri parametri(caz.parametri, comenzi::Citire::Ingaduitoare);
        EXPECT_EQ(citire::CuvinteleCautate(parametri), caz.cuvinte) << caz.parametri;
    }
}

TEST(Biblioteca, CautaCuvantul) {
    // The result is 2 for a whole word, 1 for a hit inside a longer word and 0 for none. A dash
    // ends a word, so "u-scaun" gives 2. The first hit does not settle it: in "scaunel scaun" the
    // search goes on past the 1 and finds the whole word.
    const struct {
        const char* text;
        const char* cuvant;
        int rezultat;
    } cazuri[] = {
        {"scaun birou 01", "birou", 2}, {"scaunel", "scaun", 1}, {"scaunel scaun", "scaun", 2},
        {"masa", "scaun", 0},           {"u-scaun", "scaun", 2},  {"élscaun", "scaun", 1},
    };
    for (const auto& caz : cazuri) EXPECT_EQ(citire::CautaCuvantul(caz.text, caz.cuvant), caz.rezultat) << caz.text;
}

TEST(IndexulBibliotecii, NormalizareIdSiDosar) {
    EXPECT_EQ(citire::NormalizeazaPentruCautare("Ușă Glisantă"), "usa glisanta");
    // Both ways of writing the Romanian letters, with comma and with cedilla, end in the same
    // plain letter, so names match whichever one a library uses.
    EXPECT_EQ(citire::NormalizeazaPentruCautare("ÎNCĂPERE Şţ Âș"), "incapere st as");
    // Only the Romanian letters are folded. Another accented letter stays as it is, even its
    // capital form.
    EXPECT_EQ(citire::NormalizeazaPentruCautare("Élan"), "Élan");
    EXPECT_EQ(citire::NormalizeazaPentruCautare("\xC4"), "\xC4");  // a cut sequence passes unchanged

    // The main id runs up to the first closing brace; a text without braces comes back whole.
    EXPECT_EQ(citire::IdulPrincipal("{A}-{B}"), "{A}");
    EXPECT_EQ(citire::IdulPrincipal("fara acolade"), "fara acolade");

    const Casa c;  // the host gives the locations' paths
    const struct {
        const char16_t* cale;
        const char* dosar;
    } cazuri[] = {
        {u"C:\\Lib\\Mobilier\\Scaune\\Scaun 01.gsm", "Lib / Mobilier / Scaune"},
        {u"/Lib//Usi/Usa.gsm", "Lib / Usi"},
        {u"Usa.gsm", ""},
        {u"", ""},
    };
    for (const auto& caz : cazuri) {
        const IO::Location locatie{GS::UniString(caz.cale)};
        // The file name and the drive are dropped and empty pieces are skipped, so both kinds of
        // slash lead to the same form. A bare file name has no folder and gives "".
        EXPECT_EQ(citire::DosarulObiectului(&locatie), caz.dosar);
    }
    // A part without a location is allowed and gives the same empty folder.
    EXPECT_EQ(citire::DosarulObiectului(nullptr), "");
}

TEST(IndexulBibliotecii, TipulDupaStramosi) {
    using Lant = std::vector<std::string>;
    // Types 3 and 13 settle the answer by themselves, whatever the chain says. For type 4 the
    // chain decides: a chain that is not empty must contain "Model Element", and a zone stamp, a
    // marker or a wall opening in it rules the part out, even when "Door" follows. An empty chain
    // counts as a plain object. An empty answer means the part is not one to place.
    const struct {
        std::int32_t tip;
        Lant lant;
        const char* cheie;
    } cazuri[] = {
        {4, {"Window (Roof)", "Model Element"}, "luminator"},
        {4, {"Model Element"}, "obiect"},
        {4, {}, "obiect"},
        {4, {"Furniture", "Library Part"}, ""},
        {4, {"Furniture", "Model Element", "Zone Stamp"}, ""},
        {4, {"Door Marker", "Door"}, ""},
        {4, {"Wall Opening", "Model Element"}, ""},
        {4, {"Lamp", "Model Element"}, "lampa"},
        {4, {"Doors", "Model Element"}, "usa"},
        {3, {"Label"}, "usa"},
        {13, {}, "luminator"},
        {6, {"Model Element"}, ""},
    };
    for (const auto& caz : cazuri) EXPECT_EQ(citire::NumesteTipulObiectului(caz.tip, caz.lant), caz.cheie);

    citire::IndexBiblioteca index;
    // Each entry holds a name and its parent's id, so {1} leads to {2} and on to {13}, longer than
    // the chain is allowed to be.
    for (int i = 1; i <= 12; ++i) index["{" + std::to_string(i) + "}"] = {"N" + std::to_string(i), "{" + std::to_string(i + 1) + "}"};
    index["{13}"] = {"Singur", "{13}"};
    const auto lant = citire::LantulSubtipurilor(index, "{1}");
    // The chain is cut at 10 names, so N11 and N12 are missing. This is an assert because front
    // and back need a chain that is not empty.
    ASSERT_EQ(lant.size(), 10u);
    EXPECT_EQ(lant.front(), "N1");
    EXPECT_EQ(lant.back(), "N10");
    // An entry that is its own parent gives an empty chain, so a loop in the library's data does
    // not keep the walk going.
    EXPECT_TRUE(citire::LantulSubtipurilor(index, "{13}").empty());
    EXPECT_TRUE(citire::LantulSubtipurilor(index, "").empty());
}

TEST(ObiectulDePlasat, LimiteleSiRefuzurile) {
    Casa c;
    API_LibPart obiect;
    // An old value, to show that a failed lookup clears the type and does not leave the one from
    // an earlier part.
    std::string tip = "vechi";
    const auto Cauta = [&](const std::string& text) { return citire::GasesteObiectulDePlasat(text, obiect, tip); };
    EXPECT_EQ(Cauta(""), "dai `obiect`: id-ul sau numele exact, din kervo_archicad_biblioteca");
    EXPECT_EQ(tip, "");
    const std::string lipsa = " nu e în bibliotecile încărcate ale proiectului (caută-l cu kervo_archicad_biblioteca)";
    // A text that starts with a brace is treated as an id, even without the closing one. This one
    // has 1 + 126 = 127 characters, the longest accepted; one more is refused.
    const std::string id127 = "{" + std::string(126, 'A');
    EXPECT_EQ(Cauta(id127), "obiectul „" + id127 + "”" + lipsa);
    EXPECT_EQ(Cauta(id127 + "A"), "id-ul obiectului e prea lung");
    std::string nume255;
    // Each "ș" takes two bytes in UTF-8, so this name has 255 characters in 510 bytes. It is
    // accepted, which shows that the limit counts characters; the added "a" makes 256.
    for (int i = 0; i < 255; ++i) nume255 += "ș";
    EXPECT_EQ(Cauta(nume255), "obiectul „" + nume255 + "”" + lipsa);
    EXPECT_EQ(Cauta(nume255 + "a"), "numele obiectului e prea lung");
    // Of the five lookups so far only the two at the limit were passed on; the empty text stops
    // before the host as well.
    const int cautari = c.gazda.NumarApeluri(api::IdOperatie::CautaObiectulBibliotecii);
    EXPECT_EQ(cautari, 2);  // the texts too long never reach the host

    const std::string nu_se_poate = "” nu se poate plasa (e un șablon sau îi lipsește definiția)";
    EXPECT_EQ(Cauta("Canapea veche"), "obiectul „Canapea veche" + nu_se_poate);
    EXPECT_EQ(Cauta("General GDL Object"), "obiectul „General GDL Object" + nu_se_poate);
    // This part can be placed as far as the host is concerned, but its subtypes give no type word,
    // hence a different message.
    EXPECT_EQ(Cauta("Etichetă cotă"), "„Etichetă cotă” nu e un obiect de pus în model (e un marcaj, o mostră de "
                                      "suprafață sau o piesă de perete-cortină)");
    EXPECT_EQ(tip, "");
    c.gazda.ImpuneCodul(api::IdOperatie::CautaObiectulBibliotecii, 1, api::kIdGresit);
    // This door is in the library, but a refused search is reported in the same words as a part
    // that is not there.
    EXPECT_EQ(Cauta(kUsa), std::string("obiectul „") + kUsa + "”" + lipsa);
}

TEST(ObiectulDePlasat, TipulSiRecordulGazdei) {
    Casa c;
    API_LibPart obiect;
    std::string tip;
    // A part is found by its full id or by its exact name, and the record must carry the host's
    // own index, since a type word alone would not show that the right part was taken.
    const struct {
        std::string cerut;
        const char* tip;
        std::int32_t index;
    } cazuri[] = {{kUsa, "usa", 9}, {"Aplică perete", "lampa", 20}, {"Luminator mansardă", "luminator", 13},
                  {"Ușă Glisantă", "usa", 25}, {"Masă dreptunghiulară", "obiect", 14}};
    for (const auto& caz : cazuri) {
        EXPECT_EQ(citire::GasesteObiectulDePlasat(caz.cerut, obiect, tip), "") << caz.cerut;
        EXPECT_EQ(tip, caz.tip) << caz.cerut;
        EXPECT_EQ(obiect.index, caz.index) << caz.cerut;
        EXPECT_EQ(obiect.location, nullptr);  // given back to the host already
    }
    // The record still holds the last row of the table, the table named "Masă dreptunghiulară".
    EXPECT_EQ(obiect.typeID, 4);
}

// The index is walked when the host's number of parts differs from the one indexed, and reused otherwise.
TEST(ObiectulDePlasat, IndexulSeRefaceDoarCandSeSchimbaNumarul) {
    Casa c;
    API_LibPart obiect;
    std::string tip;
    // Fills the index for this house, so that the counts below start from a finished walk.
    c.Ruleaza("biblioteca");
    const int numar = static_cast<int>(c.gazda.Modelul().biblioteca.Numar());
    EXPECT_EQ(citire::NumarIndexat(), numar);
    const int inainte = CitiriDePiese(c);
    EXPECT_EQ(citire::GasesteObiectulDePlasat("Pat dublu", obiect, tip), "");
    EXPECT_EQ(citire::GasesteObiectulDePlasat("Scaunel", obiect, tip), "");
    // The number of parts is unchanged, so two lookups read no part through this operation.
    EXPECT_EQ(CitiriDePiese(c), inainte);

    // One part more: the next lookup walks once, the one after does not.
    simulata::Model model = c.gazda.Modelul();
    // Copied from an existing part so that the other fields are filled in; the type, name, id and
    // parent are then replaced.
    simulata::PiesaBiblioteca lampa = model.biblioteca.proprii[0];
    lampa.tip = 4;
    lampa.nume = GS::UniString(u"Lampadar");
    lampa.id = "{5C1D0A11-7E57-4A5A-9C1D-0000000000C6}-{5C1D0A11-7E57-4A5A-9C1D-000000000001}";
    // The parent is what makes it a lamp: type 4 says only that the chain decides, and the chain
    // reaches "Light" through this id.
    lampa.parinte = "{00000006-4B1B-4C1B-8B1B-00000000CA5A}-{00000006-0000-4000-8000-000000000001}";  // Light
    model.biblioteca.proprii.push_back(lampa);
    c.gazda.DeschideModelul(std::move(model));
    EXPECT_EQ(citire::GasesteObiectulDePlasat("Lampadar", obiect, tip), "");
    EXPECT_EQ(tip, "lampa");
    // One walk over the larger library reads numar + 1 parts. A second walk for the same lookup
    // would double that.
    EXPECT_EQ(CitiriDePiese(c), inainte + numar + 1);
    EXPECT_EQ(citire::NumarIndexat(), numar + 1);
    EXPECT_EQ(citire::GasesteObiectulDePlasat("Lampadar", obiect, tip), "");
    EXPECT_EQ(CitiriDePiese(c), inainte + numar + 1);

    // A refused number reads as 0, which differs from the one indexed: the lookup walks again.
    c.gazda.ImpuneCodul(api::IdOperatie::NumarulObiectelorBibliotecii, 1, api::kRefuzat);
    // The refusal costs a walk but not the answer. Only the first request for the number is
    // refused, so the walk itself still covers the whole library.
    EXPECT_EQ(citire::GasesteObiectulDePlasat("Lampadar", obiect, tip), "");
    EXPECT_EQ(CitiriDePiese(c), inainte + 2 * (numar + 1));
    // The index holds the real number again, not the 0 that was read, so the refusal leaves no
    // trace in it.
    EXPECT_EQ(citire::NumarIndexat(), numar + 1);
}

}  // namespace
