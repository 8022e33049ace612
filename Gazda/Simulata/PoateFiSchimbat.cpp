/*
 * Decides whether an element may be changed and answers with the first obstacle met: a database
 * other than the view's current one, a missing reservation in a teamwork project, then whatever
 * VerificaStratul reports.
 */
#include "Simulata/PoateFiSchimbat.hpp"

#include "Simulata/InregistrareElement.hpp"

namespace simulata {

GSErrCode VerificaBaza(const Vedere& vedere, IdBaza baza) { return vedere.BazaCurenta() == baza ? NoError : api::kRefuzat; }

GSErrCode PoateFiSchimbat(const Model& model, const Vedere& vedere, const Element& element) {
    if (const GSErrCode cod = VerificaBaza(vedere, element.baza)) return cod;
    if (model.proiect.teamwork && !element.rezervat) return api::kNerezervat;
    const GSErrCode cod = VerificaStratul(model, element.strat);
    return cod == api::kIdGresit ? NoError : cod;  // a layer gone since leaves the element free
}

}  // namespace simulata
