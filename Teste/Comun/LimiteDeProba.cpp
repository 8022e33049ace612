#include "Comun/LimiteDeProba.hpp"

namespace teste {

// FolosesteLimitele does not return the record it replaces, but the one in use is at hand: given back
// as it was, the defaults as well, it keeps the add-on's values until the next change.
LimiteDeProba::LimiteDeProba() : anterioare_(&platforma::LimiteleCurente()) { platforma::FolosesteLimitele(this); }

LimiteDeProba::~LimiteDeProba() { platforma::FolosesteLimitele(anterioare_); }

}  // namespace teste
