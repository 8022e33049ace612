/*
 * Demangles a type's name through the C++ ABI, whose malloc'd buffer is released with free, and
 * falls back to the raw name on failure.
 */
#include "jurnal/NumeleTipului.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace legatura {

std::string NumeleTipului(const std::type_info& tip) {
    int stare = 0;
    std::unique_ptr<char, void (*)(void*)> citibil(abi::__cxa_demangle(tip.name(), nullptr, nullptr, &stare),
                                                  std::free);
    return stare == 0 && citibil ? std::string(citibil.get()) : std::string(tip.name());
}

}  // namespace legatura
