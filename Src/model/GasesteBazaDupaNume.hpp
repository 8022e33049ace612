#pragma once
// Databases of one kind found by name: layouts, worksheets, masters, sections, elevations, interior elevations
// and details, walked in the host's order as the host describes them. The look-ups the operations name by kind
// (GasestePlansa, GasesteFoaia, GasesteMasterul) stand on it. Main thread.
#include <functional>
#include <string_view>

#include "Api/Ferestre.hpp"

namespace modelare {

// Which of a database's texts a name is matched against.
enum CampBaza : unsigned {
    kNumeleBazei = 1u << 0,
    kReferintaBazei = 1u << 1,
    kTitlulBazei = 1u << 2,
    kGuidulBazei = 1u << 3,  // the GUID written exactly as the host writes it, not as a mask
};

// Each database of kind `fel`, as the host describes it, until `vizita` returns true; one the host will not
// describe is passed over. False when the host gives no list (or `fel` is a kind it lists no databases of) or
// no visit returned true.
bool ParcurgeBazele(API_WindowTypeID fel, const std::function<bool(const API_DatabaseInfo&)>& vizita);

// The first database of kind `fel` whose texts named in `campuri` match `masca` ("*" any run, "?" one character,
// letter case ignored); false for an empty mask or when none does, with `baza` left as it was.
bool GasesteBazaDupaNume(API_WindowTypeID fel, std::string_view masca, unsigned campuri, API_DatabaseInfo& baza);

}  // namespace modelare
