/*
 * Finds a worksheet through the shared database search, matching its name or its reference.
 */
#include "model/GasesteFoaia.hpp"

#include "model/GasesteBazaDupaNume.hpp"

namespace modelare {

bool GasesteFoaia(std::string_view nume, API_DatabaseInfo& baza) {
    return GasesteBazaDupaNume(APIWind_WorksheetID, nume, kNumeleBazei | kReferintaBazei, baza);
}

}  // namespace modelare
