/*
 * Serves queued clicks first in, first out, then Esc once none remain, and logs click requests.
 */
#include "Simulata/Ferestre/Clicuri.hpp"

namespace simulata {

ClicUtilizator Clicuri::Urmatorul(bool& din_script) {
    din_script = !coada_.empty();
    if (!din_script) return ClicUtilizator::Esc();
    const ClicUtilizator clic = coada_.front();
    coada_.pop_front();
    return clic;
}

void Clicuri::Inregistreaza(CerereDeClic cerere) {
    cereri_.push_back(std::move(cerere));
    // The observer gets the stored request, since `cerere` was moved from.
    if (observator_) observator_(cereri_.back());
}

}  // namespace simulata
