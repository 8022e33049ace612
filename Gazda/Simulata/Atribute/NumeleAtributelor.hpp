#pragma once
// The attributes' names as the host checks them when an attribute is made or renamed: per type, each name in the
// form the host compares ignoring case (PliereaLiterelor.hpp) with its attribute's index, and the type's highest
// index, after which a new attribute comes.
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include "Simulata/Model.hpp"
#include "Simulata/TinutLaZi.hpp"

namespace simulata {

class NumeleAtributelor {
public:
    static NumeleAtributelor DinModel(const Model& model);

    // The index of the attribute of type `tip` whose folded name is `pliat`, if there is one.
    std::optional<std::int32_t> Indexul(TipAtribut tip, const std::u16string& pliat) const;
    // The type's highest index, 0 when it has none.
    std::int32_t Ultimul(TipAtribut tip) const;

    // What the caller changed: a new attribute, or one's name (`vechi` its folded name before).
    void Adaugat(TipAtribut tip, std::u16string pliat, std::int32_t index);
    void Redenumit(TipAtribut tip, const std::u16string& vechi, std::u16string pliat, std::int32_t index);

private:
    struct AlTipului {
        std::unordered_map<std::u16string, std::int32_t> dupa_nume;
        std::int32_t ultimul = 0;
    };
    std::unordered_map<TipAtribut, AlTipului> tipuri_;
};

using NumeleAtributelorTinute = TinutLaZi<NumeleAtributelor>;

}  // namespace simulata
