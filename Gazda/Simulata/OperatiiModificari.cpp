// Changing elements: not offered yet, so every call is refused.
#include "Simulata/OperatiiModificari.hpp"

namespace simulata {

GSErrCode OperatiiModificari::ElementImplicit(API_Token, API_Element*, API_ElementMemo*) { return api::kRefuzat; }

GSErrCode OperatiiModificari::CreeazaElementul(API_Token, API_Element*, const API_ElementMemo*) {
    return api::kRefuzat;
}

GSErrCode OperatiiModificari::SchimbaElementul(API_Token, API_Element*, const API_Element*, const API_ElementMemo*,
                                               std::uint64_t, bool) {
    return api::kRefuzat;
}

GSErrCode OperatiiModificari::StergeElementele(API_Token, const API_Guid*, std::int32_t) { return api::kRefuzat; }

}  // namespace simulata
