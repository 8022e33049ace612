/*
 * Decides whether an existing element may be written to, asking in turn about its database, its
 * Teamwork reservation and its layer; the first refusal is the code returned. ElementulDeSchimbat
 * looks the element up by GUID before it asks.
 */
#include "Simulata/Elemente/PoateFiSchimbat.hpp"

#include "Simulata/Elemente/InregistrareElement.hpp"

namespace simulata {

GSErrCode VerificaBaza(const Vedere& vedere, IdBaza baza) { return vedere.BazaCurenta() == baza ? NoError : api::kRefuzat; }

GSErrCode PoateFiSchimbat(const Model& model, const Vedere& vedere, const Element& element) {
    if (const GSErrCode cod = VerificaBaza(vedere, element.baza)) return cod;
    if (model.proiect.teamwork && !element.rezervat) return api::kNerezervat;
    const GSErrCode cod = VerificaStratul(model, element.strat);
    return cod == api::kIdGresit ? NoError : cod;  // a layer gone since leaves the element free
}

GSErrCode ElementulDeSchimbat(Proiectul& proiect, const Vedere& vedere, const GS::Guid& guid, const Element*& element) {
    if (!proiect.Deschis()) return api::kRefuzat;
    if (const GSErrCode cod = proiect.CerePas()) return cod;
    element = proiect.Modelul().elemente.Gaseste(guid);
    if (element == nullptr) return api::kIdGresit;
    // `element` is already set by now, so after a refusal from this last check it still points at
    // the element found.
    return PoateFiSchimbat(proiect.Modelul(), vedere, *element);
}

}  // namespace simulata
