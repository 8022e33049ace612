// An update offer in the greeting's answer, handled on a thread of its own as the connection thread handles it,
// while the main thread runs the stand-in host's loop, which answers the consent dialog and the announcement. A
// loopback service serves the greeting and the download. The input's first byte says how the offer is signed (bits
// 0-1: 0 and 1 well, 2 not at all, 3 with one digit changed), whether the user consents (bit 2), how the download is
// answered (bits 3-4: 200; 404 and, greeted again, 200; 500; 404 and no new session), whether another host
// version used the add-on file lately (bit 5) and whether the offer is signed for another major version of the host
// (bit 6); then a line with the offer's version, a line with its SHA-256 ("" for the digest of the bytes served) and
// the bytes served as the new add-on file. The signature is made with the build's throw-away signing key. The add-on
// file changes only for a good signature, for this host's major version, of a version newer than the running one,
// with the digest of the bytes served, the user consenting and no other host version having used the file lately;
// and then it holds exactly those bytes. With KERVO_FUZZ_ARATA set, whether it changed is printed.
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <system_error>

#include "CasaInGazda.hpp"
#include "Resources/Identitate.hpp"
#include "Comun/ContinutulFisierului.hpp"
#include "Comun/ServerLocal.hpp"
#include "ServiciuFals/OfertaSemnata.hpp"
#include "Verifica.hpp"
#include "comenzi/Distribuie.hpp"
#include "legatura/Actualizare.hpp"
#include "legatura/Instalare.hpp"
#include "platforma/ClientHttp.hpp"
#include "serviciu/IdentitateaProiectului.hpp"
#include "serviciu/Protocol.hpp"

