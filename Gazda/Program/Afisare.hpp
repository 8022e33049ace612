#pragma once
// How the host program shows what happens in the host: alerts, menu changes, the menu and the add-on's
// start, in Romanian.
#include <ostream>

#include "Simulata/Gazda.hpp"

namespace program {

void AfiseazaAlerta(std::ostream& iesire, const simulata::AlertaInregistrata& alerta);
void AfiseazaRandulSchimbat(std::ostream& iesire, const simulata::MeniuInregistrat& meniu, short rand);
void AfiseazaMeniul(std::ostream& iesire, const simulata::MeniuInregistrat& meniu);
void AfiseazaPornirea(std::ostream& iesire, const simulata::PornireAddOn& pornire);

}  // namespace program
