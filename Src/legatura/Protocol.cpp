/*
 * Builds the JSON bodies sent to the service, reads its answers, and keeps the one project
 * identity they share. ReimprospateazaProiectul fills that identity from the open project,
 * AnuntaProiectulSchimbat also marks it changed, and CompuneSalutul or CompuneActualizarea turns
 * it into a request body and clears the mark. Answers return through PreiaDosarulDinRaspuns, which
 * stores the folder the service named. The identity is guarded by MutexulLegaturii, a
 * non-recursive mutex, so functions here that lock it must not be called with it already held.
 */
#include "legatura/Protocol.hpp"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdlib>
#include <mutex>

#include "citire/Proiect.hpp"
#include "comenzi/ParseazaJson.hpp"
#include "fisiere/DosarulLegat.hpp"
#include "legatura/AdresaServerului.hpp"
#include "legatura/CheiaDeAcces.hpp"
#include "legatura/Jurnal.hpp"
#include "legatura/Legatura.hpp"
#include "legatura/StareaLegaturii.hpp"
#include "platforma/Amprenta.hpp"
#include "platforma/Limite.hpp"
#include "platforma/Sistem.hpp"
#include "Resources/Identitate.hpp"

namespace {

// The project identity, under MutexulLegaturii.
struct Identitate {
    std::string proiect;
    std::string amprenta;
    std::string cale_proiect;
    std::string dosar_proiect;
    // The folder in the service's last accepted answer; empty when that named none, or once the
    // project's fingerprint changes.
    std::string dosar_server;
    std::string versiune_archicad;
    // Cleared when a body is composed, not when it is delivered, so a caller whose request fails
    // must keep what it was sending.
    bool proiect_schimbat = false;
};

Identitate identitatea;

const std::string& IdInstanta() {
    static const std::string id = platforma::GenereazaIdInstanta();  // once per load of the add-on
    return id;
}

}  // namespace

namespace legatura {

void SeteazaVersiuneaArchicad(const std::string& versiune) {
    std::lock_guard<std::mutex> blocare(MutexulLegaturii);
    identitatea.versiune_archicad = versiune;
}

std::string CitesteVersiuneaArchicad() {
    std::lock_guard<std::mutex> blocare(MutexulLegaturii);
    return identitatea.versiune_archicad;
}

}  // namespace legatura

// KERVO_SERVER wins when it converts to between 1 and 510 UTF-16 units; a longer value is ignored
// whole, not cut. Callers still have to put the result through AdresaEPermisa before a key is sent
// to it.
platforma::TextLat CitesteAdresaServerului() {
    const std::string server = platforma::CitesteVariabilaDeMediu("KERVO_SERVER");
    const platforma::TextLat lata = platforma::Utf16DinUtf8(server);
    if (!lata.empty() && lata.size() <= 510) return lata;
    return platforma::Utf16DinUtf8(std::string("https://") + kGazdaComenzilor);
}

platforma::TextLat AflaAdresaServerului() { return CitesteAdresaServerului(); }

// Works from a copy, so the lock is not held while the computer's name is read and the JSON is
// built. `cheie_trimisa` receives the name and fingerprint joined by "|", or just "|" when both
// are empty.
std::string CompuneSalutul(std::string& cheie_trimisa) {
    Identitate copie;
    {
        std::lock_guard<std::mutex> blocare(MutexulLegaturii);
        copie = identitatea;
        // The greeting carries the current project, so a pending change is covered by it; one
        // announced after this block sets the mark again and goes out as an update.
        identitatea.proiect_schimbat = false;
    }
    cheie_trimisa = copie.proiect + "|" + copie.amprenta;
    return "{\"instanta\":" + PuneInGhilimele(IdInstanta()) + ",\"proiect\":" + PuneInGhilimele(copie.proiect) +
           ",\"amprenta\":" + PuneInGhilimele(copie.amprenta) + ",\"dosar_proiect\":" +
           PuneInGhilimele(copie.dosar_proiect) + ",\"calculator\":" +
           PuneInGhilimele(platforma::AflaNumeleCalculatorului()) + ",\"versiune_archicad\":" +
           PuneInGhilimele(copie.versiune_archicad) + ",\"versiune_addon\":" + PuneInGhilimele(kVersiuneAddOn) +
           ",\"platforma\":\"win\"}";
}

// False, with `cheie` and `corp` untouched, when no change is marked. Testing the mark, clearing
// it and reading the fields happen under one lock, so a change announced meanwhile is not lost: it
// sets the mark again afterwards.
bool CompuneActualizarea(const std::string& sesiune, std::string& cheie, std::string& corp) {
    std::lock_guard<std::mutex> blocare(MutexulLegaturii);
    if (!identitatea.proiect_schimbat) return false;
    identitatea.proiect_schimbat = false;
    cheie = identitatea.proiect + "|" + identitatea.amprenta;
    corp = "{\"sesiune\":" + PuneInGhilimele(sesiune) + ",\"proiect\":" + PuneInGhilimele(identitatea.proiect) +
           ",\"amprenta\":" + PuneInGhilimele(identitatea.amprenta) + ",\"dosar_proiect\":" +
           PuneInGhilimele(identitatea.dosar_proiect) + "}";
    return true;
}

