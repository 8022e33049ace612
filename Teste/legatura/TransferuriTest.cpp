// The transfers of the connection thread against a loopback service whose answers the test chooses; the
// template handlers of the main thread are doubles.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <tuple>

#include "Comun/CeasFals.hpp"
#include "Comun/Mediu.hpp"
#include "Comun/ServerLocal.hpp"
#include "Comun/VariabileDeMediu.hpp"
#include "legatura/Transferuri.hpp"
#include "platforma/Amprenta.hpp"
#include "platforma/Cai.hpp"
#include "platforma/ClientHttp.hpp"
#include "platforma/Fisiere.hpp"
#include "platforma/Limite.hpp"

namespace {

using teste::CerereLocala;
using teste::ConexiuneLocala;
using teste::RaspunsText;
using teste::ServerLocal;

const std::string kCheieTransferuri = "krvproba001.transferuri";
const std::string kSesiune = "s1";
const std::string kComanda = "c&7";  // percent-encoded on its way, so it adds no parameter

// The service: each request answered by `raspunde` from its target and body.
ServerLocal Serviciu(std::function<std::string(const CerereLocala&)> raspunde) {
    // The loop serves one connection for as long as requests can be read and answers written, so a
    // client may send several requests over it. The function is captured by value because the
    // server goes on using it after this helper returns.
    return ServerLocal([raspunde](ConexiuneLocala& conexiune) {
        CerereLocala cerere;
        while (conexiune.Citeste(cerere) && conexiune.Scrie(raspunde(cerere))) {
        }
    });
}

// A client already connected to the test's server, with a context that gives transfers the same
// key, session and command id. The connection is checked with EXPECT because ASSERT returns from
// the function and cannot be used in a constructor.
struct Legatura {
    explicit Legatura(const ServerLocal& server) {
        EXPECT_TRUE(client.Conecteaza(platforma::Utf16DinUtf8(server.Adresa()), u"kervo-teste"));
    }
    legatura::ContextComanda Context() { return {client, kCheieTransferuri, kSesiune, kComanda}; }
    platforma::ClientHttp client;
};

// Gives a path in the first export folder and makes sure the folder is there; the file itself is
// not created, so a test can also name one that is missing. An empty name gives the folder itself.
platforma::TextLat InExport(const std::u16string& nume) {
    const platforma::TextLat dosar = legatura::DosareleDeExport().at(0);
    platforma::CreeazaDosar(dosar);
    return platforma::UnesteCai(dosar, nume);
}

// Returns the path it was given, so that writing a file and naming it in a reply fit in one
// expression.
platforma::TextLat Scrie(const platforma::TextLat& cale, const std::string& octeti) {
    EXPECT_TRUE(platforma::ScrieFisier(cale, octeti));
    return cale;
}

// The path as the inside of a JSON string.
std::string InJson(const platforma::TextLat& cale) {
    std::string scapat;
    // A single backslash would start an escape in JSON, so each one is doubled. Nothing else is
    // escaped, so the paths used here must hold no quotes or control characters.
    for (char c : platforma::Utf8DinUtf16(cale)) scapat += c == '\\' ? std::string("\\\\") : std::string(1, c);
    return scapat;
}

// One entry of the "fisiere" list. The name goes in as it is, so it must need no escaping.
std::string Intrare(const std::string& nume, const platforma::TextLat& cale) {
    return R"({"nume":")" + nume + R"(","cale":")" + InJson(cale) + R"("})";
}

TEST(TrimitePlansele, UrcaSiStergeDoarDinDosarulDeExport) {
    // The answer depends on the name in the target: B is refused, C is accepted with an empty
    // body, and the rest get document 7.
    ServerLocal server = Serviciu([](const CerereLocala& cerere) {
        if (cerere.tinta.find("nume=B.pdf") != std::string::npos) return RaspunsText(500, R"({"mesaj":"x"})");
        if (cerere.tinta.find("nume=C.pdf") != std::string::npos) return RaspunsText(200, "");
        return RaspunsText(200, R"({"document":7})");
    });
    Legatura legatura(server);
    // Passes through what lists no files.
    const auto fara = legatura::TrimitePlansele(legatura.Context(), legatura::Rezultat::Reusit(R"({"exportat":true})"));
    EXPECT_EQ(fara.raspuns, R"({"exportat":true})");

    const auto a = Scrie(InExport(u"A ș.pdf"), "%PDF-a");
    const auto b = Scrie(InExport(u"B.pdf"), "%PDF-b");
    const auto c = Scrie(InExport(u"C.pdf"), "%PDF-c");
    const auto fara_nume = Scrie(InExport(u"D.pdf"), "%PDF-d");
    // A real file beside the export folder, so it is the place that rules it out and not a failed
    // read.
    const auto afara = Scrie(platforma::UnesteCai(platforma::AflaDosarulParinte(legatura::DosareleDeExport()[0]), u"E.pdf"), "x");
    // This path starts with the export folder but its ".." step leads to the same E.pdf outside. A
    // check that compared only the start of the text would let it through.
    const auto urcat = Scrie(platforma::UnesteCai(legatura::DosareleDeExport()[0], u"..\\E.pdf"), "x");
    // The list also holds an entry without a name and a bare 5, and the errors hold a number.
    // These are passed over without an error of their own.
    const std::string reply = R"({"exportat":true,"fisiere":[)" + Intrare("A ș.pdf", a) + "," + Intrare("B.pdf", b) + "," +
                              Intrare("C.pdf", c) + R"(,{"cale":")" + InJson(fara_nume) + R"("},5,)" +
                              Intrare("E.pdf", afara) + "," + Intrare("F.pdf", urcat) + R"(],"erori":["A.09: cod 3",1]})";
    const auto r = legatura::TrimitePlansele(legatura.Context(), legatura::Rezultat::Reusit(reply));
    ASSERT_TRUE(r.reusit) << r.eroare;
    // C counts as sent even though its answer names no document, hence the null. Errors that came
    // with the reply stand first, followed by those of the transfer in the order of the files.
    // With some files sent the result is still a success, and the errors travel inside it.
    EXPECT_EQ(r.raspuns, R"({"trimise":[{"nume":"A ș.pdf","document":7,"octeti":6},{"nume":"C.pdf","document":null,"octeti":6}],)"
                         R"~("erori":["A.09: cod 3","B.pdf: serverul n-a primit fisierul (HTTP 500 x)",)~"
                         R"("E.pdf: fisierul nu e in dosarul de export","F.pdf: fisierul nu e in dosarul de export"]})");
    EXPECT_FALSE(platforma::Exista(a));
    // A file the service refused is deleted too; the upload is not tried again from disk.
    EXPECT_FALSE(platforma::Exista(b));
    // The entry without a name was passed over, so its file was neither sent nor deleted.
    EXPECT_TRUE(platforma::Exista(fara_nume));
    EXPECT_TRUE(platforma::Exista(afara));
    const auto cereri = server.Cereri();
    // A, B and C reach the service; the two paths outside the folder are refused before a request
    // is made.
    ASSERT_EQ(cereri.size(), 3u);
    // The "&" in the command id arrives as %26, so the query still has three parameters. The name
    // is encoded the same way, from its UTF-8 bytes.
    EXPECT_EQ(cereri[0].tinta, "/archicad/plansa?sesiune=s1&comanda=c%267&nume=A%20%C8%99.pdf");
    EXPECT_EQ(cereri[0].corp, "%PDF-a");
    EXPECT_EQ(cereri[0].Antet("Authorization"), "Bearer " + kCheieTransferuri);
}

#ifndef _WIN32
// Links in the export folder: one to a folder outside lets no file of it through (the check goes by where a path
// really leads), and one to a file, even of the folder, is not read; neither reaches what it leads to.
TEST(TrimitePlansele, LegaturileNuScotFisiereDinDosar) {
    // The service accepts whatever it gets, so a file that slipped past the checks would show up
    // as a success and as a request.
    ServerLocal server = Serviciu([](const CerereLocala&) { return RaspunsText(200, R"({"document":1})"); });
    Legatura legatura(server);
    const std::filesystem::path afara = teste::DosarNou("afara-exportului");
    std::ofstream(afara / "G.pdf") << "secret";
    std::string nativ = platforma::Utf8DinUtf16(platforma::TaieSeparatoriiFinali(InExport(u"")));
    std::replace(nativ.begin(), nativ.end(), '\\', '/');  // a path text's separators, as the system has them
    const std::filesystem::path dosar(nativ);
    std::filesystem::create_directory_symlink(afara, dosar / "iesire");
    std::ofstream(dosar / "I.pdf") << "%PDF-i";
    std::filesystem::create_symlink(dosar / "I.pdf", dosar / "H.pdf");
    // As text, both paths lie inside the export folder; it takes following the links to see where
    // G.pdf really is.
    const auto prin_dosar = platforma::Utf16DinUtf8((dosar / "iesire" / "G.pdf").string());
    const auto legat = platforma::Utf16DinUtf8((dosar / "H.pdf").string());
    EXPECT_FALSE(legatura::EsteInDosareleDeExport(prin_dosar));
    // The two links fail at different steps: G.pdf at the check of the folder, H.pdf later, when
    // it is opened for reading.
    for (const auto& [nume, cale, eroare] : {std::tuple{"G.pdf", prin_dosar, "fisierul nu e in dosarul de export"},
                                             std::tuple{"H.pdf", legat, "fisierul nu s-a putut citi"}}) {
        const auto r = legatura::TrimitePlansele(
            legatura.Context(), legatura::Rezultat::Reusit(R"({"fisiere":[)" + Intrare(nume, cale) + "]}"));
        EXPECT_FALSE(r.reusit);
        EXPECT_EQ(r.eroare, std::string("nicio plansa trimisa: ") + nume + ": " + eroare);
    }
    EXPECT_TRUE(server.Cereri().empty());
    EXPECT_TRUE(std::filesystem::exists(afara / "G.pdf"));
    EXPECT_TRUE(std::filesystem::exists(dosar / "I.pdf"));
    // Removes the link and not the folder it leads to.
    std::filesystem::remove(dosar / "iesire");
    std::filesystem::remove(dosar / "I.pdf");
}
#endif

// A temporary folder named with "." and ".." steps: the export's files are inside the export folder all the
// same, so they go up and are deleted.
TEST(TrimitePlansele, DosarulTemporarCuPasiRelativi) {
#ifdef _WIN32
    // The variable that names the temporary folder differs between the systems, hence the two
    // branches.
    const char* const variabila = "TMP";
#else
    const char* const variabila = "TMPDIR";
#endif
    const auto baza = teste::DosarNou("tmp-pasi");
    teste::VariabileDeMediu mediu;
    // The steps lead back to baza itself. The variable has to be set before the first InExport,
    // which asks for the export folder and so has to see the new value.
    mediu.Pune(variabila, (baza / "." / "alt" / "..").string());
    ServerLocal server = Serviciu([](const CerereLocala&) { return RaspunsText(200, R"({"document":3})"); });
    Legatura legatura(server);
    const auto a = Scrie(InExport(u"A.pdf"), "%PDF-a");
    const auto r = legatura::TrimitePlansele(
        legatura.Context(), legatura::Rezultat::Reusit(R"({"fisiere":[)" + Intrare("A.pdf", a) + "]}"));
    ASSERT_TRUE(r.reusit) << r.eroare;
    // The path in the reply and the export folder have to be brought to one form before they are
    // compared, or the steps in the middle would make an inside file look foreign.
    EXPECT_EQ(r.raspuns, R"({"trimise":[{"nume":"A.pdf","document":3,"octeti":6}],"erori":[]})");
    EXPECT_FALSE(platforma::Exista(a));
}

// The uploads of one command share one span of time: once it is out, the files left are not sent, each has
// its error, and they are deleted all the same. The service's clock moves four minutes with each upload.
TEST(TrimitePlansele, TimpulComenziiSeTermina) {
    teste::CeasFals ceas;
    ServerLocal server = Serviciu([&](const CerereLocala&) {
        // The uploads start at minutes 0, 4 and 8, all within the ten minutes. After the third the
        // clock stands at 12, so D and E are not sent.
        ceas.Avanseaza(std::chrono::minutes(4));
        return RaspunsText(200, R"({"document":1})");
    });
    Legatura legatura(server);
    std::string fisiere;
    std::vector<platforma::TextLat> cai;
    for (const char* nume : {"A", "B", "C", "D", "E"}) {
        cai.push_back(Scrie(InExport(platforma::Utf16DinUtf8(std::string(nume) + ".pdf")), "%PDF"));
        fisiere += (fisiere.empty() ? "" : ",") + Intrare(std::string(nume) + ".pdf", cai.back());
    }
    const auto r = legatura::TrimitePlansele(legatura.Context(),
                                             legatura::Rezultat::Reusit(R"({"fisiere":[)" + fisiere + "]}"));
    ASSERT_TRUE(r.reusit) << r.eroare;
    const std::string netrimis = ": netrimis, timpul unei comenzi pentru trimiteri (10 min) s-a terminat";
    EXPECT_EQ(r.raspuns, R"({"trimise":[{"nume":"A.pdf","document":1,"octeti":4},{"nume":"B.pdf","document":1,"octeti":4},)"
                         R"({"nume":"C.pdf","document":1,"octeti":4}],"erori":["D.pdf)" + netrimis + R"(","E.pdf)" +
                             netrimis + R"("]})");
    EXPECT_EQ(server.Cereri().size(), 3u);
    // Files that were sent and files that ran out of time are deleted alike, so nothing stays
    // behind in the export folder.
    for (const auto& cale : cai) EXPECT_FALSE(platforma::Exista(cale));
}

