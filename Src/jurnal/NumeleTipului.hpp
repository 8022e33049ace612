#pragma once
#include <string>
#include <typeinfo>

namespace legatura {

// The readable name of a type as error reports show it ("std::bad_alloc"), not the compiler's mangled form.
std::string NumeleTipului(const std::type_info& tip);

}  // namespace legatura
