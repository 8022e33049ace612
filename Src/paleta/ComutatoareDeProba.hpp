#pragma once
// Environment switches that drive the assistant's page in automated trials, run at each selection change
// while the palette is shown: choose a folder, send a question, reload the page, move the palette.
namespace paleta {
class Paleta;
void RuleazaComutatoareleDeProba(Paleta& paleta);
}  // namespace paleta
