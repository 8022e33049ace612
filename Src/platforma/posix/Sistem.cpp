/*
 * Answers questions about the running system: environment variables, host name, thread id and
 * random bytes, and also converts text to an 8-bit code page. The functions keep no state between
 * calls. GenereazaIdInstanta builds on CitesteOctetiAleatori and falls back to process id and time
 * when it fails.
 */
#include "platforma/Sistem.hpp"

#include <iconv.h>
#include <sys/random.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "text/Text.hpp"
#include "platforma/Timp.hpp"

namespace platforma {

namespace {
// The environment buffer holds 2,047 UTF-16 units with its terminating zero, so values must be shorter.
constexpr std::size_t kMaximVariabila = 2046;
constexpr std::size_t kMaximNumeCalculator = 15;
}  // namespace

// Unset, empty and overlong values all come back as empty, so a caller cannot tell them apart. The
// length is measured after conversion to UTF-16, not in bytes.
std::string CitesteVariabilaDeMediu(const std::string& nume) {
    if (nume.empty() || nume.find('=') != std::string::npos) return {};
    const char* valoare = std::getenv(nume.c_str());
    if (valoare == nullptr || valoare[0] == '\0') return {};
    const TextLat lata = Utf16DinUtf8(valoare);
    if (lata.size() > kMaximVariabila) return {};
    return Utf8DinUtf16(lata);
}

std::string AflaNumeleCalculatorului() {
    std::array<char, 256> gazda{};
    // The last byte is held back and stays zero, so the name is terminated even if the system cut
    // it.
    if (::gethostname(gazda.data(), gazda.size() - 1) != 0) return {};
    // Like a NetBIOS name: the first label of the host name, upper case, at most 15 characters.
    std::string nume(gazda.data());
    // Without a dot, find gives npos and the whole name stays. "statie-de-lucru-7.local" becomes
    // "STATIE-DE-LUCRU" after the cut and the upper-casing.
    nume = nume.substr(0, nume.find('.'));
    if (nume.size() > kMaximNumeCalculator) nume.resize(kMaximNumeCalculator);
    for (auto& c : nume) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return TaieUtf8(nume, kMaximNumeCalculator);
}

std::uint32_t AflaIdulFirului() { return static_cast<std::uint32_t>(::syscall(SYS_gettid)); }

// getrandom may deliver fewer bytes than asked, so the loop continues behind those received. After
// a false return the buffer may be partly filled.
bool CitesteOctetiAleatori(void* tinta, std::size_t marime) {
    auto* octeti = static_cast<unsigned char*>(tinta);
    while (marime > 0) {
        const ssize_t primite = ::getrandom(octeti, marime, 0);
        if (primite < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        octeti += primite;
        marime -= static_cast<std::size_t>(primite);
    }
    return true;
}

std::string GenereazaIdInstanta() {
    // The first three fields of a random (version 4) GUID.
    std::array<unsigned char, 8> octeti{};
    if (!CitesteOctetiAleatori(octeti.data(), octeti.size())) {
        char rezerva[64];
        // The dash keeps this fallback distinct from the usual form, which has hex digits only.
        std::snprintf(rezerva, sizeof rezerva, "%lu-%llu", static_cast<unsigned long>(::getpid()),
                      static_cast<unsigned long long>(NumaraMilisecundele()));
        return rezerva;
    }
    // The first byte is widened before the shift, since a value from 0x80 up would reach the sign
    // bit of an int.
    const unsigned long data1 = (static_cast<unsigned long>(octeti[0]) << 24) | (octeti[1] << 16) | (octeti[2] << 8) |
                                octeti[3];
    const unsigned data2 = static_cast<unsigned>((octeti[4] << 8) | octeti[5]);
    // The mask clears the top four bits and the version 4 takes their place: 0xABCD becomes
    // 0x4BCD.
    const unsigned data3 = static_cast<unsigned>(((octeti[6] << 8) | octeti[7]) & 0x0FFF) | 0x4000;
    char text[32];
    std::snprintf(text, sizeof text, "%08lx%04x%04x", data1, data2, data3);
    return text;
}

std::string InPaginaDeCod8Biti(std::u16string_view text) {
    const iconv_t conversie = iconv_open("CP1250", "UTF-16LE");
    std::string rezultat;
    if (conversie == reinterpret_cast<iconv_t>(-1)) {
        // Without a converter only ASCII survives; a surrogate pair gives two question marks here,
        // but one in the loop below.
        for (const char16_t c : text) rezultat += c < 0x80 ? static_cast<char>(c) : '?';
        return rezultat;
    }
    // One character at a time, so that one the page lacks becomes "?" and the rest goes on.
    for (std::size_t i = 0; i < text.size();) {
        // Both halves of a surrogate pair must go to iconv together. A lone half goes alone and
        // ends as "?".
        const bool pereche = text[i] >= 0xD800 && text[i] <= 0xDBFF && i + 1 < text.size() &&
                             text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF;
        const std::size_t unitati = pereche ? 2 : 1;
        char intrare[4];
        for (std::size_t k = 0; k < unitati; ++k) {
            // Low byte first, as the "UTF-16LE" named above demands whatever the machine's byte
            // order: U+0103 becomes 03 01.
            intrare[2 * k] = static_cast<char>(text[i + k] & 0xFF);
            intrare[2 * k + 1] = static_cast<char>(text[i + k] >> 8);
        }
        char iesire[8];
        char* in = intrare;
        char* out = iesire;
        std::size_t ramas_in = 2 * unitati, ramas_out = sizeof iesire;
        if (iconv(conversie, &in, &ramas_in, &out, &ramas_out) == static_cast<std::size_t>(-1) || ramas_in != 0)
            rezultat += '?';
        else
            rezultat.append(iesire, static_cast<std::size_t>(out - iesire));
        // Returns the converter to its initial state, so that a refused character cannot affect
        // the next.
        iconv(conversie, nullptr, nullptr, nullptr, nullptr);
        i += unitati;
    }
    iconv_close(conversie);
    return rezultat;
}

}  // namespace platforma
