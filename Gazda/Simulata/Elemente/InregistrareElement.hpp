#pragma once
// An element of the model as the host's records show it, and back: one mapping each way, which the reads,
// the tools' defaults, a new element and a change by mask all use.
#include <cstdint>

#include "Api/Element.hpp"
#include "Api/ElementMemo.hpp"
#include "Simulata/Memorie/Blocuri.hpp"
#include "Simulata/Model.hpp"
#include "Simulata/Elemente/RegistreElemente.hpp"

namespace simulata {

// The model's element as the whole record the host gives by GUID (OperatiiElementeDetalii.cpp).
void UmpleElementul(const Element& element, RegistreElemente& registre, const Model& model, std::uint64_t revizie,
                    API_Element& inregistrare);

// The parts of the element's memo that `masca` names, in new host blocks (OperatiiElementeDetalii.cpp), as the
// element stands in `model`. A block the host cannot give throws std::bad_alloc with the memo left empty.
void UmpleMemo(const Element& element, const Model& model, std::uint64_t masca, Blocuri& blocuri,
               API_ElementMemo& memo);

// The record (and the memo's parts named by `masca_memo`) into the element `tinta`: every field the record
// holds for the element's kind when `masca` is null (a new element, whose header gives its story), else only
// the fields marked in `masca` (the header's story and type are never changed). What the fields imply follows:
// a composite gives the thickness, a top link the height. Checks what the host checks of the result (the
// layer, the story, the attributes it names, the outline, the owner wall, a door or window lying within that
// wall: kParametriGresiti) and answers the host's code;
// `tinta` is then half-filled and must be dropped. A tool's default (`unealta`) has no place: the checks of
// where the element lies (its line, its outline, its wall) are the kind's, and are left out for it.
GSErrCode AplicaInregistrarea(const Model& model, const Blocuri& blocuri, const API_Element& inregistrare,
                              const API_Element* masca, const API_ElementMemo* memo, std::uint64_t masca_memo,
                              Element& tinta, bool unealta = false);

// The host's rule for an element's layer: it exists and is neither locked nor hidden.
GSErrCode VerificaStratul(const Model& model, int strat);

}  // namespace simulata
