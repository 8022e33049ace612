#pragma once
// The host's special folders, and the add-on's folders for people under the user's documents folder:
// Documents/Kervo-ai/<folder>. Main thread (they ask the host).
#include <string>
#include <string_view>

#include "Api/Proiect.hpp"

namespace fisiere {

// The host's special folder ('GSPF') as a UTF-8 path; "" when the host gives none.
std::string DosarulSpecialAlGazdei(API_SpecFolderID fel);

// The host's documents folder joined with "Kervo-ai" and then `dosar`, both made when missing; the path is
// given whether or not they could be made (whoever writes there finds out). "" when the host gives no
// documents folder.
std::string PregatesteDosarulDinDocumente(std::string_view dosar);

// Documents/Kervo-ai/Pentru colaboratori: the files saved for a collaborator.
std::string PregatesteDosarulPentruColaboratori();
// Documents/Kervo-ai/Sabloane: the templates the project is saved as.
std::string PregatesteDosarulSabloanelor();
// Documents/Kervo-ai/Versiuni vechi: the copies for an older host.
std::string PregatesteDosarulVersiunilorVechi();

}  // namespace fisiere
