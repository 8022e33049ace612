#include "paleta/JetonulAsistentului.hpp"

#include <algorithm>
#include <chrono>
#include <limits>

#include "serviciu/AdresaServerului.hpp"
#include "serviciu/CheiaDeAcces.hpp"
#include "jurnal/Jurnal.hpp"
#include "serviciu/AdresaServerului.hpp"
#include "paleta/TextJs.hpp"
#include "platforma/Amprenta.hpp"
#include "platforma/Ceas.hpp"
#include "platforma/ClientHttp.hpp"

namespace paleta {

namespace {

using namespace std::chrono_literals;

constexpr auto kMarja = 60s;               // an answer is not handed out in its last minute
constexpr std::int64_t kViataImplicita = 900;  // seconds, when the answer names none
// A lifetime the steady clock can hold without overflowing: far beyond any run of the host.
constexpr std::int64_t kViataMaxima = 10LL * 365 * 24 * 3600;
constexpr std::uint32_t kTimpPrimireMs = 10000;

struct Pastrat {
    std::string corp;
    platforma::Ceas::PunctStabil expira{};
    std::string amprenta_cheii;  // the answer belongs to this key only; the key itself is not kept
};
Pastrat pastrat;

}  // namespace

void UitaJetonul() { pastrat = {}; }

std::int64_t CitesteIntregDupaCheie(std::string_view text, std::string_view cheie) {
    const std::string cautat = "\"" + std::string(cheie) + "\":";
    const std::size_t gasit = text.find(cautat);
    if (gasit == std::string_view::npos) return 0;
    std::size_t i = gasit + cautat.size();
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
    bool negativ = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negativ = text[i++] == '-';
    constexpr std::int64_t kMaxim = std::numeric_limits<std::int64_t>::max();
    std::int64_t valoare = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        const int cifra = text[i] - '0';
        valoare = valoare > (kMaxim - cifra) / 10 ? kMaxim : valoare * 10 + cifra;
    }
    return negativ ? -valoare : valoare;
}

std::string CereJetonulAsistentului() {
    const auto acum = platforma::CeasulCurent().AcumStabil();
    // Without a key there is no token, even one fetched before the key went.
    const std::string cheie = legatura::AflaCheiaDeAcces();
    if (cheie.empty()) {
        return EroarePentruPagina("fara_cheie", "Conectează întâi add-on-ul: meniul KERVO > Conectare la Kervo-ai.");
    }
    const std::string amprenta = platforma::CalculeazaAmprentaHex(cheie);
    if (!pastrat.corp.empty() && pastrat.amprenta_cheii == amprenta && acum + kMarja < pastrat.expira) {
        return pastrat.corp;
    }

    // The key goes only where the connection sends it: HTTPS, or plain HTTP to this computer.
    const platforma::TextLat baza = legatura::AflaAdresaServerului();
    platforma::ClientHttp client;
    if (!legatura::AdresaEPermisa(baza) || !client.Conecteaza(baza, u"KERVO-Archicad-Paleta")) {
        return EroarePentruPagina("adresa", "Adresa serverului Kervo-ai e greșită.");
    }
    const platforma::RaspunsHttp raspuns =
        client.TrimiteCererea(u"POST", u"/archicad/jeton-asistent", "{}", cheie, kTimpPrimireMs);

    if (raspuns.status == 200) {
        std::int64_t secunde = CitesteIntregDupaCheie(raspuns.corp, "expira_s");
        if (secunde < 1) secunde = kViataImplicita;
        secunde = std::min(secunde, kViataMaxima);
        pastrat = {raspuns.corp, acum + std::chrono::seconds(secunde), amprenta};
        return raspuns.corp;
    }
    legatura::ScrieInJurnal("paleta: jetonul chatului a fost refuzat, HTTP " + std::to_string(raspuns.status));
    if (raspuns.status == 401 || raspuns.status == 403) {
        return !raspuns.corp.empty() ? raspuns.corp
                                     : EroarePentruPagina("cheie", "Cheia Kervo-ai a fost refuzată. Reconectează add-on-ul.");
    }
    if (raspuns.status == 0) {
        return EroarePentruPagina("retea", "Nu am legătură cu Kervo-ai. Verifică internetul și încearcă din nou.");
    }
    return !raspuns.corp.empty() ? raspuns.corp : EroarePentruPagina("server", "Serverul Kervo-ai nu a răspuns.");
}

}  // namespace paleta
