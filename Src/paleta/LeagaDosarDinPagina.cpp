/*
 * Checks the code, sends it to the service and then writes it into the project; a failure in the
 * first two steps ends the work.
 */
#include "paleta/LeagaDosarDinPagina.hpp"

#include "fisiere/DosarulLegat.hpp"
#include "jurnal/Jurnal.hpp"
#include "paleta/DosarulAles.hpp"
#include "paleta/TextJs.hpp"

namespace paleta {

std::string LeagaDosarDinPagina(const std::string& cod) {
    legatura::ScrieInJurnal("paleta: LeagaDosar '" + legatura::TextDinAfara(cod) + "'");
    // The empty code skips the format check, as it asks for unbinding.
    if (!cod.empty() && !fisiere::EsteCodDeDosar(cod)) {
        return EroarePentruPagina("dosar", "codul dosarului nu e valid");
    }
    if (const std::string eroare = TrimiteDosarulAles(cod); !eroare.empty()) {
        return EroarePentruPagina("dosar", eroare);
    }
    if (const std::string mesaj = fisiere::LeagaDosarulInProiect(cod); !mesaj.empty()) {
        return "{\"ok\":true,\"project_info\":false,\"mesaj\":" + TextJs(mesaj) + "}";
    }
    return "{\"ok\":true,\"project_info\":true}";
}

}  // namespace paleta
