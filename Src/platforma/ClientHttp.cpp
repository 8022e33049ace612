// The checks every request passes before a backend sends it, so that what may go into the request line and
// the headers is decided once, and each system refuses the same requests with the same result.
#include "platforma/ClientHttp.hpp"

#include <algorithm>
#include <cstdint>

namespace platforma {

namespace {

bool EsteControl(char16_t c) { return c < 0x20 || c == 0x7F; }

// A key goes into a header line: a control character (CR, LF above all) could add lines of its own.
bool CheiePotrivitaInAntet(const std::string& cheie) {
    return std::none_of(cheie.begin(), cheie.end(), [](char c) { return EsteControl(static_cast<unsigned char>(c)); });
}

// The path goes into the request line as it is: a blank or a control character would end it early or add
// lines, and one that does not begin with "/" would run on into the host part and could send the key to
// another host.
bool CalePotrivita(const TextLat& cale) {
    return !cale.empty() && cale.front() == u'/' &&
           std::none_of(cale.begin(), cale.end(), [](char16_t c) { return c == u' ' || EsteControl(c); });
}

}  // namespace

RaspunsHttp ClientHttp::TrimiteCererea(const TextLat& verb, const TextLat& cale, std::string_view corp,
                                       const std::string& cheie, std::uint32_t timp_primire_ms) {
    // A receive limit of 0 waits without end, the whole request too.
    const std::uint32_t total =
        timp_primire_ms == 0 ? 0 : std::min<std::uint32_t>(timp_primire_ms, UINT32_MAX - kMarjaRaspunsuluiMs) +
                                       kMarjaRaspunsuluiMs;
    return TrimiteTransferul(verb, cale, corp, cheie, {timp_primire_ms, 0, 0, total});
}

RaspunsHttp ClientHttp::TrimiteTransferul(const TextLat& verb, const TextLat& cale, std::string_view corp,
                                          const std::string& cheie, const TimpiiTransferului& timpi) {
    if (!Conectat()) return EsecHttp(kEroareFaraConexiune);
    if (verb != u"GET" && verb != u"POST") return EsecHttp(kEroareParametruGresit);
    if (!CheiePotrivitaInAntet(cheie)) return EsecHttp(kEroareAntetInvalid);
    if (!CalePotrivita(cale)) return EsecHttp(kEroareAdresaGresita);
    return Trimite(verb, cale, corp, cheie, timpi);
}

}  // namespace platforma
