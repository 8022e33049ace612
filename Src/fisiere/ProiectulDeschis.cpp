/*
 * Asks the host for the project's details on each call and passes them on as the identity the
 * service is told. A save leads to AnuntaProiectulSchimbat only when the path moved; that function
 * refreshes the identity before marking the change.
 */
#include "fisiere/ProiectulDeschis.hpp"

#include "Api/ApelProiect.hpp"
#include "serviciu/IdentitateaProiectului.hpp"
#include "jurnal/Jurnal.hpp"
#include "fisiere/DosarulLegat.hpp"

namespace fisiere {

std::string CitesteNumeleProiectului() {
    API_ProjectInfo info;
    if (api::InformatiiProiect(&info) != NoError) return {};
    if (info.untitled) return "(proiect nesalvat)";
    return info.projectName.InUtf8();
}

std::string CitesteCaleaProiectului() {
    API_ProjectInfo info;
    if (api::InformatiiProiect(&info) != NoError || info.untitled) return {};
    return info.location.InUtf8();
}

void ReimprospateazaProiectul() {
    legatura::SeteazaProiectul(CitesteNumeleProiectului(), CitesteCaleaProiectului(), CitesteDosarulLegat());
}

void UrmeazaSalvarea() {
    // After a save into the same file both paths are equal, and nothing is announced.
    if (CitesteCaleaProiectului() != legatura::IaCaleaProiectului()) AnuntaProiectulSchimbat();
}

void AnuntaProiectulSchimbat() {
    ReimprospateazaProiectul();
    const std::string nume = legatura::MarcheazaProiectulSchimbat();
    legatura::ScrieInJurnal("proiect: " + (nume.empty() ? std::string("(niciunul)") : legatura::TextDinAfara(nume)));
}

}  // namespace fisiere
