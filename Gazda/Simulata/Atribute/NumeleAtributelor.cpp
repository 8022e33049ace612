/*
 * Builds and maintains, per attribute type, a map from folded name to index together with the
 * highest index. DinModel fills it through Adaugat; afterwards the caller reports each addition or
 * rename. Names must arrive already folded, as only DinModel folds them here.
 */
#include "Simulata/Atribute/NumeleAtributelor.hpp"

#include <algorithm>

#include "Simulata/PliereaLiterelor.hpp"

namespace simulata {

NumeleAtributelor NumeleAtributelor::DinModel(const Model& model) {
    NumeleAtributelor nume;
    for (const Atribut& atribut : model.atribute)
        nume.Adaugat(atribut.tip, PliazaLiterele(atribut.nume.Unitati()), atribut.index);
    return nume;
}

std::optional<std::int32_t> NumeleAtributelor::Indexul(TipAtribut tip, const std::u16string& pliat) const {
    const auto al_tipului = tipuri_.find(tip);
    if (al_tipului == tipuri_.end()) return std::nullopt;
    const auto gasit = al_tipului->second.dupa_nume.find(pliat);
    if (gasit == al_tipului->second.dupa_nume.end()) return std::nullopt;
    return gasit->second;
}

std::int32_t NumeleAtributelor::Ultimul(TipAtribut tip) const {
    const auto al_tipului = tipuri_.find(tip);
    return al_tipului != tipuri_.end() ? al_tipului->second.ultimul : 0;
}

void NumeleAtributelor::Adaugat(TipAtribut tip, std::u16string pliat, std::int32_t index) {
    AlTipului& al_tipului = tipuri_[tip];
    // emplace keeps the first entry: if indices 3 and 7 fold to one name, the map holds 3 while
    // `ultimul` becomes 7.
    al_tipului.dupa_nume.emplace(std::move(pliat), index);
    al_tipului.ultimul = std::max(al_tipului.ultimul, index);
}

void NumeleAtributelor::Redenumit(TipAtribut tip, const std::u16string& vechi, std::u16string pliat,
                                  std::int32_t index) {
    AlTipului& al_tipului = tipuri_[tip];
    // Erased only when the entry is this attribute's: renaming 7 in that case must not drop the
    // name of 3. Erasing before inserting also keeps a rename that changes only the case.
    if (const auto gasit = al_tipului.dupa_nume.find(vechi); gasit != al_tipului.dupa_nume.end() && gasit->second == index)
        al_tipului.dupa_nume.erase(gasit);
    al_tipului.dupa_nume.insert_or_assign(std::move(pliat), index);
}

}  // namespace simulata
