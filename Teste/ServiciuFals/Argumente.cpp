// The program's command line: a wrong option is named, and the options that go together are taken whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ServiciuFals/Program/Argumente.hpp"

using serviciu_fals::Argumente;

namespace {

// Puts a program name in front, as the parser expects of a real argv. The pointers borrow from the
// strings in optiuni, which outlive the call.
bool Citeste(const std::vector<std::string>& optiuni, Argumente& argumente, std::string& eroare) {
    std::vector<const char*> argv{"kervo-serviciu-fals"};
    for (const auto& optiune : optiuni) argv.push_back(optiune.c_str());
    return serviciu_fals::CitesteArgumentele(static_cast<int>(argv.size()), argv.data(), argumente, eroare);
}

// The cases go from unknown words, through missing values, to bad values and bad combinations. A
// word after an option that takes no value is read as an option itself, so "--ramai context" names
// "context" as unknown. A missing value is reported before a combination is judged: "--https
// --ca-iesire" complains about the value, while an explicit empty value gets the same message as
// leaving --ca-iesire out. Numbers must fill the whole word, so "80x" fails like "abc", and 0 and
// 65536 lie just outside the port range.
TEST(ServiciuFalsArgumente, OptiuneaGresitaEsteNumita) {
    const struct {
        std::vector<std::string> optiuni;
        const char* eroare;
    } cazuri[] = {
        {{"--portt", "9"}, "optiune necunoscuta: --portt"},
        {{"--ramai", "context"}, "optiune necunoscuta: context"},
        {{"-p"}, "optiune necunoscuta: -p"},
        {{"--port"}, "lipseste valoarea lui --port"},
        {{"--https", "--ca-iesire"}, "lipseste valoarea lui --ca-iesire"},
        {{"--cheie"}, "lipseste valoarea lui --cheie"},
        {{"--ramai", "--comenzi"}, "lipseste valoarea lui --comenzi"},
        {{"--primite", "d", "--sablon"}, "lipseste valoarea lui --sablon"},
        {{"--port", "abc"}, "port gresit: abc (un numar intre 1 si 65535)"},
        {{"--port", "80x"}, "port gresit: 80x (un numar intre 1 si 65535)"},
        {{"--port", ""}, "port gresit:  (un numar intre 1 si 65535)"},
        {{"--port", "0"}, "port gresit: 0 (un numar intre 1 si 65535)"},
        {{"--port", "65536"}, "port gresit: 65536 (un numar intre 1 si 65535)"},
        {{"--https"}, "--https cere --ca-iesire <fisier.pem>"},
        {{"--https", "--ca-iesire", ""}, "--https cere --ca-iesire <fisier.pem>"},
        {{"--ca-iesire", "ca.pem"}, "--ca-iesire are rost doar cu --https"},
        {{"--cheie", ""}, "--cheie cere o cheie care nu e goala"},
        {{"--actualizare", "nou.apx"}, "--actualizare si --versiune-noua merg impreuna"},
        {{"--versiune-noua", "0.9.60"}, "--actualizare si --versiune-noua merg impreuna"},
        {{"--actualizare", "nou.apx", "--versiune-noua", "0.9.60"}, "--actualizare cere --semnatar <cheie.pem>"},
        {{"--archicad", "0"}, "versiune Archicad gresita: 0 (un numar intre 1 si 999)"},
        {{"--archicad", "28x"}, "versiune Archicad gresita: 28x (un numar intre 1 si 999)"},
    };
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(caz.eroare);
        // Fresh objects for each case keep an option or a message from an earlier one from leaking
        // in.
        Argumente argumente;
        std::string eroare;
        EXPECT_FALSE(Citeste(caz.optiuni, argumente, eroare));
        // The whole message is compared, so changing its wording in the parser means changing this
        // table as well.
        EXPECT_EQ(eroare, caz.eroare);
    }
}

TEST(ServiciuFalsArgumente, OptiunileBuneSeIauToate) {
    Argumente implicite;
    std::string eroare;
    ASSERT_TRUE(Citeste({}, implicite, eroare)) << eroare;
    // Zero can only mean that no port was given, because "--port 0" is refused.
    EXPECT_EQ(implicite.port, 0);
    EXPECT_FALSE(implicite.https);
    EXPECT_EQ(implicite.cheie, serviciu_fals::kCheieImplicita);
    EXPECT_EQ(implicite.comenzi, "");
    EXPECT_FALSE(implicite.ramai);
    EXPECT_FALSE(implicite.ajutor);

    Argumente toate;
    // Every option here differs from its default, so one that is read but not stored would show.
    // The port is the highest one accepted.
    ASSERT_TRUE(Citeste({"--port", "65535", "--https", "--ca-iesire", "ca.pem", "--cheie", "k1", "--comenzi",
                         "c.comenzi", "--ramai", "--primite", "primite", "--sablon", "Birou.tpl"},
                        toate, eroare))
        << eroare;
    EXPECT_EQ(toate.port, 65535);
    EXPECT_TRUE(toate.https);
    EXPECT_EQ(toate.ca_iesire, "ca.pem");
    EXPECT_EQ(toate.cheie, "k1");
    EXPECT_EQ(toate.comenzi, "c.comenzi");
    EXPECT_TRUE(toate.ramai);
    EXPECT_EQ(toate.primite, "primite");
    EXPECT_EQ(toate.sablon, "Birou.tpl");
    EXPECT_FALSE(toate.ajutor);
}

// The words after the help option would each fail alone: one is unknown and "--port" lacks its
// value. Reading must still succeed, so help has to win before they are judged, and an option in
// front of it does not matter.
TEST(ServiciuFalsArgumente, AjutorulCastigaOriceUrmeaza) {
    for (const char* ajutor : {"--ajutor", "-h", "--help"}) {
        SCOPED_TRACE(ajutor);
        Argumente argumente;
        std::string eroare;
        EXPECT_TRUE(Citeste({"--ramai", ajutor, "--necunoscuta", "--port"}, argumente, eroare)) << eroare;
        EXPECT_TRUE(argumente.ajutor);
    }
}

}  // namespace

TEST(ServiciuFalsArgumente, OfertaDeActualizare) {
    Argumente argumente;
    std::string eroare;
    // The package, its version and the signing key are accepted only as a set; the table of errors
    // above covers the incomplete ones. The Archicad version is an extra that must arrive as a
    // number.
    ASSERT_TRUE(Citeste({"--actualizare", "nou.apx", "--versiune-noua", "0.9.60", "--semnatar", "cheie.pem",
                         "--archicad", "27"},
                        argumente, eroare))
        << eroare;
    EXPECT_EQ(argumente.actualizare, "nou.apx");
    EXPECT_EQ(argumente.versiune_noua, "0.9.60");
    EXPECT_EQ(argumente.semnatar, "cheie.pem");
    EXPECT_EQ(argumente.archicad, 27);
}

