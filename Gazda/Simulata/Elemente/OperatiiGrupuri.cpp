// The group suspension: read, and toggled by the host's command on an empty list of elements.
#include "Simulata/Elemente/OperatiiGrupuri.hpp"

namespace simulata {

GSErrCode OperatiiGrupuri::GrupurileSuspendate(API_Token, bool* suspendate) {
    if (suspendate == nullptr) return api::kParametriGresiti;
    *suspendate = proiect.GrupuriSuspendate();
    return NoError;
}

GSErrCode OperatiiGrupuri::ComutaSuspendarea(API_Token, const API_Guid* elemente, std::int32_t numar) {
    // The command works on the selection's groups when given elements; the toggle alone takes none.
    if (numar < 0 || (numar > 0 && elemente == nullptr)) return api::kParametriGresiti;
    if (numar > 0) return api::kRefuzat;
    proiect.PuneGrupuriSuspendate(!proiect.GrupuriSuspendate());
    return NoError;
}

}  // namespace simulata
