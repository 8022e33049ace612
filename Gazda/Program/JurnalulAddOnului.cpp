#include "JurnalulAddOnului.hpp"

#include "Simulata/Proiect/DosareleUtilizatorului.hpp"
#include "Simulata/Fisiere.hpp"

namespace program {

std::filesystem::path CaleaJurnaluluiAddOnului() {
    // As the add-on finds it: no home, no folder.
    const platforma::TextLat date_locale = simulata::DosarulDatelorLocale();
    if (date_locale.empty()) return {};
    return simulata::CaleNativa(date_locale) / "KERVO" / "kervo-addon.log";
}

}  // namespace program
