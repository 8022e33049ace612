/*
 * Maps host error codes to sentences with one switch, and puts the success case in front of it in
 * a second function, where an empty string means no error.
 */
#include "modelare/ajutoare/texte/ExplicaCodulDeEroare.hpp"

namespace modelare {

// NoError has no case here and would come out as a numbered code, so a result that may be success
// goes through EroareaCodului.
std::string ExplicaCodulDeEroare(GSErrCode cod) {
    switch (cod) {
        case api::kNumeFolosit: return "există deja un atribut cu numele ăsta";
        case api::kStratBlocat:
            return "elementul e pe un strat BLOCAT: deblochează stratul (operația `strat`, `blocat`: false) sau "
                   "comută pe o combinație de straturi în care e deblocat";
        case api::kStratAscuns:
            return "elementul e pe un strat ASCUNS: arată stratul (operația `strat`, `ascuns`: false) sau comută "
                   "combinația de straturi";
        case api::kNerezervat: return "elementul nu e rezervat de tine (Teamwork)";
        case api::kFaraDrept: return "n-ai drept să schimbi asta în proiect (Teamwork: rezervă-l sau cere dreptul)";
        default: return "cod " + std::to_string(cod);
    }
}

std::string EroareaCodului(GSErrCode cod) { return cod == NoError ? std::string() : ExplicaCodulDeEroare(cod); }

}  // namespace modelare
