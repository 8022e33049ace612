/*
 * Keeps one identity record and one pending-change flag behind the connection's lock, handing out
 * copies so that callers work without holding it. SeteazaProiectul stores what the host reports,
 * and PreiaDosarulDinRaspuns stores the folder named by the service. Storing a project does not
 * raise the flag: MarcheazaProiectulSchimbat does, and whichever of the greeting or
 * IaSchimbareaProiectului comes first lowers it.
 */
#include "serviciu/IdentitateaProiectului.hpp"

#include <cstdlib>
#include <mutex>

#include "jurnal/Jurnal.hpp"
#include "serviciu/Protocol.hpp"
#include "serviciu/StareaLegaturii.hpp"
#include "platforma/Amprenta.hpp"

namespace legatura {

namespace {

// Under MutexulLegaturii.
legatura::Identitate identitatea;
bool proiect_schimbat = false;

}  // namespace

void SeteazaProiectul(const std::string& nume, const std::string& cale, const std::string& dosar) {
    // Computed before the lock is taken, so that hashing does not hold up the other threads.
    const std::string amprenta = CalculeazaAmprentaProiectului(cale);
    std::lock_guard<std::mutex> blocare(MutexulLegaturii);
    // Must run before amprenta is overwritten below, or the two would always be equal.
    if (amprenta != identitatea.amprenta) identitatea.dosar_server.clear();
    identitatea.proiect = nume;
    identitatea.amprenta = amprenta;
    identitatea.cale_proiect = cale;
    identitatea.dosar_proiect = dosar;
}

std::string MarcheazaProiectulSchimbat() {
    std::lock_guard<std::mutex> blocare(MutexulLegaturii);
    proiect_schimbat = true;
    return identitatea.proiect;
}

Identitate IaIdentitateaPentruSalut() {
    std::lock_guard<std::mutex> blocare(MutexulLegaturii);
    proiect_schimbat = false;
    return identitatea;
}

bool IaSchimbareaProiectului(Identitate& identitate) {
    std::lock_guard<std::mutex> blocare(MutexulLegaturii);
    if (!proiect_schimbat) return false;
    proiect_schimbat = false;
    identitate = identitatea;
    return true;
}

std::string AlegeDosarulProiectului(const std::string& cod) {
    std::lock_guard<std::mutex> blocare(MutexulLegaturii);
    // The code must match what PreiaDosarulDinRaspuns stored earlier, so the service's answer has
    // to be read before this call.
    if (identitatea.dosar_server != cod) return "dosarul " + cod + " nu e in contul tau";
    identitatea.dosar_proiect = cod;
    return {};
}

void SeteazaVersiuneaArchicad(const std::string& versiune) {
    std::lock_guard<std::mutex> blocare(MutexulLegaturii);
    identitatea.versiune_archicad = versiune;
}

std::string CitesteVersiuneaArchicad() {
    std::lock_guard<std::mutex> blocare(MutexulLegaturii);
    return identitatea.versiune_archicad;
}

std::string CalculeazaAmprentaProiectului(const std::string& cale) {
    if (cale.empty()) return {};
    std::string normalizata = cale;
    // Works byte by byte: the bytes of non-ASCII UTF-8 letters fall outside A-Z and stay as they
    // are. "C:/Lucru/Casa.pln" becomes "c:\lucru\casa.pln".
    for (char& c : normalizata) {
        if (c == '/') c = '\\';
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return platforma::CalculeazaAmprentaHex(normalizata);
}

void PreiaDosarulDinRaspuns(std::string_view corp) {
    const std::string dosar = CitesteTextDinRaspuns(corp, "dosar");
    {
        std::lock_guard<std::mutex> blocare(MutexulLegaturii);
        // An unchanged folder leaves here, so the log gets a line only when the folder changes.
        if (dosar == identitatea.dosar_server) return;
        identitatea.dosar_server = dosar;
    }
    ScrieInJurnal("dosar dupa server: " + (dosar.empty() ? std::string("(nelegat)") : TextDinAfara(dosar)));
}

std::string IaDosarulServerului() {
    std::lock_guard<std::mutex> blocare(MutexulLegaturii);
    return identitatea.dosar_server;
}

std::string IaCaleaProiectului() {
    std::lock_guard<std::mutex> blocare(MutexulLegaturii);
    return identitatea.cale_proiect;
}

int AflaVersiuneaArchicad() {
    std::lock_guard<std::mutex> blocare(MutexulLegaturii);
    // atoi stops at the first character that is not a digit: "28.1" gives 28, and an empty text
    // gives 0.
    return std::atoi(identitatea.versiune_archicad.c_str());
}

}  // namespace legatura
