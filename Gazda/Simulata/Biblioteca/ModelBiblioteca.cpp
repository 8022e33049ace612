/*
 * Turns a number counted from 1 into a part from three lists end to end.
 */
#include "Simulata/Model.hpp"

namespace simulata {

const PiesaBiblioteca* Biblioteca::Piesa(std::int64_t i) const {
    if (i < 1 || static_cast<std::uint64_t>(i) > Numar()) return nullptr;
    auto pozitie = static_cast<std::size_t>(i - 1);
    if (pozitie < din_fisiere.size()) return &din_fisiere[pozitie];
    pozitie -= din_fisiere.size();
    // With 3 file parts and 2 own, number 6 reaches lipsa[0].
    return pozitie < proprii.size() ? &proprii[pozitie] : &lipsa[pozitie - proprii.size()];
}

}  // namespace simulata
