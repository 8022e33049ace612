#include "Simulata/Model.hpp"

namespace simulata {

const PiesaBiblioteca* Biblioteca::Piesa(std::int64_t i) const {
    if (i < 1 || static_cast<std::uint64_t>(i) > Numar()) return nullptr;
    const auto pozitie = static_cast<std::size_t>(i - 1);
    return pozitie < din_fisiere.size() ? &din_fisiere[pozitie] : &proprii[pozitie - din_fisiere.size()];
}

}  // namespace simulata
