#pragma once
// Brings elements into view: the floor plan window in front, the story made current, the window zoomed to
// the elements. Main thread.
#include <vector>

#include "Api/Elemente.hpp"

namespace citire {

struct RezultatVedere {
    GSErrCode etaj = NoError;  // the story command's code
    GSErrCode zoom = NoError;  // the zoom's code
};

// The window's own result is not looked at: a host that does not answer is treated as showing no plan.
RezultatVedere AduInVedere(short etaj, const std::vector<API_Guid>& elemente);

// A GUID from the text with its letters a to f in capitals; a text that is no GUID gives the nil GUID,
// which the host finds nowhere.
API_Guid GuidDinText(const std::string& text);

}  // namespace citire
