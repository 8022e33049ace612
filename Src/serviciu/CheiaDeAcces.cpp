#include "serviciu/CheiaDeAcces.hpp"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "Resources/Identitate.hpp"
#include "platforma/Credentiale.hpp"
#include "platforma/Sistem.hpp"
#include "text/Text.hpp"

namespace legatura {

namespace {

constexpr std::size_t kMaximCheieDeProba = 254;  // characters of an 8-bit key, so bytes
constexpr char kUtilizatorul[] = "kervo";

platforma::TextLat TintaCheii() { return platforma::Utf16DinUtf8(std::string("KERVO/") + DomeniuServiciu); }

// The key travels in a request header, where a control character (a CR or LF inside it, even a tab) could
// split or bend the header; such a key counts as missing.
bool AreCaractereDeControl(std::string_view cheie) {
    return std::any_of(cheie.begin(), cheie.end(), [](char c) {
        const auto octet = static_cast<unsigned char>(c);
        return octet < 0x20 || octet == 0x7F;
    });
}

}  // namespace

std::string AflaCheiaDeAcces() {
    if (!platforma::CitesteVariabilaDeMediu("KERVO_SERVER").empty()) {
        const std::string proba = platforma::CitesteVariabilaDeMediu("KERVO_CHEIE_PROBA");
        if (!proba.empty() && proba.size() <= kMaximCheieDeProba && !AreCaractereDeControl(proba)) return proba;
    }
    return CitesteCheiaSalvata();
}

std::string CitesteCheiaSalvata() {
    std::string cheie;
    if (!platforma::CitesteCredentialul(TintaCheii(), cheie)) return {};
    // Another tool may have stored the key as UTF-16 text: an even count whose second byte is 0. Its low
    // bytes are the 8-bit key, so both forms read back as the same text.
    if (cheie.size() >= 2 && cheie.size() % 2 == 0 && cheie[1] == '\0') {
        std::string ingusta;
        ingusta.reserve(cheie.size() / 2);
        for (std::size_t i = 0; i < cheie.size(); i += 2) ingusta.push_back(cheie[i]);
        cheie = std::move(ingusta);
    }
    constexpr std::string_view kDeLaCapat("\0 \r\n", 4);
    const auto ultimul = cheie.find_last_not_of(kDeLaCapat);
    cheie.erase(ultimul == std::string::npos ? 0 : ultimul + 1);
    if (AreCaractereDeControl(cheie)) return {};
    return cheie;
}

bool SalveazaCheia(const std::string& cheie) {
    return platforma::ScrieCredentialul(TintaCheii(), kUtilizatorul, cheie);
}

void StergeCheiaSalvata() { platforma::StergeCredentialul(TintaCheii()); }

}  // namespace legatura
