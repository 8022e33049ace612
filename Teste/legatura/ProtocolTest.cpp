/*
 * Pins the text exchanged between the add-on and its service: quoting and percent-encoding, the
 * JSON bodies sent, the project fingerprint, the server address, and how answers and commands are
 * read back. The tests work mainly from tables, where a loop feeds an input to one function and
 * compares the result with an exact string, so a changed member order or an added space fails. On
 * the reading side, a body that cannot be used gives an empty text, the HTTP status or no command.
 * A command that is broken but can still be answered comes back with an error text instead.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Comun/VariabileDeMediu.hpp"
#include "serviciu/AdresaServerului.hpp"
#include "json/Parametri.hpp"
#include "serviciu/Protocol.hpp"
#include "platforma/Amprenta.hpp"

namespace {

using namespace legatura;

using namespace std::string_literals;

TEST(Protocol, PuneInGhilimeleScapaDoarCeCereJson) {
    const std::pair<std::string, std::string> cazuri[] = {
        {"", R"("")"},
        {"casa", R"("casa")"},
        {"a\"b\\c", R"("a\"b\\c")"},
        {"rand\r\nnou\t", R"("rand\r\nnou\t")"},
        {"\x01"s + "\0"s, R"("\u0001\u0000")"},
        {"Plan etaj ș/ă", R"("Plan etaj ș/ă")"},
    };
    for (const auto& [text, literal] : cazuri) EXPECT_EQ(legatura::PuneInGhilimele(text), literal) << text;
}

TEST(Protocol, CorpurileAuMembriiInOrdinaCititaDeServiciu) {
    // The project path and "D-8" have values that appear in no expected body, so a body that sends
    // the wrong field of the identity is caught.
    const legatura::Identitate identitate{"Casă \"nouă\"", "ab12", "C:\\Casa.pln", "D-7", "D-8", "28.0.0"};
    const DateSalut date{"i-1", "PC\n1", "0.9.59"};
    const legatura::RaportEroare raport{"std::bad_alloc", "memorie", "a\tb", "comanda.geo"};
    // An empty reason drops the "motiv" member altogether. In CorpRaspuns the flag picks the
    // member: true writes the result unquoted, as raw JSON, with an empty result becoming null;
    // false writes the error as a quoted text. The argument that does not count is "nefolosit" in
    // two cases, so that it would show if it leaked into the body.
    const std::pair<std::string, std::string> cazuri[] = {
        {CorpSalut(identitate, date),
         R"({"instanta":"i-1","proiect":"Casă \"nouă\"","amprenta":"ab12","dosar_proiect":"D-7",)"
         R"("calculator":"PC\n1","versiune_archicad":"28.0.0","versiune_addon":"0.9.59","platforma":"win"})"},
        {CorpActualizare("s-1", identitate),
         R"({"sesiune":"s-1","proiect":"Casă \"nouă\"","amprenta":"ab12","dosar_proiect":"D-7"})"},
        {legatura::CorpDosarAles("s-1", "D-9"), R"({"sesiune":"s-1","dosar_ales":"D-9"})"},
        {legatura::CorpLaRevedere("s-1", ""), R"({"sesiune":"s-1"})"},
        {legatura::CorpLaRevedere("s-1", "oprit"), R"({"sesiune":"s-1","motiv":"oprit"})"},
        {CorpRaport(raport, "0.9.59", "28"),
         R"({"program":"archicad","tip":"std::bad_alloc","mesaj":"memorie","detalii":"a\tb","loc":"comanda.geo",)"
         R"("versiune":"0.9.59","versiune_program":"28"})"},
        {legatura::CorpRaspuns("s-1", "c1", true, R"({"a":1})", "nefolosit"), R"({"sesiune":"s-1","comanda":"c1","rezultat":{"a":1}})"},
        {legatura::CorpRaspuns("s-1", "c2", true, "", ""), R"({"sesiune":"s-1","comanda":"c2","rezultat":null})"},
        {legatura::CorpRaspuns("s-1", "c3", false, "nefolosit", "parametri invalizi"),
         R"({"sesiune":"s-1","comanda":"c3","eroare":"parametri invalizi"})"},
    };
    for (const auto& [corp, asteptat] : cazuri) EXPECT_EQ(corp, asteptat);
}

// Text is encoded byte by byte from UTF-8, with upper-case hex digits: ș is the bytes C8 99, hence
// %C8%99. Of the punctuation tried, hyphen, underscore and dot stay, and even ~ is encoded. A
// space becomes %20 and a plus %2B, so neither depends on how the receiver reads a "+".
TEST(Protocol, CodificaProcentLasaDoarLitereCifreSiTreiSemne) {
    const std::pair<const char*, const char16_t*> cazuri[] = {
        {"Plan etaj 1.pdf", u"Plan%20etaj%201.pdf"},
        {"ș", u"%C8%99"},
        {"A-z_0.9", u"A-z_0.9"},
        {"a~b/c?d&e=f#g+h%", u"a%7Eb%2Fc%3Fd%26e%3Df%23g%2Bh%25"},
        {"", u""},
    };
    for (const auto& [text, codificat] : cazuri) EXPECT_EQ(legatura::CodificaProcent(text), codificat) << text;
}

TEST(Protocol, AmprentaProiectuluiNuTineSeamaDeSeparatorSiLitereMariAscii) {
    const std::string amprenta = legatura::CalculeazaAmprentaProiectului("C:/Proiecte/Casa.pln");
    EXPECT_EQ(amprenta, legatura::CalculeazaAmprentaProiectului("c:\\proiecte\\casa.pln"));
    // Fixes the normal form that is hashed: backslashes and lower-case ASCII letters. Another form
    // would give the same project a different fingerprint.
    EXPECT_EQ(amprenta, platforma::CalculeazaAmprentaHex("c:\\proiecte\\casa.pln"));
    EXPECT_EQ(amprenta.size(), 64u);
    EXPECT_EQ(amprenta.find_first_not_of("0123456789abcdef"), std::string::npos);
    // Only ASCII letters are folded: Ș and ș stay different.
    EXPECT_NE(legatura::CalculeazaAmprentaProiectului("C:/Ș.pln"), legatura::CalculeazaAmprentaProiectului("c:/ș.pln"));
    // No path gives an empty fingerprint, not the hash of an empty text.
    EXPECT_EQ(legatura::CalculeazaAmprentaProiectului(""), "");
}

TEST(Protocol, AdresaServeruluiDinMediuDoarPanaLa510Caractere) {
    const std::u16string implicita = u"https://api.kervo.ai";
    // The prefix has 22 characters, so 488 letters bring the address to exactly 510, which is
    // still accepted. With one more letter the default address is used, as it is for an empty
    // value.
    const std::string lunga = "http://127.0.0.1:8080/" + std::string(510 - 22, 'a');
    ASSERT_EQ(lunga.size(), 510u);
    const std::pair<std::string, std::u16string> cazuri[] = {
        {"", implicita},
        {"http://127.0.0.1:8080", u"http://127.0.0.1:8080"},
        {lunga, platforma::Utf16DinUtf8(lunga)},
        {lunga + "a", implicita},
    };
    for (const auto& [valoare, adresa] : cazuri) {
        teste::VariabileDeMediu mediu;
        mediu.Pune("KERVO_SERVER", valoare);
        EXPECT_EQ(legatura::CitesteAdresaServerului(), adresa) << valoare.size();
        // Both functions have to follow the variable as it changes from case to case, so an
        // address kept from an earlier case would fail here.
        EXPECT_EQ(legatura::AflaAdresaServerului(), adresa);
    }
}

TEST(Protocol, MesajulRaspunsuluiSauStatusul) {
    // The service's "mesaj" is used when it is a non-empty text. An empty one, a number or a body
    // that is not JSON gives "HTTP" and the status, even when the status is 0.
    const std::pair<platforma::RaspunsHttp, std::string> cazuri[] = {
        {{409, R"({"mesaj":"alt Archicad e deja conectat"})", 0, false}, "alt Archicad e deja conectat"},
        {{401, R"({"mesaj":""})", 0, false}, "HTTP 401"},
        {{403, R"({"mesaj":7})", 0, false}, "HTTP 403"},
        {{500, "<html>eroare</html>", 0, false}, "HTTP 500"},
        {{0, "", 12029, false}, "HTTP 0"},
    };
    for (const auto& [raspuns, mesaj] : cazuri) EXPECT_EQ(legatura::AflaMesajulRaspunsului(raspuns), mesaj) << raspuns.corp;
}

TEST(Protocol, TextDinRaspunsDoarDinObiectSiDoarText) {
    // An escaped zero stays inside the text, so the expected value is a three-byte std::string. A
    // missing member, a value that is not text, an array at the top or JSON cut short gives an
    // empty text.
    const std::pair<const char*, std::string> cazuri[] = {
        {R"({"sesiune":"s-1","dosar":null})", "s-1"},
        {R"({"sesiune":"a\u0000b"})", "a\0b"s},
        {R"({"sesiune":12})", ""},
        {R"({"alta":"s-1"})", ""},
        {R"(["sesiune","s-1"])", ""},
        {R"({"sesiune":"s-1")", ""},
        {"", ""},
    };
    for (const auto& [corp, text] : cazuri) EXPECT_EQ(legatura::CitesteTextDinRaspuns(corp, "sesiune"), text) << corp;
}

TEST(Protocol, ComandaDinAsteptare) {
    struct Caz {
        const char* corp;
        std::optional<legatura::ComandaPrimita> comanda;  // nothing: no command to run
    };
    // Parameters are parsed and written again, which drops the spaces in "a": [1, 2]. Parameters
    // that are absent or not an object become {}, so a handler can count on an object. An id that
    // is not text becomes empty without losing the command, while a name that is empty, not text,
    // or "_info" gives no command.
    const Caz cazuri[] = {
        {R"({"comanda":{"id":"c1","fel":"geo","parametri":{"a": [1, 2],"b":"ș"}}})",
         legatura::ComandaPrimita{"c1", "geo", R"({"a":[1,2],"b":"ș"})"}},
        {R"({"comanda":{"id":"c2","fel":"geo","parametri":[1,2]}})", legatura::ComandaPrimita{"c2", "geo", "{}"}},
        {R"({"comanda":{"id":"c3","fel":"geo"}})", ComandaPrimita{"c3", "geo", "{}"}},
        {R"({"comanda":{"id":4,"fel":"geo","parametri":null}})", ComandaPrimita{"", "geo", "{}"}},
        {R"({"comanda":{"id":"c5","fel":"_info"}})", std::nullopt},
        {R"({"comanda":{"id":"c6","fel":""}})", std::nullopt},
        {R"({"comanda":{"id":"c7","fel":7}})", std::nullopt},
        {R"({"comanda":"geo"})", std::nullopt},
        {R"({"fel":"geo"})", std::nullopt},
        {"nu e json", std::nullopt},
    };
    for (const auto& caz : cazuri) {
        ComandaPrimita comanda;
        const bool are = CitesteComanda(caz.corp, comanda);
        // Stops the test on a mismatch, because the comparisons below read caz.comanda and need it
        // to hold a value.
        ASSERT_EQ(are, caz.comanda.has_value()) << caz.corp;
        if (!are) continue;
        EXPECT_EQ(comanda.id, caz.comanda->id) << caz.corp;
        EXPECT_EQ(comanda.fel, caz.comanda->fel) << caz.corp;
        EXPECT_EQ(comanda.parametri, caz.comanda->parametri) << caz.corp;
    }
}

// A text of an answer that is not valid UTF-8 reaches neither the status nor the log: the answer reads as one
// without it.
TEST(Protocol, TextNevalidDinRaspunsNuSeFoloseste) {
    EXPECT_EQ(legatura::AflaMesajulRaspunsului({409, "{\"mesaj\":\"alt Archicad\xFF\"}", 0, false}), "HTTP 409");
    // This body is plain ASCII; the invalid character appears when the escape of a lone surrogate
    // is decoded.
    EXPECT_EQ(legatura::AflaMesajulRaspunsului({409, R"({"mesaj":"alt Archicad\udc00"})", 0, false}), "HTTP 409");
    // The session is sound and the bad bytes sit in another member, yet nothing is read: one
    // invalid text spoils the whole answer.
    EXPECT_EQ(legatura::CitesteTextDinRaspuns("{\"sesiune\":\"s-1\",\"dosar\":\"D\xC0\xAF\"}", "sesiune"), "");
}

// What the service hears for a command it sent broken: an error in valid UTF-8 under the command's id, or
// nothing when the id itself is broken. Numbers reach the handler as the service wrote them.
TEST(Protocol, ComandaCuTexteNevalideSauNumereMariPrimesteEroare) {
    struct Caz {
        const char* nume;
        std::string corp;
        std::optional<legatura::ComandaPrimita> comanda;  // nothing: no command to answer
    };
    const std::string utf8 = legatura::kComandaNuEUtf8;
    // Invalid text in a body that still parses gives {} and the error, provided the id is valid
    // and the name has no leading underscore. The cut sequence E2 82 in a name becomes one U+FFFD.
    // A bad byte after the closing brace leaves no JSON, so no command. Numbers too large for a
    // double, such as 1e309, give the invalid-parameters error, but 1e-400 sinks to 0.0. Integers
    // from -9223372036854775808 to 18446744073709551615 keep their digits; one more,
    // 18446744073709551616, is written as a double.
    const Caz cazuri[] = {
        {"octet nevalid in parametri", "{\"comanda\":{\"id\":\"c1\",\"fel\":\"geo\",\"parametri\":{\"a\":\"x\xFF\"}}}",
         ComandaPrimita{"c1", "geo", "{}", utf8}},
        {"cheie nevalida", "{\"comanda\":{\"id\":\"c2\",\"fel\":\"geo\",\"parametri\":{\"\xC0\xAF\":1}}}",
         ComandaPrimita{"c2", "geo", "{}", utf8}},
        {"surogat singur scris ca escape", R"({"comanda":{"id":"c3","fel":"geo","parametri":{"a":"\udc00"}}})",
         ComandaPrimita{"c3", "geo", "{}", utf8}},
        {"fel nevalid, inlocuit pentru jurnal", "{\"comanda\":{\"id\":\"c4\",\"fel\":\"ge\xE2\x82\"}}",
         ComandaPrimita{"c4", "ge\uFFFD", "{}", utf8}},
        {"octet nevalid in afara comenzii", "{\"x\":\"\xFF\",\"comanda\":{\"id\":\"c5\",\"fel\":\"geo\"}}",
         ComandaPrimita{"c5", "geo", "{}", utf8}},
        {"id nevalid", "{\"comanda\":{\"id\":\"c\xFF\",\"fel\":\"geo\"}}", std::nullopt},
        {"id cu surogat singur", R"({"comanda":{"id":"c\udfff","fel":"geo","parametri":{"a":"\udc00"}}})", std::nullopt},
        {"comanda proprie nevalida", "{\"comanda\":{\"id\":\"c8\",\"fel\":\"_i\xFF\"}}", std::nullopt},
        {"octet nevalid in afara unui text", "{\"comanda\":{\"id\":\"c9\",\"fel\":\"geo\"}}\xFF", std::nullopt},
        {"numar peste domeniu", R"({"comanda":{"id":"n1","fel":"geo","parametri":{"x":18446744e308}}})",
         ComandaPrimita{"n1", "geo", "{}", comenzi::kParametriInvalizi}},
        {"numar negativ peste domeniu, adanc", R"({"comanda":{"id":"n2","fel":"geo","parametri":{"a":[{"x":-1e308},{"y":-1.0e309}]}}})",
         ComandaPrimita{"n2", "geo", "{}", comenzi::kParametriInvalizi}},
        {"exponent peste 308", R"({"comanda":{"id":"n4","fel":"geo","parametri":{"x":1e309,"y":[0e400]}}})",
         ComandaPrimita{"n4", "geo", "{}", comenzi::kParametriInvalizi}},
        {"numere exacte", R"({"comanda":{"id":"n3","fel":"geo","parametri":{"a":9.2233720368547758e18,"b":4.4501477170144023e-308,"c":0E92,"d":-0e-100,"e":1e-400,"f":18446744073709551615,"g":-9223372036854775808,"h":18446744073709551616}}})",
         ComandaPrimita{"n3", "geo",
                        R"({"a":9223372036854776000.0,"b":4.4501477170144023e-308,"c":0.0,"d":-0.0,"e":0.0,"f":18446744073709551615,"g":-9223372036854775808,"h":18446744073709553000.0})",
                        ""}},
    };
    for (const auto& caz : cazuri) {
        ComandaPrimita comanda;
        // A command refused for its content still returns true, because there is an id to answer
        // under; the refusal itself is in eroare.
        const bool are = CitesteComanda(caz.corp, comanda);
        ASSERT_EQ(are, caz.comanda.has_value()) << caz.nume;
        if (!are) continue;
        EXPECT_EQ(comanda.id, caz.comanda->id) << caz.nume;
        EXPECT_EQ(comanda.fel, caz.comanda->fel) << caz.nume;
        EXPECT_EQ(comanda.parametri, caz.comanda->parametri) << caz.nume;
        // Empty for the command with exact numbers, the one case with a value here that is fit to
        // run.
        EXPECT_EQ(comanda.eroare, caz.comanda->eroare) << caz.nume;
    }
}

}  // namespace
