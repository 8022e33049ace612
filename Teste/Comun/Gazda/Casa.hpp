#pragma once
// The add-on in the stand-in host with the sample house open (Gazda/Proiecte/casa.pln), and the house's GUIDs.
#include <cstdint>
#include <string>

#include "Comun/Gazda/AddOnInGazda.hpp"

namespace teste {

class Casa : public AddOnInGazda {
public:
    Casa() { DeschideCasa(); }

    // True when the host highlights exactly the marked elements, each in its mark's colour.
    bool EvidentiereaArataDepozitul() const;
    // The number of highlight calls in the host's journal.
    int ApeluriDeEvidentiere() const;
};

// GUIDs of the sample house.
namespace casa {
inline const std::string kPereteParterV = "86612C3B-D9CE-5ACF-B116-917C50E07AC9";
inline const std::string kPereteParterN = "72A5008C-D4B1-57E5-B202-6B73A2E5047A";
inline const std::string kPereteEtajV = "B37FBCF9-78F2-5B8F-9FE5-EA4BDAD682B8";
inline const std::string kUsaParter = "F1DC612F-D9E4-5670-BD93-0AEC8DAA8C5C";
inline const std::string kFereastraEtaj = "554A315C-A670-5647-9C98-55610F16CA63";
inline const std::string kPolilinie = "4F014A53-08E7-5B23-AFBC-A1879DE317B9";
inline const std::string kStalp = "5A1C0001-7E11-5C0A-8A00-00000000C001";
inline const std::string kGrinda = "5A1C0002-7E11-5C0A-8A00-00000000C002";
inline const std::string kPlacaParter = "A54BE95E-1612-5472-8785-5BBAAC67675A";
inline const std::string kPlacaEtaj = "C7FA7691-9019-5749-AB2F-CE688CCE869B";  // with the stair's hole
inline const std::string kAcoperis = "A7045EDD-2DF3-5048-9786-6DCE27036074";
inline const std::string kZonaLiving = "568BEA68-1DDD-596F-9745-45DACD02E494";
inline const std::string kAbsent = "00000000-1111-2222-3333-444444444444";
}  // namespace casa

// The element `guid` (its part `parte`) as the user's selection names it.
API_Neig Neig(const std::string& guid, std::int32_t parte = 0);

}  // namespace teste
