#include "model/GasesteMasterul.hpp"

#include <optional>

#include "model/GasesteBazaDupaNume.hpp"
#include "model/PotrivesteMasca.hpp"

namespace modelare {

bool GasesteMasterul(std::string_view nume, API_DatabaseInfo& baza) {
    if (!nume.empty()) return GasesteBazaDupaNume(APIWind_MasterLayoutID, nume, kNumeleBazei, baza);
    // Without a name, the first master named "KERVO*"; when there is none, the first master stands in for one.
    // One walk of the list serves both.
    std::optional<API_DatabaseInfo> primul;
    if (ParcurgeBazele(APIWind_MasterLayoutID, [&](const API_DatabaseInfo& info) {
            if (!primul) primul = info;
            if (!setari::PotrivesteMasca(GS::UniString(u"KERVO*"), GS::UniString(info.name))) return false;
            baza = info;
            return true;
        }))
        return true;
    if (!primul) return false;
    baza = *primul;
    return true;
}

}  // namespace modelare