// Everything is read before the lock is taken, then stored in one go, so no reader sees one
// project's name with another's fingerprint. It leaves the change mark alone: a refresh by itself
// causes no update.
void ReimprospateazaProiectul() {
    const std::string nume = CitesteNumeleProiectului();
    const std::string cale = CitesteCaleaProiectului();
    const std::string amprenta = CalculeazaAmprentaProiectului(cale);
    const std::string dosar = fisiere::CitesteDosarulLegat();
    std::lock_guard<std::mutex> blocare(MutexulLegaturii);
    // The service's folder belonged to the other project.
    if (amprenta != identitatea.amprenta) identitatea.dosar_server.clear();
    identitatea.proiect = nume;
    identitatea.amprenta = amprenta;
    identitatea.cale_proiect = cale;
    identitatea.dosar_proiect = dosar;
}

void AnuntaProiectulSchimbat() {
    // The refresh has to come before the mark. The other way round, the connection thread could
    // send the old identity and clear the mark, and the new project would go unannounced.
    ReimprospateazaProiectul();
    std::string nume;
    {
        std::lock_guard<std::mutex> blocare(MutexulLegaturii);
        identitatea.proiect_schimbat = true;
        nume = identitatea.proiect;
    }
    ScrieInJurnal("proiect: " + (nume.empty() ? std::string("(niciunul)") : nume));
}