TEST(TrimitePlansele, NiciunaTrimisa) {
    // An empty body leaves no message to show, which is why the expected error ends in "503 )"
    // with a space before the bracket.
    ServerLocal server = Serviciu([](const CerereLocala&) { return RaspunsText(503, ""); });
    Legatura legatura(server);
    // When no file is sent, the whole command fails, and its error carries the reasons found in
    // the reply or met on the way; with no reasons there is just the opening text. Each piece is
    // pasted right after "fisiere":, so the second case closes the list and adds the "erori"
    // member by itself.
    const struct {
        std::string fisiere, eroare;
    } cazuri[] = {
        {R"([])", "nicio plansa trimisa"},
        {R"([],"erori":["A.01 Parter: cod 5"])", "nicio plansa trimisa: A.01 Parter: cod 5"},
        {"[" + Intrare("G.pdf", InExport(u"G-lipsa.pdf")) + "]", "nicio plansa trimisa: G.pdf: fisierul nu s-a putut citi"},
        {"[" + Intrare("H.pdf", Scrie(InExport(u"H.pdf"), "h")) + "]",
         "nicio plansa trimisa: H.pdf: serverul n-a primit fisierul (HTTP 503 )"},
    };
    for (const auto& caz : cazuri) {
        const auto r = legatura::TrimitePlansele(legatura.Context(),
                                                 legatura::Rezultat::Reusit(R"({"fisiere":)" + caz.fisiere + "}"));
        EXPECT_FALSE(r.reusit);
        EXPECT_EQ(r.eroare, caz.eroare);
    }
}

