#include "Comun/RulareNoua.hpp"

#include <new>

#include "jurnal/Rapoarte.hpp"
#include "legatura/CautareaProiectelor.hpp"

namespace teste {

void RulareNoua::OnTestStart(const ::testing::TestInfo&) {
    // The add-on never forgets within a run, so the queue has no way to: a new one takes the old one's place
    // (no thread of the add-on runs between two tests).
    legatura::CoadaRapoarte& coada = legatura::CoadaRapoartelor();
    coada.~CoadaRapoarte();
    ::new (&coada) legatura::CoadaRapoarte();
    // The user's consent to the project-file search lasts a run as well.
    legatura::AcordulDeCautare() = {};
}

}  // namespace teste
