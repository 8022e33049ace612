#include "jurnal/AnuntaUtilizatorul.hpp"

#include <algorithm>
#include <chrono>
#include <vector>

#include "jurnal/Jurnal.hpp"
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

void PrimesteAnunturile(CanalAnunt canal) {
    auto& canale = Canale();
    if (canal != nullptr && std::find(canale.begin(), canale.end(), canal) == canale.end()) canale.push_back(canal);
}

void AnuntaUtilizatorul(const std::string& text) {
    const auto secunde = std::chrono::duration_cast<std::chrono::seconds>(
                             platforma::CeasulCurent().AcumPerete().time_since_epoch())
                             .count();
    const std::string timp = platforma::FormateazaTimpul(secunde, false);
    const std::string ora = timp.size() >= 16 ? timp.substr(11, 5) : std::string();
    const std::string anunt = "Kervo, " + ora + ": " + text;
    ScrieInJurnal("acord: anunt: " + TextDinAfara(anunt));
    for (const auto canal : Canale()) canal(anunt);
}

}  // namespace legatura
