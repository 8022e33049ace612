#include "jurnal/Jurnal.hpp"

#include <algorithm>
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
    const std::size_t inceput_text = rand.size();
    rand += text;
    std::replace_if(rand.begin() + static_cast<std::ptrdiff_t>(inceput_text), rand.end(),
                    [](char c) { return c == '\r' || c == '\n'; }, ' ');
    rand += "\r\n";
    std::fwrite(rand.data(), 1, rand.size(), fisier);
    std::fclose(fisier);
}

std::string TextDinAfara(std::string_view text) { return platforma::TaieUtf8(text, kMaximTextDinAfara); }

}  // namespace legatura
