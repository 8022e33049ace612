#pragma once
// The libraries the last read of the section "biblioteci" proposed, with their ids: what a later "adauga" names.
// One list for the add-on's life, replaced whole by each read and emptied only when the add-on unloads, so an
// id keeps naming its folder after another project opens, until the next read renumbers them. Its mutex is
// held only while the list is replaced or copied, never across a host call or a folder listing.
#include <string_view>
#include <vector>

#include "setari/biblioteci/BibliotecileDePeCalculator.hpp"

namespace setari {

// Replaces the remembered list.
void InlocuiestePropunerile(std::vector<CandidatBiblioteca> propuneri);

// Copies the remembered library whose id is exactly `id`; false when none is.
bool GasestePropunerea(std::string_view id, CandidatBiblioteca& gasita);

// Forgets them all: the add-on is unloading.
void UitaPropunerileBibliotecilor();

}  // namespace setari
