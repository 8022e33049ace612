/*
 * Finds an attribute type's descriptor by walking a compile-time table generated from the type
 * list, so a type added to the list gets its row here.
 */
#include "Simulata/Atribute/Tipuri/DescriptorAtribut.hpp"

#include <utility>

namespace simulata {

const DescriptorAtribut* DescriptorulAtributului(TipAtribut tip) {
    static constexpr std::pair<TipAtribut, const DescriptorAtribut*> kTabel[] = {
#define KERVO_RAND_ATRIBUT(gazda, nume, cuvant) {TipAtribut::nume, &kAtribut##nume},
        KERVO_TIPURI_ATRIBUTE(KERVO_RAND_ATRIBUT)
#undef KERVO_RAND_ATRIBUT
    };
    for (const auto& [al_cui, descriptor] : kTabel)
        if (al_cui == tip) return descriptor;
    return nullptr;
}

}  // namespace simulata