TEST(UrcaSablonul, TrimiteDupaAcordSiVerificaAmprenta) {
    // Captured by reference in the server's function, so the test can change the fingerprint the
    // service answers with between calls.
    std::string amprenta_raspuns;
    ServerLocal server = Serviciu([&](const CerereLocala& cerere) {
        if (cerere.tinta.find("nume=refuzat.tpl") != std::string::npos) return RaspunsText(500, R"({"mesaj":"plin"})");
        return RaspunsText(200, R"({"sha256":")" + amprenta_raspuns + R"("})");
    });
    Legatura legatura(server);
    const std::string refuz = R"({"trimis":false,"motiv":"omul a refuzat in Archicad"})";
    EXPECT_EQ(legatura::UrcaSablonul(legatura.Context(), legatura::Rezultat::Reusit(refuz)).raspuns, refuz);
    // Consent has to be the boolean true. The text "true" does not count, and the reply passes
    // through unchanged, just like a refusal.
    EXPECT_EQ(legatura::UrcaSablonul(legatura.Context(), legatura::Rezultat::Reusit(R"({"de_trimis":"true"})")).raspuns,
              R"({"de_trimis":"true"})");

    const auto sablon = Scrie(InExport(u"Casa.tpl"), "sablon");
    // Builds the reply of a user who agreed, so the cases below differ in name, path and what the
    // service answers.
    auto cere = [&](const std::string& nume, const platforma::TextLat& cale) {
        return legatura::UrcaSablonul(
            legatura.Context(),
            legatura::Rezultat::Reusit(R"({"de_trimis":true,"nume_fisier":")" + nume + R"(","cale":")" + InJson(cale) +
                                       R"("})"));
    };
    amprenta_raspuns = platforma::CalculeazaAmprentaHex("sablon");
    const auto bun = cere("Casa.tpl", sablon);
    EXPECT_EQ(bun.raspuns, R"({"trimis":true,"sha256":")" + amprenta_raspuns + R"(","nume":"Casa.tpl","octeti":6})");
    EXPECT_TRUE(platforma::Exista(sablon));  // the user's own file stays
    // The same fingerprint in capitals is refused: the comparison is exact, letter case included.
    // The cast to unsigned char is needed because toupper is undefined for negative values.
    for (char& ch : amprenta_raspuns) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    EXPECT_EQ(cere("Casa.tpl", sablon).eroare, "Casa.tpl: amprenta primita de server nu se potriveste cu fisierul");
    EXPECT_EQ(cere("refuzat.tpl", sablon).eroare, "refuzat.tpl: serverul n-a primit sablonul (HTTP 500 plin)");

    // Too big is refused by its size, before it is read or sent.
    const auto mare = InExport(u"Mare.tpl");
    // resize_file needs a file that exists. The temporary stream closes at the end of this
    // statement, before the size is changed.
    std::ofstream(platforma::Utf8DinUtf16(mare)).put('x');
    // One byte more than 90 MiB (94,371,840), reached by changing the size and not by writing that
    // much data.
    std::filesystem::resize_file(platforma::Utf8DinUtf16(mare), 94'371'841);
    // Counted before the three refusals that follow, so that the comparison at the end shows none
    // of them made a request.
    const auto cereri = server.Cereri().size();
    EXPECT_EQ(cere("Mare.tpl", mare).eroare, "Mare.tpl: fisierul nu s-a putut citi");
    EXPECT_EQ(cere("Lipsa.tpl", InExport(u"Lipsa.tpl")).eroare, "Lipsa.tpl: fisierul nu s-a putut citi");
    // Only a template goes, whatever path the reply names.
    const auto proiect = Scrie(InExport(u"Casa.pln"), "proiect");
    // This file exists and could be read; its extension alone stops it.
    EXPECT_EQ(cere("Casa.pln", proiect).eroare, "sablonul Archicad e un fisier .tpl (File > Save As > Archicad Template)");
    EXPECT_EQ(server.Cereri().size(), cereri);
    // An upload does not delete the user's file, so the test removes these two itself.
    platforma::StergeFisier(proiect);
    platforma::StergeFisier(mare);
}

