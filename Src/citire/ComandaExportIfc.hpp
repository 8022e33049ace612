#pragma once
// "export_ifc": the open model saved as IFC in the command's export folder, for the connection to upload to the
// user's folder of the service. Main thread.
#include <string>

namespace citire {

// The reply names the translator, the size and the duration, and the file in `fisiere`; the failures are
// comenzi::Eroare (no translator, the host's refusal, a file over 50 MiB), and leave no file behind.
std::string ComandaExportIfc(const std::string& parametri);

}  // namespace citire
