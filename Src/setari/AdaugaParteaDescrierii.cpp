#include "setari/AdaugaParteaDescrierii.hpp"

namespace setari {

void AdaugaParteaDescrierii(std::string& descriere, std::string_view parte) {
    if (!descriere.empty()) descriere += "; ";
    descriere += parte;
}

}  // namespace setari
