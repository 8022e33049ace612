// The transfer file's reader: each check in its order and its text, on files written for the test; its size told
// by the file system before a byte is read; the description and the counts' summary.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <rapidjson/document.h>

#include "Comun/Mediu.hpp"
#include "platforma/SistemDeFisiereCuDefecte.hpp"
#include "TransferDinText.hpp"
#include "setari/transfer/FisierulDeTransfer.hpp"

namespace {

// The reader accepts this text as it stands, so where the tests below reuse it a refusal can only
// come from the file's type, size or reading, not from its content.
constexpr const char* kBun = R"({"format":"kervo-transfer","versiune_format":1,"addon":"0.9.59","elemente":[]})";

// The stream is a temporary that closes at the end of its statement, so the bytes are on disk
// before the path is handed back. Binary mode keeps them as given, the byte order mark included.
std::filesystem::path ScrieFisierulTestului(const std::filesystem::path& cale, const std::string& continut) {
    std::ofstream(cale, std::ios::binary) << continut;
    return cale;
}

// Gives back only the reader's message, empty when the file is accepted; what was parsed is
// dropped.
std::string Citeste(const std::filesystem::path& cale) {
    setari::FisierDeTransfer fisier;
    return setari::CitesteFisierulDeTransfer(cale.string(), fisier);
}

TEST(FisierulDeTransfer, VerificarileInOrdineaLor) {
    const auto dosar = teste::DosarNou("transfer-citire");
    // A transfer file but for one member nested 100,000 deep; one whose own counts name more kinds than any writer.
    std::string numarate;
    // Builds "0":1,"1":1 and so on up to "64":1, with a comma before each member but the first: 65
    // kinds.
    for (int i = 0; i < 65; ++i) numarate += (i > 0 ? ",\"" : "\"") + std::to_string(i) + "\":1";
    // The brackets balance, so the text is well-formed JSON and only its depth can get it refused.
    const std::string adanc = R"({"format":"kervo-transfer","elemente":[],"x":)" + std::string(100000, '[') +
                              std::string(100000, ']') + "}";
    // An empty `asteptat` means the file is accepted. The version refuses only as an integer above
    // 1: 2 is told as a newer add-on, while 2.0, -1 and "2" pass.
    const struct {
        const char* nume;
        std::string continut;
        std::string asteptat;
    } cazuri[] = {
        {"bun.kervo", kBun, ""},
        {"bom.kervo", "\xEF\xBB\xBF" + std::string(kBun), ""},
        {"lista.kervo", "[1,2]", "nu e un fișier de transfer Kervo"},
        {"text.kervo", "nu e json", "nu e un fișier de transfer Kervo"},
        {"format.kervo", R"({"format":"kervo-transfer ","elemente":[]})", "nu e un fișier de transfer Kervo"},
        {"adanc.kervo", adanc, "nu e un fișier de transfer Kervo"},
        {"nou.kervo", R"({"format":"kervo-transfer","versiune_format":2,"addon":"1.2.0","elemente":[]})",
         "fișierul e făcut de un add-on KERVO mai nou (1.2.0): actualizează KERVO aici"},
        {"real.kervo", R"({"format":"kervo-transfer","versiune_format":2.0,"elemente":[]})", ""},
        {"negativ.kervo", R"({"format":"kervo-transfer","versiune_format":-1,"elemente":[]})", ""},
        {"text-versiune.kervo", R"({"format":"kervo-transfer","versiune_format":"2","elemente":[]})", ""},
        {"obiect.kervo", R"({"format":"kervo-transfer","elemente":{}})", "fișierul n-are elemente"},
        {"fara.kervo", R"({"format":"kervo-transfer"})", "fișierul n-are elemente"},
        {"numarate.kervo", R"({"format":"kervo-transfer","elemente":[],"numarate":{)" + numarate + "}}",
         "nu e un fișier de transfer Kervo"},
    };
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(caz.nume);
        EXPECT_EQ(Citeste(ScrieFisierulTestului(dosar / caz.nume, caz.continut)), caz.asteptat);
    }
    const std::string lipsa = (dosar / "lipsa.kervo").string();
    EXPECT_EQ(Citeste(dosar / "lipsa.kervo"), "fișierul „" + lipsa + "” nu există");
    // A folder exists, yet it gets the same message as a missing path.
    EXPECT_EQ(Citeste(dosar), "fișierul „" + dosar.string() + "” nu există") << "a folder";
}

TEST(FisierulDeTransfer, DoarUnFisierObisnuit) {
    const auto dosar = teste::DosarNou("transfer-obisnuit");
    const auto bun = ScrieFisierulTestului(dosar / "bun.kervo", kBun);
    // The link leads to a file the reader accepts, so its refusal is for being a link.
    std::filesystem::create_symlink(bun, dosar / "legatura.kervo");
    std::filesystem::create_symlink("/dev/zero", dosar / "zero.kervo");
    // Opening a pipe that has no writer blocks, and /dev/zero never ends, so the type has to be
    // checked before opening or this test would hang.
    ASSERT_EQ(::mkfifo((dosar / "conducta.kervo").c_str(), 0600), 0);
    for (const char* nume : {"legatura.kervo", "zero.kervo", "conducta.kervo"}) {
        SCOPED_TRACE(nume);
        EXPECT_EQ(Citeste(dosar / nume), "fișierul „" + (dosar / nume).string() +
                                             "” nu e un fișier obișnuit (ci o legătură, un dispozitiv sau o conductă)");
    }
}

