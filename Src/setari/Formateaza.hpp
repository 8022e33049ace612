#pragma once
// Yes and no as the add-on's user texts write them (numbers: model/FormateazaNumar.hpp).
#include <string>

namespace setari {

// "da" or "nu".
std::string FormateazaDaNu(bool valoare);

}  // namespace setari
