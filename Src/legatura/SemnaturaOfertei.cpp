/*
 * Builds the text an update offer's signature covers and checks the signature against a P-256
 * public key. Hexadecimal input, both the build's key and the offer's signature, passes through
 * Umple, which accepts only the exact length of its target. The check then hashes the text with
 * SHA-256 and verifies the signature over that digest.
 */
#include "legatura/SemnaturaOfertei.hpp"

#include <optional>

#include "platforma/Amprenta.hpp"

// Set by the build; see Src/CMakeLists.txt.
#ifndef KERVO_ETICHETA_OFERTEI
#error "KERVO_ETICHETA_OFERTEI is set by the build"
#endif
#ifndef KERVO_CHEIA_ACTUALIZARILOR
#error "KERVO_CHEIA_ACTUALIZARILOR is set by the build"
#endif

namespace legatura {

namespace {

int ValoareaCifrei(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // A negative mark, because 0 is a valid digit value.
    return -1;
}

// The bytes of an even-length hexadecimal text, read two digits at a time (the first the high half);
// none for an odd length or a character that is not a hexadecimal digit.
std::optional<std::string> Octeti(std::string_view hex) {
    if (hex.size() % 2 != 0) return std::nullopt;
    std::string octeti;
    octeti.reserve(hex.size() / 2);
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int sus = ValoareaCifrei(hex[i]);
        const int jos = ValoareaCifrei(hex[i + 1]);
        if (sus < 0 || jos < 0) return std::nullopt;
        // For "a7" the halves are 10 and 7, giving 10 * 16 + 7 = 167.
        octeti.push_back(static_cast<char>(sus * 16 + jos));
    }
    return octeti;
}

template <typename Tablou>
bool Umple(std::string_view hex, Tablou& tinta) {
    const auto octeti = Octeti(hex);
    // Checked before the first write, so a refused text leaves `tinta` as it was.
    if (!octeti || octeti->size() != tinta.size()) return false;
    for (std::size_t i = 0; i < tinta.size(); ++i) tinta[i] = static_cast<std::uint8_t>((*octeti)[i]);
    return true;
}

}  // namespace

std::string_view EtichetaOfertei() {
    // The size counts the closing null: 17 + 1 = 18.
    static_assert(sizeof(KERVO_ETICHETA_OFERTEI) == 18, "the offer label has 17 ASCII characters");
    return KERVO_ETICHETA_OFERTEI;
}

const platforma::CheiePublicaP256& CheiaPublicaActualizari() {
    // Decoded once, at the first call; the language makes that initialization safe between
    // threads.
    static const platforma::CheiePublicaP256 cheie = [] {
        platforma::CheiePublicaP256 citita{};
        if (!Umple(KERVO_CHEIA_ACTUALIZARILOR, citita)) citita.fill(0);
        return citita;
    }();
    return cheie;
}

// The signature covers these exact bytes, so a change of order, separator or number format makes
// existing signatures fail. For version 28 the text is the label, then "|28|", `versiune`, "|" and
// `sha256`.
std::string TextSemnat(int versiune_archicad, std::string_view versiune, std::string_view sha256) {
    std::string text(EtichetaOfertei());
    text += '|';
    text += std::to_string(versiune_archicad);
    text += '|';
    text += versiune;
    text += '|';
    text += sha256;
    return text;
}

bool VerificaSemnaturaOfertei(std::string_view text_semnat, std::string_view semnatura_hex) {
    return VerificaSemnaturaOfertei(text_semnat, semnatura_hex, CheiaPublicaActualizari());
}

bool VerificaSemnaturaOfertei(std::string_view text_semnat, std::string_view semnatura_hex,
                              const platforma::CheiePublicaP256& cheie) {
    platforma::SemnaturaP256 semnatura{};
    // Malformed hexadecimal, a failed digest and a signature that does not match all give the same
    // false.
    if (!Umple(semnatura_hex, semnatura)) return false;
    platforma::Sha256 rezumat{};
    if (!platforma::CalculeazaSha256(text_semnat, rezumat)) return false;
    return platforma::VerificaSemnaturaEcdsa(cheie, rezumat, semnatura);
}

}  // namespace legatura
