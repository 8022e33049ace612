#pragma once
// The building's characteristic heights, from the whole model: the project zero, the stories that hold walls, the
// walls' top (cornice), the roofs' top (ridge) and each terrain mesh; sorted, those within 2 cm merged. Main
// thread; reads only.
#include <map>
#include <string>
#include <vector>

#include "Api/Elemente.hpp"

namespace modelare {

struct NivelDeCotat {
    double nivel = 0.0;  // m above the project zero
    std::string eticheta;
};

std::vector<NivelDeCotat> ListeazaNivelurile();

// A mesh's level: its story's level and its own, plus the mean height of its outline's and level points' (those
// within 3 m of the walls' box when any is); false when the host gives no mesh or it has no point.
bool CitesteNivelulTerenului(const API_Guid& teren, const std::map<short, double>& etaje, const API_Box& pereti,
                             double& nivel);

// "%+.2f" with a decimal comma; ±0,00 for either zero.
std::string FormateazaCotaDeNivel(double nivel);

}  // namespace modelare
