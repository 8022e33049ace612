/*
 * Finds a layout through the shared database search, with four flags naming the fields the text
 * may match.
 */
#include "model/GasestePlansa.hpp"

#include "model/GasesteBazaDupaNume.hpp"

namespace modelare {

bool GasestePlansa(std::string_view text, API_DatabaseInfo& baza) {
    return GasesteBazaDupaNume(APIWind_LayoutID, text, kNumeleBazei | kReferintaBazei | kTitlulBazei | kGuidulBazei,
                               baza);
}

}  // namespace modelare
