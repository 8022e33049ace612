#include "legatura/Transferuri.hpp"

// No command that exports files or sends templates is built into the add-on yet: nothing is listed to
// upload, and the template download answers like any command the add-on does not know.

bool TrimitePlansele(platforma::ClientHttp&, const std::string&, const std::string&, const std::string&,
                     std::string&, std::string&) {
    return true;
}

bool UrcaSablonul(platforma::ClientHttp&, const std::string&, const std::string&, const std::string&, std::string&,
                  std::string&) {
    return true;
}

bool DescarcaSablonul(const std::string&, platforma::ClientHttp&, const std::string&, const std::string&,
                      const std::string&, std::string&, std::string& eroare) {
    eroare = "comanda necunoscuta: sablon_deschide";
    return false;
}
