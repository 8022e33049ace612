#pragma once
// The pause: while the marker file "dezactivat" exists beside the log, the add-on does not connect to the
// service, across restarts of the host. Main thread.
#include "text/Text.hpp"

platforma::TextLat AflaCaleaMarcajuluiDezactivat();
bool EsteDezactivat();
void SeteazaDezactivat(bool activ);
// Sets the text of the pause row of the menu from the pause state.
void ActualizeazaRandulDeActivare();
