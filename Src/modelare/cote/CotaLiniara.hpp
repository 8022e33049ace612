#pragma once
// One linear dimension as the Dimension tool makes it: the tool's settings, then its line and its points, then
// made in one call. Every point takes the tool's text look and witness line; the tool's other settings stay as
// the user set them. The memo goes back to the host on every path. Main thread, inside an undo step.
#include <cstddef>
#include <cstdint>

#include "Api/Element.hpp"
#include "Api/ElementMemo.hpp"
#include "model/BlocuriGazdei.hpp"

namespace modelare {

class CotaLiniara {
public:
    // The Dimension tool's settings with their memo: the host's code.
    GSErrCode Incepe();
    // The story, static or tied, the line through `referinta` along the unit vector `directie`, and a new cleared
    // list of `puncte` points in place of the tool's (given back first): false when memory is short.
    bool Pregateste(short etaj, bool statica, const API_Coord& referinta, const API_Coord& directie,
                    std::size_t puncte);
    // Point i measures the place `p` and stays where it falls on the line.
    void PunctStatic(std::size_t i, const API_Coord& p);
    // Point i follows the node `nod` of the wall; the host puts it on the line.
    void PunctPePerete(std::size_t i, const API_Guid& perete, std::int32_t nod, bool linie);
    // Makes the dimension and gives the memo back: the host's code, and the new GUID in `guid`.
    GSErrCode Creeaza(API_Guid& guid);

private:
    API_DimElem& Punctul(std::size_t i);

    API_Element element_;
    MemoPropriu memo_;
};

// The foot of `p` on the line through `referinta` along the unit vector `directie`.
API_Coord PiciorulPeLinie(const API_Coord& p, const API_Coord& referinta, const API_Coord& directie);

}  // namespace modelare
