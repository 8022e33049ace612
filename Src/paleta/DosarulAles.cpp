/*
 * Sends the folder code to the service in one POST and waits for the answer; only a 200 lets the
 * local part of the choice go on. The session and the access key are read first, since without
 * either nothing is sent. Each way of failing returns its own text for the user, and the log also
 * gets the HTTP status.
 */
#include "paleta/DosarulAles.hpp"

#include <chrono>

#include "serviciu/AdresaServerului.hpp"
#include "serviciu/CheiaDeAcces.hpp"
#include "serviciu/IdentitateaProiectului.hpp"
#include "jurnal/Jurnal.hpp"
#include "serviciu/Protocol.hpp"
#include "serviciu/StareaLegaturii.hpp"
#include "platforma/ClientHttp.hpp"
#include "platforma/Limite.hpp"

namespace paleta {

std::string TrimiteDosarulAles(const std::string& cod) {
    const std::string sesiune = legatura::IaSesiunea();
    const std::string cheie = legatura::AflaCheiaDeAcces();
    if (sesiune.empty() || cheie.empty()) return "add-on-ul nu e conectat la Kervo-ai (meniul KERVO > Conectare)";
    // The key goes only where the connection thread may send it: HTTPS, or plain HTTP to this computer.
    const platforma::TextLat baza = legatura::CitesteAdresaServerului();
    platforma::ClientHttp client;
    if (!legatura::AdresaEPermisa(baza) || !client.Conecteaza(baza, u"KERVO-Archicad-Paleta")) {
        return "adresa serverului Kervo-ai e gresita";
    }
    const auto timp = std::chrono::duration_cast<std::chrono::milliseconds>(
        platforma::LimiteleCurente().raspuns_dosar_ales);
    const platforma::RaspunsHttp raspuns =
        client.TrimiteCererea(u"POST", u"/archicad/actualizeaza", legatura::CorpDosarAles(sesiune, cod), cheie,
                              static_cast<std::uint32_t>(timp.count()));
    if (raspuns.status != 200) {
        legatura::ScrieInJurnal("dosar: serverul n-a primit alegerea, HTTP " + std::to_string(raspuns.status));
        // Status 0 means that no HTTP answer came, so the user gets the connection text; a 404 is
        // quoted with its number.
        if (raspuns.status != 0) {
            return "serverul Kervo-ai n-a primit alegerea (HTTP " + std::to_string(raspuns.status) + ")";
        }
        return "nu am legatura cu Kervo-ai; incearca din nou";
    }
    // The answer is taken in before the choice is applied, and the text of the second call becomes
    // the result.
    legatura::PreiaDosarulDinRaspuns(raspuns.corp);
    return legatura::AlegeDosarulProiectului(cod);
}

}  // namespace paleta
