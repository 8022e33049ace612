#include "jurnal/Jurnal.hpp"

#include <cstddef>
#include <cstdio>
#include <optional>
#include <string>

#include "platforma/Cai.hpp"
#include "platforma/Dosare.hpp"
#include "platforma/Fisiere.hpp"
#include "platforma/Sistem.hpp"
#include "platforma/Timp.hpp"

namespace legatura {

namespace {

// Appends the text as it may stand in a line: CR and LF become blanks, so no text starts a line of its own;
// every other control character (C0, DEL, and C1 as UTF-8) is written as \u00XX, so none reaches raw the
// terminals that show the log.
void AdaugaTextul(std::string& rand, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned cod = static_cast<unsigned char>(text[i]);
        const bool c1 = cod == 0xC2 && i + 1 < text.size() && (static_cast<unsigned char>(text[i + 1]) & 0xE0) == 0x80;
        if (c1) cod = static_cast<unsigned char>(text[++i]);
        if (cod == '\r' || cod == '\n') {
            rand += ' ';
        } else if (c1 || cod < 0x20 || cod == 0x7F) {
            rand += "\\u00";
            rand += kHex[cod >> 4];
            rand += kHex[cod & 0x0F];
        } else {
            rand += text[i];
        }
    }
}

}  // namespace

std::mutex MutexulJurnalului;

platforma::TextLat AflaCaleaJurnalului() {
    const auto date_locale = platforma::AflaDosarSpecial(static_cast<int>(platforma::FelDosarSpecial::DateLocale));
    if (date_locale.empty()) return {};
    const auto dosar = platforma::UnesteCai(date_locale, u"KERVO");
    platforma::CreeazaDosar(dosar);
    return platforma::UnesteCai(dosar, u"kervo-addon.log");
}

void ScrieInJurnal(std::string_view text) {
    try {
        std::lock_guard<std::mutex> blocare(MutexulJurnalului);
        static std::optional<platforma::TextLat> cale;  // computed at the first line and kept for the run
        if (!cale) cale = AflaCaleaJurnalului();
        if (cale->empty()) return;
        legatura::ScrieRandulInJurnal(*cale, text);
    } catch (...) {
        // Out of memory: the line is lost, the caller goes on.
    }
}

void ScrieRandulInJurnal(const platforma::TextLat& cale, std::string_view text) {
    if (platforma::AflaMarimeaFisierului(cale) > kMarimeMaximaJurnal) {
        platforma::MutaFisier(cale, cale + u".1", true);
    }
    std::FILE* fisier = platforma::DeschideJurnalul(cale);
    if (fisier == nullptr) return;
    std::string rand = platforma::FormateazaOraLocala();
    rand += " [";
    rand += std::to_string(static_cast<unsigned long>(platforma::AflaIdulFirului()));
    rand += "] ";
    AdaugaTextul(rand, text);
    rand += "\r\n";
    std::fwrite(rand.data(), 1, rand.size(), fisier);
    std::fclose(fisier);
}

std::string TextDinAfara(std::string_view text) { return platforma::TaieUtf8(text, kMaximTextDinAfara); }

}  // namespace legatura
