#pragma once
// How the host program shows what happens in the host: alerts, modal dialogs, menu changes, the menu and
// the add-on's start, in Romanian.
#include <ostream>

#include "Simulata/Gazda/Gazda.hpp"

namespace program {

// An alert as the user answered it: its title, its texts indented line by line, its buttons and the one pressed.
void AfiseazaAlerta(std::ostream& iesire, const simulata::AlertaInregistrata& alerta);
// The same without the answer, nor the line's end: what the user reads before pressing a button.
void AfiseazaTextulAlertei(std::ostream& iesire, const simulata::AlertaInregistrata& alerta);
// A modal dialog as it opens (its items), at each action of the user (with the items it changed) and as it
// closes. The text of a masked field is never shown, only its length.
void AfiseazaDialogul(std::ostream& iesire, const simulata::DialogInregistrat& dialog, simulata::MomentDialog moment);
void AfiseazaRandulSchimbat(std::ostream& iesire, const simulata::MeniuInregistrat& meniu, short rand);
void AfiseazaMeniul(std::ostream& iesire, const simulata::MeniuInregistrat& meniu);
// The point or line input as the user answered it, and a dialog of the host's own (AfisareClicuri.cpp).
void AfiseazaClicul(std::ostream& iesire, const simulata::CerereDeClic& cerere);
void AfiseazaDialogulGazdei(std::ostream& iesire, const simulata::DialogGazdeiAratat& dialog);
void AfiseazaPornirea(std::ostream& iesire, const simulata::PornireAddOn& pornire);

}  // namespace program
