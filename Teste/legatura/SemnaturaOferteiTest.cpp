// The signature of an update offer, with keys made as the test runs: the same table holds on every system.
#include <gtest/gtest.h>

#include <string>

#include "Comun/SemnatarDeProba.hpp"
#include "legatura/SemnaturaOfertei.hpp"

namespace {

using legatura::TextSemnat;
using legatura::VerificaSemnaturaOfertei;

// The order n of the curve P-256's group, in hexadecimal.
constexpr char kOrdinul[] = "ffffffff00000000ffffffffffffffffbce6faada7179e84f3b9cac2fc632551";
const std::string kZero(64, '0');
const std::string kAmprenta(64, 'a');

// Changes a to f alone, which is enough for hexadecimal text.
std::string LitereMari(std::string text) {
    for (char& c : text) {
        if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 'a' + 'A');
    }
    return text;
}

// The signed text joins its four parts with "|", in this order; a signer and a verifier that
// differ in one character would not agree.
TEST(SemnaturaOfertei, TextulSemnatLeagaEtichetaVersiuneaArchicadVersiuneaSiAmprenta) {
    EXPECT_EQ(legatura::EtichetaOfertei().size(), 17u);
    EXPECT_EQ(TextSemnat(28, "0.9.60", kAmprenta), std::string(legatura::EtichetaOfertei()) + "|28|0.9.60|" + kAmprenta);
}

TEST(SemnaturaOfertei, TabelulSemnaturilor) {
    const teste::SemnatarDeProba semnatar;
    const teste::SemnatarDeProba altul;
    const std::string text = TextSemnat(28, "0.9.60", kAmprenta);
    const std::string buna = semnatar.Semneaza(text);
    ASSERT_EQ(buna.size(), 128u);
    // A signature is 128 hexadecimal digits: r in the first 64, s in the last 64, 32 bytes each.
    const std::string r = buna.substr(0, 64);
    const std::string s = buna.substr(64);
    std::string cu_litera_gresita = buna;
    cu_litera_gresita[10] = 'g';

    // Both r and s must lie between 1 and n - 1, so zero, n itself and 64 digits of f are refused
    // in either half. The case with a space replaces the first digit and keeps the length at 128,
    // so the digit check has to catch it. The last four are real signatures by the right key over
    // another text; the foreign label has 17 characters like the real one, so its length does not
    // give it away.
    const struct {
        const char* caz;
        std::string semnatura;
        bool valida;
    } cazuri[] = {
        {"buna", buna, true},
        {"cu litere mari", LitereMari(buna), true},
        {"r = 0", kZero + s, false},
        {"s = 0", r + kZero, false},
        {"r = n", kOrdinul + s, false},
        {"s = n", r + kOrdinul, false},
        {"r peste n", std::string(64, 'f') + s, false},
        {"s peste n", r + std::string(64, 'f'), false},
        {"63 de octeti", buna.substr(0, 126), false},
        {"65 de octeti", buna + "00", false},
        {"goala", "", false},
        {"lungime impara", buna + "0", false},
        {"o cifra care nu e hexazecimala", cu_litera_gresita, false},
        {"cu spatiu", " " + buna.substr(1), false},
        {"a altei chei", altul.Semneaza(text), false},
        {"peste alta eticheta", semnatar.Semneaza("KERVO-ALTCEVA-123|28|0.9.60|" + kAmprenta), false},
        {"pentru alt Archicad", semnatar.Semneaza(TextSemnat(27, "0.9.60", kAmprenta)), false},
        {"pentru alta versiune", semnatar.Semneaza(TextSemnat(28, "0.9.61", kAmprenta)), false},
        {"pentru alta amprenta", semnatar.Semneaza(TextSemnat(28, "0.9.60", std::string(64, 'b'))), false},
    };
    for (const auto& caz : cazuri) {
        SCOPED_TRACE(caz.caz);
        // Text and key are the same for every row, so the signature alone decides the result.
        EXPECT_EQ(VerificaSemnaturaOfertei(text, caz.semnatura, semnatar.CheiaPublica()), caz.valida);
    }
}

// A key that is no point of the curve verifies nothing, whatever the signature.
TEST(SemnaturaOfertei, CheiaCareNuEPeCurbaNuVerificaNimic) {
    const teste::SemnatarDeProba semnatar;
    const std::string text = TextSemnat(28, "0.9.60", kAmprenta);
    platforma::CheiePublicaP256 stricata = semnatar.CheiaPublica();
    // One flipped bit moves the point off the curve while the key keeps its size.
    stricata[63] ^= 1;
    EXPECT_FALSE(VerificaSemnaturaOfertei(text, semnatar.Semneaza(text), stricata));
    EXPECT_FALSE(VerificaSemnaturaOfertei(text, semnatar.Semneaza(text), platforma::CheiePublicaP256{}));
}

}  // namespace
