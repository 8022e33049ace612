/*
 * Sends a timed message to the log and then to the registered channels, in order of registration.
 * Text from outside is cleaned and shortened by a separate function, which the announcement itself
 * does not call.
 */
#include "jurnal/AnuntaUtilizatorul.hpp"

#include <algorithm>
#include <chrono>
#include <vector>

#include "jurnal/Jurnal.hpp"
#include "text/Text.hpp"
#include "platforma/Ceas.hpp"
#include "platforma/Timp.hpp"

namespace legatura {

namespace {

// Main thread only, like every announcement.
std::vector<legatura::CanalAnunt>& Canale() {
    static std::vector<legatura::CanalAnunt> canale;
    return canale;
}

}  // namespace

std::string TextDinAfaraInAnunt(std::string_view text) {
    platforma::TextLat lat = platforma::Utf16DinUtf8(text);
    // Drops control characters, line breaks included, and the marks that change text direction,
    // which could make the announcement read differently from its content.
    std::erase_if(lat, [](char16_t c) {
        return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
               (c >= 0x2066 && c <= 0x2069);
    });
    std::string curat = platforma::Utf8DinUtf16(lat);
    // The limit is in bytes and applies before the ellipsis, which comes on top of it.
    if (curat.size() > kMaximTextInAnunt) curat = platforma::TaieUtf8(curat, kMaximTextInAnunt) + "…";
    return curat;
}

void PrimesteAnunturile(CanalAnunt canal) {
    auto& canale = Canale();
    // A channel registered twice is kept once, so it gets each announcement once.
    if (canal != nullptr && std::find(canale.begin(), canale.end(), canal) == canale.end()) canale.push_back(canal);
}

void AnuntaUtilizatorul(const std::string& text) {
    const auto secunde = std::chrono::duration_cast<std::chrono::seconds>(
                             platforma::CeasulCurent().AcumPerete().time_since_epoch())
                             .count();
    const std::string timp = platforma::FormateazaTimpul(secunde, false);
    // Takes characters 11 to 15, the HH:MM of a "YYYY-MM-DD HH:MM" text; the size check keeps
    // substr from throwing on a shorter one.
    const std::string ora = timp.size() >= 16 ? timp.substr(11, 5) : std::string();
    const std::string anunt = "Kervo, " + ora + ": " + text;
    ScrieInJurnal("acord: anunt: " + TextDinAfara(anunt));
    // A channel must not register another during its call, since growing the vector would
    // invalidate this loop.
    for (const auto canal : Canale()) canal(anunt);
}

}  // namespace legatura
