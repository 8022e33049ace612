// The project-file search's texts and identifiers, which hold alike on both systems' backends: the letters a
// filter ignores, the folder paths that are no folders of this computer, the registry of file identifiers and
// a template's safe name.
#include <gtest/gtest.h>

#include <string>

#include "fisiere/CautareaFisierelor.hpp"
#include "fisiere/RegistrulFisierelor.hpp"
#include "fisiere/Sabloane.hpp"
#include "platforma/Cai.hpp"
#include "platforma/Fisiere.hpp"

namespace {

using platforma::TextLat;

TEST(RegistrulFisierelor, UnIdPeFisierInOriceScriereSiPotrivireExacta) {
    const std::string id = fisiere::InregistreazaFisierul(u"C:\\Birou\\Școala Nouă.PLN");
    EXPECT_EQ(fisiere::InregistreazaFisierul(u"C:/Birou\\Școala Nouă.PLN"), id);
#ifdef _WIN32
    // Windows names ignore letter case: one file.
    EXPECT_EQ(fisiere::InregistreazaFisierul(u"c:\\birou\\școala nouă.pln"), id);
    EXPECT_EQ(fisiere::InregistreazaFisierul(u"c:/Birou\\ȘCOALA NOUĂ.pln"), id);
    const std::string ultimul = id;
#else
    // Here names that differ only in case are two files.
    const std::string ultimul = fisiere::InregistreazaFisierul(u"c:\\birou\\școala nouă.pln");
    EXPECT_EQ(ultimul, "f" + std::to_string(std::stoi(id.substr(1)) + 1));
#endif
    const std::string urmatorul = fisiere::InregistreazaFisierul(u"C:\\Birou\\Alta.pln");
    EXPECT_EQ(urmatorul, "f" + std::to_string(std::stoi(ultimul.substr(1)) + 1));

    TextLat cale;
    ASSERT_TRUE(fisiere::GasesteCaleaFisierului(id, cale));
    EXPECT_EQ(cale, u"C:\\Birou\\Școala Nouă.PLN");  // the path as first registered
    std::string mare = id;
    mare[0] = 'F';
    for (const std::string& strain : {mare, id + " ", " " + id, id + "0", std::string("f0"), std::string("f")})
        EXPECT_FALSE(fisiere::GasesteCaleaFisierului(strain, cale)) << strain;
}

TEST(PregatesteTextulCautat, LitereMiciFaraDiacritice) {
    const std::pair<std::u16string, std::u16string> cazuri[] = {
        {u"ȘCOALĂ Țară Îngheț", u"scoala tara inghet"},
        {u"Şcoală ţesută ÂâĂă", u"scoala tesuta aaaa"},
        {u"Proiecte\\2024 A", u"proiecte\\2024 a"},
        {u"é ö ß", u"é ö ß"},
    };
    for (const auto& [text, asteptat] : cazuri) EXPECT_EQ(fisiere::PregatesteTextulCautat(text), asteptat);
}

TEST(EsteCaleLocala, PartajeleSiCaileDeDispozitivNuSintLocale) {
    const std::pair<std::u16string_view, bool> cazuri[] = {
        {u"C:\\Proiecte", true},           {u"/home/ana/Proiecte", true},     {u"Proiecte", true},
        {u"\\\\?\\C:\\Proiecte", false},   {u"\\\\.\\PhysicalDrive0", false}, {u"\\\\server\\share", false},
        {u"//server/share", false},        {u"\\/server/share", false},       {u"\\\\?\\UNC\\server\\x", false},
    };
    for (const auto& [cale, locala] : cazuri) EXPECT_EQ(fisiere::EsteCaleLocala(cale), locala);
}

// The folder named by the service, on this system's backend: a device or share path stays refused however the
// full path is made, a local one comes back full and without its trailing separators.
TEST(EsteCaleLocala, DosarulDatPeAcestSistem) {
    for (std::u16string_view strain : {u"\\\\?\\C:\\Proiecte", u"\\\\.\\C:\\Proiecte", u"\\\\server\\proiecte\\",
                                       u"//server/proiecte", u"\\\\?\\UNC\\server\\proiecte", u""})
        EXPECT_EQ(fisiere::CaleaDosaruluiDat(platforma::TextLat(strain)), u"") << platforma::Utf8DinUtf16(platforma::TextLat(strain));
    const platforma::TextLat local = fisiere::CaleaDosaruluiDat(u"Proiecte\\");
    EXPECT_EQ(platforma::AflaNumeleFisierului(local), u"Proiecte");
    EXPECT_EQ(local, platforma::AflaCaleaCompleta(u"Proiecte"));
}

TEST(Sabloane, NumeleSablonuluiEsteUnNumeSigurDeSablon) {
    const std::pair<std::u16string, std::u16string> cazuri[] = {
        {u"Birou.tpl", u"Birou.tpl"},
        {u"Școala.TPL", u"Școala.TPL"},
        {u"Consola.tpl", u"Consola.tpl"},
        {u"com10.tpl", u"com10.tpl"},
        {u"", u"Sablon Kervo-ai.tpl"},
        {u"Birou", u"Sablon Kervo-ai.tpl"},
        {u"Birou.pln", u"Sablon Kervo-ai.tpl"},
        {u"..\\Birou.tpl", u"Sablon Kervo-ai.tpl"},
        {u"a:b.tpl", u"Sablon Kervo-ai.tpl"},
        {u"a|b.tpl", u"Sablon Kervo-ai.tpl"},
        {u"Bi\trou.tpl", u"Sablon Kervo-ai.tpl"},
        {u"Bi\x7Frou.tpl", u"Sablon Kervo-ai.tpl"},
        {u"CON.tpl", u"Sablon Kervo-ai.tpl"},
        {u"nul .tpl", u"Sablon Kervo-ai.tpl"},
        {u"aux.x.tpl", u"Sablon Kervo-ai.tpl"},
        {u"com1.tpl", u"Sablon Kervo-ai.tpl"},
        {u"LPT0.tpl", u"Sablon Kervo-ai.tpl"},
        {u"com¹.tpl", u"Sablon Kervo-ai.tpl"},
        {u"conout$.tpl", u"Sablon Kervo-ai.tpl"},
        // Shown as something else, or longer than a name the host keeps.
        {u"\u202Egpj.tpl", u"Sablon Kervo-ai.tpl"},
        {u"Bi\u200Brou.tpl", u"Sablon Kervo-ai.tpl"},
        {std::u16string(252, u'a') + u".tpl", u"Sablon Kervo-ai.tpl"},
        {std::u16string(251, u'a') + u".tpl", std::u16string(251, u'a') + u".tpl"},
    };
    for (const auto& [nume, folosit] : cazuri)
        EXPECT_EQ(fisiere::NumeleSablonului(nume), folosit) << platforma::Utf8DinUtf16(nume);
}

TEST(Sabloane, MarimeaSiRaspunsurile) {
    const std::pair<std::uint64_t, const char*> marimi[] = {
        {0, "0.0 MB"}, {1048576, "1.0 MB"}, {94371840, "90.0 MB"}, {94371841, "90.0 MB"}, {1572864, "1.5 MB"},
    };
    for (const auto& [octeti, text] : marimi) EXPECT_EQ(fisiere::FormateazaMarimeaMB(octeti), text) << octeti;

    EXPECT_EQ(fisiere::ScrieRaspunsulSablonului("de_trimis", true, {{"cale", "C:\\a\"b.tpl"}, {"nume_fisier", "b"}}, 7),
              R"({"de_trimis":true,"cale":"C:\\a\"b.tpl","nume_fisier":"b","octeti":7})");
    EXPECT_EQ(fisiere::ScrieRaspunsulSablonului("deschis", false, {{"motiv", "m"}}, 0), R"({"deschis":false,"motiv":"m"})");
}

}  // namespace