TEST(FisierulDeTransfer, VersiuneaMaiNouaCitataScurt) {
    const auto dosar = teste::DosarNou("transfer-versiune");
    // The version is 252 characters long; the message keeps the first 60, that is "1." and 58
    // nines.
    const std::string lunga = "1." + std::string(250, '9');
    const auto nou = ScrieFisierulTestului(
        dosar / "nou.kervo", R"({"format":"kervo-transfer","versiune_format":2,"addon":")" + lunga + R"(","elemente":[]})");
    EXPECT_EQ(Citeste(nou), "fișierul e făcut de un add-on KERVO mai nou (" + lunga.substr(0, 60) +
                                "): actualizează KERVO aici");
}

TEST(FisierulDeTransfer, MarimeaSeVerificaInainteDeCitire) {
    const auto dosar = teste::DosarNou("transfer-marime");
    const auto mare = ScrieFisierulTestului(dosar / "mare.kervo", kBun);
    platforma::SistemDeFisiereCuDefecte sistem;
    // Declared after `sistem`, so it is destroyed first and never outlives the system it refers
    // to.
    const platforma::InlocuireSistemDeFisiere inlocuire(sistem);
    // Only the claimed size changes, the file on disk stays tiny. The limit itself is still
    // accepted; one byte more is not.
    sistem.PretindeMarimea(setari::kMarimeMaximaTransfer);
    EXPECT_EQ(Citeste(mare), "") << "exactly 1 GiB passes";
    // Counted after the accepted read, so an equal count after the refusal shows that nothing more
    // was read.
    const unsigned citiri = sistem.Apeluri(platforma::OperatieFisier::Citire);
    sistem.PretindeMarimea(setari::kMarimeMaximaTransfer + 1);
    EXPECT_EQ(Citeste(mare), "fișierul e prea mare (peste 1 GB)");
    EXPECT_EQ(sistem.Apeluri(platforma::OperatieFisier::Citire), citiri) << "refused before a byte is read";
    // The claimed size must be small again for the size check to pass and the failing read to be
    // reached.
    sistem.PretindeMarimea(10);
    sistem.Esueaza(platforma::OperatieFisier::Citire, 1);
    EXPECT_EQ(Citeste(mare), "nu pot citi fișierul „" + mare.string() + "”");
}

// The consent describes what the file holds, counted from its elements by kind, whatever the file says it counts.
TEST(FisierulDeTransfer, DescriereaSiRezumatul) {
    std::string texte;
    // Each entry ends in a comma, so the line entry that follows in the array needs none before
    // it.
    for (int i = 0; i < 3000; ++i) texte += R"({"t":"text","p":[1,1],"s":"x"},)";
    // The array holds 3000 texts and one line; "zid", the kind with a line break and the bare 7
    // make the 3 other entries. The storeys are the 3 items of `lista`.
    EXPECT_EQ(setari::DescrieFisierulDeTransfer(teste::TransferDinText(
                  R"({"proiect":"Casa","archicad":28,"scris":"2026-03-14 09:05",)"
                  R"("atribute":{"etaje":{"lista":[{},{},{}]}},"numarate":{"linie":1},"elemente":[)" +
                  texte + R"({"t":"linie"},{"t":"zid"},{"t":"x\ny"},7]})")),
              "proiectul „Casa” din Archicad 28 (scris 2026-03-14 09:05): 3 etaje, 3 alte intrări, 1 linie, 3000 text");
    // Without `elemente` the summary is "nimic" even though `numarate` is given, and absent fields
    // show as empty or 0.
    EXPECT_EQ(setari::DescrieFisierulDeTransfer(teste::TransferDinText(R"({"numarate":{"arc":0,"cerc":-2,"linie":1.5}})")),
              "proiectul „” din Archicad 0 (scris ): 0 etaje, nimic");
    // Kinds come out in name order, and one counted 0 is left out.
    EXPECT_EQ(setari::RezumaNumaratoarea({{"text", 7}, {"arc", 3}, {"cerc", 0}}), "3 arc, 7 text");
    EXPECT_EQ(setari::RezumaNumaratoarea({}), "nimic");
    setari::NumaratoareElemente multe;
    // Makes twelve kinds, "a" to "l", two more than the summary names.
    for (char fel = 'a'; fel <= 'l'; ++fel) multe[std::string(1, fel)] = 1;
    EXPECT_EQ(setari::RezumaNumaratoarea(multe), "1 a, 1 b, 1 c, 1 d, 1 e, 1 f, 1 g, 1 h, 1 i, 1 j, …")
        << "ten kinds named, then the rest cut";
}

}  // namespace
