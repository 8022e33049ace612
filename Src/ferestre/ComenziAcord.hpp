#pragma once
// The internal commands the connection thread relays to ask or tell the user something, and the service's
// commands that open or import a project file, or move a template, after the user's yes. Main thread, through the dispatcher.
#include <string>

namespace ferestre {

std::string ComandaAnuntaActualizare(const std::string& parametri);
std::string ComandaConfirmaActualizare(const std::string& parametri);
std::string ComandaConfirmaCautarea(const std::string& parametri);
std::string ComandaDeschide(const std::string& parametri);
std::string ComandaImporta(const std::string& parametri);
// Templates between the computer and the account: the checks and the user's yes before an upload, and a new
// project started from a downloaded template.
std::string ComandaSablonUrca(const std::string& parametri);
std::string ComandaSablonDeschide(const std::string& parametri);

}  // namespace ferestre