namespace {

namespace fs = std::filesystem;

constexpr char kAddOnulVechi[] = "KERVO de acum";
const std::string kCheie = "krvfuzz001.actualizare";

fuzz::AddOnInGazda* gazda = nullptr;
fs::path addon;      // the add-on file the fuzz home names
int major_gazda = 0;  // the host's major version, as its own `_info` answers it

// What the loopback service answers for the current input.
struct Oferta {
    std::string salut;    // the first greeting's answer
    std::string fisier;   // the bytes of the download
    int descarcare = 0;   // bits 3-4 of the first byte
    int descarcari = 0;   // downloads answered so far
    int saluturi = 0;     // greetings answered so far
};
std::mutex mutex_oferta;
Oferta oferta;

std::string RaspunsulServiciului(const teste::CerereLocala& cerere) {
    std::lock_guard<std::mutex> blocare(mutex_oferta);
    if (cerere.tinta.rfind("/archicad/salut", 0) == 0) {
        if (oferta.saluturi++ == 0) return teste::RaspunsText(200, oferta.salut);
        return teste::RaspunsText(200, oferta.descarcare == 3 ? "{}" : R"({"sesiune":"s2"})");
    }
    if (cerere.tinta.rfind("/archicad/actualizare", 0) == 0) {
        const int a_cata = oferta.descarcari++;
        if (oferta.descarcare == 2) return teste::RaspunsText(500, R"({"mesaj":"nu acum"})");
        if (oferta.descarcare != 0 && a_cata == 0) return teste::RaspunsText(404, R"({"mesaj":"sesiune necunoscuta"})");
        return teste::RaspunsText(200, oferta.fisier);
    }
    return teste::RaspunsText(404, "{}");
}

// One component of a dotted version as a number written without leading zeros ("" for 0): a character that is not a
// digit is worth 0, and a value past 64 bits is the largest one.
std::string Componenta(std::string_view text) {
    std::string cifre;
    for (const char c : text) {
        const char cifra = c >= '0' && c <= '9' ? c : '0';
        if (!cifre.empty() || cifra != '0') cifre += cifra;
    }
    constexpr std::string_view kMaxim64 = "18446744073709551615";
    if (cifre.size() > kMaxim64.size() || (cifre.size() == kMaxim64.size() && cifre > kMaxim64)) cifre = kMaxim64;
    return cifre;
}

// Whether version `a` is newer than `b`, component by component, a missing component being 0.
bool MaiNoua(std::string_view a, std::string_view b) {
    while (!a.empty() || !b.empty()) {
        const std::size_t pa = a.find('.'), pb = b.find('.');
        const std::string x = Componenta(a.substr(0, pa)), y = Componenta(b.substr(0, pb));
        if (x != y) return x.size() != y.size() ? x.size() > y.size() : x > y;
        a = pa == std::string_view::npos ? std::string_view() : a.substr(pa + 1);
        b = pb == std::string_view::npos ? std::string_view() : b.substr(pb + 1);
    }
    return false;
}

// A version of one to four numbers of at most nine digits, separated by dots: what every reading of a version agrees on.
bool VersiuneDinNumere(std::string_view versiune) {
    int componente = 0;
    while (true) {
        const std::size_t punct = versiune.find('.');
        const std::string_view numar = versiune.substr(0, punct);
        if (numar.empty() || numar.size() > 9 || ++componente > 4) return false;
        for (const char c : numar)
            if (c < '0' || c > '9') return false;
        if (punct == std::string_view::npos) return true;
        versiune.remove_prefix(punct + 1);
    }
}

// A greeting sent to the loopback service: its answer's body.
std::string Saluta(platforma::ClientHttp& client) {
    return client.TrimiteCererea(u"POST", u"/archicad/salut", "{}", kCheie, 10000).corp;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    gazda = fuzz::PornesteInGazda<fuzz::AddOnInGazda>(argc, argv);
    addon = platforma::Utf8DinUtf16(legatura::CaleaAddOnului());
    VERIFICA(!addon.empty() && fs::exists(addon.parent_path()));
    // The host's version as the connection learns it before its first greeting.
    const std::string info = comenzi::Dispecer("_info", "{}");
    legatura::SeteazaVersiuneaArchicad(legatura::CitesteTextDinRaspuns(info, "versiune_archicad"));
    major_gazda = std::atoi(legatura::CitesteTextDinRaspuns(info, "versiune_archicad").c_str());
    VERIFICA(major_gazda > 0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* date, std::size_t marime) {
    if (marime == 0) return 0;
    const std::uint8_t fel = date[0];
    const std::string_view rest(reinterpret_cast<const char*>(date) + 1, marime - 1);
    const std::size_t capat_versiune = rest.find('\n');
    if (capat_versiune == std::string_view::npos) return 0;
    const std::size_t capat_amprenta = rest.find('\n', capat_versiune + 1);
    if (capat_amprenta == std::string_view::npos) return 0;
    const std::string versiune(rest.substr(0, capat_versiune));
    const std::string fisier(rest.substr(capat_amprenta + 1));
    std::string amprenta(rest.substr(capat_versiune + 1, capat_amprenta - capat_versiune - 1));
    if (amprenta.empty()) amprenta = serviciu_fals::Sha256Hex(fisier);

    // The signature as the service makes it, or none, or one digit off; for this host's major version or the next.
    const int semnare = fel & 3;
    const bool alt_major = (fel & 64) != 0;
    std::string semnatura;
    if (semnare != 2) {
        semnatura = serviciu_fals::SemneazaCuCheia(KERVO_SEMNATAR_PROBA_PEM,
                                                   std::string(KERVO_ETICHETA_OFERTEI) + "|" +
                                                       std::to_string(major_gazda + (alt_major ? 1 : 0)) + "|" +
                                                       versiune + "|" + amprenta);
        if (semnare == 3) semnatura[5] = semnatura[5] == '0' ? '1' : '0';
    }
    const bool acord = (fel & 4) != 0;
    {
        std::lock_guard<std::mutex> blocare(mutex_oferta);
        oferta = {};
        oferta.salut = R"({"sesiune":"s1","actualizare":{"versiune":)" + legatura::PuneInGhilimele(versiune) +
                       R"(,"sha256":)" + legatura::PuneInGhilimele(amprenta) + R"(,"semnatura":")" + semnatura + "\"}}";
        oferta.fisier = fisier;
        oferta.descarcare = (fel >> 3) & 3;
    }

    // The add-on file as the host loaded it, and nothing beside it but, when the byte says so, a use by another
    // host version a day ago.
    std::error_code ignorat;
    for (const char* urma : {".vechi", ".nou", ".folosit"}) fs::remove(addon.string() + urma, ignorat);
    std::ofstream(addon, std::ios::binary | std::ios::trunc) << kAddOnulVechi;
    const bool folosit_de_alta = (fel & 32) != 0;
    if (folosit_de_alta)
        std::ofstream(addon.string() + ".folosit")
            << major_gazda + 1 << " " << std::chrono::duration_cast<std::chrono::seconds>(
                                             std::chrono::system_clock::now().time_since_epoch())
                                                 .count() - 86400
            << "\n";
    legatura::UitaOfertele();
    gazda->gazda.IntreabaLaAlerta(
        [acord](const simulata::AlertaInregistrata&, const std::function<void()>&) -> short { return acord ? 2 : 1; });

    // A service of its own for each input: what it keeps of its connections and requests goes with it.
    const teste::ServerLocal serviciu([](teste::ConexiuneLocala& conexiune) {
        teste::CerereLocala cerere;
        while (conexiune.Citeste(cerere) && conexiune.Scrie(RaspunsulServiciului(cerere))) {
        }
    });
    gazda->PeFirulLegaturii([&serviciu] {
        platforma::ClientHttp client;
        VERIFICA(client.Conecteaza(platforma::Utf16DinUtf8(serviciu.Adresa()), u"kervo-fuzz"));
        std::string sesiune = "s1";
        const std::string salut = Saluta(client);
        legatura::TrateazaOfertaDeActualizare(client, kCheie, sesiune, salut, [&client] {
            return legatura::CitesteTextDinRaspuns(Saluta(client), "sesiune");
        });
    });
    gazda->VerificaRegulileGazdei();

    const std::string acum = teste::ContinutulFisierului(addon);
    if (std::getenv("KERVO_FUZZ_ARATA") != nullptr)
        std::fprintf(stderr, "add-on-ul %s\n", acum == kAddOnulVechi ? "neschimbat" : "inlocuit");
    if (acum != kAddOnulVechi) {
        VERIFICA(semnare < 2 && !alt_major && acord && amprenta == serviciu_fals::Sha256Hex(fisier));
        VERIFICA(!folosit_de_alta);
        VERIFICA(MaiNoua(versiune, kVersiuneAddOn));
        VERIFICA(acum == fisier);
    }
    // And the other way: a good offer is installed. Signed for this host's version, the user saying yes, the file
    // the offer names, no other host version using the add-on, a newer version written as plain numbers, and a
    // download that arrives (at once, or once the session is renewed).
    const bool oferta_buna = semnare < 2 && !alt_major && acord && amprenta == serviciu_fals::Sha256Hex(fisier) &&
                             !folosit_de_alta && VersiuneDinNumere(versiune) && MaiNoua(versiune, kVersiuneAddOn) &&
                             ((fel >> 3) & 3) < 2 && !fisier.empty();
    if (oferta_buna) VERIFICA(acum == fisier);
    return 0;
}