TEST(DescarcaSablonul, VerificaDeschideSiSterge) {
    const std::string continut = "sablon descarcat";
    const std::string amprenta = platforma::CalculeazaAmprentaHex(continut);
    ServerLocal server = Serviciu([&](const CerereLocala& cerere) {
        // The command id is part of the target, so a context with the id 404 is enough to get the
        // failing answer.
        if (cerere.tinta.find("comanda=404") != std::string::npos) return RaspunsText(404, R"({"mesaj":"nu e"})");
        return RaspunsText(200, continut);
    });
    Legatura legatura(server);
    // Fingerprints that are no 64 lower-case hex digits stop before any request.
    std::string mare = amprenta;
    for (char& ch : mare) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    // A number, a reply that is no object, the right fingerprint in capitals and a text shaped
    // like a path. The fingerprint gives the temporary file its name, so it has to be checked
    // before it gets near a path.
    for (const std::string& parametri :
         {std::string(R"({"sha256":5})"), std::string("[]"), R"({"sha256":")" + mare + "\"}",
          std::string(R"({"sha256":"../../x"})")}) {
        // No handler is given, because these calls have to end before one would be called.
        const auto r = legatura::DescarcaSablonul(legatura.Context(), parametri, nullptr);
        EXPECT_EQ(r.eroare, "lipseste amprenta sablonului") << parametri;
    }
    EXPECT_EQ(server.Cereri().size(), 0u);

    // Filled in by the handler below and kept outside it, so that the path and the content can be
    // checked after the call has ended.
    platforma::TextLat temp;
    std::string citit;
    const auto r = legatura::DescarcaSablonul(
        legatura.Context(), R"({"sha256":")" + amprenta + R"(","nume":"Birou"})",
        [&](const std::string& comanda, const std::string& parametri, int limita) {
            EXPECT_EQ(comanda, "_sablon_deschide");
            EXPECT_EQ(limita, 170);
            // The 8 is the length of "temp":" with its quotes and colon, so the search lands on
            // the first character of the path.
            const auto inceput = parametri.find("\"temp\":\"") + 8;
            temp = platforma::Utf16DinUtf8(parametri.substr(inceput, parametri.find('"', inceput) - inceput));
            EXPECT_NE(parametri.find(R"("nume":"Birou")"), std::string::npos);
            EXPECT_TRUE(platforma::CitesteFisier(temp, citit));
            return legatura::Rezultat::Reusit(R"({"deschis":true})");
        });
    EXPECT_EQ(r.raspuns, R"({"deschis":true})");
    EXPECT_EQ(citit, continut);
    // The file is named after the first 16 digits of the fingerprint and not after the "nume" in
    // the parameters, which goes to the handler and has no part in the path.
    EXPECT_EQ(platforma::AflaNumeleFisierului(temp), platforma::Utf16DinUtf8(amprenta.substr(0, 16) + ".tpl"));
    EXPECT_FALSE(platforma::Exista(temp));

    // A handler that fails: its error passes on, the file still goes.
    const auto esuat = legatura::DescarcaSablonul(legatura.Context(), R"({"sha256":")" + amprenta + "\"}",
                                                  [](const std::string&, const std::string&, int) {
                                                      return legatura::Rezultat::Esuat("sablonul descarcat lipseste");
                                                  });
    EXPECT_EQ(esuat.eroare, "sablonul descarcat lipseste");
    // temp still holds the path from the first call. The same fingerprint gives the same file
    // name, so this checks the second download as well.
    EXPECT_FALSE(platforma::Exista(temp));
    // A well-formed fingerprint of other content: the download itself succeeds and the comparison
    // afterwards fails. The handler is not reached, so it can be null here.
    const std::string alta = platforma::CalculeazaAmprentaHex("altceva");
    EXPECT_EQ(legatura::DescarcaSablonul(legatura.Context(), R"({"sha256":")" + alta + "\"}", nullptr).eroare,
              "sablonul descarcat nu are amprenta asteptata; nu l-am deschis");
    platforma::ClientHttp client404;
    ASSERT_TRUE(client404.Conecteaza(platforma::Utf16DinUtf8(server.Adresa()), u"kervo-teste"));
    const std::string id404 = "404";
    // A second client and a context with its own command id; the session and the key stay the
    // same, so the id alone changes the answer.
    const legatura::ContextComanda context404{client404, kCheieTransferuri, kSesiune, id404};
    EXPECT_EQ(legatura::DescarcaSablonul(context404, R"({"sha256":")" + amprenta + "\"}", nullptr).eroare,
              "sablonul nu s-a descarcat (HTTP 404 nu e)");
}

}  // namespace
