#pragma once
// The redraws' parkings as the project keeps them: one add-on object per code, named "desen_pdf parcare <cod>", saved
// with the project and taken back and brought again by Undo and Redo with the step that wrote it. Main thread; the
// host takes a write or a removal only inside an undo step.
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "Api/Elemente.hpp"
#include "Api/GS/UniString.hpp"
#include "Api/Tipuri.hpp"
#include "surse/pdf/ParcarePdf.hpp"

namespace surse {

struct ParcareInProiect {
    API_Guid obiect;
    std::optional<ParcarePdf> parcare;  // nothing when the object does not read: none of it is trusted
};

// Every parking the project holds, by code (the first object the host lists under the code's name), or only the code
// `doar` names when it is given (the others are not read). One that does not read (or whose content names another
// code) is listed without its parking and told in the log; a host that gives no list gives none.
std::map<std::string, ParcareInProiect> ParcarileProiectului(std::string_view doar = {});

// The code's parking, when the project holds one (read or not).
std::optional<ParcareInProiect> ParcareaCodului(const std::string& cod);

// In a Teamwork project, the code's parking (the object ParcarileProiectului reads) reserved for this member before it
// is read or changed (no Undo takes a reservation back): 0 when it is held now, or the project is no Teamwork one or
// holds no parking of the code; else the host's code, with the member who holds it in `membru` when that is another
// member.
GSErrCode RezervaParcarea(const std::string& cod, GS::UniString& membru);

// Writes the parking into the project: into the code's object `obiect` when given, else into a new one. The host's
// code.
GSErrCode PastreazaParcarea(const ParcarePdf& parcare, const API_Guid* obiect);

// Removes a parking's object from the project. The host's code.
GSErrCode StergeParcarea(const API_Guid& obiect);

}  // namespace surse