// Slashes and ASCII case are evened out before hashing, so "C:/Lucru/Casa.pln" and
// "c:\lucru\casa.pln" give the same fingerprint. Bytes outside A-Z keep their case, and an empty
// path gives "" rather than the hash of nothing.
std::string CalculeazaAmprentaProiectului(const std::string& cale) {
    if (cale.empty()) return {};
    std::string normalizata = cale;
    for (char& c : normalizata) {
        if (c == '/') c = '\\';
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return platforma::CalculeazaAmprentaHex(normalizata);
}

// An answer without a text "dosar" reads as "", which clears the stored folder; pass only answers
// the service gave with success. An unchanged folder returns early and is not logged again.
void PreiaDosarulDinRaspuns(std::string_view corp) {
    const std::string dosar = CitesteTextDinRaspuns(corp, "dosar");
    {
        std::lock_guard<std::mutex> blocare(MutexulLegaturii);
        if (dosar == identitatea.dosar_server) return;
        identitatea.dosar_server = dosar;
    }
    ScrieInJurnal("dosar dupa server: " + (dosar.empty() ? std::string("(nelegat)") : dosar));
}

std::string IaDosarulServerului() {
    std::lock_guard<std::mutex> blocare(MutexulLegaturii);
    return identitatea.dosar_server;
}

std::string IaCaleaProiectului() {
    std::lock_guard<std::mutex> blocare(MutexulLegaturii);
    return identitatea.cale_proiect;
}

// Blocks until the service answers or the time limit passes. Returns "" when the choice was taken,
// otherwise the reason in Romanian.
std::string TrimiteDosarulAles(const std::string& cod) {
    const std::string sesiune = IaSesiunea();
    const std::string cheie = AflaCheiaDeAcces();
    if (sesiune.empty() || cheie.empty()) return "add-on-ul nu e conectat la Kervo-ai (meniul KERVO > Conectare)";
    // The key goes only where the connection thread may send it: HTTPS, or plain HTTP to this computer.
    const platforma::TextLat baza = CitesteAdresaServerului();
    // A client of its own, since the connection thread's may be held in a poll.
    platforma::ClientHttp client;
    if (!AdresaEPermisa(baza) || !client.Conecteaza(baza, u"KERVO-Archicad-Paleta")) {
        return "adresa serverului Kervo-ai e gresita";
    }
    const std::string corp =
        "{\"sesiune\":" + PuneInGhilimele(sesiune) + ",\"dosar_ales\":" + PuneInGhilimele(cod) + "}";
    const auto timp = std::chrono::duration_cast<std::chrono::milliseconds>(
        platforma::LimiteleCurente().raspuns_dosar_ales);
    const platforma::RaspunsHttp raspuns = client.TrimiteCererea(u"POST", u"/archicad/actualizeaza", corp, cheie,
                                                                 static_cast<std::uint32_t>(timp.count()));
    if (raspuns.status != 200) {
        ScrieInJurnal("dosar: serverul n-a primit alegerea, HTTP " + std::to_string(raspuns.status));
        if (raspuns.status != 0) {
            return "serverul Kervo-ai n-a primit alegerea (HTTP " + std::to_string(raspuns.status) + ")";
        }
        return "nu am legatura cu Kervo-ai; incearca din nou";
    }
    PreiaDosarulDinRaspuns(raspuns.corp);
    std::lock_guard<std::mutex> blocare(MutexulLegaturii);
    // Status 200 is not enough: the folder the answer names must be the chosen one. If `cod` is
    // "B7" and the answer names "A12", the choice is reported as failed and `dosar_proiect` stays
    // as it was.
    if (identitatea.dosar_server != cod) return "dosarul " + cod + " nu e in contul tau";
    identitatea.dosar_proiect = cod;
    return {};
}

// Invalid JSON, a missing member and a member that is not text all give "", the same as an empty
// text.
std::string CitesteTextDinRaspuns(std::string_view corp, const char* nume) {
    rapidjson::Document document;
    if (!comenzi::ParseazaJson(corp, document) || !document.IsObject()) return {};
    const auto membru = document.FindMember(nume);
    if (membru == document.MemberEnd() || !membru->value.IsString()) return {};
    return std::string(membru->value.GetString(), membru->value.GetStringLength());
}

// On false, `comanda` may already hold the id and kind, so its content counts only on true. A
// missing id does not reject the command; it is left "".
bool CitesteComanda(std::string_view corp, ComandaPrimita& comanda) {
    rapidjson::Document document;
    if (!comenzi::ParseazaJson(corp, document) || !document.IsObject()) return false;
    const auto membru = document.FindMember("comanda");
    if (membru == document.MemberEnd() || !membru->value.IsObject()) return false;
    const auto& c = membru->value;
    const auto text = [&c](const char* nume) {
        const auto m = c.FindMember(nume);
        return m != c.MemberEnd() && m->value.IsString() ? std::string(m->value.GetString(), m->value.GetStringLength())
                                                          : std::string();
    };
    comanda.id = text("id");
    comanda.fel = text("fel");
    // The add-on's own commands are never run for the service.
    if (comanda.fel.empty() || comanda.fel.front() == '_') return false;
    // Absent parameters, or ones that are not an object, become "{}", so the command receives an
    // object either way. Others are written out again as text because `document` ends with this
    // function.
    comanda.parametri = "{}";
    const auto parametri = c.FindMember("parametri");
    if (parametri != c.MemberEnd() && parametri->value.IsObject()) {
        rapidjson::StringBuffer tampon;
        rapidjson::Writer<rapidjson::StringBuffer> scriitor(tampon);
        parametri->value.Accept(scriitor);
        comanda.parametri.assign(tampon.GetString(), tampon.GetSize());
    }
    return true;
}

std::string AflaMesajulRaspunsului(const platforma::RaspunsHttp& raspuns) {
    std::string mesaj = CitesteTextDinRaspuns(raspuns.corp, "mesaj");
    if (!mesaj.empty()) return mesaj;
    return "HTTP " + std::to_string(raspuns.status);
}

// The result includes the surrounding quotes, so callers add none: a"b becomes "a\"b".
std::string PuneInGhilimele(std::string_view text) {
    rapidjson::StringBuffer tampon;
    rapidjson::Writer<rapidjson::StringBuffer> scriitor(tampon);
    scriitor.String(text.data(), static_cast<rapidjson::SizeType>(text.size()));
    return std::string(tampon.GetString(), tampon.GetSize());
}

// Works byte by byte, so a character of several UTF-8 bytes becomes several %XX groups. In "a/b"
// the slash is 0x2F: the high half gives 2, the low half F, and the result is "a%2Fb".
platforma::TextLat CodificaProcent(std::string_view text) {
    static constexpr char16_t kCifre[] = u"0123456789ABCDEF";
    platforma::TextLat codificat;
    codificat.reserve(text.size());
    for (const char c : text) {
        // Where char is signed, a byte from 0x80 up would be negative, and the shift below would
        // index before the start of kCifre.
        const auto octet = static_cast<unsigned char>(c);
        if ((octet >= 'A' && octet <= 'Z') || (octet >= 'a' && octet <= 'z') || (octet >= '0' && octet <= '9') ||
            octet == '-' || octet == '.' || octet == '_') {
            codificat.push_back(octet);
        } else {
            codificat.push_back(u'%');
            codificat.push_back(kCifre[octet >> 4]);
            codificat.push_back(kCifre[octet & 0x0F]);
        }
    }
    return codificat;
}

// atoi stops at the first character that is not a digit, so "27.1" gives 27; an unset version
// gives 0, which InregistreazaFolosirea ignores.
int AflaVersiuneaArchicad() {
    std::lock_guard<std::mutex> blocare(MutexulLegaturii);
    return std::atoi(identitatea.versiune_archicad.c_str());
}
