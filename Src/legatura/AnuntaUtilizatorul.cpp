/*
 * Puts the hour and minute before a text and hands the same string to the log, the notice and the
 * palette, in that order.
 */
#include "legatura/AnuntaUtilizatorul.hpp"

#include <chrono>

#include "ferestre/Aviz.hpp"
#include "legatura/Jurnal.hpp"
#include "paleta/AnuntInPaleta.hpp"
#include "platforma/Ceas.hpp"
#include "platforma/Timp.hpp"

void AnuntaUtilizatorul(const std::string& text) {
    const auto secunde = std::chrono::duration_cast<std::chrono::seconds>(
                             platforma::CeasulCurent().AcumPerete().time_since_epoch())
                             .count();
    const std::string timp = platforma::FormateazaTimpul(secunde, false);
    // Five characters from index 11: "2024-05-01 14:32:10" would give "14:32". A text under 16
    // characters leaves the hour empty.
    const std::string ora = timp.size() >= 16 ? timp.substr(11, 5) : std::string();
    const std::string anunt = "Kervo, " + ora + ": " + text;
    ScrieInJurnal("acord: anunt: " + anunt);
    ArataAviz(anunt);
    AnuntaInPaleta(anunt);
}
