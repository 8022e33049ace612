#include "citire/ElementCitit.hpp"

#include "Api/ApelElementeDetalii.hpp"

namespace citire {

bool CitesteElementul(const API_Guid& guid, API_Element& element) {
    element = API_Element{};
    element.header.guid = guid;
    return api::CitesteElementul(&element) == NoError;
}

MemoElement::MemoElement(const API_Guid& guid, std::uint64_t masca) {
    citit_ = api::CitesteMemo(&guid, &memo_, masca) == NoError;
}

// A refused read may still have handed out blocks: they are released too.
MemoElement::~MemoElement() { api::ElibereazaMemo(&memo_); }

std::size_t PuncteInBloc(GSHandle coordonate) {
    const std::size_t numar = NumarInBloc(coordonate, sizeof(API_Coord));
    return numar == 0 ? 0 : numar - 1;
}

}  // namespace citire
